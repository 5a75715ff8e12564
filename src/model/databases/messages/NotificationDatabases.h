#pragma once

#include "foundation/json/Record.h"
#include "foundation/text/StringVariableParser.h"
#include "model/databases/NotificationTypes.h"

namespace model
{

struct CriteriaContext;

/// The template of a message that brings the player back to the game.
struct DatabaseNotificationEntryBase
{
    /// Unique over both tables: the device replaces a scheduled message by another with the same id.
    int ID = 0;
    /// Whether the planner may place it at a time of its own choosing. The messages for a finished training session
    /// and a new league are looked up by kind and timed exactly, so theirs is off.
    bool Enabled = false;
    /// Empty for a message that always fits.
    std::string Criteria;
    /// The plain texts are used when there is no text id.
    std::string Title, TitleID, Description, DescriptionID;
    int Priority = 0;
    NotificationGroupType GroupType = NotificationGroupType::Reminders;
    NotificationTriggerLocation NotificationLocation = NotificationTriggerLocation::Local;

    RECORD(DatabaseNotificationEntryBase, ID, Enabled, Criteria, Title, TitleID, Description, DescriptionID, Priority,
           GroupType, NotificationLocation);

    std::string GetTitle(const StringVariableParser& variables = {}) const;
    std::string GetDescription(const StringVariableParser& variables = {}) const;
    /// Whether the device may raise it now. `skipValidation` is the developer's switch that ignores the criteria.
    bool Evaluate(const CriteriaContext& context, bool skipValidation = false) const;
};

struct DatabaseNotificationEntry : DatabaseNotificationEntryBase
{
    GameFeature NotificationArea = GameFeature::Missions;
    model::Notification Notification = model::Notification::Count;

    DERIVED_RECORD(DatabaseNotificationEntry, DatabaseNotificationEntryBase, NotificationArea, Notification);
};

struct MatchNotificationDatabaseEntry : DatabaseNotificationEntryBase
{
    MatchFeature NotificationArea = MatchFeature::PreMatch;
    MatchNotification Notification = MatchNotification::PreMatchReminder;

    DERIVED_RECORD(MatchNotificationDatabaseEntry, DatabaseNotificationEntryBase, NotificationArea, Notification);
};

/// The messages about the club, its missions and the store.
struct GeneralNotificationsDatabase
{
    std::vector<DatabaseNotificationEntry> data;

    RECORD(GeneralNotificationsDatabase, data);

    /// The first template of the kind, enabled or not.
    const DatabaseNotificationEntry* GetData(Notification notification) const;
};

/// The messages around the next league match.
struct MatchNotificationsDatabase
{
    std::vector<MatchNotificationDatabaseEntry> data;

    RECORD(MatchNotificationsDatabase, data);
};

}
