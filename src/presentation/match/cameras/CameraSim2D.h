#pragma once

#include "presentation/match/cameras/CameraInput.h"

#include <optional>

namespace presentation
{

/// The camera of the top-down match view: on a sphere round a target at a tilt, a heading and a distance, turned by
/// drags, tilted and zoomed, and turning slowly on its own a while after the player lets go.
class CameraSim2D
{
public:
    /// Without a target the camera stays where it is.
    std::optional<Vector3> target;
    float zoomDistance = 400;
    float tilt = 30;
    float rotationAngle = 90;
    bool fixedRotationAngle = false;
    bool autoRotate = false;
    float autoRotationSpeed = 0.1f;
    float autoRotationTransitionDurationSecs = 1;
    float autoRotationDelay = 2;
    bool allowDragWhenTouchingUI = true;
    bool allowTilt = true;
    bool invertZoom = true;
    float rotationSpeed = 1;
    float rotationMaxSpeed = 10000;
    float rotationDampingSpeed = 1;
    float zoomSpeed = 0.1f;
    float minZoomDistance = 300, maxZoomDistance = 500;
    float zoomDampingSpeed = 3;
    float minTilt = 25, maxTilt = 75;
    float tiltSpeed = 0.5f;
    float tiltMaxSpeed = 0.1f;
    float tiltDampingSpeed = 10;
    bool allowInput = true;

    /// x turns the heading, y the tilt.
    Vector2 rotationInput;
    bool isDragging = false;
    bool isAutoRotating = false;
    float zoomInput = 0;

    /// Keeps the settings in their limits and places the camera.
    void Start();
    void OnDragStart();
    void OnDragEnd();
    void OnDrag(const Drag& drag, const CameraScreen& screen);
    void OnPinch(float magnitude);
    void Update(float deltaTime);

    float heading() const { return fixedRotationAngle ? rotationAngle : mCurrentYaw; }
    Vector3 position() const { return mPosition; }
    /// Seconds of the camera's own clock.
    float now() const { return mTime; }
    /// Which way it looks, as Euler degrees (tilt, heading, 0).
    Vector3 eulerAngles() const { return {tilt, heading(), 0}; }

private:
    void Tick(float tickSec);
    void TiltTick(float tickSec);
    void AutoRotationTick(float tickSec);
    void Place();

    float mTime = 0;
    float mLastInputTime = 0;
    float mAutoRotateDurationTime = -1;
    float mCurrentYaw = rotationAngle;
    Vector3 mPosition;
    FixedTicks mTicks;
};

}
