/*
 * Supplies the texts of notification templates and decides whether one may be raised on the
 * device. Both tables share the base entry's methods, but only the general one has a lookup by
 * kind.
 */
#include "model/databases/messages/NotificationDatabases.h"

#include "foundation/text/Localisation.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(GeneralNotificationsDatabase, generalNotificationsDatabase, "Databases/GeneralNotificationsDatabase");
DEFINE_DATABASE(MatchNotificationsDatabase, matchNotificationsDatabase, "Databases/MatchNotificationsDatabase");

std::string DatabaseNotificationEntryBase::GetTitle(const StringVariableParser& variables) const
{
    // The variables reach only the localised text; a plain `Title` is returned as written,
    // placeholders included.
    return TitleID.empty() ? Title : Localisation::Localise(TitleID, variables);
}

std::string DatabaseNotificationEntryBase::GetDescription(const StringVariableParser& variables) const
{
    return DescriptionID.empty() ? Description : Localisation::Localise(DescriptionID, variables);
}

bool DatabaseNotificationEntryBase::Evaluate(const CriteriaContext& context, bool skipValidation) const
{
    // Comes before `skipValidation` is looked at, so the switch cannot raise a disabled message or
    // one that belongs to the server.
    if (!Enabled || NotificationLocation == NotificationTriggerLocation::Server)
        return false;
    return Criteria.empty() || skipValidation || EvaluateCriteria(Criteria, context);
}

const DatabaseNotificationEntry* GeneralNotificationsDatabase::GetData(Notification notification) const
{
    return FindRow(data, &DatabaseNotificationEntry::Notification, notification);
}

}
