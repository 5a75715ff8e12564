/*
 * Takes one ball from selection of the shot to its result. `GetOutcome` builds a `Delivery` around
 * the caller's `BallState`, sends it through the steps in turn, and reduces what they settled to
 * one `DeliveryResult`. The steps hand on their findings through that shared object, above all its
 * `Verdicts`, and through the ball itself. `GetResult` then applies precedence: an illegal ball
 * first, then a dismissal, then runs.
 */
#include "engine/delivery/decision/Delivery.h"

#include "engine/delivery/InningState.h"
#include "engine/delivery/decision/Dice.h"
#include "engine/match/OverState.h"
#include "engine/match/SimConstants.h"

#include <stdexcept>

namespace engine
{
namespace
{

using model::Stat;

SimPlayer& Present(SimPlayer* player)
{
    if (!player)
        throw std::logic_error("A ball needs two batters and a bowler");
    return *player;
}

void NotePlayers(Delivery& delivery)
{
    // `FieldBall` compares the fielder's index with the bowler's and the keeper's, so these must
    // be set before it. Batters are numbered within their own team, so equal indices can mean
    // different players.
    BallState& ball = delivery.ball;
    ball.batterIndex = delivery.battingTeam.IndexOf(&delivery.striker);
    ball.nonStrikerBatterIndex = delivery.battingTeam.IndexOf(&delivery.nonStriker);
    ball.bowlerIndex = delivery.fieldingTeam.IndexOf(&delivery.bowler);
    ball.wicketKeeperIndex = delivery.fieldingTeam.IndexOf(delivery.fieldingTeam.wicketKeeper);
}

/// Only a run-out dismisses on a free hit. What is scored off a ball that beat the bat becomes extras.
void ProtectFreeHit(Verdicts& verdicts, HitType hitType)
{
    if (verdicts.runs >= 1 || verdicts.reachedBoundary)
    {
        // Has to precede the clearing of `lbw`, which `isBodyBall` reads. With the leg bye set
        // first, an unhit body ball does not also become a bye through the `NoHit` test.
        if (verdicts.isBodyBall())
            verdicts.legBye = LegByeType::LegBye;
        if (verdicts.isBowled() || (!verdicts.isLegBye() && hitType == HitType::NoHit))
            verdicts.bye = ByeType::Bye;
    }
    verdicts.wicket = WicketType::NoWicket;
    verdicts.lbw = LBWType::NoLBW;
}

std::optional<Outcome> FindDismissal(const Verdicts& verdicts)
{
    // The order settles clashes: a caught ball can still be thrown in, and if that throw brings a
    // run-out, the run-out is returned.
    if (verdicts.stumped == Stumped::Stump)
        return Outcome::WicketStumped;
    if (verdicts.runOut == RunOut::RunOut)
        return Outcome::WicketRunOut;
    if (verdicts.isBowled())
        return Outcome::WicketBowled;
    if (verdicts.lbw == LBWType::LBW)
        return Outcome::WicketLBW;
    if (verdicts.caught == BallCaughtType::Caught)
        return Outcome::WicketCaught;
    return std::nullopt;
}

DeliveryResult CountRuns(const Verdicts& verdicts)
{
    using enum Outcome;
    constexpr int kBoundaryRuns = 4;
    constexpr Outcome kByRunsRun[] = {DotBall, SingleRun, DoubleRun, TripleRun};

    // Tested before the boundary, so a bye that reaches the rope without a bounce gives 4 and not
    // a six.
    if (verdicts.isLegBye() || verdicts.isBye())
        return {verdicts.isLegBye() ? LegBye : Bye, verdicts.reachedBoundary ? kBoundaryRuns : verdicts.runs};
    if (verdicts.reachedBoundary)
        return {verdicts.bounces == 0 ? SixRunsBoundary : FourRunsBoundary};
    return {verdicts.runs < std::ssize(kByRunsRun) ? kByRunsRun[verdicts.runs] : MultipleRuns, verdicts.runs};
}

}

DeliveryResult GetOutcome(BallState& ball)
{
    Delivery delivery(ball);
    NotePlayers(delivery);
    ChooseShotType(delivery);
    Bowl(delivery);
    PlayAtBall(delivery);
    JudgeLine(delivery);
    FlyBowledBall(delivery);
    PlayShot(delivery);
    FieldBall(delivery);
    return GetResult(delivery.verdicts, ball.freeHit, ball.battingHitType);
}

DeliveryResult GetResult(Verdicts verdicts, bool isFreeHit, HitType hitType)
{
    if (verdicts.isIllegal())
        return {verdicts.bowlResult == WideOrNoBall::Wide ? Outcome::Wide : Outcome::NoBall};
    if (isFreeHit)
        ProtectFreeHit(verdicts, hitType);
    if (const auto dismissal = FindDismissal(verdicts))
        return {*dismissal};
    return CountRuns(verdicts);
}

// Members are initialised in the order of their declaration in the header, and later ones read
// earlier ones: `averageStance` needs `striker` and `battingTactics`, and `technique` needs
// `bowler`.
Delivery::Delivery(BallState& inBall)
    : ball(inBall), match(ball.GetSimData()), random(match.random()), balance(DesignSimBalanceData::instance()),
      battingTeam(ball.over().inning().battingTeam()), fieldingTeam(ball.over().inning().bowlingTeam()),
      striker(Present(battingTeam.currentBatter())), nonStriker(Present(battingTeam.otherBatter())),
      bowler(Present(fieldingTeam.currentBowler)), battingTactics(battingTeam.strategy.currentData.battingTactics()),
      bowlingTactics(fieldingTeam.strategy.currentData.bowlingTactics()),
      averageStance(GetAverageStance(striker.strategy.currentData.mentality, battingTactics.GetTeamBattingMentality())),
      technique(bowler.stats.GetSimStat(Stat::Technique)), velocity(bowler.stats.GetSimStat(Stat::Velocity)),
      accuracy(bowler.stats.GetSimStat(Stat::Accuracy)),
      stanceModifiers(GetBowlerAverageStanceMod(bowler.stats.simRarity, bowlingTactics.GetTeamBowlingMentality()))
{}

int Delivery::Roll(float min, float max)
{
    return RandomRangeLikeGoogleSheets(min, max, random);
}

FixVector3 Delivery::strikePosition() const
{
    return isStrikerRightHanded() ? SimConstants::batterStrikeLeft : SimConstants::batterStrikeRight;
}

}
