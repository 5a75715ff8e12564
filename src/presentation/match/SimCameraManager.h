#pragma once

#include "foundation/util/Enum.h"
#include "platform/core/Routine.h"
#include "presentation/match/cameras/CameraSim2D.h"
#include "presentation/match/cameras/MatchCamera.h"

namespace presentation
{

class BallTrail;

/// Chooses between the match's top-down and 3D views, shows the camera of an over's end, and shakes the view in use
/// when a ball lights the stadium up.
class SimCameraManager
{
public:
    NESTED_ENUM(CameraType, Static, Swapping);
    NESTED_ENUM(CameraSimMode, Mode2D, Mode3D);

    static constexpr int activePriority = 100;
    static constexpr int inactivePriority = 10;

    /// Set in the scene, and not used.
    CameraType cameraType = CameraType::Static;
    MatchCamera virtualCam;
    CameraSim2D camera2d;

    void SetCameraSimMode(CameraSimMode mode);
    void SetOverCompleteCamera();
    /// The stronger the shake, the faster it trembles. It lasts so many real seconds, whatever the speed of play.
    void StartCameraShake(float shakeIntensity, float shakeTiming);
    void Noise(float amplitudeGain, float frequencyGain);
    /// What the cameras follow: the ball on show.
    void SetLookAtTarget(const BallTrail* trail) { mLookAt = trail; }
    void Update(float deltaTime);

    // The player's hands on the view in use, as the screen's pointer area reports them.

    void OnDragStart();
    /// `movement` is on the canvas, with y down.
    void OnDrag(Vector2 movement, const CameraScreen& screen);
    void OnDragEnd();
    /// Above 1 comes closer, from a pinch or the wheel.
    void OnZoom(float factor);

    CameraSimMode cameraMode() const { return mCameraMode; }
    int priority2D() const { return mPriority2D; }
    int priority3D() const { return mPriority3D; }
    bool camera2DContainersActive() const { return mCameraMode == CameraSimMode::Mode2D; }
    bool overCompleteCameraActive() const { return mOverCompleteCamera; }
    bool battingCameraActive() const { return mBattingCamera; }
    bool bowlingCameraActive() const { return mBowlingCamera; }
    float noiseAmplitudeGain() const { return mAmplitudeGain; }
    float noiseFrequencyGain() const { return mFrequencyGain; }
    const BallTrail* lookAtTarget() const { return mLookAt; }

private:
    Routine Shake(float shakeIntensity, float shakeTiming);

    CameraSimMode mCameraMode = CameraSimMode::Mode3D;
    int mPriority2D = inactivePriority;
    int mPriority3D = activePriority;
    bool mOverCompleteCamera = false;
    bool mBattingCamera = true;
    bool mBowlingCamera = true;
    float mAmplitudeGain = 0;
    float mFrequencyGain = 0;
    const BallTrail* mLookAt = nullptr;
    RoutineOwner mRoutines;
};

}
