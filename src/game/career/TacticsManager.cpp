/*
 * Keeps the user's tactics record in step with the backend, creating it at the start if need be.
 * Edits go out as a whole record or as a request for a new slot, and both answers pass through
 * OnTacticsUpdatedResponse, which applies them. Reads go through data, which throws without a
 * record, so they belong after the manager is ready.
 */
#include "game/career/TacticsManager.h"

#include "client/calls/Calls.h"
#include "foundation/text/Localisation.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;
using Event = services::FirebaseAnalyticsEvents;

constexpr TextId kUnnamedTactic = MainText(1298);

void Report(Event event)
{
    services::Services::instance().analytics.firebase.SendBasicEvent(event);
}

}

void TacticsManager::OnStart()
{
    BaseGameManager::OnStart();
    // The record is tested first because data throws without one. A missing or invalid record is
    // replaced by the answer to a request that carries no tactics.
    if (save().tacticsUserData && data().IsValid())
        return SetReady();

    const auto onResult = [this](const std::shared_ptr<UserTacticsUpdateResult>& result) {
        // Throwing here leaves the manager unready, so nothing starts on a missing record.
        if (!result || !result->tacticsUserData)
            throw std::runtime_error("Could not set initial tactic data result");
        mGame.Apply(result);
        SetReady();
    };
    client::Execute<AzureFunction::RequestUserTacticsUpdate>({}, mLifetime, onResult);
}

const TacticsUserData& TacticsManager::data() const
{
    if (!save().tacticsUserData)
        throw std::runtime_error("Error! User's tactics data does not exist!");
    return *save().tacticsUserData;
}

const PlayerOrderTacticDataContainer* TacticsManager::GetTacticsDataByContext(PlayerOrder context) const
{
    return data().GetTacticsDataByContext(context);
}

const TacticSaveSlot& TacticsManager::GetActiveTacticSlot(PlayerOrder context) const
{
    return data().GetActiveTacticSlot(context);
}

void TacticsManager::UpdateTacticsData(const TacticsUserData& edited, std::function<void()> onCompletion)
{
    // The save keeps its old tactics until the answer. The completion runs even when the result is
    // null.
    const auto onResult = [this, onCompletion](const std::shared_ptr<UserTacticsUpdateResult>& result) {
        OnTacticsUpdatedResponse(result);
        client::RunIfSet(onCompletion);
    };
    client::Execute<AzureFunction::RequestUserTacticsUpdate>({{}, std::make_shared<TacticsUserData>(edited)}, mLifetime,
                                                             onResult, {.hold = client::HoldLoadingDialog()});
}

void TacticsManager::SelectActiveSlot(PlayerOrder context, int slotIndex)
{
    const std::shared_ptr<TacticsUserData>& record = save().tacticsUserData;
    PlayerOrderTacticDataContainer* side = record ? record->GetTacticsDataByContext(context) : nullptr;
    if (!side || slotIndex < 0 || slotIndex >= static_cast<int>(side->tacticSaveSlots.size()))
        return;
    // Edits the saved record itself; UpdateTacticsData then copies it into the request. With three
    // slots, indices 0 to 2 get this far.
    side->selectedSaveSlotIndex = slotIndex;
    UpdateTacticsData(*record);
}

void TacticsManager::OnNewTacticClicked(PlayerOrder context, std::string tacticName, std::function<void()> onCompletion)
{
    const PlayerOrderTacticDataContainer* side = GetTacticsDataByContext(context);
    // A side that the record lacks counts as having no slots, so the request still goes out.
    const size_t slotCount = side ? side->tacticSaveSlots.size() : 0;
    if (slotCount >= MAX_SAVE_SLOTS)
        return;
    // The number is the count before the addition: with two slots, the third gets a name ending in
    // 2.
    if (tacticName.empty())
        tacticName = Localisation::Localise(kUnnamedTactic) + std::to_string(slotCount);

    const auto onResult = [this, context, onCompletion](const std::shared_ptr<UserTacticsUpdateResult>& result) {
        OnTacticsUpdatedResponse(result);
        client::RunIfSet(onCompletion);
        if (!result || !result->tacticsUserData)
            return;
        // Looked up again, since the result may have replaced the record that the earlier pointer
        // led into. The selected index is now the new slot's.
        if (const auto* grownSide = GetTacticsDataByContext(context))
            mGame.screens.Send(EditTacticSlot{grownSide->selectedSaveSlotIndex});
        Report(Event::NEW_TACTIC_CREATED);
    };
    client::Execute<AzureFunction::RequestNewTacticSlot>({{}, context, tacticName}, mLifetime, onResult,
                                                         {.hold = client::HoldLoadingDialog()});
}

void TacticsManager::OnTacticsUpdatedResponse(const std::shared_ptr<UserTacticsUpdateResult>& result)
{
    if (!result)
        return;
    mGame.Apply(result);
    // Sent for each non-null result, so a new slot reports this event as well as its own.
    Report(Event::TACTIC_UPDATED);
}

}
