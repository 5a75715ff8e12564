/*
 * Hangs a ribbon of four joints from a pole and lets it fall under gravity, then moves the pole
 * and checks the simulated points and the joints that follow them. The frame rate display is
 * tested twice, once fed with times directly and once attached to a label that runs with the
 * frames.
 */
#include "presentation/graphics/Ribbon.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using scene::Vec3;

struct Banner : TestWindow
{
    Banner()
    {
        // Each joint is the child of the one before it, with the first at no offset, so they start
        // at x = 5, 7, 9 and 11 and every link is 2 long.
        pole.SetPosition({5, 10, 0});
        scene::Object3D above = pole;
        for (int i = 0; i < 4; ++i)
        {
            const scene::Object3D joint = scene::Object3D::Create(above);
            joint.SetPosition(i == 0 ? Vec3{} : Vec3{2, 0, 0});
            ribbon.jointsA.push_back(joint);
            above = joint;
        }
        ribbon.self = pole;
        // Two weights for four joints, on purpose: Start has to replace the list.
        ribbon.weights = {1, 1};
    }

    scene::View3D view{window.canvas()};
    scene::Object3D pole = scene::Object3D::Create(view.root());
    Ribbon ribbon;
};

TEST_F(Banner, HangsFromItsRootWithinItsLinksAsItsPoleMoves)
{
    ribbon.windStrength = 0;
    ribbon.gravityAmount = 20;
    ribbon.Start();
    EXPECT_EQ(ribbon.weights, (std::vector<float>(4, 1))) << "A list of the wrong length counts as all 1";
    const Vec3 root = ribbon.simulation()->positions()[0];
    for (int i = 0; i < 60; ++i)
    {
        machine.RunFrames();
        ribbon.Update();
    }
    pole.SetPosition({50, 0, 0});
    machine.RunFrames();
    ribbon.Update();
    const auto& points = ribbon.simulation()->positions();
    EXPECT_EQ(points[0], root) << "The root stays where it was made";
    for (size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_LE((points[i + 1] - points[i]).Length(), 2.0001f) << "A link is never longer than it was";
    EXPECT_LT(points[3].y, root.y - 5) << "The end hangs down";
    EXPECT_NEAR((ribbon.jointsA[3].worldPosition() - points[3]).Length(), 0, 1e-3f) << "The joints follow";
}

TEST(FPSDisplay, SettlesOnTheSteadyRate)
{
    FPSDisplay display;
    // A frame of 0.02 s is 20 ms, and 1 / 0.02 = 50 frames a second.
    for (int i = 0; i < 200; ++i)
        display.Update(0.02f);
    EXPECT_EQ(display.Text(), "20.0 ms (50 fps)");
}

struct Readout : TestWindow
{};

TEST_F(Readout, TheLabelShowsTheRateOfTheFrames)
{
    const scene::Node label = window.Load("ShineTest", window.canvas()).Find("name");
    scene::Attach<FPSDisplayLabel>(label);
    machine.RunFrames(200, std::chrono::milliseconds(20));
    EXPECT_EQ(label.GetString("value"), "20.0 ms (50 fps)");
}

}
