#pragma once

#include <string>

namespace model
{

/// "Final", "Semi-Final", "Quarter-Final" or "Round 2", in the player's language. Rounds count from 0.
std::string GetRoundText(int round, int roundMax);

}
