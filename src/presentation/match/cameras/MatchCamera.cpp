/*
 * Runs a second, static heading beside the orbit's. Each tick moves the orbit first, then
 * StaticViewTick decides whether the static view holds, by full zoom or by the toggle, and picks
 * its heading on entry. While it holds below full zoom, that heading is written back to the orbit,
 * so leaving the view causes no jump.
 */
#include "presentation/match/cameras/MatchCamera.h"

#include "game/Game.h"
#include "game/states/GameStateManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace presentation
{

namespace
{

/// Degrees between a direction and the pitch's long axis, one way or the other.
float AngleTo(Vector3 direction, float axisZ)
{
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length < 1e-15f)
        return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(direction.z * axisZ / length, -1.0f, 1.0f);
    return std::acos(cosine) * 180 / std::numbers::pi_v<float>;
}

}

MatchCamera::DragGate MatchCamera::GateOfGame()
{
    if (!game::Game::exists() || !game::Game::isActive())
        return DragGate::None;
    const auto& states = game::Game::instance().gameStateManager;
    if (!states.currentState())
        return DragGate::None;
    // Always skips TakesDrag, and with it the allowInput and interface tests.
    return states.GetState() == game::GameStateManager::State::NewGameState ? DragGate::Always : DragGate::Usual;
}

void MatchCamera::OnDragging(const Drag& drag, const CameraScreen& screen)
{
    const DragGate gate = dragGate ? dragGate() : DragGate::None;
    if (gate == DragGate::None || (gate == DragGate::Usual && !TakesDrag(screen)))
        return;
    SetSpeedsFromDrag(drag, screen);
    // Both headings get the speed, so the drag works whichever view is showing.
    mStaticYawSpeed = mYawSpeed;
}

void MatchCamera::ToggleStaticCamera()
{
    ToggleStaticCamera(!mStaticToggleEnabled);
}

void MatchCamera::ToggleStaticCamera(bool value)
{
    // Any zoom speed left over would switch the toggle off again on the next tick.
    mZoomSpeed = 0;
    mStaticToggleEnabled = value;
    if (!value)
        SetZoom(1);
}

void MatchCamera::Tick(float tickSec)
{
    OrbitCamera::Tick(tickSec);
    StaticViewTick(tickSec);
}

void MatchCamera::StaticViewTick(float tickSec)
{
    if (mZoomSpeed != 0)
        mStaticToggleEnabled = false;

    if (mPreviousFrameWasStatic)
    {
        // An exact comparison works, because the clamp in the orbit's tick returns the limit
        // itself.
        if (mZoom != maxZoomScale)
        {
            mYaw = mStaticYaw;
            mYawSpeed = mStaticYawSpeed;
        }
    }
    else if (mZoom == maxZoomScale || mStaticToggleEnabled)
    {
        // The angle is measured in space, so pitch counts too: pitch 20 at heading 0 is already 20
        // degrees off.
        if (AngleTo(forward(), 1) <= angleToAlignView)
            mStaticCameraHeading = mStaticYaw = mStaticYawSpeed = 0;
        else if (AngleTo(forward(), -1) <= angleToAlignView)
        {
            mStaticCameraHeading = mStaticYaw = 180;
            mStaticYawSpeed = 0;
        }
        else
        {
            mStaticYaw = mYaw;
            mStaticYawSpeed = mYawSpeed;
        }
    }

    mStaticCameraShown = mStaticToggleEnabled;
    if (mStaticToggleEnabled)
    {
        mStaticYaw += mStaticYawSpeed;
        if (clampYaw)
            ClampYawWithBounce(mStaticYaw, mStaticYawSpeed, minYaw, maxYaw, minYawSpeed);
        // The static camera coasts to a stop, and never turns on its own.
        const float damped = mStaticYawSpeed * (1 - tickSec * yawDamping);
        // A yawDamping of 60 or more makes the factor zero or negative; the camera then stops
        // instead of turning back.
        const bool sameSign = (damped > 0 && mStaticYawSpeed > 0) || (damped < 0 && mStaticYawSpeed < 0);
        mStaticYawSpeed = sameSign ? damped : 0;

        mStaticCameraHeading = mStaticYaw;
        const Vector3 look = forward();
        const float t = std::clamp((look.z + 1) / 2, 0.0f, 1.0f);
        // Equals -staticZOffset * look.z, on the side away from the view: pitch 30 at heading 0
        // gives about -26.
        mStaticCameraPosition = {0, 0, staticZOffset * (1 - 2 * t)};
    }
    mPreviousFrameWasStatic = mZoom == maxZoomScale || mStaticToggleEnabled;
}

}
