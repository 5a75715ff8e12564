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

Routine SimCameraManager::Shake(float shakeIntensity, float shakeTiming)
{
    Noise(1, shakeIntensity);
    co_await WaitForRealSeconds(shakeTiming);
    Noise(0, 0);
}

void SimCameraManager::Update(float deltaTime)
{
    camera2d.Update(deltaTime);
    virtualCam.LateUpdate(deltaTime);
}

}
