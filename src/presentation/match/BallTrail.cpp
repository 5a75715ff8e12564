/*
 * Plays a recorded delivery in screen time, moving the shown ball and growing its trail and
 * shadow. `PlayFrames` sets the recording, and each `OnUpdate` turns the time passed into whole
 * recorded frames, fires their events, picks two frames to ease between and moves the ball towards
 * that point. Near a key frame the pair and the pace of the easing change. The colour, drawing
 * order and emission of the trail are set separately and do not affect the playback.
 */
#include "presentation/match/BallTrail.h"

#include "engine/match/SimConstants.h"
#include "presentation/match/Pose.h"

#include <cmath>
#include <limits>

namespace presentation
{

namespace
{

/// Screen seconds round a key frame in which the ball slows before it and hurries after it.
constexpr float kKeyFrameWindowSec = 0.15f;
// Scales the way covered since a key frame already passed, so the ball stays close to it: half the
// time gives 0.375 of the way.
constexpr float kSlowAfterKeyFrame = 0.75f;
// Scales the way to a key frame at or ahead of the current one: half the time gives 0.75 of the
// way, and from two thirds on the ball's target is the key frame itself.
constexpr float kHurryToKeyFrame = 1.5f;

// Screen seconds for each recorded frame. A multiplier below 1 counts as 1, which also keeps zero
// out of the division.
float StepOf(int speedMultiplier)
{
    const float step = engine::SimConstants::frameDeltaTime;
    return speedMultiplier < 1 ? step : step / static_cast<float>(speedMultiplier);
}

int WholeSteps(float time, float step)
{
    const float steps = std::floor(time / step);
    // Converting an infinity or NaN to int is undefined, so it is caught before the cast.
    if (!std::isfinite(steps))
        return std::numeric_limits<int>::min();
    return static_cast<int>(steps);
}

}

// Compares the squared distance over all four channels, so colours about 0.00001 apart or more
// count as different.
bool ColorsEqual(Color a, Color b)
{
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 9.9999994e-11f;
}

void BallTrail::OnStart()
{
    indicator.OnEnter(*this);
    mActive = false;
}

// Keeps a pointer and no copy, so the collection must outlive the playback or be dropped with
// `ClearFrames`. The ball stays where it is and eases in from there.
void BallTrail::PlayFrames(const engine::DeliveryFrameCollection& frames)
{
    mFrames = &frames;
    mFinishedPlayingFrames = false;
    mElapsedTimeSec = 0;
    mRemainingDeltaTime = 0;
    mCurrentFrameIndex = 0;
}

void BallTrail::ClearFrames()
{
    mFrames = nullptr;
    mFinishedPlayingFrames = false;
    mElapsedTimeSec = -1;
    mRemainingDeltaTime = 0;
    mCurrentFrameIndex = -1;
}

void BallTrail::OnUpdate(float deltaTime, int speedMultiplier)
{
    indicator.OnUpdate(deltaTime);
    if (!mFrames || mFinishedPlayingFrames || mFrames->frameCount() == 0)
        return;

    mElapsedTimeSec += deltaTime;
    const int last = mFrames->frameCount() - 1;
    const float step = StepOf(speedMultiplier);
    const int steps = WholeSteps(deltaTime + mRemainingDeltaTime, step);
    const int previous = mCurrentFrameIndex;
    const int current = std::min(previous + steps, last);
    mCurrentFrameIndex = current;
    // Carries the unused time over. With a step of 0.02, an update of 0.035 plays one frame and
    // leaves 0.015, so the next such update plays two.
    mRemainingDeltaTime = deltaTime + mRemainingDeltaTime - step * static_cast<float>(steps);
    const int next = std::min(current + 1, last);

    // Between two recorded frames nothing moves and nothing fires.
    if (current <= previous && previous + steps < last)
        return;

    const Vector3 start = mPosition;
    // Frame 0 is never stepped onto, so its events fire with the first move. Later updates start
    // after the last frame fired, so skipped frames still fire, in order and once. The sink must
    // not call `PlayFrames` or `ClearFrames` on this trail, as the update goes on reading the
    // recording.
    const int firstToFire = previous == 0 ? 0 : previous + 1;
    for (int index = firstToFire; index <= current; ++index)
        if (!mFrames->ballData.frames[index].events.empty() && mTriggerEvents)
            mTriggerEvents(mFrames->ballData.frames[index].events);

    int from = previous, to = next;
    float gain = 0;
    if (current < last)
        EaseAroundKeyFrames(current, step, from, to, gain);

    const float t0 = engine::DeliveryFrameCollection::GetFrameElapsedTime(from, speedMultiplier);
    const float t1 = engine::DeliveryFrameCollection::GetFrameElapsedTime(to, speedMultiplier);
    // Pulls the clock itself into the chosen span, which keeps it in line with the frames when the
    // speed changes.
    if (mElapsedTimeSec < t0)
        mElapsedTimeSec = t0;
    else if (mElapsedTimeSec > t1)
        mElapsedTimeSec = t1;
    // Both ends are the same once the last frame is reached again; 1 avoids dividing by zero and
    // lets the playback finish.
    float h = t0 == t1 ? 1 : Pose::Clamp01((mElapsedTimeSec - t0) / (t1 - t0));
    if (gain > 0)
        h = Pose::Clamp01(gain * h);

    mActive = true;
    const Vector3 target = Pose::Lerp(FramePosition(from), FramePosition(to), h);
    // Covers half of the remaining distance, so a ball 8 units from its target moves 4.
    mPosition = Pose::Lerp(mPosition, target, 0.5f);
    AddTrailPoint(start);

    if (current == last && h >= 1)
        mFinishedPlayingFrames = true;
}

// With a step of 0.04 the window is 3 frames, so at frame 20 the keys from 17 to 23 count. Of
// several, the last one wins.
void BallTrail::EaseAroundKeyFrames(int current, float step, int& from, int& to, float& gain) const
{
    const int window = WholeSteps(kKeyFrameWindowSec, step);
    std::optional<int> candidate;
    for (const int key : mFrames->ballData.keyFrames)
    {
        if (key >= current - window && key <= current + window)
            candidate = key;
        // Stopping early relies on the key frames being in ascending order.
        if (key >= current + 2 * window)
            break;
    }
    if (!candidate)
        return;
    if (*candidate < current)
    {
        from = *candidate;
        gain = kSlowAfterKeyFrame;
    }
    else
    {
        to = *candidate;
        gain = kHurryToKeyFrame;
    }
}

// Runs after the move and measures this update's step alone. The coloured line's spacing governs
// the shadow too.
void BallTrail::AddTrailPoint(Vector3 start)
{
    const float spacing = colouredRenderer.minVertexDistance;
    if (Pose::DistanceSquared(start, mPosition) <= spacing * spacing)
        return;
    if (colouredRenderer.emitting)
        colouredRenderer.points.push_back(mPosition);
    if (shadowRenderer.emitting)
        shadowRenderer.points.push_back(shadowPosition());
}

void BallTrail::UpdateRenderers(bool clearRenderers)
{
    // A ball still at the origin counts as not yet placed, and its trail is not drawn.
    mActive = !Pose::Approximately(mPosition, {});
    if (clearRenderers)
    {
        colouredRenderer.points.clear();
        shadowRenderer.points.clear();
    }
}

void BallTrail::ToggleTrailRenderers(bool enabled)
{
    colouredRenderer.emitting = enabled;
    shadowRenderer.emitting = enabled;
}

void BallTrail::UpdateColor(Color color, bool updateIndicator)
{
    colouredRenderer.startColor = color;
    colouredRenderer.endColor = color;
    if (updateIndicator)
        indicator.SetColor(color);
}

void BallTrail::HideColor()
{
    // A second call would otherwise store white as the colour to restore.
    if (ColorsEqual(colouredRenderer.startColor, white))
        return;
    mPreviousColor = colouredRenderer.startColor;
    UpdateColor(white, false);
}

void BallTrail::ShowColor()
{
    // A colour set since `HideColor` is kept.
    if (ColorsEqual(colouredRenderer.startColor, white))
        UpdateColor(mPreviousColor, false);
}

// The shadow lies lowest, then the line, then the backing, and the whole high group is above the
// low one.
void BallTrail::SetSortOrder(bool high)
{
    colouredRenderer.sortOrder = high ? rendererSortOrderHigh : rendererSortOrderLow;
    shadowRenderer.sortOrder = high ? shadowSortOrderHigh : shadowSortOrderLow;
    backingSortOrder = high ? backingSortOrderHigh : backingSortOrderLow;
}

}
