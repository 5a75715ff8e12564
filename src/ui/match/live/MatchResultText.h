#pragma once

#include <string>

namespace engine
{
class InningState;
class SimData;
}

namespace ui
{

/// How a finished match was won. With F the runs of the side that batted first and S those of the side that batted
/// second, it was won by F - S runs when S <= F, and otherwise by the wickets that the chasing side had in hand. Level
/// scores go to the user's side.
struct MatchMargin
{
    bool byRuns = true;
    int margin = 0;

    bool operator==(const MatchMargin&) const = default;
};

/// Overs and balls of the legal balls bowled: "4.5" for four overs and five balls, "5.0" for five overs.
std::string OversText(int legalBalls, int ballsPerOver);
/// The same for the innings, by the balls that have been completed.
std::string OversText(const engine::InningState& innings);

/// Null-free only once both innings exist.
MatchMargin GetMatchMargin(const engine::SimData& match);
/// "Kochi Kites won by 6 wickets", or empty before the match has a winner.
std::string MatchResultText(const engine::SimData& match);

}
