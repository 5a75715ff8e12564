#include "game/match/MatchLoadOperation.h"

#include "game/match/MatchManager.h"
#include "platform/core/Platform.h"

namespace game
{

MatchLoadOperation::MatchLoadOperation(MatchManager& matchManager, std::vector<Entry> matches)
    : mMatches(std::move(matches)), mStartedAt(Platform::instance().clock.RealTime())
{
    for (Entry& entry : mMatches)
        matchManager.CreateSimDataAsync(entry.request, mLifetime.Guard([&entry](SimDataPtr match) {
            entry.simData = std::move(match);
            entry.finished = true;
        }));
}

bool MatchLoadOperation::IsComplete() const
{
    return std::ranges::all_of(mMatches, &Entry::finished) ||
           Platform::instance().clock.RealTime() - mStartedAt >= timeoutDuration;
}

}
