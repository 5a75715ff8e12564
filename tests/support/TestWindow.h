#pragma once

#include "platform/device/Device.h"
#include "support/Gestures.h"
#include "support/TestPlatform.h"

/// A window without a display, on a virtual clock. No layout may be warned of, and no error may be logged.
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
    scene::Window window{{.mode = scene::Window::Mode::Offscreen}};
};
