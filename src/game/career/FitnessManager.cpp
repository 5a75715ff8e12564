/*
 * Keeps the squad's fitness in step with the backend's record. ShouldRecoverTimers tells when a
 * timer has run out, UpdateSquadTimers asks the backend to update the record, and EndTimerRequest
 * begins the pause before the next request is due. Records that arrive through Apply reach the
 * squad by the watch set in the constructor, so the result handlers do not refresh it themselves.
 */
#include "game/career/FitnessManager.h"

#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "game/career/MatchPreparationManager.h"
#include "model/team/Team.h"
#include "services/Services.h"

namespace game
{
namespace
{

using namespace contract;
using namespace model;

constexpr std::chrono::seconds kPauseBetweenUpdates{10};

}

FitnessManager::FitnessManager(Game& game) : BaseGameManager(game)
{
    Watch<FitnessUserData>([this](const FitnessUserData*) { team().squadManager.RefreshFitness(); });
}

void FitnessManager::OnStart()
{
    BaseGameManager::OnStart();
    SetReady();
}

const FitnessUserData& FitnessManager::data() const
{
    static const FitnessUserData empty;
    return save().fitnessUserData ? *save().fitnessUserData : empty;
}

PlayerFitnessData FitnessManager::GetFitnessData(const Cricketer& cricketer) const
{
    return data().GetFitnessData(cricketer);
}

bool FitnessManager::ShouldRecoverTimers() const
{
    const auto& timers = data().fitnessTimers;
    const DateTime now = mGame.now();
    // Only the front timer is looked at, so the list has to have the earliest first. A timer that
    // ends exactly now has not run out yet, whereas the pause is already over at its last instant.
    return !timers.empty() && timers.front() < ToTicks(now) && now >= mPausedUntil;
}

void FitnessManager::UpdateSquadTimers(bool showLoading, std::function<void()> action)
{
    // A call made while a request is under way is dropped together with its action, which then
    // never runs.
    if (std::exchange(mRequestingRecoverTimer, true))
        return;

    const auto onResult = [this, action](const std::shared_ptr<FitnessUserData>& record) {
        // The flag has to come down before the null test; if it stayed up, every later call would
        // be dropped.
        EndTimerRequest();
        if (!record)
            return;
        mGame.Apply(record);
        client::RunIfSet(action);
    };
    const auto onError = [this](const BackendError& error) {
        // A failure starts the pause as well, so ShouldRecoverTimers stays false for ten seconds
        // after it.
        EndTimerRequest();
        client::PlayfabUtilities::OnErrorCallback(error);
    };
    client::Execute<AzureFunction::RequestUpdateFitnessTimers>(
        {}, mLifetime, onResult,
        {.onError = onError, .hold = showLoading ? client::HoldLoadingDialog() : client::DialogHold()});
}

void FitnessManager::EndTimerRequest()
{
    mRequestingRecoverTimer = false;
    // Counted from the end of the request, so a slow answer does not use up the pause.
    mPausedUntil = mGame.now() + kPauseBetweenUpdates;
}

void FitnessManager::RequestRecoverFitness(const std::string& uid, bool watchedAd, std::function<void()> callback)
{
    // Sent before the backend has answered, so the event counts requests and not recoveries.
    services::Services::instance().analytics.firebase.SendFitnessRecoveredEvent(watchedAd);
    const auto onResult = [this, callback](const RecoverFitnessResult& result) {
        mGame.Apply(result);
        client::RunIfSet(callback);
        // Comes after Apply, so that full fitness is judged on the recovered record.
        mGame.matchPreparationManager.CheckCompletion({MatchPrepCategory::FullFitness});
    };
    client::Execute<AzureFunction::RequestRecoverFitness>({{}, uid, watchedAd}, mLifetime, onResult,
                                                          {.hold = client::HoldLoadingDialog()});
}

}
