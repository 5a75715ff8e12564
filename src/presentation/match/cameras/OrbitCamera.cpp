/*
 * Keeps pitch, yaw and zoom, each with a speed per tick. Drags replace the turning speeds and
 * pinches add to the zoom speed; LateUpdate then runs ticks that move, limit and damp each value.
 * The camera's place and direction are worked out from these values on request. OnEnable should
 * run before the first tick, as the floor under the yaw speed is 0 until then.
 */
#include "presentation/match/cameras/OrbitCamera.h"

#include "platform/core/Platform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace presentation
{

namespace
{

constexpr float kDegrees = std::numbers::pi_v<float> / 180;

}

void ClampYawWithBounce(float& yaw, float& speed, float minYaw, float maxYaw, float bounceSpeed)
{
    // The speed is set, not mirrored: with limits of 180 and a bounce of 0.2, yaw 181 at speed 3
    // becomes 180 at -0.2.
    yaw = std::clamp(yaw, minYaw, maxYaw);
    if (yaw == minYaw)
        speed = bounceSpeed;
    else if (yaw == maxYaw)
        speed = -bounceSpeed;
}

void OrbitCamera::OnEnable()
{
    if (hasCamera)
    {
        // Easing restarts from the shift in force, so there is no jump.
        mLensShiftLerpTime01 = 0;
        mInitialLensShift = mLensShift;
    }
    RefreshMinYawSpeed();
    if (resetStateOnEnable)
    {
        mZoom = 1;
        mYaw = startingYaw;
        mPitch = startingPitch;
    }
}

void OrbitCamera::RefreshMinYawSpeed()
{
    const int setting = Platform::exists() ? Platform::instance().preferences.GetInt(PREF_CAMERA_AUTOROTATION) : 0;
    // Only a setting of 1 keeps the floor when disabling is allowed. The setting is read here
    // alone, so a change needs another call.
    mMinYawSpeed = setting != 1 && allowAutoRotationToBeDisabled ? 0 : minYawSpeed;
}

bool OrbitCamera::TakesDrag(const CameraScreen& screen) const
{
    // allowDragWhenTouchingUI waives only this camera's own pointer test, not the screen's flag.
    return allowInput && !screen.pointerOverInterface && (allowDragWhenTouchingUI || !mIsPointerOverUIObject);
}

void OrbitCamera::SetSpeedsFromDrag(const Drag& drag, const CameraScreen& screen)
{
    mPitchSpeed = maxPitchVelocity * drag.delta.y * (-720 / screen.heightPixels);
    // Degrees a tick: 10 pixels on a 1280-pixel width give about 1.36.
    mYawSpeed = drag.delta.x * maxYawVelocity * (std::numbers::pi_v<float> / (screen.widthPixels * 180));
}

void OrbitCamera::OnDragging(const Drag& drag, const CameraScreen& screen)
{
    if (TakesDrag(screen))
        SetSpeedsFromDrag(drag, screen);
}

void OrbitCamera::OnPinch(float magnitude)
{
    if (allowInput)
        mZoomSpeed += magnitude * maxZoomVelocity * 0.0001f;
}

void OrbitCamera::ResetPosition()
{
    mPitch = startingPitch;
    mYaw = startingYaw;
    mZoom = 1;
    mPitchSpeed = mYawSpeed = mZoomSpeed = 0;
}

void OrbitCamera::MatchCamera(const OrbitCamera& other)
{
    mYaw = other.mYaw;
    mYawSpeed = other.mYawSpeed;
    mPitchSpeed = other.mPitchSpeed;
    mZoomSpeed = other.mZoomSpeed;
    mPitch = other.mPitch;
}

void OrbitCamera::LateUpdate(float deltaTime)
{
    for (int ticks = mTicks.Advance(deltaTime); ticks > 0; --ticks)
        Tick(FixedTicks::tickSec);
}

void OrbitCamera::Tick(float tickSec)
{
    mYaw += mYawSpeed;
    if (clampYaw)
        ClampYawWithBounce(mYaw, mYawSpeed, minYaw, maxYaw, minYawSpeed);

    // A floor above nothing keeps the camera turning; a speed of exactly nothing turns it forwards.
    const float damped = mYawSpeed * (1 - tickSec * yawDamping);
    // With a floor of 0.2, a speed of -0.205 damps to -0.198 and is held at -0.2, so the direction
    // survives.
    mYawSpeed = mYawSpeed < 0 ? std::min(damped, -mMinYawSpeed) : std::max(damped, mMinYawSpeed);

    mPitch = std::clamp(mPitch + mPitchSpeed, minPitch, maxPitch);
    mPitchSpeed *= 1 - tickSec * pitchDamping;

    mZoom = std::clamp(mZoom + mZoomSpeed, minZoomScale, maxZoomScale);
    mZoomSpeed *= 1 - tickSec * zoomDamping;

    const float dx = mLensShift.x - cameraLensShift.x, dy = mLensShift.y - cameraLensShift.y;
    if (hasCamera && dx * dx + dy * dy >= 1e-10f)
    {
        // Only OnEnable resets this time, so a target changed after the first second is taken at
        // once.
        mLensShiftLerpTime01 += tickSec;
        const float ease = std::sin(std::clamp(mLensShiftLerpTime01, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2);
        mLensShift = {mInitialLensShift.x + (cameraLensShift.x - mInitialLensShift.x) * ease,
                      mInitialLensShift.y + (cameraLensShift.y - mInitialLensShift.y) * ease};
    }
}

Vector3 OrbitCamera::armPosition() const
{
    // Zoom scales the sideways offset but not the other two. Without offsets, zoom 1.2 on distance
    // 200 gives (0, 240, -240).
    return {mZoom * cameraOffset.x, startingDistance * mZoom + cameraOffset.y,
            cameraOffset.z - startingDistance * mZoom};
}

Vector3 OrbitCamera::forward() const
{
    const float pitch = mPitch * kDegrees, yaw = mYaw * kDegrees;
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

}
