/*
 * Builds one random delivery from start to finish inside a constructor, for tests that need
 * flights but no match. The bowled ball and the field come first, then the hit or the unhit
 * continuation, then the chase, and last a throw and the batters' runs if a fielder reaches the
 * ball. Each stage reads what earlier ones stored, so their order matters. The random values come
 * from the caller's generator, so adding or moving a draw changes the deliveries that follow from
 * a given seed.
 */
#pragma once

#include "engine/delivery/FastRandom.h"
#include "engine/delivery/flight/BattedFlight.h"
#include "engine/delivery/flight/BowledFlight.h"
#include "engine/delivery/flight/PlayerPlacement.h"
#include "engine/delivery/flight/ShotGeometry.h"
#include "engine/delivery/flight/ThrownFlight.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "foundation/util/Collections.h"

namespace engine
{

/// Five in the ring and four in the deep. The fielders are players 0 to 8, the keeper is 9 and the bowler 10.
inline FieldingSide PracticeField()
{
    FieldingSide side{.wicketKeeperIndex = 9, .bowlerIndex = 10};
    const Vector2 points[] = {{0.25f, 0.6f}, {0.28f, 0.4f},  {0.4f, 0.27f},  {0.73f, 0.38f}, {0.75f, 0.6f},
                              {0.25f, 0.9f}, {0.07f, 0.45f}, {0.65f, 0.06f}, {0.92f, 0.6f}};
    // The size is read before the slot is added, so the indices run from 0 to 8 in the order of
    // the points.
    for (const Vector2 point : points)
        side.slots.push_back({.point = point, .playerIndex = static_cast<int>(side.slots.size())});
    side.abilityOf = [](int playerIndex, PlayerType) {
        // Abilities rise with the index, so no two players are equal: player 0 gets 9.5 and 2,
        // player 10 gets 10.5 and 2.5. Converting the index to Fix before dividing keeps the
        // fraction that integer division would drop.
        return PlayerAbility{Fix(9.5f) + Fix(playerIndex) / 10, 2 + Fix(playerIndex) / 20};
    };
    return side;
}

/// All the flights of one random ball, without teams or a match.
struct PracticeDelivery
{
    Bowling_BallTrajectoryData bowled;
    Batting_BallTrajectoryData batted;
    Fielding_BallTrajectoryData thrown;
    std::vector<Fix> gaps;
    // Set only when one of the nine placed fielders intercepts the ball.
    Fix throwTime;
    // The sum of both batters' run durations, not the time of a single run.
    Fix runTimes;

    /// `asInAMatch` works out only what a match's decision reads: the chase settles only the fielders that it needs,
    /// and leaves an unhit ball's ending open from where it leaves it, to be found when it is read.
    explicit PracticeDelivery(FastRandom& random, bool asInAMatch = false)
    {
        const auto pitch = static_cast<PitchType>(random.RangeInt(0, 3));
        // Kind 0 is a bye, 1 a leg bye, 2 and 3 are plain misses, and from 4 up the ball is hit.
        const int kind = random.RangeInt(0, 15);
        const bool isHit = kind >= 4;
        bowled.bye = kind == 0 ? ByeType::Bye : ByeType::NoBye;
        bowled.legBye = kind == 1 ? LegByeType::LegBye : LegByeType::NoLegBye;
        Bowl(pitch, random);

        // The gaps depend on where the fielders stand, so they can be found only after Bowl has
        // placed them. They are kept for unhit balls too.
        gaps = GetAvailableHitAngles(SimConstants::strikerBatsmanRight, bowled.fieldingPlayersData);
        if (isHit)
            Hit(random);
        else
            batted = CloneBowlingBall(bowled, asInAMatch ? BallEnding::LeftOpen : BallEnding::Found);
        CalculateBattingBallData(
            batted, bowled.fieldingPlayersData,
            {.pitchType = pitch, .isBye = kind == 0, .calculateTrajectory = isHit, .settleEveryone = !asInAMatch});

        // Indices 9 and 10 are the keeper and the bowler, so a ball they intercept brings no throw
        // and no runs.
        if (batted.canInterceptBall && batted.interceptPlayerIndex < 9)
            ThrowAndRun(pitch, random);
    }

private:
    void Bowl(PitchType pitch, FastRandom& random)
    {
        bowled.startPosition = SimConstants::Point(-28, 1, 0.45f);
        bowled.endPosition = {SimConstants::batterStrikeLeft.x, 1, random.RangeFix(-1.35f, 1.35f)};
        bowled.bounces = 1;
        bowled.peakHeight = random.RangeFix(0.45f, 0.85f);
        bowled.firstBounceNormalized = random.RangeFix(0.62f, 0.82f);
        // The placement takes the bowled ball as input, so its positions, bounce and height must
        // be filled in first.
        bowled.fieldingPlayersData =
            GetFieldingTeamPlayersData(PracticeField(), {.wicketKeeperPosition = {42, 0, 0}}, bowled, random);
        CalculateBowlerBallData(bowled, pitch, LBWType::NoLBW, SimConstants::batterStrikeLeft);
    }

    void Hit(FastRandom& random)
    {
        // The bowled path is cut before the batted ball starts from the striker's position.
        TrimBowlingBallTrajectory(bowled);
        const Fix angle = GetRandomElement(gaps, random);
        batted.startPosition = SimConstants::batterStrikeLeft;
        batted.endPosition =
            CalculateNewPoint(batted.startPosition, random.RangeFix(0.1f, 1.2f), angle, SimConstants::fieldRadius);
        batted.bounces = random.RangeInt(0, 4);
        batted.peakHeight = random.RangeFix(0.05f, 0.25f);
        // Some hits get a negative peak of half the size, so 0.2 becomes -0.1.
        if (random.RangeInt(0, 5) == 0)
            batted.peakHeight = -batted.peakHeight / 2;
    }

    void ThrowAndRun(PitchType pitch, FastRandom& random)
    {
        // The throw starts where the ball was intercepted, but at a fixed height of 1 whatever the
        // height of the interception.
        thrown.startPosition = {batted.interceptPosition.x, 1, batted.interceptPosition.z};
        thrown.endPosition = SimConstants::wicketKeeperCloseIn;
        thrown.bounces = random.RangeInt(0, 1);
        throwTime = CalculateBallTrajectoryTime(thrown, pitch, bowled.fieldingPlayersData);
        CalculateFieldingBallData(thrown, pitch, bowled.fieldingPlayersData);
        for (int batter = 0; batter < 2; ++batter)
            runTimes += PlayerMovement::CalculateMoveDuration(SimConstants::batterBowlerEndRunRight,
                                                              SimConstants::batterStrikerEndRunRight,
                                                              random.RangeFix(9.25f, 10.25f), PlayerType::Batsman);
    }
};

}
