#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// A window without a display, on a virtual clock. No layout may be warned of, and no error may be logged.
struct TestWindow : testing::Test
{
    ~TestWindow() override
    {
        EXPECT_THAT(window.layoutWarnings(), testing::IsEmpty());
        EXPECT_THAT(machine.log.Errors(), testing::IsEmpty());
    }

    void Tap(const scene::Node& element)
    {
        machine.RunFrames();
        const scene::Point point = element.canvasRect().center();
        window.PointerDown(point);
        window.PointerUp(point);
    }

    void Drag(scene::Point from, scene::Point to, int frames = 10)
    {
        window.PointerDown(from);
        for (int i = 1; i <= frames; ++i)
        {
            machine.RunFrames();
            const float done = static_cast<float>(i) / frames;
            window.PointerMove({std::lerp(from.x, to.x, done), std::lerp(from.y, to.y, done)});
        }
        window.PointerUp(to);
    }

    /// Saves <name>.png into the folder that ZEMBROLT_SHOTS names, when that is set.
    void Shoot(const std::string& name)
    {
        if (const std::string folder = Settings::FromEnvironment().Get("SHOTS"); !folder.empty())
        {
            EXPECT_TRUE(window.SaveScreenshot(folder + "/" + name + ".png"));
        }
    }

    TestPlatform machine;
    device::LocalDevice phone;
    scene::Window window{{.mode = scene::Window::Mode::Offscreen}};
};
