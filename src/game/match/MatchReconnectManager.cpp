/*
 * Decides at reconnect what becomes of a quick match that was started and is still on record: it
 * is loaded from its save file, or its data is cleared through the backend. CheckReconnect makes
 * the choice, and a resumed match waits in mReconnectData until LoadMatch hands it on. A stored
 * attempt count limits how often a match can be resumed.
 */
#include "game/match/MatchReconnectManager.h"

#include "client/calls/Calls.h"
#include "game/match/MatchManager.h"
#include "platform/core/Platform.h"
#include "services/Services.h"

namespace game
{
namespace
{

void StoreAttempts(int attempts)
{
    Preferences& preferences = Platform::instance().preferences;
    preferences.SetInt(MatchReconnectManager::reconnectAttemptKey, attempts);
    preferences.Save();
}

}

void MatchReconnectManager::CheckReconnect(std::function<void()> onComplete)
{
    const auto record = mGame.save().quickMatchUserData;
    if (!record || !record->matchData || !record->startedMatch)
        return onComplete();

    const model::MatchData& fixture = *record->matchData;
    // A negative ID is cleared without a refund and never tried from a file. Any other ID is
    // refunded if it cannot be resumed.
    if (fixture.id < 0)
        StartClearData(fixture, false, std::move(onComplete));
    else if (TryResume(fixture.id))
        onComplete();
    else
        StartClearData(fixture, true, std::move(onComplete));
}

bool MatchReconnectManager::TryResume(int64_t matchID)
{
    const int attempts = Platform::instance().preferences.GetInt(reconnectAttemptKey);
    // If the limit were 3, stored counts of 0, 1 and 2 would still allow a load, and 3 would lead
    // to the refund.
    if (attempts >= maxReconnectAttempts)
        return false;

    mReconnectData =
        mGame.matchManager.TryLoadSimDataFromSaveFile(model::MatchMode::Quick, std::nullopt, matchID, true);
    // Only a successful load uses up an attempt, and it is counted before the match is opened, so
    // one that keeps ending the game early still reaches the limit.
    if (mReconnectData)
        StoreAttempts(attempts + 1);
    return HasMatchToLoad();
}

void MatchReconnectManager::StartClearData(const model::MatchData& fixture, bool refund,
                                           std::function<void()> onComplete)
{
    contract::RequestClearQuickMatchData request;
    request.matchData = std::make_shared<model::MatchData>(fixture);
    request.refund = refund;

    const auto onResult = [this, onComplete](const std::shared_ptr<contract::ClearQuickMatchDataResult>& result) {
        if (result && result->financeResult)
            services::Services::instance().analytics.firebase.SendBasicEvent(
                services::FirebaseAnalyticsEvents::QUICK_MATCH_REFUND);
        mGame.Apply(result);
        onComplete();
    };
    client::Execute<contract::AzureFunction::ClearQuickMatchData>(request, mLifetime, onResult);
}

void MatchReconnectManager::LoadMatch()
{
    // The exchange leaves the member null, so the match is handed over once.
    if (HasMatchToLoad())
        mGame.matchManager.LoadMatch(std::exchange(mReconnectData, nullptr));
}

void MatchReconnectManager::ResetAttempts()
{
    StoreAttempts(0);
}

}
