#pragma once

#include "presentation/match/cameras/CameraInput.h"

#include <string_view>

namespace presentation
{

/// A camera that orbits a point: a pivot turned by pitch and yaw, with the camera on its arm moved in and out by a zoom
/// scale. Drags turn it and pinches zoom it, with speeds that die away; it may keep slowly turning on its own, unless
/// the player has switched that off.
class OrbitCamera
{
public:
    static constexpr std::string_view PREF_CAMERA_AUTOROTATION = "Settings_AutoRotation";

    OrbitCamera() = default;
    virtual ~OrbitCamera() = default;

    // Set up by the scene.
    bool allowInput = true;
    Vector3 cameraOffset;
    Vector2 cameraLensShift;
    /// The scene gives the arm a camera whose lens shift is eased.
    bool hasCamera = false;
    float startingPitch = 30;
    float startingYaw = 45;
    float startingDistance = 200;
    float minPitch = 10, maxPitch = 80;
    bool clampYaw = true;
    float minYaw = -180, maxYaw = 180;
    float minZoomScale = 0.8f, maxZoomScale = 1.2f;
    bool resetStateOnEnable = true;
    bool allowDragWhenTouchingUI = false;
    bool allowAutoRotationToBeDisabled = true;
    float maxPitchVelocity = 0.1f;
    float pitchDamping = 10;
    float maxYawVelocity = 10000;
    /// Degrees a frame.
    float minYawSpeed = 0.2f;
    float yawDamping = 2;
    float maxZoomVelocity = 1;
    float zoomDamping = 3;

    /// On being shown: the view goes back to its start when so set, and the lens shift eases in again.
    void OnEnable();
    void RefreshMinYawSpeed();
    virtual void OnDragging(const Drag& drag, const CameraScreen& screen);
    void OnPinch(float magnitude);
    void SetZoom(float zoom) { mZoom = zoom; }
    void ResetPosition();
    /// Takes over another camera's view and its motion.
    void MatchCamera(const OrbitCamera& other);
    /// Its own test of the pointer against the interface, refreshed before the frame's updates.
    void SetPointerOverUIObject(bool over) { mIsPointerOverUIObject = over; }
    /// After the frame's other updates.
    void LateUpdate(float deltaTime);

    float pitch() const { return mPitch; }
    float yaw() const { return mYaw; }
    float zoom() const { return mZoom; }
    float yawSpeed() const { return mYawSpeed; }
    float pitchSpeed() const { return mPitchSpeed; }
    float zoomSpeed() const { return mZoomSpeed; }
    float minYawSpeedInForce() const { return mMinYawSpeed; }
    Vector2 lensShift() const { return mLensShift; }
    /// The camera on the arm, in the pivot's frame.
    Vector3 armPosition() const;
    /// Which way the pivot looks.
    Vector3 forward() const;

protected:
    bool TakesDrag(const CameraScreen& screen) const;
    void SetSpeedsFromDrag(const Drag& drag, const CameraScreen& screen);
    /// One tick of 1/60 s.
    virtual void Tick(float tickSec);

    float mPitch = startingPitch, mPitchSpeed = 0;
    float mYaw = startingYaw, mYawSpeed = 0;
    float mMinYawSpeed = 0;
    float mZoom = 1, mZoomSpeed = 0;
    bool mIsPointerOverUIObject = false;
    Vector2 mLensShift, mInitialLensShift;
    float mLensShiftLerpTime01 = 0;

private:
    FixedTicks mTicks;
};

/// Bounces a heading off the ends of its range, so that a camera that turns on its own swings to and fro.
void ClampYawWithBounce(float& yaw, float& speed, float minYaw, float maxYaw, float bounceSpeed);

}
