/*
 * Gives the roles their common tools: orders to move, a test for whether the ball can be taken,
 * and a point to run to. Movement is only ordered here, by setting a target on the transform. The
 * aim point is sought on the batted flight, from the ball's present place in it onwards, so it has
 * meaning only after the hit.
 */
#include "engine/playout/ai/ISimPlayerAI.h"

#include "engine/delivery/flight/Interception.h"
#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"

#include <algorithm>

namespace engine
{
namespace
{

using MoveType = PlayerSimTransform::MoveType;
using MoveSpeed = PlayerSimTransform::MoveSpeed;

/// The first sample whose step covers that time, or else the last.
int GetBallPathCurrentIndex(const BallPath& path, Fix elapsedTime)
{
    const auto samples = path.samples();
    if (samples.empty() || elapsedTime >= samples.back().elapsedTime)
        return path.size() - 1;
    // With samples at 0, d and 2d, where d is `deltaTime`, a time of 1.5d finds the sample at d.
    // The check above ensures that there is one to find.
    const auto current = std::ranges::lower_bound(samples, elapsedTime - BallPathPositionData::deltaTime, {},
                                                  &BallPathPositionData::elapsedTime);
    return static_cast<int>(current - samples.begin());
}

}

ISimPlayerAI::ISimPlayerAI(DeliveryPlay& play, const PlayerCasting& casting)
    : mPlay(play), mSimTransform(casting.data, casting.pose), mSimPlayer(casting.player),
      mPlayerIndex(casting.data.playerIndex)
{}

void ISimPlayerAI::WalkTo(const FixVector3& target)
{
    mSimTransform.SetTargetPosition(target, MoveType::ToNewFieldPosition, MoveSpeed::Walk);
}

void ISimPlayerAI::RunTo(const FixVector3& target)
{
    mSimTransform.SetTargetPosition(target, MoveType::ToNewFieldPosition, MoveSpeed::Run);
}

void ISimPlayerAI::FaceThePitch()
{
    mSimTransform.LookAt(SimConstants::pitchCenter);
}

bool ISimPlayerAI::HasDeliveryStarted() const
{
    return mPlay.startDelivery;
}

Fix ISimPlayerAI::DistanceToBall() const
{
    return SimUtility::StraightLineDistance(position(), mPlay.ballBody.rawPosition());
}

bool ISimPlayerAI::CanTakeBall() const
{
    return SimUtility::CanCatchBall(mPlay.ballBody) && DistanceToBall() <= mSimTransform.catchRange();
}

FixVector3 ISimPlayerAI::GetAimPoint() const
{
    const BallPath& path = mPlay.batted.ballPath;
    // One step ahead, since he can only act on the answer in the coming frame.
    const int index = GetBallPathCurrentIndex(path, mPlay.GetBallHitElapsedTime() + SimConstants::stepTime);
    const auto best = GetClosestPositionData(position(), mSimTransform.catchRange(), index, path);
    // With no chance left on the flight, he makes for the ball itself.
    return best ? best->position : mPlay.ballBody.rawPosition();
}

}
