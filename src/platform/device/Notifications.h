#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"
#include "platform/device/StandIn.h"

#include <map>
#include <optional>
#include <vector>

namespace device
{

struct NotificationChannel
{
    static constexpr int kImportanceHigh = 4;
    static constexpr int kVisibilityPublic = 1;

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    /// In milliseconds.
    std::vector<int> vibrationPattern;
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification
{
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    /// In the device's time zone.
    DateTime localFireTime;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
};

enum class PermissionStatus
{
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
};

/// The system's local notifications.
class NotificationCentre
{
public:
    virtual ~NotificationCentre() = default;

    virtual int ApiLevel() const = 0;
    virtual PermissionStatus Permission() const = 0;
    /// Asks the player. The permission is pending until they have answered.
    virtual void RequestPermission() = 0;
    virtual void OpenApplicationSettings() = 0;

    virtual bool Initialize() = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    /// A channel that exists keeps its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    /// Replaces a notification with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    /// The notification whose tap opened the application.
    virtual std::optional<Notification> LastIntent() const = 0;
};

/// Keeps the channels and the schedule in a file and shows nothing. The setting TAPPED_NOTIFICATION names, by its id,
/// the scheduled notification that opened the game.
class LocalNotificationCentre final : public NotificationCentre, StandIn
{
public:
    LocalNotificationCentre();

    int ApiLevel() const override { return apiLevel; }
    PermissionStatus Permission() const override { return permission; }
    void RequestPermission() override;
    /// The desktop has no such page; the answer that a player would give there is taken at once.
    void OpenApplicationSettings() override { RequestPermission(); }

    bool Initialize() override { return true; }
    std::vector<NotificationChannel> Channels() const override { return mChannels; }
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    std::optional<Notification> LastIntent() const override { return mTapped; }

    const std::vector<Notification>& scheduled() const { return mScheduled; }

    int apiLevel = 33;
    PermissionStatus permission = PermissionStatus::NotRequested;
    /// How the player answers a request. `RequestPending` is a player who never does.
    PermissionStatus playersAnswer = PermissionStatus::Allowed;

private:
    void Save() const;

    std::vector<NotificationChannel> mChannels;
    std::vector<Notification> mScheduled;
    std::optional<Notification> mTapped;
};

struct PushMessage
{
    std::string id;
    std::map<std::string, std::string> data;
};

/// Remote push messages.
class CloudMessaging
{
public:
    virtual ~CloudMessaging() = default;

    /// Answers with nothing when the request failed.
    virtual void GetToken(std::function<void(std::optional<std::string>)> onAnswer) = 0;

    Signal<const std::string&> OnTokenReceived;
    Signal<const PushMessage&> OnMessageReceived;
};

/// Hands out a token. No message ever arrives by itself.
class LocalCloudMessaging final : public CloudMessaging, StandIn
{
public:
    void GetToken(std::function<void(std::optional<std::string>)> onAnswer) override;

    bool failsTokenRequests = false;
    int tokenRequests = 0;
};

}
