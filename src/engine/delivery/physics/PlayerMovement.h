#pragma once

#include "engine/delivery/physics/SideBySide.h"
#include "engine/match/MatchVocabulary.h"
#include "foundation/fixed/FixVector.h"

#include <algorithm>
#include <span>

/// How a player runs. The decision of a ball and its play-out both use it, so they agree on who gets where when.
namespace engine::PlayerMovement
{

/// One step towards the target: the new position, with the velocity updated. He speeds up along the ground while the
/// target is far, and eases in to land exactly on it.
FixVector3 Move(const FixVector3& position, const FixVector3& target, FixVector3& velocity, Fix acceleration,
                Fix maxSpeed, Fix deltaTime);

/// One runner's part of a step, for stepping several at once.
struct Run
{
    FixVector3& position;
    const FixVector3& target;
    FixVector3& velocity;
    Fix acceleration;
    Fix maxSpeed;
};

/// How many runners a step works out with each instruction.
using SideBySide = FastFix::SideBySide;

/// A step of `Move` for each runner, which a chase takes for all its runners at once. It works them out side by side
/// in doubles, and gives the same bits, sooner.
void Move(std::span<Run> runs, Fix deltaTime, SideBySide sideBySide = SideBySide::AsManyAsTheProcessorCan);

/// The most, in metres, that one step of `Move` can carry a runner of this top speed over the ground, rounding
/// included: a bound that a chase uses to leave out whoever could not reach the ball.
double MostOfAStep(Fix maxSpeed, Fix deltaTime);

/// The most, in metres, that one step of `Move` can carry a runner of this top speed over the ground when he does not
/// ease in, rounding included: his top speed times the step.
double MostOfARunningStep(Fix maxSpeed, Fix deltaTime);

/// For a runner who only ever runs for one of a row of points, at step j for one of points j to j + `ahead`, of which
/// the first `known` (or all, for `INT_MAX`) are at least `nearest` metres over the ground from where he stood: the
/// earliest step at which he may ease in. Each step before then carries him at most `runningStep`
/// (`MostOfARunningStep`), so he cannot be within the easing radius of a known point sooner, nor run for another
/// before the step `ahead` before it.
int FirstStepThatMayEase(double nearest, int known, int ahead, double runningStep);

/// The most, in metres, that this many steps can carry a runner over the ground when none before `firstEasing` eases
/// him in: those before it at most `runningStep`, the rest at most `anyStep` (`MostOfAStep`), or `runningStep` if more.
inline double MostOfSteps(int steps, int firstEasing, double runningStep, double anyStep)
{
    const int running = std::clamp(firstEasing, 0, std::max(steps, 0));
    return running * runningStep + (steps - running) * std::max(runningStep, anyStep);
}

/// The seconds that a run from rest takes: a whole number of steps.
Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, Fix maxSpeed, PlayerType playerType);

/// Throws `std::domain_error` for a run that never arrives.
Fix CalculateMoveDuration(const FixVector3& start, const FixVector3& target, FixVector3 velocity, Fix acceleration,
                          Fix maxSpeed, Fix deltaTime);

}
