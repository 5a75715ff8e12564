/*
 * Turns drags and pinches into a camera position on a sphere round the target. The handlers store
 * speeds in rotationInput and zoomInput, and Update spends them in ticks of 1/60 s that move
 * heading, tilt and distance and place the camera last. Start comes first: it takes the heading
 * from rotationAngle and starts the idle wait.
 */
#include "presentation/match/cameras/CameraSim2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace presentation
{

void CameraSim2D::Start()
{
    mLastInputTime = mTime;
    mCurrentYaw = rotationAngle;
    tilt = std::clamp(tilt, minTilt, maxTilt);
    zoomDistance = std::clamp(zoomDistance, minZoomDistance, maxZoomDistance);
    Place();
}

void CameraSim2D::OnDragStart()
{
    if (!allowInput)
        return;
    mLastInputTime = mTime;
    isDragging = true;
}

void CameraSim2D::OnDragEnd()
{
    if (!allowInput)
        return;
    mLastInputTime = mTime;
    isDragging = false;
}

void CameraSim2D::OnDrag(const Drag& drag, const CameraScreen& screen)
{
    if (!allowInput || (!allowDragWhenTouchingUI && screen.pointerOverInterface))
        return;
    mLastInputTime = mTime;
    // Degrees a tick: 10 pixels across a 1280-pixel screen give 10 * 10000 * pi / 230400, about
    // 1.36.
    rotationInput.x = drag.delta.x * rotationMaxSpeed * (std::numbers::pi_v<float> / (screen.widthPixels * 180));
    rotationInput.y = drag.delta.y * tiltMaxSpeed * (720 / screen.heightPixels);
}

void CameraSim2D::OnPinch(float magnitude)
{
    if (allowInput)
        zoomInput += magnitude * zoomSpeed;
}

void CameraSim2D::Update(float deltaTime)
{
    for (int ticks = mTicks.Advance(deltaTime); ticks > 0; --ticks)
    {
        mTime += FixedTicks::tickSec;
        Tick(FixedTicks::tickSec);
    }
}

void CameraSim2D::Tick(float tickSec)
{
    if (fixedRotationAngle)
    {
        // Both axes are cleared, so a fixed heading also keeps drags from tilting.
        mCurrentYaw = rotationAngle;
        rotationInput = {};
    }
    if (!target)
        return;

    if (isDragging)
        isAutoRotating = false;
    else
        AutoRotationTick(tickSec);
    if (!fixedRotationAngle && rotationInput.x != 0)
        mCurrentYaw += rotationInput.x * rotationSpeed;
    if (isDragging)
        TiltTick(tickSec);

    zoomDistance = std::clamp(zoomDistance + (invertZoom ? zoomInput : -zoomInput), minZoomDistance, maxZoomDistance);
    // With a damping of 3 the factor is 0.95, so a zoomInput of 1 moves the distance by about 20
    // in all, unless a limit stops it.
    zoomInput *= 1 - tickSec * zoomDampingSpeed;
    Place();
}

void CameraSim2D::TiltTick(float tickSec)
{
    if (!allowTilt)
        return;
    if (rotationInput.y != 0)
        tilt = std::clamp(tilt - rotationInput.y * tiltSpeed, minTilt, maxTilt);
    rotationInput.y *= 1 - tickSec * tiltDampingSpeed;
}

void CameraSim2D::AutoRotationTick(float tickSec)
{
    if (isAutoRotating)
    {
        // -1 means the blend has not begun; its end is set once, on the first tick. With 0.5 s of
        // a 1 s transition left, blend is 0.5.
        if (mAutoRotateDurationTime < 0)
            mAutoRotateDurationTime = mTime + autoRotationTransitionDurationSecs;
        const float blend =
            autoRotationTransitionDurationSecs <= 0
                ? 1
                : std::clamp(1 - (mAutoRotateDurationTime - mTime) / autoRotationTransitionDurationSecs, 0.0f, 1.0f);
        rotationInput.x += blend * (autoRotationSpeed - rotationInput.x);
        return;
    }
    rotationInput.x *= 1 - tickSec * rotationDampingSpeed;
    // The spin left by a drag must die down as well as the delay pass, so the two motions never
    // mix.
    isAutoRotating = autoRotate && std::abs(rotationInput.x) <= 0.001f && mTime - mLastInputTime >= autoRotationDelay;
    mAutoRotateDurationTime = -1;
}

void CameraSim2D::Place()
{
    const float radians = std::numbers::pi_v<float> / 180;
    // Tilt 30, heading 90 and distance 400 put the camera about (-346, 200, 0) from the target.
    const float pitch = tilt * radians, yaw = heading() * radians;
    // Backwards from the target along the way the camera looks.
    const Vector3 back{-std::sin(yaw) * std::cos(pitch), std::sin(pitch), -std::cos(yaw) * std::cos(pitch)};
    const Vector3 centre = target.value_or(Vector3{});
    mPosition = {centre.x + back.x * zoomDistance, centre.y + back.y * zoomDistance, centre.z + back.z * zoomDistance};
}

}
