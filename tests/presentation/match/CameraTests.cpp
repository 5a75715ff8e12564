/*
 * Exercises the orbit, match and 2D cameras on their own, and then the manager that chooses
 * between the 3D and 2D views. Tests set limits and flags, start a camera with OnEnable or Start,
 * send it drags and pinches, and run its updates in fixed steps before reading yaw, zoom or
 * position. The manager's tests check that input reaches the view in use, and that a shake runs on
 * real time.
 */
#include "presentation/match/SimCameraManager.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace presentation
{
namespace
{

using namespace std::chrono_literals;

constexpr CameraScreen kScreen{.widthPixels = 1280, .heightPixels = 720};
constexpr Drag kSwipe{.delta = {40, 0}};

/// Runs a camera's updates for so many seconds, at a frame rate.
template <class Camera>
void RunCamera(Camera& camera, float seconds, float framesPerSecond = 60)
{
    const float frame = 1 / framesPerSecond;
    // Stopping half a frame early absorbs rounding in the running sum, so 2/60 of a second at 60
    // frames a second gives two updates and not a third.
    for (float spent = 0; spent < seconds - frame / 2; spent += frame)
    {
        // The branch is chosen at compile time: a camera with a LateUpdate that takes the frame
        // time is run by it, and others by Update.
        if constexpr (requires { camera.LateUpdate(frame); })
            camera.LateUpdate(frame);
        else
            camera.Update(frame);
    }
}

struct OrbitTest : testing::Test
{
    OrbitTest()
    {
        camera.minYaw = -90;
        camera.maxYaw = 90;
        camera.startingYaw = 0;
    }

    void SetAutoRotation(int value)
    {
        // The preference is written before OnEnable so that the camera starts with the new value.
        machine->preferences.SetInt(OrbitCamera::PREF_CAMERA_AUTOROTATION, value);
        camera.OnEnable();
    }

    TestPlatform machine;
    OrbitCamera camera;
};

TEST_F(OrbitTest, WithoutAutoRotationTheCameraComesToRestAfterADrag)
{
    // The wider range keeps the drag from ending at a limit: the turn passes 100 degrees, beyond
    // the fixture's 90.
    camera.minYaw = -720;
    camera.maxYaw = 720;
    SetAutoRotation(0);
    camera.OnDragging(kSwipe, kScreen);
    RunCamera(camera, 10);
    const float turned = camera.yaw();
    EXPECT_GT(turned, 100);
    RunCamera(camera, 10);
    EXPECT_NEAR(camera.yaw(), turned, 1e-3) << "it has stopped";
}

TEST_F(OrbitTest, WithAutoRotationTheCameraKeepsTurningAndSwingsBackAtItsLimits)
{
    SetAutoRotation(1);
    EXPECT_EQ(camera.yawSpeed(), 0);
    RunCamera(camera, 2.0f / 60);
    EXPECT_GT(camera.yaw(), 0) << "a speed of nothing turns it forwards";
    // At 0.2 degrees a frame, 90 degrees take 450 frames, or 7.5 seconds at 60 frames a second.
    // The extra second carries the camera past its limit and into the turn back.
    RunCamera(camera, 90 / 0.2f / 60 + 1);
    EXPECT_LT(camera.yawSpeed(), 0) << "it has reached the end of its range and turned back";
    EXPECT_LE(camera.yaw(), 90);
}

TEST_F(OrbitTest, TheTurnDoesNotDependOnTheFrameRate)
{
    const auto turnAt = [&](float framesPerSecond) {
        // Each rate works on its own copy, so every run begins from the same state. Two seconds
        // are 60 updates at 30 frames a second, 120 at 60 and 288 at 144.
        OrbitCamera other = camera;
        other.OnEnable();
        other.OnDragging(kSwipe, kScreen);
        RunCamera(other, 2, framesPerSecond);
        return other.yaw();
    };
    EXPECT_NEAR(turnAt(30), turnAt(60), 1e-3);
    EXPECT_NEAR(turnAt(144), turnAt(60), 0.5f);
}

TEST_F(OrbitTest, ADragOverTheInterfaceIsIgnoredWhateverTheCameraAllows)
{
    // A drag can be refused in two ways: by the screen passed with it, which holds even though the
    // camera allows such drags, and by the flag set on the camera below.
    camera.allowDragWhenTouchingUI = true;
    CameraScreen overInterface = kScreen;
    overInterface.pointerOverInterface = true;
    camera.OnDragging(kSwipe, overInterface);
    EXPECT_EQ(camera.yawSpeed(), 0);

    camera.allowDragWhenTouchingUI = false;
    camera.SetPointerOverUIObject(true);
    camera.OnDragging(kSwipe, kScreen);
    EXPECT_EQ(camera.yawSpeed(), 0);
    // Clearing the flag lets the same swipe through, which shows that the flag alone had held it
    // back.
    camera.SetPointerOverUIObject(false);
    camera.OnDragging(kSwipe, kScreen);
    EXPECT_GT(camera.yawSpeed(), 0);
}

TEST_F(OrbitTest, APinchZoomsWithinTheLimits)
{
    camera.maxZoomVelocity = 10;
    // Far more pinching than the range needs, so the zoom must stop exactly at its maximum. The
    // arm's height and its distance back both scale with the zoom, which keeps the camera on the
    // same 45 degree line.
    for (int pinch = 0; pinch < 50; ++pinch)
        camera.OnPinch(100);
    RunCamera(camera, 3);
    EXPECT_EQ(camera.zoom(), camera.maxZoomScale);
    EXPECT_EQ(camera.armPosition().y, camera.startingDistance * camera.maxZoomScale);
    EXPECT_EQ(camera.armPosition().z, -camera.startingDistance * camera.maxZoomScale);
}

struct MatchCameraTest : testing::Test
{
    MatchCameraTest()
    {
        // The gate is read through the fixture at each call, so a test can change it after the
        // camera is set up.
        camera.dragGate = [this] { return gate; };
        camera.minYaw = -360;
        camera.maxYaw = 360;
        camera.startingPitch = camera.minPitch = 0;
    }

    TestPlatform machine;
    MatchCamera camera;
    MatchCamera::DragGate gate = MatchCamera::DragGate::Usual;
};

TEST_F(MatchCameraTest, ZoomedOutNearAPitchEndTheStaticViewSnapsToIt)
{
    const struct
    {
        // Yaws within 8 degrees of 0 or 180 snap to that end, from either side: 188 goes back to
        // 180 and -8 up to 0. A yaw of 60 is near neither and is kept.
        float yaw, heading;
    } cases[] = {{5, 0}, {-8, 0}, {175, 180}, {188, 180}, {60, 60}};
    for (const auto& c : cases)
    {
        camera.startingYaw = c.yaw;
        // The starting yaw takes effect on enabling. Each case switches the static view off again
        // at its end, so the next one enters it from the orbit.
        camera.OnEnable();
        camera.ToggleStaticCamera(true);
        RunCamera(camera, 1.0f / 60);
        EXPECT_TRUE(camera.staticCameraShown());
        EXPECT_EQ(camera.staticYaw(), c.heading) << c.yaw;
        camera.ToggleStaticCamera(false);
        RunCamera(camera, 1.0f / 60);
    }
}

TEST_F(MatchCameraTest, TogglingTheStaticViewTwiceReturnsToTheOrbitAtZoomOne)
{
    // A zoom other than 1 shows that coming back resets it, and does not restore the 1.1 from
    // before.
    camera.SetZoom(1.1f);
    camera.ToggleStaticCamera();
    RunCamera(camera, 0.2f);
    EXPECT_TRUE(camera.IsStaticCameraEnabled());
    camera.ToggleStaticCamera();
    RunCamera(camera, 0.2f);
    EXPECT_FALSE(camera.staticCameraShown());
    EXPECT_EQ(camera.zoom(), 1);
}

TEST_F(MatchCameraTest, OutsideAGameNoDragIsTakenAndWhileFoundingAClubEveryOneIs)
{
    camera.allowInput = false;
    gate = MatchCamera::DragGate::Usual;
    camera.OnDragging(kSwipe, kScreen);
    EXPECT_EQ(camera.yawSpeed(), 0);
    // This gate overrides allowInput, which is still false here.
    gate = MatchCamera::DragGate::Always;
    camera.OnDragging(kSwipe, kScreen);
    EXPECT_GT(camera.yawSpeed(), 0);
    EXPECT_EQ(camera.staticYawSpeed(), camera.yawSpeed());

    // This camera is given no gate of its own. With no game running the game's gate is None, and
    // the swipe leaves it still.
    MatchCamera outside;
    EXPECT_EQ(MatchCamera::GateOfGame(), MatchCamera::DragGate::None);
    outside.OnDragging(kSwipe, kScreen);
    EXPECT_EQ(outside.yawSpeed(), 0);
}

TEST(CameraSim2D, AFixedHeadingIgnoresDragsAndNeverTurnsAway)
{
    CameraSim2D camera;
    // A target is needed for this test to mean anything, since a camera without one does not move
    // at all.
    camera.target = Vector3{};
    camera.rotationAngle = 90;
    camera.fixedRotationAngle = true;
    camera.autoRotate = true;
    camera.Start();
    camera.OnDragStart();
    camera.OnDrag(kSwipe, kScreen);
    RunCamera(camera, 0.5f);
    camera.OnDragEnd();
    // Five seconds are well past the wait and the build-up of auto rotation, so a heading still at
    // 90 shows that the fixed angle overrides that as well as the drag.
    RunCamera(camera, 5);
    EXPECT_EQ(camera.heading(), 90);
}

TEST(CameraSim2D, AutoRotationStartsTwoSecondsAfterTheLastDragAndIsFullASecondLater)
{
    CameraSim2D camera;
    camera.target = Vector3{};
    camera.autoRotate = true;
    camera.Start();
    camera.OnDragStart();
    // The drag is tiny because it only has to restart the wait. The checks then fall at 1.9
    // seconds, 2.1 and 3.2: before the start, just after it, and past the second of build-up.
    camera.OnDrag({.delta = {0.01f, 0}}, kScreen);
    camera.OnDragEnd();
    RunCamera(camera, 1.9f);
    EXPECT_FALSE(camera.isAutoRotating);
    RunCamera(camera, 0.2f);
    EXPECT_TRUE(camera.isAutoRotating);
    RunCamera(camera, 1.1f);
    EXPECT_NEAR(camera.rotationInput.x, camera.autoRotationSpeed, 1e-4);
}

TEST(CameraSim2D, TheCameraSitsOnASphereAroundItsTargetAndWithoutOneStaysPut)
{
    CameraSim2D camera;
    camera.target = Vector3{10, 0, 0};
    camera.rotationAngle = 0;
    camera.Start();
    // The offset of 200 up and 346.41 back is a distance of 400 at 30 degrees: 400 times sine 30
    // is 200, and 400 times cosine 30 is 346.41. The 10 along x comes from the target.
    const Vector3 at = camera.position();
    EXPECT_NEAR(at.x, 10, 1e-3);
    EXPECT_NEAR(at.y, 200, 1e-2);
    EXPECT_NEAR(at.z, -346.41f, 1e-2);

    camera.OnPinch(1000);
    RunCamera(camera, 1);
    EXPECT_EQ(camera.zoomDistance, camera.maxZoomDistance);

    CameraSim2D idle;
    idle.Start();
    const Vector3 before = idle.position();
    idle.OnDragStart();
    idle.OnDrag(kSwipe, kScreen);
    idle.OnPinch(1000);
    RunCamera(idle, 1);
    EXPECT_EQ(idle.position(), before);
}

TEST(SimCameraManager, ModesTradePrioritiesAndAShakeLastsItsRealTime)
{
    TestPlatform machine;
    SimCameraManager cameras;
    cameras.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode3D);
    EXPECT_EQ(cameras.priority3D(), 100);
    EXPECT_EQ(cameras.priority2D(), 10);
    EXPECT_FALSE(cameras.camera2DContainersActive());
    cameras.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode2D);
    EXPECT_EQ(cameras.priority2D(), 100);
    EXPECT_TRUE(cameras.camera2DContainersActive());

    // At four times the speed, 400 ms would count as 1.6 seconds of game time and a half-second
    // shake would be over. It still runs at 400 ms and has ended by 600.
    machine->loop.timeScale = 4;
    cameras.StartCameraShake(5, 0.5f);
    EXPECT_EQ(cameras.noiseFrequencyGain(), 5);
    EXPECT_EQ(cameras.noiseAmplitudeGain(), 1);
    machine.RunFor(400ms);
    EXPECT_EQ(cameras.noiseAmplitudeGain(), 1);
    machine.RunFor(200ms);
    EXPECT_EQ(cameras.noiseAmplitudeGain(), 0);
}

}
}

