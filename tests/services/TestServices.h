/*
 * Gives service tests a whole application that runs without a real device or game above it. Launch
 * builds the phone, the process services and the app in that order and connects them to the frame
 * loop, so time passes for them when a test runs frames. The three fakes supply facts to the
 * services and record what the services ask for. They belong to the fixture, not to the process,
 * and so keep their contents through Launch and Reload.
 */
#pragma once

#include "model/design/TitleDataSource.h"
#include "platform/device/Device.h"
#include "services/Services.h"
#include "services/ports/AdHost.h"
#include "services/ports/NotificationHost.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

/// An application above the services, whose facts a test sets.
struct FakeSession : services::Session
{
    services::AccountFacts Account() const override { return account; }
    std::optional<services::CareerFacts> Career() const override { return career; }
    bool IsReloading() const override { return false; }
    // Reads the frame loop's clock, so the session and the services agree on the time when a test
    // moves it.
    DateTime UtcNow() const override { return FrameLoop::instance().clock().UtcNow(); }

    std::optional<services::ProductFacts> FindStoreProduct(const std::string& id) const override
    {
        return id == product.id ? std::optional(product) : std::nullopt;
    }

    services::AccountFacts account{.playerId = "P1", .accountType = services::AccountType::CustomID};
    std::optional<services::CareerFacts> career;
    services::ProductFacts product;
};

struct FakeAdHost : services::AdHost
{
    // Counts holds rather than keeping a flag: two shows and one hide leave 1. Hiding stops at 0,
    // and a reset drops all holds at once.
    void ShowLoading(bool) override { ++loadingHolds; }
    void HideLoading() override { loadingHolds = std::max(loadingHolds - 1, 0); }
    void ResetAndHideLoading() override { loadingHolds = 0; }
    void ShowNoAdvertsDialog() override { ++noAdvertsDialogs; }
    void RefreshHomeScreen() override {}
    void SaveVolume() override {}
    void RestoreVolume() override {}
    void MuteMusicAndEffects() override { isMuted = true; }
    void ReloadMuteStateFromPrefs() override { isMuted = false; }

    int loadingHolds = 0;
    int noAdvertsDialogs = 0;
    bool isMuted = false;
};

struct FakeNotificationHost : services::NotificationHost
{
    std::optional<services::NotificationFacts> Facts() const override { return facts; }
    bool HasLeague() const override { return hasLeague; }
    void SetLongTimeout(bool isSet) override { hasLongTimeout = isSet; }
    void ShowReminderDialog() override { ++reminderDialogs; }
    void OpenScreen(services::NotificationTarget target) override { opened.push_back(target); }

    // Empty until a test fills it, in which case the services are told that there are no facts to
    // plan from.
    std::optional<services::NotificationFacts> facts;
    bool hasLeague = false;
    bool hasLongTimeout = false;
    int reminderDialogs = 0;
    std::vector<services::NotificationTarget> opened;
};

/// The services on the desktop's stand-ins, updated every frame. No test may log an error that would reach the player.
struct TestServices : testing::Test
{
    TestServices() { Launch(); }
    // Checked while the members are still alive; a test that provokes a failure on purpose needs
    // it logged with "[handled]".
    ~TestServices() override { EXPECT_THAT(machine.log.Errors(), testing::IsEmpty()); }

    /// Starts a new process on the same device, without a word to the old one.
    void Launch()
    {
        // The frame callback goes first because it uses app, then app before the process it was
        // built on. Building runs the other way, and the callback is connected last.
        frames.Disconnect();
        app.reset();
        process.reset();
        phone.reset();
        machine.Restart();
        phone.emplace();
        process.emplace();
        app.emplace(*process, session, host, notificationHost);
        frames = machine->loop.update.Connect([this] {
            // The callback looks up app on each frame, so Reload can replace it without connecting
            // again.
            app->preemptANRs.OnUpdate();
            app->analytics.OnUpdate();
            app->ads.OnUpdate();
        });
    }

    /// Makes the services anew in the same process.
    void Reload() { app.emplace(*process, session, host, notificationHost); }

    void SetFeature(model::Features feature, bool isOn)
    {
        // Changes a copy of the current toggles and sets it whole, which leaves the other features
        // as they were.
        auto toggles = *model::FeatureToggleDesignData::instance();
        toggles.featureToggle[EnumName(feature)] = isOn;
        titleData.SetData(toggles);
    }

    /// The names of the events that one of the analytics SDKs has been given.
    std::vector<std::string> Journal(std::string_view sdk) const
    {
        std::vector<std::string> events;
        // The journal holds one JSON object per line. A missing file reads as no events, and the
        // order of the lines is kept.
        std::istringstream lines(machine.folder.Read(device::AnalyticsJournal::kFileName).value_or(""));
        for (std::string line; std::getline(lines, line);)
            if (const Json entry = Json::Parse(line); entry["sdk"] == Json(sdk))
                events.push_back(entry["event"].AsString());
        return events;
    }

    // Members are destroyed from the bottom up: the frame connection, the app, the process and the
    // phone go before the fakes and the machine they use.
    TestPlatform machine;
    model::TitleDataSource titleData;
    model::ScopedTitleDataSource titleDataScope{titleData};
    FakeSession session;
    FakeAdHost host;
    FakeNotificationHost notificationHost;
    std::optional<device::LocalDevice> phone;
    std::optional<services::ProcessServices> process;
    std::optional<services::Services> app;
    Connection frames;
};
