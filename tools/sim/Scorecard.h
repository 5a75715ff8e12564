#pragma once

#include "engine/match/statistics/MatchTrace.h"

#include <cstdio>

namespace sim
{

/// Both innings and the result of a finished match.
void PrintScorecard(const engine::SimData& match);
/// A line a ball.
void PrintTrace(std::FILE* stream, int32_t seed, const engine::MatchTrace& trace);

}
