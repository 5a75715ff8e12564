#pragma once

#include "platform/core/Platform.h"
#include "platform/scene/Window.h"

#include <gmock/gmock.h>

/// What a player does to the window, for a fixture that has one.
struct Gestures
{
    virtual ~Gestures() = default;
    virtual void RunFrame() = 0;

    void Tap(const scene::Node& element)
    {
        RunFrame();
        const scene::Point point = element.canvasRect().center();
        scene::Window::instance().PointerDown(point);
        scene::Window::instance().PointerUp(point);
    }

    void Drag(scene::Point from, scene::Point to, int frames = 10)
    {
        scene::Window::instance().PointerDown(from);
        for (int i = 1; i <= frames; ++i)
        {
            RunFrame();
            const float done = static_cast<float>(i) / frames;
            scene::Window::instance().PointerMove({std::lerp(from.x, to.x, done), std::lerp(from.y, to.y, done)});
        }
        scene::Window::instance().PointerUp(to);
    }

    /// Saves <name>.png into the folder that ZEMBROLT_SHOTS names, when that is set.
    void Shoot(const std::string& name)
    {
        if (const std::string folder = Settings::FromEnvironment().Get("SHOTS"); !folder.empty())
        {
            EXPECT_TRUE(scene::Window::instance().SaveScreenshot(folder + "/" + name + ".png"));
        }
    }
};
