/*
 * Moves a player's body to one target at a time and keeps his facing in step. SetTargetPosition
 * gives him a goal and full speed, OnSimUpdate takes a step, and Arrive puts him exactly on the
 * target once a step leaves him without velocity. The zero vector stands for no target, and
 * without one an update changes nothing.
 */
#include "engine/playout/PlayerSimTransform.h"

#include "engine/delivery/FastRandom.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"
#include "foundation/fixed/LazyRoot.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{

constexpr FixVector3 kNoTarget = FixVector3::zero;
/// Nearer than this to his target, a player no longer turns to it.
constexpr Fix kTurningDistance = 2;

/// The yaw of the shortest turn from +z to a direction. Straight back has no shortest turn, and gives 0.
float YawOf(const FixVector3& direction)
{
    // The turn is the quaternion (-y, x, 0, 1 + z), whose length does not matter here.
    const auto [x, y, z] = static_cast<Vector3>(FixVector3::Normalize(direction));
    const float w = 1 + z;
    // Along +x, w is 1 and x is 1, so this is atan2(2, 0), or 90 degrees. Straight back, w is 0
    // and atan2(0, 0) gives 0.
    const float degrees = std::atan2(2 * w * x, w * w - x * x - y * y) * (180 / std::numbers::pi_v<float>);
    // The arc tangent runs from -180 to 180, so -x comes out as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}

PlayerPose PlayerPose::FacingThePitch(const FixVector3& position)
{
    return {position, YawOf(SimConstants::pitchCenter - position)};
}

PlayerSimTransform::PlayerSimTransform(const BallStatePlayerData& data, const PlayerPose& pose)
    : mPosition(pose.position), mPrevPosition(pose.position), mRotationY(pose.rotationY),
      mAcceleration(SimConstants::GetAccceleration(data.playerType)),
      mWalkSpeed(SimConstants::GetWalkSpeed(data.playerType)), mRunSpeed(data.runSpeed), mCatchRange(data.catchRange)
{}

void PlayerSimTransform::SetTargetPosition(const FixVector3& target, MoveType type, MoveSpeed speed)
{
    mTargetPosition = target;
    mMoveType = type;
    // Must come before the velocity, which is scaled by it.
    mMaxSpeed = GetMaxSpeed(speed);
    mVelocity = FixVector3::Normalize(target - mPosition) * mMaxSpeed;
}

Fix PlayerSimTransform::GetMaxSpeed(MoveSpeed speed) const
{
    switch (speed)
    {
    case MoveSpeed::Walk:
        return mWalkSpeed;
    case MoveSpeed::CelebrationWalk:
        return mCelebrationWalkSpeed;
    case MoveSpeed::CelebrationRun:
        return mCelebrationRunSpeed;
    default:
        return mRunSpeed;
    }
}

void PlayerSimTransform::Stop()
{
    // Unlike Arrive, this leaves him where he is and facing as he did.
    mTargetPosition = kNoTarget;
    mMoveType = MoveType::None;
    mVelocity = FixVector3::zero;
}

void PlayerSimTransform::LookAt(const FixVector3& position)
{
    mRotationY = YawOf(position - (position != mPosition ? mPosition : mPrevPosition));
}

void PlayerSimTransform::SetCelebrationRunSpeed(FastRandom& animationRandom)
{
    const auto& balance = DesignSimBalanceData::instance();
    // Both draws advance the shared generator, so swapping them or adding one changes what is
    // drawn later.
    mCelebrationRunSpeed =
        animationRandom.RangeFix(balance.player_celebration_run_min_speed, balance.player_celebration_run_max_speed);
    mCelebrationWalkSpeed =
        animationRandom.RangeFix(balance.player_celebration_walk_min_speed, balance.player_celebration_walk_max_speed);
}

void PlayerSimTransform::OnSimUpdate()
{
    if (mTargetPosition == kNoTarget)
        return;

    // Kept for LookAt, which needs his last step when he is told to look at his own position.
    mPrevPosition = mPosition;
    mPosition =
        PlayerMovement::Move(mPosition, mTargetPosition, mVelocity, mAcceleration, mMaxSpeed, SimConstants::stepTime);
    if (LazyRoot(SimUtility::StraightLineDistanceSquared(mPosition, mTargetPosition)) >= kTurningDistance)
        LookAt(mTargetPosition);
    if (mVelocity == FixVector3::zero)
        Arrive();
}

void PlayerSimTransform::Arrive()
{
    // The target has to be copied before the next line wipes it.
    mPosition = mTargetPosition;
    mTargetPosition = kNoTarget;
    // The other types outlast the arrival, and the celebration relies on that to know whom it has
    // already told to stay.
    if (mMoveType == MoveType::ToNewFieldPosition)
        mMoveType = MoveType::None;
    LookAt(SimConstants::pitchCenter);
}

}
