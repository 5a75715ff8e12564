#pragma once

#include "engine/match/PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"
#include "foundation/json/Serialise.h"
#include "game/GameTest.h"
#include "game/match/MatchManager.h"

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
};

}
