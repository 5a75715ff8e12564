#pragma once

#include "presentation/match/cameras/OrbitCamera.h"

#include <functional>

namespace presentation
{

/// The orbit camera of the 3D match view. Zoomed all the way out, or with its static view switched on, it hands over
/// to a camera that looks along the pitch, snapped to one end when the orbit was nearly there already.
class MatchCamera : public OrbitCamera
{
public:
    /// Whether the game takes drags at all: not outside a running game, always while a new career is being founded.
    enum class DragGate
    {
        None,
        Always,
        Usual,
    };

    /// The game's own answer.
    static DragGate GateOfGame();

    float staticZOffset = 30;
    float angleToAlignView = 10;
    std::function<DragGate()> dragGate = GateOfGame;

    void OnDragging(const Drag& drag, const CameraScreen& screen) override;
    void ToggleStaticCamera();
    void ToggleStaticCamera(bool value);
    bool IsStaticCameraEnabled() const { return mStaticToggleEnabled; }

    // The static camera.
    bool staticCameraShown() const { return mStaticCameraShown; }
    float staticYaw() const { return mStaticYaw; }
    float staticYawSpeed() const { return mStaticYawSpeed; }
    /// Along the pitch, in the pivot's frame.
    Vector3 staticCameraPosition() const { return mStaticCameraPosition; }
    float staticCameraHeading() const { return mStaticCameraHeading; }

protected:
    void Tick(float tickSec) override;

private:
    void StaticViewTick(float tickSec);

    bool mStaticCameraShown = false;
    float mStaticCameraHeading = 0;
    Vector3 mStaticCameraPosition;
    float mStaticYaw = 0, mStaticYawSpeed = 0;
    bool mPreviousFrameWasStatic = false;
    bool mStaticToggleEnabled = false;
};

}
