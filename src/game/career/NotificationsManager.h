#pragma once

#include "game/BaseGameManager.h"
#include "model/databases/NotificationTypes.h"

#include <map>
#include <span>

namespace game
{

/// The badges on the screens: a count for each kind of thing that wants the player's attention.
class NotificationsManager final : public BaseGameManager
{
public:
    using Notification = model::Notification;

    using BaseGameManager::BaseGameManager;
    void OnStart() override;

    /// Counts every badge again. Nothing happens before the club has its records.
    void RefreshNotifications();
    // Parts of that, for the screens that change them. Each number is the sum of the badges that were set.
    int CheckSquadUpgradeNotifications();
    int CheckClaimableMissionNotifications();
    int RefreshTransferStatusNotifications();
    void CheckStoreNotifications();

    /// A badge may be present with a count of 0.
    bool HasNotification(Notification kind) const { return mNotifications.contains(kind); }
    int GetNotificationCount(Notification kind) const { return HasNotification(kind) ? mNotifications.at(kind) : 0; }
    void AddNotification(Notification kind, int count) { mNotifications[kind] += count; }
    void RemoveNotification(Notification kind) { mNotifications.erase(kind); }
    void UpdateNotification(int count, bool isActive, Notification kind);

    /// Whether a badge may show a label in place of its number.
    static bool IsTextNotification(Notification kind);
    // The most urgent of the kinds that are present, or of those given. `Count` when none of them is urgent.
    Notification GetMostPriorityNotification() const;
    static Notification GetMostPriorityNotification(std::span<const Notification> kinds);

    /// Raised at the end of every full refresh.
    Signal<> refreshNotifications;

    // The kinds that the assistant lists as tasks and as suggestions. Nothing fills them yet.
    std::vector<Notification> assistantTasks;
    std::vector<Notification> assistantSuggestions;

private:
    /// Present while the count is positive. Gives what the badge then shows.
    int SetCount(Notification kind, int count);
    int SetFlag(Notification kind, bool isActive) { return SetCount(kind, isActive ? 1 : 0); }

    void CalculateNotifications();
    void CheckFreeRewardNotifications();
    void CheckTrainingNotifications();

    std::map<Notification, int> mNotifications;
};

}
