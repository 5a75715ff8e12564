#include "game/match/LiveMatchManager.h"

#include "engine/match/SimData.h"
#include "game/career/LeagueManager.h"
#include "game/match/MatchManager.h"
#include "platform/core/Platform.h"

namespace game
{

LiveMatchManager::LiveMatchManager(Game& game) : BaseGameManager(game)
{
    matchSchedule.OnRebuilt.Connect(mLifetime, [this] { OnScheduleRebuilt(); });
    matchSchedule.OnLiveMatchFinished.Connect(mLifetime,
                                              [this](const model::MatchData& fixture) { completeLiveMatch = fixture; });
}

bool LiveMatchManager::AreOnStartDependenciesReady() const
{
    return team().isReady;
}

void LiveMatchManager::OnStart()
{
    BaseGameManager::OnStart();
    matchSchedule.BuildSimData([this] { SetReady(); }, true);
}

void LiveMatchManager::OnUpdate()
{
    matchSchedule.TryUpdateLiveMatch(true);
    matchSchedule.OnUpdate();
}

void LiveMatchManager::ReCalculateMatches(std::function<void()> onComplete, bool checkLeagueReady)
{
    matchSchedule.BuildSimData(std::move(onComplete), checkLeagueReady);
}

void LiveMatchManager::OnScheduleRebuilt()
{
    for (const SimDataPtr& match : {matchSchedule.replayMatch(), matchSchedule.liveMatch()})
        if (match && match->state() == engine::MatchState::Finished && !match->matchData.IsMatchComplete())
        {
            completeLiveMatch = match->matchData;
            replayLastMatch = true;
        }
    matchSimAppNotifications.TrySetNextMatchData(mGame.leagueManager.season(), team().playfabID);
}

void LiveMatchManager::TrySaveLiveMatch()
{
    if (const SimDataPtr& match = matchSchedule.liveMatch())
        mGame.matchManager.TrySaveMatch(*match);
}

bool LiveMatchManager::HasLiveMatch() const
{
    return matchSchedule.HasLiveMatchReadyToUpdate() && matchSchedule.liveMatch()->state() != engine::MatchState::None;
}

DateTime LiveMatchManager::GetNextMatchStartTimeLocal() const
{
    const DateTime start = matchSchedule.GetNextMatchStartTimeUTC();
    return start == DateTime() ? start : Platform::instance().clock.ToLocal(start);
}

bool LiveMatchManager::IsNextMatchToday() const
{
    return DateOf(GetNextMatchStartTimeLocal()) == DateOf(Platform::instance().clock.ToLocal(mGame.now()));
}

}
