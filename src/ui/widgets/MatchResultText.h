#pragma once

#include <string>

namespace engine
{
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

/// Null-free only once both innings exist.
MatchMargin GetMatchMargin(const engine::SimData& match);
/// "Kochi Kites won by 6 wickets", or empty before the match has a winner.
std::string MatchResultText(const engine::SimData& match);

}
