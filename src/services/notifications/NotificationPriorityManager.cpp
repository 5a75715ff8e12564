/*
 * Scores each candidate by its priority, its area's wait and its own repeats, then draws at random
 * among the top scorers. Recording the draw shifts the scores for the next call.
 */
#include "services/notifications/NotificationPriorityManager.h"

#include "foundation/util/Random.h"

#include <vector>

namespace services
{

constexpr int kBoostAPickWaited = 3;

const NotificationDataBase* NotificationPriorityManager::TryGetNextNotification(
    std::span<const NotificationDataBase* const> candidates)
{
    std::vector<const NotificationDataBase*> best;
    for (const NotificationDataBase* candidate : candidates)
    {
        if (!best.empty() && SortPriority(*candidate) > SortPriority(*best.front()))
            best.clear();
        if (best.empty() || SortPriority(*candidate) == SortPriority(*best.front()))
            best.push_back(candidate);
    }
    if (best.empty())
        return nullptr;

    const NotificationDataBase* chosen = RandomUtility::GetRandomElement(best);
    RegisterNotification(*chosen);
    return chosen;
}

int NotificationPriorityManager::SortPriority(const NotificationDataBase& candidate)
{
    // Map lookups insert 0 for a new area or id, so an unpicked area has waited through every
    // pick: after 2 picks it gains 6, while one last chosen at pick 1 gains 3.
    return candidate.priority + kBoostAPickWaited * (mPicks - mAreaLastPicked[candidate.area]) -
           mTimesPicked[candidate.id];
}

void NotificationPriorityManager::RegisterNotification(const NotificationDataBase& chosen)
{
    mAreaLastPicked[chosen.area] = ++mPicks;
    ++mTimesPicked[chosen.id];
}

}
