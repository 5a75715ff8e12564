#pragma once

#include "engine/match/PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "game/GameTest.h"
#include "game/career/SquadService.h"
#include "game/match/MatchManager.h"
#include "model/team/SquadUserData.h"

#include <algorithm>

namespace game
{

/// Every figure of a match, as a text to compare.
inline std::string ScorecardOf(const engine::SimData& match)
{
    return Serialise(engine::BuildMatchHistoryEntry(match));
}

/// Plays on to a ball of the first innings, and has the user's side and each of its players attack from there.
inline void AttackFrom(engine::SimData& match, int overIndex)
{
    match.CompleteMatch({.ball = engine::BallPosition{0, overIndex, 0}});
    for (engine::SimPlayer* player : match.GetPlayerTeam().players)
        player->strategy.targetData.mentality = model::Mindset::Aggressive;
    match.CompleteMatch({.ball = engine::BallPosition{0, overIndex + 1, 2}});
}

class MatchTest : public GameTest
{
protected:
    MatchManager& matches() const { return game().matchManager; }
    bool HasSaveFile(int64_t matchID) const { return folder.Exists(SimSaveFileManager::FileNameOf(matchID)); }

    /// Turns the batting and the bowling order round, unlike the automatic ones that a new club starts with, and waits
    /// until the backend has them. Gives the two orders.
    std::pair<std::vector<std::string>, std::vector<std::string>> TurnOrdersRound()
    {
        std::vector<std::string> batting = game().save().squadUserData->battingOrder;
        std::vector<std::string> bowling = game().save().squadUserData->bowlingOrder;
        std::ranges::reverse(batting);
        std::ranges::reverse(bowling);
        bool isSaved = false;
        game().squadService.RequestSetPlayerOrder(batting, bowling, {}, [&] { isSaved = true; });
        EXPECT_TRUE(run->RunUntil([&] { return isSaved; }));
        return {batting, bowling};
    }
};

}
