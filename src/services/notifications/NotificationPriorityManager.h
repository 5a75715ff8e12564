#pragma once

#include "model/databases/NotificationTypes.h"

#include <map>
#include <span>
#include <string>

namespace services
{

/// A notification that might be posted, made from a row of the general or the match table.
struct NotificationDataBase
{
    int id = -1;
    std::string title;
    std::string text;
    int priority = 0;
    model::NotificationGroupType groupType = model::NotificationGroupType::Count;
    /// The name of its `GameFeature` or `MatchFeature`.
    std::string area;
    /// The name of its `Notification` or `MatchNotification`, which a tap hands back to the game.
    std::string intentData;
};

/// Chooses the next candidate to place. It rotates between the areas of the game and away from repeats, for one period
/// of the plan.
class NotificationPriorityManager
{
public:
    /// One of those with the highest score, or null when there is none.
    const NotificationDataBase* TryGetNextNotification(std::span<const NotificationDataBase* const> candidates);

private:
    int SortPriority(const NotificationDataBase& candidate);
    void RegisterNotification(const NotificationDataBase& chosen);

    int mPicks = 0;
    /// The number of picks there had been when each area was last chosen.
    std::map<std::string, int> mAreaLastPicked;
    std::map<int, int> mTimesPicked;
};

}
