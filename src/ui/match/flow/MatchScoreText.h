#pragma once

#include "engine/delivery/BallVocabulary.h"

#include <string>

namespace engine
{
class SimTeam;
}

namespace ui
{

/// How the match's widgets write an innings and a result, so that every place shows the same figures.
namespace MatchScoreText
{

/// Overs and balls of a side's innings, from its legal balls: "4.5" after four overs and five balls, "5" after five
/// overs. Empty before the side has batted.
std::string OversAndBalls(const engine::SimTeam& side);

/// "Caught", "Run out": how a ball took a wicket. Empty for a ball that took none.
std::string DismissalName(engine::Outcome outcome);

/// Runs and wickets, or runs only when the side is all out.
std::string ScoreOf(const engine::SimTeam& side);

}

}
