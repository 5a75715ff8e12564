#include "engine/delivery/decision/Delivery.h"
#include "engine/delivery/flight/ThrownFlight.h"
#include "engine/delivery/physics/PlayerMovement.h"

// What happens once the ball has left the batter: the catch, the stumping, and the race between throw and runners.

namespace engine
{
namespace
{

using namespace SimConstants;

constexpr int kMostRunsRun = 3;
constexpr Fix kThrowHeight = 1;

bool IsCaught(const BallState& ball)
{
    const Batting_BallTrajectoryData& flight = *ball.ball_trajectory;
    return ball.battingHitType != HitType::NoHit && !ball.freeHit && flight.canInterceptBall &&
           flight.bouncesCompleted == 0 && !flight.reachedBoundary;
}

/// A slow ball that beat the bat, and that the keeper took cleanly beside the stumps.
bool IsStumpingChance(const Delivery& delivery)
{
    const BallState& ball = delivery.ball;
    const Batting_BallTrajectoryData& flight = *ball.ball_trajectory;
    const bool beatTheBat =
        ball.battingHitType == HitType::NoHit && !delivery.verdicts.isLegBye() && !delivery.verdicts.isBye();
    const bool keeperTookIt = ball.fielderIndex == ball.wicketKeeperIndex && flight.canInterceptBall &&
                              flight.bouncesCompleted <= 1 && !flight.reachedBoundary;
    return beatTheBat && keeperTookIt && !ball.freeHit && !delivery.isFastBall &&
           FixVector3::DistanceStraightLine(flight.interceptPosition, wicketKeeperCloseIn) <=
               Fix(delivery.balance.wicketkeeper_tactic_stump_consider_max_distance);
}

bool DrawStumping(Delivery& delivery)
{
    const float chance =
        delivery.balance.wicketkeeper_tactic_stump_chance_percent[delivery.bowlingTactics.GetWicketKeeper()];
    return delivery.random.RangeFix(Fix::zero, Fix(100)) <= Fix(chance);
}

/// Nobody runs to the keeper or the bowler. A free hit stays live whatever else happened.
bool IsThrownIn(const Delivery& delivery)
{
    const BallState& ball = delivery.ball;
    const Verdicts& verdicts = delivery.verdicts;
    const bool isDead = verdicts.isBowled() || verdicts.isIllegal() || verdicts.isBodyBall();
    return ball.ball_trajectory->canInterceptBall && ball.fielderIndex != ball.wicketKeeperIndex &&
           ball.fielderIndex != ball.bowlerIndex && (ball.freeHit || !isDead);
}

Fielding_BallTrajectoryData AimThrow(Delivery& delivery)
{
    const DesignSimBalanceData& balance = delivery.balance;
    const FixVector3& pickUp = delivery.ball.ball_trajectory->interceptPosition;

    Fielding_BallTrajectoryData thrown;
    thrown.startPosition = {pickUp.x, kThrowHeight, pickUp.z};
    thrown.endPosition = wicketKeeperCloseIn;
    thrown.bounces = delivery.random.RangeInt(balance.fielder_HitShot_Bounces_Min, balance.fielder_HitShot_Bounces_Max);
    thrown.peakHeight =
        FixMath::Lerp(Fix(balance.fielder_HitShot_PeakHeight_Min), Fix(balance.fielder_HitShot_PeakHeight_Max),
                      FixVector3::DistanceStraightLine(thrown.startPosition, thrown.endPosition) / fieldRadius);
    return thrown;
}

}

Fix GetSprintTime(Fix runSpeed)
{
    struct Sprint
    {
        Fix runSpeed;
        Fix acceleration;
        Fix time;
    };
    // A few hundred speeds come up over many matches, since the stats behind them are whole numbers.
    constexpr int kSlotBits = 8;
    thread_local std::array<std::optional<Sprint>, size_t{1} << kSlotBits> remembered;

    const Fix acceleration = GetAccceleration(PlayerType::Batsman);
    const uint64_t mixed = static_cast<uint64_t>(runSpeed.Raw()) * 0x9E37'79B9'7F4A'7C15;
    std::optional<Sprint>& sprint = remembered[mixed >> (64 - kSlotBits)];
    if (sprint && sprint->runSpeed == runSpeed && sprint->acceleration == acceleration)
        return sprint->time;

    const Fix time = PlayerMovement::CalculateMoveDuration(batterBowlerEndRunRight, batterStrikerEndRunRight,
                                                           FixVector3::zero, acceleration, runSpeed, stepTime);
    sprint = Sprint{runSpeed, acceleration, time};
    return time;
}

namespace
{

/// How many lengths of the pitch the slower batter covers before the throw arrives.
Fix GetLengthsRun(const Delivery& delivery, const BallTrajectoryData& thrown, const BallPath& shown)
{
    const Bowling_BallTrajectoryData& bowled = *delivery.ball.bowl_ball_trajectory;
    const Fix throwTime =
        CalculateBallTrajectoryTime(thrown, delivery.match.pitchType, bowled.fieldingPlayersData, &shown) +
        fielderThrowTime;
    const Fix ballTime = throwTime + delivery.ball.ball_trajectory->timeElapsedSec;

    const auto lengthsOf = [&](const BallStatePlayerData& batter) {
        return ballTime / (GetSprintTime(batter.runSpeed) + batterRunTime);
    };
    return FixMath::Min(lengthsOf(bowled.battingPlayersData.at(0)), lengthsOf(bowled.battingPlayersData.at(1)));
}

/// In percent. Half of it is the chance that a risked run goes wrong.
Fix GetRecklessness(const Delivery& delivery, bool isRunSafe)
{
    const DesignSimBalanceData& balance = delivery.balance;
    const float bowlerRating = delivery.bowler.data().ovr01;
    const bool isOutclassed =
        bowlerRating > delivery.striker.data().ovr01 || bowlerRating > delivery.nonStriker.data().ovr01;

    Fix percentage(balance.batter_UnsafeRun_AverageStance_Bonus[delivery.averageStance]);
    if (isRunSafe)
        percentage += Fix(balance.batter_SafeRun_Agression_Bonus[delivery.battingTactics.GetRunAggression()]);
    percentage +=
        Fix(isOutclassed ? balance.batter_UnsafeRun_OVR_Smaller_Bonus : balance.batter_UnsafeRun_OVR_Greater_Bonus);
    return FixMath::Clamp(percentage, Fix(balance.batter_UnsafeRun_Bonus_RangeMin),
                          Fix(balance.batter_UnsafeRun_Bonus_RangeMax));
}

/// A last run that they would only just make may be turned down, but cannot cost a wicket. One that they would nearly
/// make may cost a wicket, but never scores.
void RunBetweenWickets(Delivery& delivery, Fix lengths)
{
    const DesignSimBalanceData& balance = delivery.balance;
    Verdicts& verdicts = delivery.verdicts;

    const int wholeRuns = static_cast<int>(lengths);
    Fix lastRun = lengths - wholeRuns;
    verdicts.runs = std::min(wholeRuns, kMostRunsRun);
    if (wholeRuns >= 1 && lastRun <= Fix(balance.batter_Run_Safe_Make_Unsafe_Threshold))
    {
        lastRun += 1;
        --verdicts.runs;
    }
    if (lastRun < Fix(balance.batter_RunPath_Make_Unsafe_Run_Perc[delivery.battingTactics.GetRunAggression()]))
        return;

    const bool isRunSafe = lastRun >= 1;
    const bool goesWrong = delivery.RollPercent() < GetRecklessness(delivery, isRunSafe) / 2;
    if (isRunSafe && !goesWrong)
        ++verdicts.runs;
    else if (!isRunSafe && goesWrong)
        verdicts.runOut = RunOut::RunOut;
}

void ThrowAndRun(Delivery& delivery)
{
    Fielding_BallTrajectoryData& thrown = delivery.ball.field_ball_trajectory.emplace(AimThrow(delivery));
    // The throw that is timed is the one that is shown, unless it is aimed at the stumps instead.
    std::optional<BallPath> shown = ThrowShown(thrown, delivery.match.pitchType);
    RunBetweenWickets(delivery, GetLengthsRun(delivery, thrown, *shown));
    if (delivery.verdicts.runOut == RunOut::RunOut)
    {
        thrown.endPosition = GetClosestStumpsPosition(thrown.startPosition);
        shown.reset();
    }
    CalculateFieldingBallData(thrown, delivery.match.pitchType, delivery.ball.bowl_ball_trajectory->fieldingPlayersData,
                              std::move(shown));
}

}

void FieldBall(Delivery& delivery)
{
    BallState& ball = delivery.ball;
    Verdicts& verdicts = delivery.verdicts;
    if (verdicts.isBodyBall() && !ball.freeHit)
        return;

    const Batting_BallTrajectoryData& flight = *ball.ball_trajectory;
    verdicts.reachedBoundary = flight.reachedBoundary;
    verdicts.bounces = flight.bouncesCompleted;
    ball.fielderIndex = flight.interceptPlayerIndex;

    if (IsCaught(ball))
        verdicts.caught = BallCaughtType::Caught;
    if (IsStumpingChance(delivery) && DrawStumping(delivery))
        verdicts.stumped = Stumped::Stump;
    if (IsThrownIn(delivery))
        ThrowAndRun(delivery);
}

}
