// The game in a window. Here the layers meet: the backend runs inside the process, and the interface in the window
// answers the game's ports.

#include "app/AppRunner.h"
#include "backend/EmbeddedBackend.h"
#include "platform/core/Platform.h"
#include "platform/core/Version.h"
#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "presentation/stage/SceneStage.h"
#include "ui/interface/GameCatalogue.h"
#include "ui/interface/GameInterface.h"
#include "ui/interface/StandInOverlays.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace
{

// What the command line can set. The initial values double as the defaults, so a run without
// arguments opens a window of the canvas size.
struct Options
{
    std::string dataFolder;
    int width = scene::Window::kCanvasWidth;
    int height = scene::Window::kCanvasHeight;
    bool fullscreen = false;
    bool developer = false;
};

// Parses a size such as "1280x720". The options are written only after every check has passed, so
// a refused text leaves them as they were.
bool ReadSize(const std::string& text, Options& options)
{
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    // The fourth field catches trailing text: "1280x720" fills three fields, "1280x720p" fills
    // four and "1280x" only two, so just the first passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x')
        return false;
    // The lower limit is half the canvas each way. The error message in main spells the limit out
    // in figures, so the two must change together.
    if (width < scene::Window::kCanvasWidth / 2 || height < scene::Window::kCanvasHeight / 2 || width > 16384 ||
        height > 16384)
        return false;
    options.width = width;
    options.height = height;
    return true;
}

// Builds the game's layers and runs the window. The locals are destroyed in reverse order, and
// several hold references to earlier ones, so the order of declaration matters: the device
// outlives the backend, and the runner goes first.
int Play(const Options& options)
{
    SystemClock clock;
    Settings settings = Settings::FromEnvironment();
    // Overrides the value from the environment, and has to come before the settings are moved into
    // the platform.
    if (options.developer)
        settings.Set("DEVELOPER", "1");
    Platform platform(clock, options.dataFolder, std::move(settings));
    device::LocalDevice device;
    backend::BackendOptions backendOptions;
    backendOptions.isPaid = std::bind_front(&device::LocalPurchasingService::IsPaid, &device.purchasing);
    // A career file that cannot be used is explained in the window, which offers its backup.
    backendOptions.startsOnUnusableFile = true;
    // Asked before RecoverGuest is handed a way to fetch the identifier, so the answer describes
    // the device as it was at launch.
    backendOptions.hasPlayedBefore = device.system.HasUniqueIdentifier();
    backend::EmbeddedBackend backend(platform, std::move(backendOptions));
    backend.RecoverGuest([&device] { return device.system.UniqueIdentifier(); });

    scene::Window window({.mode = scene::Window::Mode::Live,
                          .width = options.width,
                          .height = options.height,
                          .fullscreen = options.fullscreen});
    presentation::SceneStage stage;
    ui::GameInterface interface(ui::GameCatalogue());
    // The splash gives way once the title screen, the first of every session, has come up.
    stage.isFrontDoorShown = [&interface] { return interface.currentScreen() != game::Screen::None; };
    ui::StandInOverlays& overlays = ui::StandInOverlays::Open(device.ads, device.purchasing);
    interface.takesBackKey = [&overlays] { return overlays.TakeBackKey(); };
    // The interface fills three of the four places and the stage the third. The runner must exist
    // before Run, which does not return until the window is done.
    app::AppRunner runner(backend, {interface, interface, stage, interface});
    window.Run();
    return 0;
}

}

int main(int argc, char** argv)
{
    Options options;
    try
    {
        options.dataFolder = DefaultDataFolder().string();
    }
    catch (const std::exception&)
    {
        // Then the folder must be given.
    }
    // Built from the defaults, so the help text shows them and an omitted --size goes through the
    // same check as a given one.
    std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);

    CLI::App cli("Zembrolt, a cricket-management game.", "zembrolt");
    cli.add_option("--data-dir", options.dataFolder, "Where the career and the settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_flag("--developer", options.developer, "Offer the developer's tools from the top bar");
    cli.set_version_flag("--version", std::string(ApplicationVersion()));
    try
    {
        // Help and version requests also leave parse as a ParseError, and cli.exit prints them and
        // returns 0. The two checks below throw the same family, so they are reported alike.
        cli.parse(argc, argv);
        if (options.dataFolder.empty())
            throw CLI::RequiredError("--data-dir");
        if (!ReadSize(size, options))
            throw CLI::ValidationError("--size", "give the width and height as WxH, at least 640x360");
    }
    catch (const CLI::ParseError& error)
    {
        return cli.exit(error);
    }

    // Comes after parsing, so --help and --version work on a machine without a display.
    if (!scene::Window::HasDisplay())
    {
        std::cerr << "zembrolt: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n";
        return 1;
    }
    try
    {
        return Play(options);
    }
    catch (const std::exception& failure)
    {
        std::cerr << "zembrolt: " << failure.what() << "\n";
        return 1;
    }
}
