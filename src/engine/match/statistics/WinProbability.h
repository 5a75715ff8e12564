#pragma once

#include "foundation/fixed/Fix.h"

#include <utility>

namespace engine
{

/// How far one side's innings has come.
struct ScoreLine
{
    int runs = 0;
    int wickets = 0;
    /// Three balls are a half.
    Fix overs = 0;
};

/// Whole percentages for the home and the away side, from 1 to 99, that sum to 100. Every match is judged as one of
/// twenty overs. The computer's tactics read the result, so each rounding is part of the rules.
std::pair<Fix, Fix> CalculateWinProbabilities(const ScoreLine& home, const ScoreLine& away, bool homeBatsFirst);

}
