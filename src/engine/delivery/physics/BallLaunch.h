#pragma once

#include "foundation/fixed/FixVector.h"

/// Turns where a ball should go into the velocity that it leaves with. A flight that would take no time has none.
namespace engine::BallLaunch
{

/// For a shot or a throw that bounces so many times on its way. The first arc rises by half of the distance times
/// `timeToPeakFactor`; a negative factor sends the ball into the ground.
FixVector3 CalculateVelocity(const FixVector3& start, const FixVector3& target, int bounces, Fix timeToPeakFactor);

/// For a bowled ball that pitches at a fraction of the way to the target.
FixVector3 CalculateBallVelocity(const FixVector3& start, const FixVector3& target, int bounces,
                                 Fix firstBounceNormalized, Fix archHeight, Fix spin);

/// Moves a point sideways, as seen from the middle of the pitch.
FixVector3 AddSpinEffect(const FixVector3& position, Fix spinStrength);

}
