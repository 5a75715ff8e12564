/*
 * Derives milestones from the running totals in the players' statistics and stores them with the
 * position of the ball that brought them up. TryGenerateEvents reads those totals once the ball
 * has been added to them, and hands each milestone to the player concerned. AddEvent fills two
 * lists: a lasting one, which the queries read, and a queue that TryGetNextQueuedEvent empties.
 */
#include "engine/match/statistics/SimPlayerEvents.h"

#include "engine/delivery/BallState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"

#include <algorithm>

namespace engine
{
namespace
{

using Type = SimPlayerEvent::Type;

constexpr int kCenturyRuns = 100;
constexpr int kHalfCenturyRuns = 50;
constexpr int kHatTrickWickets = 3;
constexpr int kHaulWickets = 5;
constexpr BallPosition kFirstBallOfTheMatch = {0, 0, 0};

BallPosition PositionOf(const BallState& ball)
{
    return ball.over().GetPosition(ball);
}

std::optional<Type> GetDuck(const SimPlayerStatistics& batter, const BallState& ball)
{
    // Written as at most one, so that a batter dismissed before facing a ball lands here too.
    if (batter.ballsFaced <= 1)
        return PositionOf(ball) == kFirstBallOfTheMatch ? Type::RoyalDuck : Type::GoldenDuck;
    return batter.runs == 0 ? std::optional(Type::Duck) : std::nullopt;
}

}

bool SimPlayerEvent::CheckBall(const BallState& ball) const
{
    return position == PositionOf(ball);
}

void SimPlayerEvents::TryGenerateEvents(const BallState& ball)
{
    SimPlayerStatistics& batter = ball.GetBatter()->statistics;
    SimPlayerStatistics& partner = ball.GetNonStrikerBatter()->statistics;
    SimPlayerStatistics& bowler = ball.GetBowler()->statistics;
    const auto addOnce = [&ball](SimPlayerStatistics& player, Type type) {
        const bool isNew = !player.events.HasEvent(type);
        if (isNew)
            player.events.AddEvent(type, ball);
        return isNew;
    };

    // The partner gets the event only when it is new to the batter. Once the strike changes, the
    // other already holds it, so neither gets it twice for one stand.
    if (batter.runsWithCurrentPartner >= kCenturyRuns && addOnce(batter, Type::Partnership100))
        partner.events.AddEvent(Type::Partnership100, ball);
    // One ball can jump the mark, as when 98 and a six make 104. The total stays above it from
    // then on, so it is addOnce that prevents a repeat.
    if (batter.runs >= kCenturyRuns)
        addOnce(batter, Type::Century);
    if (batter.runs >= kHalfCenturyRuns)
        addOnce(batter, Type::HalfCentury);

    // A run-out leaves the bowler's sequence standing, but is no wicket of his.
    if (bowler.wicketsTakenSequentially == kHatTrickWickets && ball.outcome != Outcome::WicketRunOut)
        bowler.events.AddEvent(Type::HatTrick, ball);
    // The total stands at 5 until his next wicket, so his balls in between pass this test again
    // and addOnce turns them away.
    if (bowler.wicketsTaken == kHaulWickets)
        addOnce(bowler, Type::FiveWicketHaul);

    if (ball.wickets > 0)
        if (const auto duck = GetDuck(batter, ball))
            batter.events.AddEvent(*duck, ball);
}

void SimPlayerEvents::AddEvent(Type type, const BallState& ball)
{
    mPlayerEvents.push_back({type, PositionOf(ball)});
    // A skipped match still fills the lasting list, so the counts come out the same either way.
    if (!ball.over().simData().runMode.skipMatch)
        mQueuedEvents.push_back(mPlayerEvents.back());
}

bool SimPlayerEvents::HasEvent(Type type, const BallState& ball) const
{
    return std::ranges::any_of(
        mPlayerEvents, [&](const SimPlayerEvent& event) { return event.eventType == type && event.CheckBall(ball); });
}

int SimPlayerEvents::GetEventCount(Type type) const
{
    return static_cast<int>(std::ranges::count(mPlayerEvents, type, &SimPlayerEvent::eventType));
}

std::optional<SimPlayerEvent> SimPlayerEvents::TryGetNextQueuedEvent()
{
    if (mQueuedEvents.empty())
        return std::nullopt;
    // Copied rather than held by reference, because the erase would leave a reference to the wrong
    // element.
    const SimPlayerEvent oldest = mQueuedEvents.front();
    mQueuedEvents.erase(mQueuedEvents.begin());
    return oldest;
}

}
