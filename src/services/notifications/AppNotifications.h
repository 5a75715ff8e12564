#pragma once

#include "foundation/util/Enum.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "services/notifications/LoginAnalyzer.h"

namespace services
{

class NotificationHost;
class TarnwickManager;
struct ProcessServices;

/// The local-notification service: the player's consent, a fresh plan whenever the game goes to the background, and
/// the screen that a tapped notification opens.
class AppNotifications
{
public:
    NESTED_ENUM(NotificationEnableSource, None, Native, OptionScreen, DialogBox, CompetitionScreen, EventsScreen);

    /// How long the system's permission dialog is waited for, in real seconds.
    static constexpr float m_PermissionRequestTimeout = 10;

    AppNotifications(ProcessServices& process, NotificationHost& host, TarnwickManager& analytics);

    /// At boot, and at every return to the foreground.
    void OnStart();
    /// Once the home screen's start-up dialogs are done: follows a tapped notification, or asks for consent.
    void PostLoginChecks();

    /// Cancels what was scheduled and plans anew. Without a ready game or consent it changes nothing.
    void TryScheduleNotifications();
    void ClearAllNotifications() const;

    bool IsEnabled() const;
    bool HasNotificationsAcceptedKey() const;
    /// Switching on waits for the system's permission where that is still needed.
    void SetNotificationEnabled(bool enabled, NotificationEnableSource source);
    /// Switches off, and asks again after a day.
    void RemindMeLater();
    void OpenDeviceSettingsMenu() const;

    // Remote push needs the backend, so the client listens for these.
    Signal<> OnStartPush;
    Signal<> OnRegisterForPush;

private:
    void Initialize();
    void RequestPermission(NotificationEnableSource source);
    Routine RequestPostingPermission(NotificationEnableSource source);
    Routine RequestRuntimePermission(NotificationEnableSource source);
    void PostPermissionInitialise();
    void HandleLastIntent();
    void OnNotificationClicked(std::string_view action) const;

    ProcessServices& mProcess;
    NotificationHost& mHost;
    TarnwickManager& mAnalytics;
    LoginAnalyzer m_LoginAnalyzer;
    bool mInitialized = false;
    RoutineOwner mRoutines;
};

}
