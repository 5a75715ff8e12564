/*
 * Keeps the state of the match's cameras and passes the player's gestures on to the view in use.
 * The mode decides two things at once: which view has the higher priority, and which of the two
 * rigs hears a drag or a pinch. Update moves both rigs on, whatever the mode.
 */
#include "presentation/match/SimCameraManager.h"

namespace presentation
{

void SimCameraManager::SetCameraSimMode(CameraSimMode mode)
{
    mCameraMode = mode;
    const bool is2D = mode == CameraSimMode::Mode2D;
    mPriority2D = is2D ? activePriority : inactivePriority;
    mPriority3D = is2D ? inactivePriority : activePriority;
}

void SimCameraManager::SetOverCompleteCamera()
{
    mOverCompleteCamera = true;
    mBattingCamera = false;
    mBowlingCamera = false;
}

void SimCameraManager::StartCameraShake(float shakeIntensity, float shakeTiming)
{
    mRoutines.Start(Shake(shakeIntensity, shakeTiming));
}

void SimCameraManager::Noise(float amplitudeGain, float frequencyGain)
{
    mAmplitudeGain = amplitudeGain;
    mFrequencyGain = frequencyGain;
}

// Runs inside mRoutines; the closing Noise(0, 0) is what ends the trembling.
Routine SimCameraManager::Shake(float shakeIntensity, float shakeTiming)
{
    Noise(1, shakeIntensity);
    co_await WaitForRealSeconds(shakeTiming);
    Noise(0, 0);
}

namespace
{

// A pinch or a notch of the wheel, as the rigs' own gestures measure it.
constexpr float kOrbitPinchScale = 1000;
constexpr float kTopDownPinchScale = 100;

}

void SimCameraManager::OnDragStart()
{
    if (mCameraMode == CameraSimMode::Mode2D)
        camera2d.OnDragStart();
}

void SimCameraManager::OnDrag(Vector2 movement, const CameraScreen& screen)
{
    // Canvas y grows downwards, and the rigs are handed it growing upwards.
    const Drag drag{.delta = {movement.x, -movement.y}};
    if (mCameraMode == CameraSimMode::Mode2D)
        camera2d.OnDrag(drag, screen);
    else
        virtualCam.OnDragging(drag, screen);
}

void SimCameraManager::OnDragEnd()
{
    if (mCameraMode == CameraSimMode::Mode2D)
        camera2d.OnDragEnd();
}

void SimCameraManager::OnZoom(float factor)
{
    if (factor <= 0)
        return;
    // A factor of 2 gives -0.5, so -50 for the top-down rig or -500 for the other; 0.5 gives 1, so
    // 100 or 1000.
    const float away = 1 / factor - 1;
    if (mCameraMode == CameraSimMode::Mode2D)
        camera2d.OnPinch(away * kTopDownPinchScale);
    else
        virtualCam.OnPinch(away * kOrbitPinchScale);
}

void SimCameraManager::Update(float deltaTime)
{
    camera2d.Update(deltaTime);
    virtualCam.LateUpdate(deltaTime);
}

}
