/*
 * Plays the whole game by stepping a virtual clock and the platform's loop together. Waits come
 * down to RunUntil, which runs frames until a condition holds, and Await turns its timeout into an
 * exception that says where the game stands. EnterGame, FoundClub and FinishTutorial each end in
 * Settle, so the next step starts with nothing loading or under way.
 */
#include "headless/HeadlessGame.h"

#include "game/club/TeamManager.h"
#include "game/states/GameStateManager.h"
#include "model/save/TeamCustomisationUserData.h"

#include <fmt/format.h>

namespace headless
{

using game::Screen;
using model::GameStateType;

namespace
{

backend::BackendOptions AskingStore(backend::BackendOptions options, const device::LocalDevice& device)
{
    // The bound call keeps a pointer to the device's purchasing service, so the device has to
    // outlive the backend. The order of the members in the class sees to that.
    options.isPaid = std::bind_front(&device::LocalPurchasingService::IsPaid, &device.purchasing);
    options.hasPlayedBefore = device.system.HasUniqueIdentifier();
    return options;
}

}

HeadlessGame::HeadlessGame(VirtualClock& virtualClock, const std::filesystem::path& dataFolder, LaunchOptions options)
    : clock(virtualClock), platform(clock, dataFolder, std::move(options.settings)),
      backend(platform, AskingStore(options.backend, device)), runner(backend, ui.ports())
{
    backend.RecoverGuest([this] { return device.system.UniqueIdentifier(); });
}

void HeadlessGame::RunFrames(int count, TimeSpan frame)
{
    for (int i = 0; i < count; ++i)
    {
        // A backend on its own thread would otherwise fall behind a clock that waits for nothing.
        backend.WaitUntilIdle();
        // The time moves before the loop runs, so the frame sees its own end as now.
        clock.Advance(frame);
        platform.loop.RunFrame();
    }
}

void HeadlessGame::RunFor(TimeSpan span, TimeSpan frame)
{
    // The last frame is cut to what is left: 40 ms at 16.667 ms a frame gives two whole frames and
    // one of 6.666 ms.
    for (; span > TimeSpan::zero(); span -= frame)
        RunFrames(1, std::min(span, frame));
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true in the very last frame still counts. The default limit of two minutes is
    // about 7,200 default frames.
    for (const TimeSpan end = clock.RealTime() + limit; !condition(); RunFrames())
        if (clock.RealTime() >= end)
            return false;
    return true;
}

void HeadlessGame::Await(std::string_view what, const std::function<bool()>& condition)
{
    if (RunUntil(condition))
        return;
    device::CrashMetadata& where = device.device.crashMetadata;
    throw std::runtime_error(fmt::format("Waited in vain for {}, in {} and {} on {}. Errors shown: [{}]", what,
                                         where["App State"], where["Game State"], EnumName(ui.currentScreen()),
                                         fmt::join(ui.errors, "; ")));
}

void HeadlessGame::Settle()
{
    // A frame first, for what is only begun in an update.
    RunFrames();
    // The pointer is tested first because app() throws while there is no app.
    Await("the game to settle", [this] { return runner.app() && app().client.IsIdle() && ui.isReady(); });
}

bool HeadlessGame::IsInCareer() const
{
    // Without an active game, game() below would throw. A screen that is still loading does not
    // count as arrived.
    if (!game::Game::isActive() || !ui.isReady())
        return false;
    const Screen screen = ui.currentScreen();
    return game().gameStateManager.currentState() && screen != Screen::TitleScreen && screen != Screen::LoadingScreen;
}

void HeadlessGame::EnterGame()
{
    // A stored login that fails also leaves the title screen logged out, for the player to log in again.
    const auto isAskedToLogIn = [this] {
        return runner.app() && !app().IsReloading() && ui.currentScreen() == Screen::TitleScreen &&
               (app().appStateManager.bootState.playfabBootState() ==
                    app::AppBootState::PlayfabBootState::WaitForPlayerLogin ||
                ui.titleMode == game::TitleMode::LoggedOut);
    };
    Await("the boot", [&] { return IsInCareer() || isAskedToLogIn(); });
    // A boot that led straight into the career needs no login.
    if (!IsInCareer())
        app().client.playfabAccountManager.Login();
    Await("the career", [this] { return IsInCareer(); });
    Settle();
}

void HeadlessGame::FoundClub(const std::string& clubName, const std::string& managerName)
{
    game().teamManager.UpdateClubDetails({.name = clubName,
                                          .username = managerName,
                                          .emblemID = game().save().teamCustomisationUserData->selectedEmblemID,
                                          .isTutorial = true},
                                         [this] { game().gameStateManager.OnContinueButton(); });
    // Settle does not ask which screen is shown, so the tutorial's screen is awaited before it.
    Await("the tutorial", [this] { return ui.currentScreen() == Screen::SquadScreen_Tutorial; });
    Settle();
}

void HeadlessGame::FinishTutorial()
{
    // The game records the end itself, as it does after the tutorial's last step.
    ui.EndTutorial();
    ui.ChangeScreen(Screen::HomeScreen);
    Settle();
}

void HeadlessGame::PlayToHomeScreen()
{
    EnterGame();
    // Each check looks at where the step before has led: founding a club ends in the tutorial,
    // which the next check then finds active. A career that is past either step skips it.
    if (ui.currentScreen() == Screen::CreateTeamScreen)
        FoundClub();
    if (ui.isTutorialActive())
        FinishTutorial();
}

void HeadlessGame::GoAwayFor(TimeSpan absence)
{
    device::ApplicationEvents& window = device::Device::instance().application;
    window.Focused(false);
    window.Paused(true);
    // No frame runs between pausing and resuming, so the game meets the whole absence as a single
    // jump of the clock.
    clock.Advance(absence);
    window.Paused(false);
    window.Focused(true);
    EnterGame();
}

}
