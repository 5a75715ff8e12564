/*
 * Steps a figure through its player's recorded frames and eases its pose towards them. Setup comes
 * before PlayFrames, which looks up the frames by the bound player; OnUpdate then advances until
 * the last frame. The frames are held by pointer, so they must outlive the playing or be dropped
 * with ClearFrames.
 */
#include "presentation/match/PitchPlayer.h"

#include "engine/match/SimConstants.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/util/Random.h"
#include "presentation/match/Pose.h"

#include <cmath>

namespace presentation
{

void PitchPlayer::Setup(const engine::SimPlayer& player, int indexInPlayers)
{
    mPlayer = &player;
    mShown = true;
    mShirtLabel = std::to_string(player.shirtNumber);
    // Steps of two leave room for the outline just above: index 3 gives 3026 and 3027, and -1
    // gives 3018.
    mBackingSortOrder = backingSortOrderBase + 2 * indexInPlayers;
    mBackingColor = player.team.GetColor();
    mOutlineShown = player.team.isPlayerTeam;
}

void PitchPlayer::PlayFrames(const engine::DeliveryFrameCollection& frames)
{
    mFrames = &frames;
    // While this is null, OnUpdate does nothing and HasFinishedFrames stays false.
    mPlayerFrames = mPlayer ? frames.GetFrameCollection(*mPlayer) : nullptr;
    mFinishedPlayingFrames = false;
    mElapsedTimeSec = 0;
    mRemainingDeltaTime = 0;
    mCurrentFrameIndex = 0;
}

void PitchPlayer::ClearFrames()
{
    mFrames = nullptr;
    mPlayerFrames = nullptr;
    mFinishedPlayingFrames = false;
    mElapsedTimeSec = -1;
    mRemainingDeltaTime = 0;
    mCurrentFrameIndex = -1;
}

void PitchPlayer::OnUpdate(float deltaTime, int speedMultiplier)
{
    if (!mFrames || !mPlayerFrames || mFinishedPlayingFrames || mPlayerFrames->frames.empty())
        return;

    mElapsedTimeSec += deltaTime;
    const int last = std::min(mFrames->frameCount(), static_cast<int>(mPlayerFrames->frames.size())) - 1;
    const float frameStep = engine::SimConstants::frameDeltaTime;
    const float step = speedMultiplier < 1 ? frameStep : frameStep / static_cast<float>(speedMultiplier);
    // The rest is carried over: with a step of 0.04, a delta of 0.05 and 0.01 left give one step
    // and leave 0.02.
    const int steps = static_cast<int>(std::floor((deltaTime + mRemainingDeltaTime) / step));
    const int old = mCurrentFrameIndex;
    const int shown = std::min(old + steps, last);
    mCurrentFrameIndex = shown;
    mRemainingDeltaTime = deltaTime + mRemainingDeltaTime - step * static_cast<float>(steps);
    const int next = std::min(shown + 1, last);

    // Between steps the pose stays put, except on the last frame, where the call must go on to
    // finish.
    if (shown <= old && old + steps < last)
        return;

    const auto& from = mPlayerFrames->frames[old];
    const auto& to = mPlayerFrames->frames[next];
    const float t0 = engine::DeliveryFrameCollection::GetFrameElapsedTime(old, speedMultiplier);
    const float t1 = engine::DeliveryFrameCollection::GetFrameElapsedTime(next, speedMultiplier);
    mElapsedTimeSec = std::clamp(mElapsedTimeSec, t0, t1);
    // The times are equal once old is the last frame; 1 then avoids a division by zero and ends
    // the playing.
    const float f = t0 == t1 ? 1 : Pose::Clamp01((mElapsedTimeSec - t0) / (t1 - t0));

    // Every recorded frame is one in which the player is on the field.
    mShown = true;
    // Halves the gap on each call that gets here, whatever the delta: 8 units become 4, then 2.
    mPosition = Pose::Lerp(mPosition, Pose::Lerp(from.position, to.position, f), 0.5f);
    const float heading = Pose::LerpDegrees(from.rotationY, to.rotationY, f);
    mRotationY = Pose::LerpDegrees(Pose::WrapDegrees(mRotationY), heading, 0.5f);

    if (shown == last && f >= 1)
        mFinishedPlayingFrames = true;
}

float AnimationVariants::OnStateEnter(const Hook& hook)
{
    return static_cast<float>(RandomUtility::GetRandom(0, hook.variants));
}

}
