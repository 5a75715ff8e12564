/*
 * Turns the league record into up to two loaded matches, the one to play and the one before it.
 * BuildSimData queues the completion and starts a load operation, OnAlwaysUpdate polls that
 * operation, and BuildSimData_OnComplete takes over its results, fires OnRebuilt and runs the
 * queued completions. When the next start still lies ahead, the rebuild notes that time, and
 * OnUpdate asks for another once it has come. mLoadOperation also serves as the sign that a
 * rebuild is under way.
 */
#include "game/match/MatchSchedule.h"

#include "client/calls/CallEnding.h"
#include "engine/match/SimData.h"
#include "foundation/util/Debug.h"
#include "game/career/LeagueManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/Screens.h"
#include "platform/core/Log.h"

namespace game
{

using namespace model;
using DataType = MatchLoadOperation::DataType;

const CareerLeagueData* MatchSchedule::RunningSeason() const
{
    const CareerLeagueData* season = mGame.leagueManager.season();
    return season && season->IsRunning() ? season : nullptr;
}

DateTime MatchSchedule::GetNextMatchStartTimeUTC() const
{
    const CareerLeagueData* season = RunningSeason();
    return season ? season->GetNextMatchStartTimeUTC(mGame.team().playfabID) : DateTime();
}

float MatchSchedule::GetTimeToLiveMatchInSeconds() const
{
    return static_cast<float>(std::max(TotalSeconds(GetNextMatchStartTimeUTC() - mGame.now()), 0.0));
}

int MatchSchedule::GetLiveMatchDataIndex(const std::vector<MatchData>& fixtures)
{
    // With fixtures played, played, open, the search stops at 2. With all three played it stops at
    // 3 and is held to the last index, 2. An empty list gives min(0, -1), so -1.
    const auto unplayed = std::ranges::find_if_not(fixtures, &MatchData::IsMatchComplete);
    return static_cast<int>(std::min(unplayed - fixtures.begin(), std::ssize(fixtures) - 1));
}

SimDataPtr MatchSchedule::TryGetSimData(const MatchData& fixture) const
{
    for (const SimDataPtr& match : {mLiveMatch, mReplay})
        if (match && match->matchData.EqualsBaseData(fixture))
            return match;
    return nullptr;
}

bool MatchSchedule::HasLiveMatchReadyToUpdate() const
{
    // Relies on the order of MatchState: whatever comes before Finished still has play left in it.
    return mLiveMatch && mLiveMatch->state() < engine::MatchState::Finished;
}

void MatchSchedule::BuildSimData(std::function<void()> onComplete, bool checkLeagueReady)
{
    const CareerLeagueData* season = RunningSeason();
    // A league that is not ready also ends the request here when the caller asked for that check.
    // The matches held so far stay as they are.
    if (!season || (checkLeagueReady && !mGame.leagueManager.isReady()))
        return client::RunIfSet(onComplete);

    Debug::Log("<color=cyan>BuildSimData</color>");
    // Queued before the test for a running operation, so that a request which joins a rebuild
    // still has its completion run by it.
    if (onComplete)
        mPostActions.push_back(std::move(onComplete));
    if (mLoadOperation)
        return;

    // The match comes back from its file, which has to hold the orders given since it was last saved.
    if (mLiveMatch && !mLiveMatch->orders.orders.empty())
        mGame.matchManager.TrySaveMatch(*mLiveMatch);

    const DateTime nextStart = GetNextMatchStartTimeUTC();
    // Must be settled before ChooseMatches, which reads it to decide how the live match may be
    // loaded.
    mLiveMatchDueAt = nextStart > mGame.now() ? std::optional(nextStart) : std::nullopt;
    mLoadOperation.emplace(mGame.matchManager, ChooseMatches(*season));
}

std::vector<MatchLoadOperation::Entry> MatchSchedule::ChooseMatches(const CareerLeagueData& season) const
{
    const std::string& userID = mGame.team().playfabID;
    const std::vector<MatchData> fixtures = season.GetPlayerMatches(userID);
    const int live = GetLiveMatchDataIndex(fixtures);
    const bool isLiveInPlayoff = season.IsInPlayoffs(userID);

    // The match before the first of the play-offs is the league's last.
    const bool isReplayInPlayoff = isLiveInPlayoff && live > 0;
    // In the play-offs with live at 0, the replay comes from the league's own list: with 14
    // fixtures there, its index is 13. With live at 2, it is 1 in the same list as the live match.
    // With live at 0 outside the play-offs, or at -1, it is -1 and there is no replay.
    const bool isAcrossStages = isLiveInPlayoff && live == 0;
    const std::vector<MatchData> earlier = isAcrossStages ? season.leagueData->GetPlayerMatches(userID) : fixtures;
    const int replay = std::max((isAcrossStages ? static_cast<int>(earlier.size()) : live) - 1, -1);

    Debug::LogFormat("<color=cyan>liveMatchIndex:{} isLiveMatchInPlayoff:{}</color>", live, isLiveInPlayoff);
    Debug::LogFormat("<color=cyan>replayMatchIndex:{} isReplayMatchInPlayoff:{}</color>", replay, isReplayInPlayoff);

    std::vector<MatchLoadOperation::Entry> entries;
    // Before its start time the match may only come back from a save file, so that it is not
    // created early.
    if (live >= 0)
        entries.push_back({{.matchData = fixtures[live],
                            .startTime = season.GetMatchStartTimeUTC(fixtures[live].r, isLiveInPlayoff),
                            .loadType = mLiveMatchDueAt ? MatchLoadType::SaveFileOnly : MatchLoadType::Any,
                            .matchMode = MatchMode::Live,
                            .simulate = true},
                           DataType::LiveMatch});
    // A replay is not created anew either: without a usable save file its entry comes back empty.
    if (replay >= 0)
        entries.push_back({{.matchData = earlier[replay],
                            .startTime = season.GetMatchStartTimeUTC(earlier[replay].r, isReplayInPlayoff),
                            .loadType = MatchLoadType::SaveFileOnly,
                            .matchMode = MatchMode::Live_Replay,
                            .simulate = true},
                           DataType::Replay});
    return entries;
}

void MatchSchedule::OnAlwaysUpdate()
{
    if (mLoadOperation && mLoadOperation->IsComplete())
        BuildSimData_OnComplete();
}

void MatchSchedule::BuildSimData_OnComplete()
{
    Debug::Log("<color=cyan>BuildSimData_OnComplete</color>");
    // An entry that came back without a match still overwrites, with null, the one held before.
    for (const MatchLoadOperation::Entry& entry : mLoadOperation->matches())
    {
        const bool isLive = entry.dataType == DataType::LiveMatch;
        (isLive ? mLiveMatch : mReplay) = entry.simData;
        if (entry.simData)
            Debug::LogFormat("<color=cyan>{}:{}</color>", isLive ? "LiveMatch" : "Replay",
                             FormatIso8601(entry.simData->startTime));
    }
    // A match begun before its time is already in, so OnUpdate need not rebuild when that time
    // comes.
    if (mLiveMatch)
        mLiveMatchDueAt.reset();

    // Over before the completions run, because one of them may ask for the next rebuild.
    mLoadOperation.reset();
    // Taken out of the member first, so that a completion which calls BuildSimData adds to a new
    // list and not to the one being walked.
    const auto postActions = std::exchange(mPostActions, {});
    OnRebuilt();
    for (const auto& action : postActions)
        RunAndLogExceptions(action);
}

void MatchSchedule::TryUpdateLiveMatch(bool updateToCurrentTime)
{
    if (!HasLiveMatchReadyToUpdate() || mGame.screens.currentScreen() == Screen::MatchScreen)
        return;

    // This copy keeps the match alive until the end of the call, even if mLiveMatch is replaced
    // meanwhile. The signal below hands out a reference into it.
    const SimDataPtr match = mLiveMatch;
    // Counted before play, as the mark from which SaveNewOrders finds the orders that were added.
    const size_t given = match->orders.orders.size();
    PlayWithCommentary(*match, updateToCurrentTime ? std::optional(mGame.now()) : std::nullopt);
    // An order asked for as the match screen closed is given here.
    mGame.matchManager.SaveNewOrders(*match, given);
    if (match->state() == engine::MatchState::Finished)
        OnLiveMatchFinished(match->matchData);
}

void MatchSchedule::OnUpdate()
{
    if (!mLiveMatchDueAt || mGame.now() < *mLiveMatchDueAt)
        return;
    const bool isAtHome = mGame.screens.isReady() && mGame.screens.currentScreen() == Screen::HomeScreen;
    // While one of these conditions fails, the due time stays set and the next update tries again.
    if (isAtHome && !mLoadOperation && Game::isActive() && mGame.leagueManager.isReady())
    {
        // Cleared first because BuildSimData leaves it alone when it returns early; the request
        // would otherwise be repeated on every update.
        mLiveMatchDueAt.reset();
        BuildSimData({}, true);
    }
}

}
