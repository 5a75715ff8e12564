#pragma once

#include "app/AppRunner.h"
#include "backend/EmbeddedBackend.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "presentation/stage/SceneStage.h"
#include "ui/interface/GameInterface.h"

namespace drive
{

struct Launch
{
    std::filesystem::path dataFolder;
    Settings settings;
    int width = scene::Window::kCanvasWidth;
    int height = scene::Window::kCanvasHeight;
};

/// The game as `zembrolt` runs it, with its window, but on a clock that moves only with the frames that are run.
/// The backend works within the frames, so that a run can be repeated. One lives at a time.
class DrivenGame
{
public:
    static constexpr TimeSpan kFrame = std::chrono::microseconds(16'667);

    DrivenGame(VirtualClock& clock, const Launch& launch);

    void RunFrame();
    /// False when the limit passes first.
    bool RunUntil(const std::function<bool()>& condition, TimeSpan limit);
    void RunFor(TimeSpan span);

    VirtualClock& clock;
    Platform platform;
    device::LocalDevice device;
    backend::EmbeddedBackend backend;
    scene::Window window;
    presentation::SceneStage stage;
    ui::GameInterface interface;
    app::AppRunner runner;
    /// Set when the player has quit, as the window would close.
    bool hasQuit = false;

private:
    Lifetime mLifetime;
};

}
