#pragma once

#include "platform/core/Clock.h"
#include "services/notifications/LoginAnalyzer.h"
#include "services/notifications/NotificationPriorityManager.h"
#include "services/ports/NotificationHost.h"

namespace model
{
struct GeneralNotificationsDatabase;
struct MatchNotificationsDatabase;
}

namespace services
{

/// A candidate with the time at which it fires.
struct NotificationContext
{
    NotificationDataBase data;
    /// Local.
    DateTime triggerDate;
    /// It marks the end of a training session or the start of a league, and is not reported to analytics.
    bool isTimed = false;
};

/// One planning pass: general notifications spread over the coming days, weeks and months at the player's preferred
/// times, those around the next match, and those that mark an exact moment.
class NotificationPlanner
{
public:
    static constexpr int notification_limit = 24;

    // Switches for development.
    /// Criteria and windows are ignored, and every row is placed.
    static inline bool DEBUG_SKIP_VALIDATION = false;
    /// Everything fires in a few seconds.
    static inline bool DEBUG_TRIGGER_OVERRIDE = false;

    NotificationPlanner(const Clock& clock, const NotificationFacts& facts);

    /// In the order in which they are to be scheduled: a later one replaces an earlier one with the same id.
    std::vector<NotificationContext> Plan(const model::GeneralNotificationsDatabase& general,
                                          const model::MatchNotificationsDatabase& match,
                                          const NotificationsPlayerData& times);

private:
    struct Period;

    void TryScheduleGeneralNotifications_Internal(const model::GeneralNotificationsDatabase& rows,
                                                  const NotificationsPlayerData& times);
    DateTime InternalScheduleNotifications(const Period& period, DateTime last, const NotificationsPlayerData& times,
                                           std::vector<NotificationDataBase>& candidates);
    bool EvaluateTimeData(const NotificationDataBase& candidate, DateTime localTime) const;

    void TryScheduleMatchNotifications_Internal(const model::MatchNotificationsDatabase& rows);
    std::vector<NotificationDataBase> GetApplicableMatchNotifications(
        const model::MatchNotificationsDatabase& rows) const;
    DateTime EvaluateMatchTimeData(const NotificationDataBase& candidate) const;

    void TryScheduleTimedNotifications_Internal(const model::GeneralNotificationsDatabase& rows);
    /// What the texts of the planned notifications read, in the user's context.
    StringVariableParser TextVariables() const;
    void PlanTrainings(const model::GeneralNotificationsDatabase& rows);
    void PlanNewLeague(const model::GeneralNotificationsDatabase& rows);
    std::optional<DateTime> NextLeagueTime() const;

    void Place(std::vector<NotificationDataBase>& candidates, const NotificationDataBase& chosen, DateTime time);

    const Clock& mClock;
    const NotificationFacts& mFacts;
    const model::SaveData& mSave;
    /// Local.
    DateTime mNow;
    std::vector<NotificationContext> mPlan;
};

}
