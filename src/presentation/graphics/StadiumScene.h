#pragma once

#include "presentation/graphics/ArtSceneManager.h"
#include "presentation/graphics/StadiumBuild.h"
#include "presentation/graphics/StadiumEnvironment.h"

#include <functional>

namespace presentation
{

/// The stadium behind the screens, and the match view inside it: turf, pitch and stumps, rope, stands with their
/// crowd, floodlights, the club's emblem and the night sky. The playback draws its figures, trails and markers under
/// the roots it offers, moves the ball it holds, and steers its cameras.
class StadiumScene : public ArtScene
{
public:
    explicit StadiumScene(scene::View3D& view);
    ~StadiumScene() override;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;

    void OnMatchStart();
    void OnMatchEnd();
    void ToggleMatchGraphicContainers(bool isShown);
    /// Flashes the glow over the stands: in, held and out, in real seconds. The colour's own opacity is not used.
    void AnimateGlow(float fadeInTime, float holdTime, float fadeOutTime, scene::Tint colour);
    scene::Tint glowColour() const { return mGlowColour; }
    bool isGlowAnimating() const { return animateGlowRoutine.IsRunning(); }
    /// Shakes the cameras by up to `intensity` units, dying away over the seconds, in real time.
    void Shake(float intensity, float seconds);
    /// Where the ball is, with its shadow on the turf below it. Hidden while not in play.
    void SetBallPosition(scene::Vec3 position);
    void SetBallVisible(bool isVisible);
    /// On the big screen.
    void ShowEmblem(const scene::Texture3D& emblem);
    /// Rebuilds what depends on the detail: the crowd, the sky, the circles' smoothness and the flares.
    void ApplyDetail(const StadiumDetail& detail);

    // What the playback starts and stops as the match comes and goes.
    std::function<void()> startPlayback;
    std::function<void()> stopPlayback;

    // The places the playback draws in. Figures, trails and markers are shown only during a match.
    const scene::Object3D& figures() const { return mFigures; }
    const scene::Object3D& trails() const { return mTrails; }
    const scene::Object3D& markers() const { return mMarkers; }
    const scene::Model3D& ball() const { return mBall; }
    const scene::Model3D& ballShadow() const { return mBallShadow; }

    // The match view's two rigs. The 3D orbit turns `orbitPivot` and moves `orbitArm` on it; the static view moves
    // `staticRig`; the 2D view moves `camera2D` itself. Whichever is `activeCamera` draws.
    const scene::Object3D& orbitPivot() const { return mOrbitPivot; }
    const scene::Object3D& orbitArm() const { return mOrbitArm; }
    const scene::Camera3D& orbitCamera() const { return mOrbitCamera; }
    const scene::Object3D& staticRig() const { return mStaticRig; }
    const scene::Camera3D& staticCamera() const { return mStaticCamera; }
    const scene::Camera3D& camera2D() const { return mCamera2D; }
    void UseCamera(const scene::Camera3D& camera);

    const std::vector<scene::Object3D>& matchActiveContainers() const { return mMatchActive; }
    const std::vector<scene::Object3D>& matchGraphicsContainers() const { return mMatchGraphics; }
    const StadiumDetail& detail() const { return mDetail; }
    StadiumStandVisualController& stand() { return mStand; }

private:
    void Build();
    void BuildFloodlights();
    void BuildBall();
    void BuildBannersAndFlags();
    void SetGlowColour(scene::Tint colour);
    Routine Glow(float fadeInTime, float holdTime, float fadeOutTime, scene::Tint colour);
    Routine ShakeCameras(float intensity, float seconds);
    void ShowClubEmblem();

    scene::View3D& mView;
    StadiumDetail mDetail;
    scene::Object3D mGround, mShake, mFigures, mTrails, mMarkers, mBallGroup;
    scene::Model3D mTurf, mOutfield, mRope, mStands, mCrowd, mSky, mStars, mGlow, mEmblemScreen, mBall, mBallHalo,
        mBallShadow;
    std::vector<scene::Model3D> mFlares;
    scene::Object3D mOrbitPivot, mOrbitArm, mStaticRig;
    scene::Camera3D mOrbitCamera, mStaticCamera, mCamera2D;
    scene::Light3D mLight;
    std::vector<scene::Object3D> mMatchActive, mMatchGraphics;
    EnvironmentController mEnvironment;
    EnvironmentFadeController mFade;
    StadiumStandVisualController mStand;
    scene::Tint mGlowColour{0, 0, 0, 0};
    RoutineHandle animateGlowRoutine, mShakeRoutine;
    Connection mQualityChanges, mEmblemChanges;
    RoutineOwner mRoutines;
};

}
