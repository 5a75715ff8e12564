#pragma once

#include "headless/HeadlessGame.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// A device on which the whole game can be launched, again and again. A test fails if an error has been logged or
/// shown, unless it has cleared it.
class LaunchTest : public testing::Test
{
protected:
    /// Ends the run before it, as closing the window would.
    headless::HeadlessGame& Launch(headless::LaunchOptions options = {})
    {
        Exit();
        run.emplace(clock, folder.root(), std::move(options));
        run->backend.faults = [this](const std::string& name) {
            calls.push_back(name);
            return faults ? faults(name) : backend::Fault();
        };
        return *run;
    }

    void Exit()
    {
        if (!run)
            return;
        EXPECT_THAT(run->ui.errors, testing::IsEmpty());
        app::App::ApplicationQuit();
        run.reset();
    }

    void TearDown() override
    {
        Exit();
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }

    void ForgetErrors()
    {
        log.Clear();
        run->ui.errors.clear();
    }

    int CallsOf(std::string_view name) const { return static_cast<int>(std::ranges::count(calls, name)); }

    app::App& app() const { return run->app(); }
    game::Game& game() const { return run->game(); }
    headless::RecordingInterface& ui() { return run->ui; }

    LogCapture log;
    TemporaryFolder folder;
    /// Starts at noon on Monday, 2 March 2026.
    VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};
    /// The name of every call that has been sent to the backend.
    std::vector<std::string> calls;
    backend::FaultPlan faults;
    std::optional<headless::HeadlessGame> run;
};

/// Starts on the home screen of a new career.
class GameTest : public LaunchTest
{
protected:
    void SetUp() override
    {
        Launch().PlayToHomeScreen();
        calls.clear();
    }
};
