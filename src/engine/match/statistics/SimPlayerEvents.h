#pragma once

#include "engine/match/BallPosition.h"
#include "foundation/util/Enum.h"

namespace engine
{

class BallState;

ENUM(SimPlayerEventType, Duck, GoldenDuck, RoyalDuck, FiveWicketHaul, Century, HalfCentury, HatTrick, Partnership100,
     Count);

/// A milestone, and the ball that brought it up.
struct SimPlayerEvent
{
    using Type = SimPlayerEventType;

    Type eventType = Type::Count;
    BallPosition position;

    bool CheckBall(const BallState& ball) const;
};

/// One player's milestones in a match.
class SimPlayerEvents
{
public:
    /// Looks at the two batters and the bowler of a ball that both sides have just taken in.
    static void TryGenerateEvents(const BallState& ball);

    /// It is queued for the match screen too, unless the match is being skipped.
    void AddEvent(SimPlayerEvent::Type type, const BallState& ball);
    bool HasEvent(SimPlayerEvent::Type type) const { return GetEventCount(type) > 0; }
    bool HasEvent(SimPlayerEvent::Type type, const BallState& ball) const;
    int GetEventCount(SimPlayerEvent::Type type) const;
    /// Oldest first.
    const std::vector<SimPlayerEvent>& all() const { return mPlayerEvents; }
    std::optional<SimPlayerEvent> TryGetNextQueuedEvent();

private:
    std::vector<SimPlayerEvent> mPlayerEvents;
    std::vector<SimPlayerEvent> mQueuedEvents;
};

}
