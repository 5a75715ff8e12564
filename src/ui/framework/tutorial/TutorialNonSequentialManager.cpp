/*
 * Advances several independent tutorials on each update and records how far they have come. Start
 * obtains the player's record and builds one run for each tutorial still to be done; the runs
 * point into that record, so it must outlive them and its entries must not move. OnUpdate then
 * enters, runs and leaves their steps, and reports both ends of a step through the manager's event
 * queue.
 */
#include "ui/framework/tutorial/TutorialNonSequentialManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "model/save/TutorialPlayerData.h"
#include "ui/framework/tutorial/TutorialManager.h"

namespace ui
{

TutorialNonSequentialManager::TutorialNonSequentialManager() = default;
TutorialNonSequentialManager::~TutorialNonSequentialManager() = default;

void TutorialNonSequentialManager::Start(TutorialManager& manager)
{
    mManager = &manager;
    TryLoadData();
    BuildActiveTutorialsData();
}

void TutorialNonSequentialManager::Clear()
{
    // The runs go before the record, because they point into its entries.
    mActiveTutorials.clear();
    mPlayerData.reset();
    mLifetime.Renew();
}

void TutorialNonSequentialManager::TryLoadData()
{
    mPlayerData = client::Client::instance().userDataManager.GetData<model::TutorialPlayerData>();
    if (mPlayerData)
        return;
    // A fresh record is registered at once, so the code that follows can count on mPlayerData
    // being set.
    mPlayerData = std::make_shared<model::TutorialPlayerData>();
    client::Client::instance().userDataManager.SetData(mPlayerData);
}

bool TutorialNonSequentialManager::IsTutorialActive(int id) const
{
    const model::TutorialSaveData* saved = TryGetTutorialData(id);
    // Answers from the stored record and not from the running list, so a disabled tutorial with an
    // unfinished record counts as active too. An id without a record does not.
    return saved && !saved->complete;
}

const model::TutorialSaveData* TutorialNonSequentialManager::TryGetTutorialData(int id) const
{
    if (!mPlayerData)
        return nullptr;
    const auto found = std::ranges::find(mPlayerData->data, id, &model::TutorialSaveData::tutorialID);
    return found == mPlayerData->data.end() ? nullptr : &*found;
}

void TutorialNonSequentialManager::BuildActiveTutorialsData()
{
    mActiveTutorials.clear();
    const std::vector<TutorialData>& tutorials = TutorialDataAsset::Instance().data;

    // Every record is in place first, so that none moves while a run points at it.
    bool hasCreatedRecords = false;
    for (const TutorialData& tutorial : tutorials)
        if (!TryGetTutorialData(tutorial.id))
        {
            // The loop below looks each record up by its tutorial's id, so SetTutorial has to put
            // that id into the new entry.
            TutorialProgress(mPlayerData->data.emplace_back()).SetTutorial(tutorial);
            hasCreatedRecords = true;
        }

    for (const TutorialData& tutorial : tutorials)
    {
        auto& saved = *std::ranges::find(mPlayerData->data, tutorial.id, &model::TutorialSaveData::tutorialID);
        if (saved.complete)
            continue;
        TutorialProgress run(saved);
        run.SetTutorial(tutorial);
        // Completion is asked again after SetTutorial, since the check above saw only the stored
        // flag.
        if (tutorial.enabled && !run.complete())
            mActiveTutorials.push_back(std::move(run));
    }
    if (hasCreatedRecords)
        TrySaveData();
}

void TutorialNonSequentialManager::OnUpdate()
{
    bool shouldSave = false;
    for (TutorialProgress& run : mActiveTutorials)
    {
        const TutorialStep* step = run.complete() ? nullptr : run.step();
        if (!step)
            continue;
        const TutorialData& tutorial = *run.tutorial();
        if (!run.HasStepEntered(*step))
        {
            // A step that has to wait holds up its own tutorial only; the other runs still get
            // their turn.
            if (!step->IsSceneReadyToEnter())
                continue;
            run.MarkStepEntered(*step);
            step->OnEnter(*mManager, tutorial);
            mManager->QueueTutorialEvent(EnumName(TutorialEventSystemType::StepOnEnter_HandledBySystem), tutorial.id,
                                         step->id, true, true);
            Debug::LogFormat("[TutorialNSManager] - OnEnter - Tutorial ID - {} - Step ID - {}", tutorial.id, step->id);
        }
        // A step can be entered and finished in the same update, but its successor waits for the
        // next one, as each run handles one step per pass.
        if (step->Run(tutorial))
        {
            Debug::LogFormat("[TutorialNSManager] - OnExit - Tutorial ID - {} - Step ID - {}", tutorial.id, step->id);
            step->OnExit(tutorial);
            mManager->QueueTutorialEvent(EnumName(TutorialEventSystemType::StepOnExit_HandledBySystem), tutorial.id,
                                         step->id, true, true);
            run.IncrementStepIndex(true);
            // Only the end of a whole tutorial asks for a save: one with three steps sends nothing
            // after the first two. Two tutorials that end in the same update share one request.
            shouldSave = shouldSave || run.complete();
        }
    }
    // Erased after the loop, as removing a run inside it would invalidate the iteration. The
    // stored entry stays, and keeps the tutorial from being built again.
    std::erase_if(mActiveTutorials, [](const TutorialProgress& run) { return run.complete(); });
    if (shouldSave)
        TrySaveData();
}

void TutorialNonSequentialManager::TrySaveData(std::function<void()> callback)
{
    // With nothing to send, the callback does not run either.
    if (!mPlayerData || mPlayerData->data.empty())
        return;
    contract::RequestUpdateTutorialPlayerData request;
    request.data = mPlayerData;
    if (callback)
        client::Execute<contract::AzureFunction::UpdateTutorialData>(request, mLifetime, std::move(callback));
    else
        client::Execute<contract::AzureFunction::UpdateTutorialData>(request);
}

}
