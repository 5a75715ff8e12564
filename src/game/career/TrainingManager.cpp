/*
 * Starts, rushes and claims cricketers' training through the backend. The three calls share
 * OnPlayerTrainingResult, which applies the records, updates the badge and match preparation,
 * regenerates the squad and finally runs the callback. Reads go through data, which stands in an
 * empty record until the real one arrives.
 */
#include "game/career/TrainingManager.h"

#include "client/calls/Calls.h"
#include "game/career/MatchPreparationManager.h"
#include "game/career/NotificationsManager.h"
#include "game/ports/Screens.h"
#include "model/cards/Cricketer.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;
using Event = services::FirebaseAnalyticsEvents;

services::AnalyticsManager& Analytics()
{
    return services::Services::instance().analytics;
}

}

TrainingManager::TrainingManager(Game& game) : BaseGameManager(game)
{
    // Refreshes the focus for every training record that arrives, including the one fetched in
    // OnStart, which does not pass through OnPlayerTrainingResult.
    Watch<TrainingUserData>([this](const TrainingUserData*) { team().squadManager.RefreshFocus(); });
}

void TrainingManager::OnStart()
{
    BaseGameManager::OnStart();
    if (save().trainingUserData)
        return SetReady();

    const auto onResult = [this](const std::shared_ptr<TrainingUserData>& record) {
        mGame.Apply(record);
        SetReady();
    };
    client::Execute<AzureFunction::GetTrainingUserData>({}, mLifetime, onResult);
}

const TrainingUserData& TrainingManager::data() const
{
    // Static because a reference to it is returned. Queries made before the record arrives are
    // answered as if nobody were training.
    static const TrainingUserData empty;
    return save().trainingUserData ? *save().trainingUserData : empty;
}

bool TrainingManager::IsCricketerTraining(const Cricketer* cricketer) const
{
    return cricketer && IsCricketerTraining(cricketer->uid);
}

PlayerFocusData TrainingManager::GetFocusData(const Cricketer& cricketer) const
{
    return data().GetFocusData(cricketer.uid);
}

void TrainingManager::StartTraining(int slotIndex, const Cricketer& cricketer, TrainingLength length,
                                    std::function<void()> callback)
{
    // Sent before the request, so it counts attempts, not trainings that the backend accepted.
    Analytics().firebase.SendBasicEvent(Event::TRAINING_STARTED);
    const auto onResult = [this, callback](const TrainingResult& result) { OnPlayerTrainingResult(result, callback); };
    client::Execute<AzureFunction::RequestStartTraining>({{}, slotIndex, cricketer.uid, length}, mLifetime, onResult,
                                                         {.hold = client::HoldLoadingDialog()});
}

void TrainingManager::RushTraining(const std::string& uid, bool watchAd, std::function<void()> callback)
{
    const TrainingJob* job = data().FindJob(uid);
    // The job may be gone by the time the user taps. The screen is then redrawn, and neither the
    // request nor the callback follows.
    if (!job)
        return mGame.screens.RefreshCurrentScreen();

    Analytics().firebase.SendBasicEvent(Event::TRAINING_RUSHED);
    // Worked out now and captured by value, because applying the result may replace the record
    // that job points into. An advert makes the price 0.
    const int price = watchAd ? 0 : job->GetRushCost(mGame.now());
    const auto onResult = [this, uid, price, callback](const TrainingResult& result) {
        OnPlayerTrainingResult(result, callback);
        // Reported only when a training record came back, unlike the event above, which goes out
        // with every attempt.
        if (result.trainingUserData)
            Analytics().tarnwick.OnTrainingEvent(uid, 0, price, true);
    };
    client::Execute<AzureFunction::RequestRushTraining>({{}, uid, watchAd}, mLifetime, onResult,
                                                        {.hold = client::HoldLoadingDialog()});
}

void TrainingManager::CompleteTraining(const std::string& uid, std::function<void()> callback)
{
    Analytics().firebase.SendBasicEvent(Event::TRAINING_CLAIMED);
    const auto onResult = [this, callback](const TrainingResult& result) { OnPlayerTrainingResult(result, callback); };
    client::Execute<AzureFunction::RequestCompleteTraining>({{}, uid}, mLifetime, onResult,
                                                            {.hold = client::HoldLoadingDialog()});
}

void TrainingManager::OnPlayerTrainingResult(const TrainingResult& result, const std::function<void()>& callback)
{
    mGame.Apply(result);
    // Removes the whole badge whatever its count, and after a start or a rush as well as a claim.
    mGame.notificationsManager.RemoveNotification(Notification::TrainingCompleted);
    mGame.matchPreparationManager.CheckCompletion({MatchPrepCategory::Train});
    // Follows Apply and precedes the callback, so a screen that redraws there finds cricketers
    // built from the new records.
    team().squadManager.GenerateCricketers();
    client::RunIfSet(callback);
}

}
