#pragma once

#include "engine/delivery/BallVocabulary.h"

#include <string>

namespace engine
{
class InningState;
class SimTeam;
}

namespace ui
{

/// How the match's widgets write an innings and a result, so that every place shows the same figures.
namespace MatchScoreText
{

/// How an overs text writes a whole number of overs.
enum class WholeOvers
{
    /// "5": an innings' or a side's overs.
    Bare,
    /// "5.0": a bowler's overs, which always show the balls of the over under way.
    WithBalls,
};

/// The one form every overs text of the match takes: "4.5" for four overs and five legal balls, and "5" or "5.0" for
/// five whole overs.
std::string OversText(int overs, int balls, WholeOvers whole = WholeOvers::Bare);
/// Overs and balls of an innings, by the legal balls it has completed: "0" before a ball.
std::string OversAndBalls(const engine::InningState& innings);
/// The same for a side's innings. Empty before the side has batted.
std::string OversAndBalls(const engine::SimTeam& side);

/// "Caught", "Run out": how a ball took a wicket. Empty for a ball that took none.
std::string DismissalName(engine::Outcome outcome);

/// Runs and wickets, or runs only when the side is all out.
std::string ScoreOf(const engine::SimTeam& side);

}

}
