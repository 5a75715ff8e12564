// The part of MatchManager that posts a finished match and takes in the backend's answer.
#include "client/calls/Calls.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "game/career/AchievementManager.h"
#include "game/career/LeaderboardManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/StoreManager.h"
#include "game/match/CurrentSeason.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"

namespace game
{

using namespace model;
using contract::AzureFunction;
using contract::OnMatchEndResult;
using contract::RequestOnMatchEnd;

namespace
{

template <class Record>
std::shared_ptr<Record> CopyOf(const std::shared_ptr<Record>& record)
{
    // The request gets its own copy of the record, so later changes to the match's club leave the
    // copied record's own fields as they were. A null record stays null.
    return record ? std::make_shared<Record>(*record) : nullptr;
}

/// The user's side as the match began, from the match's own copy of the club, and the orders given since.
std::shared_ptr<contract::MatchReplayData> ReplayDataOf(const engine::SimData& match)
{
    // Without a player's side there is nothing to replay from, and the request goes out with null
    // replay data.
    const engine::SimTeam* user = match.FindPlayerTeam();
    if (!user)
        return nullptr;
    const SaveData& records = *user->team.data;
    const auto& quickMatches = records.quickMatchUserData;
    // A club with no quick match record sends 0 for both counts, while the other records may be
    // null in the request.
    return std::make_shared<contract::MatchReplayData>(contract::MatchReplayData{
        .squadUserData = CopyOf(records.squadUserData),
        .tacticsUserData = CopyOf(records.tacticsUserData),
        .fitnessUserData = CopyOf(records.fitnessUserData),
        .trainingUserData = CopyOf(records.trainingUserData),
        .quickMatchesPlayed = quickMatches ? quickMatches->totalMatches : 0,
        .quickMatchLossesInRow = quickMatches ? quickMatches->lossesInRow : 0,
        .orders = std::make_shared<Json>(ToJson(match.orders)),
    });
}

}

bool MatchManager::IsPlayoffFixture(const MatchData& fixture) const
{
    // Outside a season, or before the season has playoff data, this is false, so a fixture counts
    // as a playoff only when it is found there.
    CareerLeagueData* season = CurrentSeason(save());
    return season && season->playoffData && season->playoffData->FindFixture(fixture);
}

// Both kinds of post start here, and the steps depend on their order: the match is saved and
// listed as unanswered before its fixture is marked as played, and the history entry is built
// last.
RequestOnMatchEnd MatchManager::BeginPost(const SimDataPtr& match)
{
    mGame.currentMatch = match;
    SetTeams(match);

    // Should the post be lost, the match comes back from its file, finished, and is posted again.
    const SimDataPtr scheduled = mGame.liveMatchManager.matchSchedule.TryGetSimData(match->matchData);
    // TrySaveMatch passes over replays, so for a replay the scheduled match is saved in its place
    // when the live schedule holds one.
    TrySaveMatch(match->isReplayMatch() && scheduled ? *scheduled : *match);
    // The ID stays listed until EndPost, which lets the clean-up of spent save files tell that
    // this match's file is still needed.
    mUnansweredMatchIDs.insert(match->matchData.id);

    // Until the answer brings the real result, an empty one marks the fixture as played.
    CareerLeagueData* season = CurrentSeason(save());
    // The season, the live schedule and the match can each hold their own copy of the fixture, and
    // all that exist are marked. A result that is already there is kept, so a replay does not
    // blank the earlier one.
    for (MatchData* fixture : {season ? season->FindFixture(match->matchData) : nullptr,
                               scheduled ? &scheduled->matchData : nullptr, &match->matchData})
        if (fixture && !fixture->h)
            fixture->h.emplace();

    RequestOnMatchEnd request;
    request.matchHistoryEntry = std::make_shared<MatchHistoryEntry>(engine::BuildMatchHistoryEntry(*match));
    request.playerResult = request.matchHistoryEntry->GetResult(team().playfabID);
    request.replayData = ReplayDataOf(*match);
    return request;
}

// Both answer handlers call this first, so the file is gone and lastMatchEndResult() is filled by
// the time the caller's completion runs. The result is copied because the handler only has a
// reference to it.
void MatchManager::EndPost(int64_t matchID, const OnMatchEndResult& result)
{
    mUnansweredMatchIDs.erase(matchID);
    saveFileManager.TryRemoveSaveFile(matchID);
    mLastMatchEndResult = std::make_shared<OnMatchEndResult>(result);
}

void MatchManager::ApplyRewards(const OnMatchEndResult& result)
{
    mGame.ApplyRecords(result);
    mGame.financesManager.ParseResultOfTarnwickEvent(result.financeResult, services::VCEEvent::MatchReward);
}

void MatchManager::OnMatchEnd(const SimDataPtr& leagueMatch, Action onComplete)
{
    RequestOnMatchEnd request = BeginPost(leagueMatch);
    const MatchData& fixture = leagueMatch->matchData;
    request.round = fixture.r;
    request.isPlayoff = IsPlayoffFixture(fixture);
    request.isAwayMatch = request.matchHistoryEntry->IsAwayMatch(team().playfabID);
    // This is unlocked on posting a playoff match, whatever its result, and does not wait for the
    // answer.
    if (request.isPlayoff)
        mGame.achievementManager.UnlockAchievement(Achievement::Competitor);

    const Action onApplied = ThenCheckAchievements(std::move(onComplete), *request.matchHistoryEntry);
    // The handler captures the ID by value, since `fixture` refers into the match and the handler
    // does not hold that match. The finished live match and the replay flag are cleared before the
    // result is parsed, because parsing may rebuild the schedule.
    const auto onResult = [this, matchID = fixture.id, onApplied](const OnMatchEndResult& result) {
        EndPost(matchID, result);
        mGame.liveMatchManager.completeLiveMatch.reset();
        mGame.liveMatchManager.replayLastMatch = false;
        ParseOnMatchEndResult(result, onApplied);
        mGame.storeManager.OnMatchEnd();
    };
    client::Execute<AzureFunction::OnMatchEnd>(request, mLifetime, onResult);
}

void MatchManager::ParseOnMatchEndResult(const OnMatchEndResult& result, Action onComplete)
{
    mGame.leaderboardManager.AddRefreshLeaderboardType({LeaderboardType::XP});
    ApplyRewards(result);
    // Only an answer that carries league data has the schedule recalculated, and the completion
    // then waits for that. Otherwise it runs at once.
    if (result.leagueUserData)
        mGame.liveMatchManager.ReCalculateMatches(std::move(onComplete), true);
    else
        client::RunIfSet(onComplete);
}

void MatchManager::OnQuickMatchEnd(const SimDataPtr& match, Action onComplete)
{
    const RequestOnMatchEnd request = BeginPost(match);
    const Action onApplied = ThenCheckAchievements(std::move(onComplete), *request.matchHistoryEntry);
    const auto onResult = [this, matchID = match->matchData.id, onApplied](const OnMatchEndResult& result) {
        EndPost(matchID, result);
        ApplyRewards(result);
        mGame.leaderboardManager.AddRefreshLeaderboardType({LeaderboardType::QuickmatchWins});
        // The finished flag is set before onApplied, so the caller's completion already sees
        // isMatchFinished() as true.
        SetMatchFinished();
        onApplied();
    };
    client::Execute<AzureFunction::OnQuickMatchEnd>(request, mLifetime, onResult);
}

// The returned action can be called even when onComplete is empty. It holds its own copy of the
// entry, because the request that owns the original is local to the posting method. The caller's
// completion runs first, then the achievements are checked.
MatchManager::Action MatchManager::ThenCheckAchievements(Action onComplete, const MatchHistoryEntry& entry)
{
    return mLifetime.Guard([this, onComplete, entry] {
        client::RunIfSet(onComplete);
        PostMatchAchievementsCheck(entry);
    });
}

void MatchManager::PostMatchAchievementsCheck(const MatchHistoryEntry& entry)
{
    AchievementManager& achievements = mGame.achievementManager;
    for (const AchievementArea area : {AchievementArea::Match, AchievementArea::QuickMatch, AchievementArea::League})
        achievements.EvaluateCriteriaAchievements(area);

    // The entry is stored by home and away, so the user's side has to be worked out first. If the
    // user is away and the entry has homeWickets 10 and awayWickets 0, the first check reads 0 and
    // unlocks Bulletproof; the second reads 10 and unlocks the other when wicketsPerInning is 10.
    const bool isAway = entry.IsAwayMatch(team().playfabID);
    if ((isAway ? entry.awayWickets : entry.homeWickets) == 0)
        achievements.UnlockAchievement(Achievement::Bulletproof);
    if ((isAway ? entry.homeWickets : entry.awayWickets) == engine::MatchFormat::t20.wicketsPerInning)
        achievements.UnlockAchievement(Achievement::YoureOutOfHere);
}

}
