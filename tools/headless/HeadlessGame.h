#pragma once

#include "app/App.h"
#include "app/AppRunner.h"
#include "backend/EmbeddedBackend.h"
#include "game/Game.h"
#include "headless/RecordingInterface.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"

namespace headless
{

struct LaunchOptions
{
    Settings settings;
    backend::BackendOptions backend{.runInline = true, .seed = 1};
};

/// One run of the whole game without a window, from launch to exit, on a clock that moves only with its frames. It
/// does what a player would do at the title screen and at the club's founding. One lives at a time.
class HeadlessGame
{
public:
    static constexpr TimeSpan kFrame = std::chrono::microseconds(16'667);

    /// Throws `backend::StoreError` when the folder's career cannot be opened.
    HeadlessGame(VirtualClock& clock, const std::filesystem::path& dataFolder, LaunchOptions options = {});

    // Each throws when there is none.
    app::App& app() const { return app::App::instance(); }
    game::Game& game() const { return game::Game::instance(); }

    void RunFrames(int count = 1, TimeSpan frame = kFrame);
    void RunFor(TimeSpan span, TimeSpan frame = kFrame);
    /// False when the limit of virtual time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = std::chrono::minutes(2));

    // These run frames until they are done, and throw, saying where the game stands, when that does not happen.

    /// Until no call is waiting or under way and nothing is loading.
    void Settle();
    /// Through a boot or a reload to the career's first screen, logging in as a guest when asked to.
    void EnterGame();
    /// From the team-creation screen into the guided tutorial.
    void FoundClub(const std::string& clubName = "Harbour Herons", const std::string& managerName = "Sam Carter");
    /// Ends the guided tutorial as its last step would, and goes to the home screen.
    void FinishTutorial();
    /// As many of the three as it takes to reach the front end.
    void PlayToHomeScreen();
    /// Stays in the background, without frames, for so long, and enters the game again if that made it reload.
    void GoAwayFor(TimeSpan absence);

    VirtualClock& clock;
    Platform platform;
    device::LocalDevice device;
    backend::EmbeddedBackend backend;
    RecordingInterface ui;
    app::AppRunner runner;

private:
    void Await(std::string_view what, const std::function<bool()>& condition);
    bool IsInCareer() const;
};

}
