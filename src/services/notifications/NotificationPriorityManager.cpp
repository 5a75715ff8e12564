#include "services/notifications/NotificationPriorityManager.h"

#include "foundation/util/Random.h"

#include <vector>

namespace services
{

constexpr int kBoostAPickWaited = 3;

const NotificationCandidate* NotificationPriorityManager::TryGetNextNotification(
    std::span<const NotificationCandidate* const> candidates)
{
    std::vector<const NotificationCandidate*> best;
    for (const NotificationCandidate* candidate : candidates)
    {
        if (!best.empty() && SortPriority(*candidate) > SortPriority(*best.front()))
            best.clear();
        if (best.empty() || SortPriority(*candidate) == SortPriority(*best.front()))
            best.push_back(candidate);
    }
    if (best.empty())
        return nullptr;

    const NotificationCandidate* chosen = RandomUtility::GetRandomElement(best);
    RegisterNotification(*chosen);
    return chosen;
}

int NotificationPriorityManager::SortPriority(const NotificationCandidate& candidate)
{
    return candidate.priority + kBoostAPickWaited * (mPicks - mAreaLastPicked[candidate.area]) -
           mTimesPicked[candidate.id];
}

void NotificationPriorityManager::RegisterNotification(const NotificationCandidate& chosen)
{
    mAreaLastPicked[chosen.area] = ++mPicks;
    ++mTimesPicked[chosen.id];
}

}