namespace presentation
{
namespace
{

TEST(SimCameraManager, TheHandsMoveOnlyTheViewInUseAndZoomingInComesCloser)
{
    TestPlatform machine;
    SimCameraManager cameras;
    cameras.camera2d.target = Vector3{};
    cameras.camera2d.Start();
    // No game is running here, so the gate is set by hand; otherwise the 3D camera would refuse
    // the drag.
    cameras.virtualCam.dragGate = [] { return MatchCamera::DragGate::Usual; };
    cameras.virtualCam.OnEnable();
    const float distance2D = cameras.camera2d.zoomDistance;
    const float heading2D = cameras.camera2d.heading();

    cameras.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode3D);
    cameras.OnDrag({30, 0}, kScreen);
    for (int notch = 0; notch < 5; ++notch)
        cameras.OnZoom(1.2f);
    RunCamera(cameras, 1);
    EXPECT_NE(cameras.virtualCam.yaw(), cameras.virtualCam.startingYaw);
    EXPECT_LT(cameras.virtualCam.zoom(), 1);
    EXPECT_EQ(cameras.camera2d.heading(), heading2D);

    cameras.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode2D);
    // The 2D camera takes a drag between a start and an end, while the 3D drag above is sent
    // alone.
    cameras.OnDragStart();
    cameras.OnDrag({30, 0}, kScreen);
    cameras.OnDragEnd();
    cameras.OnZoom(1.2f);
    RunCamera(cameras, 1);
    EXPECT_NE(cameras.camera2d.heading(), heading2D);
    EXPECT_LT(cameras.camera2d.zoomDistance, distance2D);
}

}
}
