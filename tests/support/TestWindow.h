#pragma once

#include "platform/device/Device.h"
#include "support/Gestures.h"
#include "support/TestPlatform.h"

/// A window without a display, on a virtual clock, unless it is asked to draw. No layout may be warned of, and no error
/// may be logged.
struct TestWindow : testing::Test, Gestures
{
    ~TestWindow() override
    {
        EXPECT_THAT(window.layoutWarnings(), testing::IsEmpty());
        EXPECT_THAT(machine.log.Errors(), testing::IsEmpty());
    }

    void RunFrame() override { machine.RunFrames(); }

    TestPlatform machine;
    device::LocalDevice phone;
    /// ZEMBROLT_DRAWN=1 under a display draws what a test shows, as 3D views need for a screenshot.
    static bool IsDrawn() { return !Settings::FromEnvironment().Get("DRAWN").empty() && scene::Window::HasDisplay(); }

    scene::Window window{{.mode = IsDrawn() ? scene::Window::Mode::Driven : scene::Window::Mode::Offscreen}};
};
