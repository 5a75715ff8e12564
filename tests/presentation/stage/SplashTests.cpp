/*
 * Drives the splash through simulated frames in an offscreen window and checks when the session
 * callback runs, what holds the fade back and how long the fade lasts.
 */
#include "../audio/AudioTestFixture.h"
#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "presentation/stage/SceneStage.h"

namespace
{

using presentation::SceneStage;

struct Splash : AudioTest
{
    // Runs before the members are destroyed, so window can still be asked, and holds for each test
    // of the fixture.
    ~Splash() override { EXPECT_THAT(window.layoutWarnings(), testing::IsEmpty()); }

    device::LocalDevice phone;
    scene::Window window{{.mode = scene::Window::Mode::Offscreen}};
    SceneStage stage;
    int sessions = 0;
};

}

TEST_F(Splash, TheSessionStartsBehindItAndItFadesOnlyOnceTheFrontDoorIsUp)
{
    bool isUp = false;
    stage.isFrontDoorShown = [&] { return isUp; };
    stage.ShowSplash([&] { ++sessions; });
    EXPECT_EQ(sessions, 0);
    machine.RunFrames(2);
    EXPECT_EQ(sessions, 1);

    // Ten seconds is far more than the fade needs, so only isFrontDoorShown can be holding it.
    machine.RunFor(std::chrono::seconds(10));
    EXPECT_FALSE(stage.hasCompletedSplashSequence());
    isUp = true;
    // The name fades, then the sky: 2.25 seconds in all.
    machine.RunFor(std::chrono::milliseconds(2100));
    EXPECT_FALSE(stage.hasCompletedSplashSequence());
    machine.RunFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(stage.hasCompletedSplashSequence());
    EXPECT_EQ(sessions, 1);
}

TEST_F(Splash, ASlowFrameDoesNotCutTheFadeShort)
{
    stage.ShowSplash([&] { ++sessions; });
    machine.RunFrames(2);
    // Frames of half a second count as a fifteenth of a second each.
    machine.RunFrames(30, std::chrono::milliseconds(500));
    // Thirty frames count as 30/15 = 2 seconds, short of 2.25; ten more make 2.67.
    EXPECT_FALSE(stage.hasCompletedSplashSequence());
    machine.RunFrames(10, std::chrono::milliseconds(500));
    EXPECT_TRUE(stage.hasCompletedSplashSequence());
}
