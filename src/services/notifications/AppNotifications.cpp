/*
 * Ties together the player's consent, the schedule of local notifications and the screen opened by
 * a tap. Consent lives in the preferences, while mInitialized says that this object has started up
 * under it; planning needs both. OnStart records the login and initialises if consent is already
 * stored, PostLoginChecks later follows a tap or asks, and TryScheduleNotifications replaces the
 * schedule with a new plan. A permission request may run over several frames as a routine, and its
 * answer comes back through SetNotificationEnabled, which stores and reports it.
 */
#include "services/notifications/AppNotifications.h"

#include "foundation/text/Parsing.h"
#include "model/databases/Databases.h"
#include "platform/core/Platform.h"
#include "services/ProcessServices.h"
#include "services/analytics/TarnwickManager.h"
#include "services/core/Features.h"
#include "services/core/Handled.h"
#include "services/notifications/AndroidNotificationManager.h"

namespace services
{

namespace
{

using device::PermissionStatus;
using model::Notification;

constexpr std::string_view PREF_NOTIFICATIONS_HASACCEPTED = "Notifications_HasAccepted";
constexpr std::string_view PREF_NOTIFICATIONS_TIMELASTASKED = "Notifications_TimeAtLastAsk";
constexpr double PREF_NOTIFICATIONS_DAYSBETWEENREQUESTS = 1;
constexpr float kPermissionPollSeconds = 0.5f;

struct Route
{
    NotificationTarget target;
    std::vector<Notification> kinds;
};

// No kind stands in two routes, so a tap opens one screen at most. A kind that is missing here,
// such as MatchPreparationIncomplete, opens none.
const Route kRoutes[] = {
    {NotificationTarget::QuickMatchScreen,
     {Notification::EnergyRecharged, Notification::QuickMatchRewardsReady, Notification::QuickMatchReminder,
      Notification::QuickMatchRewardsReminder}},
    {NotificationTarget::MissionsScreen,
     {Notification::DailyMissionRefresh, Notification::WeeklyMissionRefresh, Notification::NewcomerMissionIncomplete}},
    {NotificationTarget::SeasonStoreScreen, {Notification::SeasonResetShopOpen}},
    {NotificationTarget::FieldingSelectionScreen, {Notification::LowCohesion}},
    {NotificationTarget::SquadScreen,
     {Notification::SquadUpgrade, Notification::CaptainReminder, Notification::StrategyReminder}},
    {NotificationTarget::StoreScreen,
     {Notification::AdReset, Notification::NewPacks, Notification::NewBundles, Notification::NewRarity}},
    {NotificationTarget::FitnessScreen, {Notification::LowFitness}},
    {NotificationTarget::TrainingScreen, {Notification::LowFocus}},
    {NotificationTarget::TransferStatusScreen, {Notification::ListingSold, Notification::ListingExpired}},
    {NotificationTarget::PreMatchScreen, {Notification::OppNotScouted}},
    {NotificationTarget::Trade_ChallengeSelectScreen, {Notification::PTCReminder, Notification::PTCNew}},
};

// Quick match and pre-match need a league, and the trade challenges need their feature switched
// on. The other targets are open at any time.
bool IsOpen(NotificationTarget target, const NotificationHost& host)
{
    if (target == NotificationTarget::QuickMatchScreen || target == NotificationTarget::PreMatchScreen)
        return host.HasLeague();
    return target != NotificationTarget::Trade_ChallengeSelectScreen || IsOn(Features::TradeChallenges);
}

}

AppNotifications::AppNotifications(ProcessServices& process, NotificationHost& host, TarnwickManager& analytics)
    : mProcess(process), mHost(host), mAnalytics(analytics)
{}

void AppNotifications::OnStart()
{
    OnStartPush();
    // Logins are recorded whatever the consent, so a habit may already be known when the player
    // agrees later.
    m_LoginAnalyzer.SaveLoginTime(Platform::instance().clock.LocalNow());
    Initialize();
}

void AppNotifications::Initialize()
{
    // The exchange comes last because it marks the object as initialised: it may run only when an
    // answer is stored and that answer is yes. A later call that gets this far finds true and
    // returns.
    if (!HasNotificationsAcceptedKey() || !IsEnabled() || std::exchange(mInitialized, true))
        return;
    RequestPermission(NotificationEnableSource::Native);
    OnRegisterForPush();
}

void AppNotifications::PostLoginChecks()
{
    const Platform& machine = Platform::instance();
    if (mInitialized)
        return HandleLastIntent();
    if (machine.preferences.HasKey(PREF_NOTIFICATIONS_TIMELASTASKED))
    {
        const auto lastAsked = TryParseLong(machine.preferences.GetString(PREF_NOTIFICATIONS_TIMELASTASKED));
        // Stored text that is no number counts as tick 0, so the wait is taken to be over and the
        // dialog is shown.
        if (TotalDays(machine.clock.UtcNow() - FromTicks(lastAsked.value_or(0))) >
            PREF_NOTIFICATIONS_DAYSBETWEENREQUESTS)
            mHost.ShowReminderDialog();
        return;
    }
    RequestPermission(NotificationEnableSource::Native);
}

void AppNotifications::TryScheduleNotifications()
{
    const auto facts = mHost.Facts();
    if (!facts || !IsEnabled() || !mInitialized)
        return;

    // Runs after the checks, so a call that may not plan leaves the old schedule in place. Without
    // it the new plan would be added to the old one.
    ClearAllNotifications();
    const Clock& clock = Platform::instance().clock;
    const model::Databases& tables = model::Databases::instance();
    for (const NotificationContext& notification :
         NotificationPlanner(clock, *facts)
             .Plan(tables.generalNotificationsDatabase(), tables.matchNotificationsDatabase(),
                   m_LoginAnalyzer.GetNotificationsTime(clock.LocalNow())))
    {
        // A row without a channel costs only itself.
        Handled([&] {
            AndroidNotificationManager::ScheduleNotification(notification);
            // Reached only if scheduling did not throw, so a notification that failed is not
            // reported as sent.
            if (!notification.isTimed)
                mAnalytics.OnNotificationSent(notification.data.area, notification.data.id);
        });
    }
}

void AppNotifications::ClearAllNotifications() const
{
    if (mInitialized)
        AndroidNotificationManager::ClearAllNotifications();
}

bool AppNotifications::IsEnabled() const
{
    // The default for a player who has not answered: below level 33 it is 1, so IsEnabled is true,
    // and from 33 on it is 0.
    const int undecided = AndroidNotificationManager::RequiresPermission() ? 0 : 1;
    return Platform::instance().preferences.GetInt(PREF_NOTIFICATIONS_HASACCEPTED, undecided) == 1;
}

bool AppNotifications::HasNotificationsAcceptedKey() const
{
    return Platform::instance().preferences.HasKey(PREF_NOTIFICATIONS_HASACCEPTED);
}

void AppNotifications::SetNotificationEnabled(bool enabled, NotificationEnableSource source)
{
    // Nothing is stored on this path. The request runs as a routine, which calls this method again
    // once there is an answer.
    if (enabled && !AndroidNotificationManager::CanSendNotification())
        return RequestPermission(source);

    // Stored before Initialize, which reads this same key and would otherwise return at once for a
    // first yes.
    Platform::instance().preferences.SetInt(PREF_NOTIFICATIONS_HASACCEPTED, enabled ? 1 : 0);
    mAnalytics.OnNotificationsEnabled(EnumName(source), enabled);
    if (enabled)
        Initialize();
    else
        ClearAllNotifications();
}

void AppNotifications::RemindMeLater()
{
    Platform& machine = Platform::instance();
    machine.preferences.SetString(PREF_NOTIFICATIONS_TIMELASTASKED, std::to_string(ToTicks(machine.clock.UtcNow())));
    SetNotificationEnabled(false, NotificationEnableSource::DialogBox);
}

void AppNotifications::OpenDeviceSettingsMenu() const
{
    mHost.SetLongTimeout(true);
    AndroidNotificationManager::OpenDeviceSettingsMenu();
}

void AppNotifications::RequestPermission(NotificationEnableSource source)
{
    if (AndroidNotificationManager::CanSendNotification())
        PostPermissionInitialise();
    else if (AndroidNotificationManager::RequiresPermission())
        mRoutines.Start(RequestRuntimePermission(source));
    else
        mRoutines.Start(RequestPostingPermission(source));
}

Routine AppNotifications::RequestPostingPermission(NotificationEnableSource source)
{
    co_await NextFrame();
    mHost.SetLongTimeout(true);
    AndroidNotificationManager::AskForPermission();
    co_await WaitUntil([] { return AndroidNotificationManager::Permission() != PermissionStatus::RequestPending; });
    mHost.SetLongTimeout(false);

    const PermissionStatus status = AndroidNotificationManager::Permission();
    // NotRequested is no answer, so the stored consent stays as it was.
    if (status != PermissionStatus::NotRequested)
        SetNotificationEnabled(status == PermissionStatus::Allowed, source);
    if (status == PermissionStatus::Allowed)
        PostPermissionInitialise();
}

Routine AppNotifications::RequestRuntimePermission(NotificationEnableSource source)
{
    mHost.SetLongTimeout(true);
    AndroidNotificationManager::AskForPermission();
    Stopwatch waited;
    waited.Start();
    // Polls every half second for about ten seconds at most, since a refusal looks the same as a
    // dialog that is still open: both leave CanSendNotification false.
    while (!AndroidNotificationManager::CanSendNotification() &&
           TotalSeconds(waited.Elapsed()) < m_PermissionRequestTimeout)
        co_await WaitForRealSeconds(kPermissionPollSeconds);
    mHost.SetLongTimeout(false);

    // Running out of time is treated as a refusal: the time is stored, consent becomes 0, and
    // PostLoginChecks shows the reminder once more than a day has gone by.
    if (!AndroidNotificationManager::CanSendNotification())
        co_return RemindMeLater();
    SetNotificationEnabled(true, source);
    PostPermissionInitialise();
}

void AppNotifications::PostPermissionInitialise()
{
    // With no stored answer this stores a yes, which leads through Initialize and
    // RequestPermission back to this method. The key exists by then, so the recursion ends there.
    // A stored no is left alone.
    if (!HasNotificationsAcceptedKey())
        SetNotificationEnabled(true, NotificationEnableSource::Native);
    AndroidNotificationManager::RegisterChannels();
}

void AppNotifications::HandleLastIntent()
{
    const auto tapped = AndroidNotificationManager::LastIntent();
    // The test for a tap comes first, so the flag is set only when there is one to handle. It
    // lives in ProcessServices, so another AppNotifications that shares it does not follow the
    // same tap again.
    if (!tapped || std::exchange(mProcess.hasReadLastIntent, true))
        return;
    mAnalytics.OnNotificationInteracted(tapped->id);
    OnNotificationClicked(tapped->intentData);
}

void AppNotifications::OnNotificationClicked(std::string_view action) const
{
    // An unknown name becomes Count, which no route lists, so nothing opens.
    const Notification kind = EnumFromName<Notification>(action).value_or(Notification::Count);
    for (const auto& [target, kinds] : kRoutes)
        if (std::ranges::count(kinds, kind) && IsOpen(target, mHost))
            mHost.OpenScreen(target);
}

}
