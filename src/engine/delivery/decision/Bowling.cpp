/*
 * Decides what the bowler delivers, settles the ball's line and gives it a flight, each step
 * reading and filling the same Delivery. Bowl comes first, since the contact roll adds a bonus
 * after a bad ball. JudgeLine needs the battingHitType that PlayAtBall leaves, and may overwrite
 * it. FlyBowledBall comes last, because its target and flight data depend on the verdicts. Results
 * depend on the order of the draws, so adding, dropping or moving one changes those that follow.
 */
#include "engine/delivery/InningState.h"
#include "engine/delivery/decision/Delivery.h"
#include "engine/delivery/flight/BowledFlight.h"
#include "engine/delivery/flight/PlayerPlacement.h"
#include "engine/match/OverState.h"
#include "foundation/util/Collections.h"
#include "model/team/FieldingSetupDatabase.h"

// The bowler's part of a delivery: what he bowls, what its line settles, and its flight to a field that is set.

namespace engine
{
namespace
{

using namespace SimConstants;

struct Span
{
    float min;
    float max;
};

// Fast balls fly flatter: their highest arc is where the lowest slow one begins.
constexpr Span kFastPeakHeight{0.45f, 0.65f};
constexpr Span kSlowPeakHeight{0.65f, 0.85f};
/// As a fraction of the way to the batter.
constexpr Span kFirstBounce{0.62f, 0.82f};
// How far a ball strays to either side: as a share of the batter's width, or of half the stumps'.
constexpr Fix kBodyScatter{0.45f};
// Below 1, so that a ball meant for the stumps stays within nine tenths of their half width and
// the draw cannot carry it past their edge.
constexpr Fix kStumpsScatter{0.9f};

const std::vector<BowlingType>& RepertoireOf(const Delivery& delivery)
{
    // A spare keeper has no style of his own, but gets the ball when the bowlers have run out of overs.
    const model::BowlType style = delivery.bowler.data().bowlType;
    return delivery.balance
        .bowlingTypesPerBowlerType[style == model::BowlType::None ? model::BowlType::RightGeneralist : style]
        .values;
}

bool IsGoodDelivery(Delivery& delivery)
{
    const Fix bowlMod = delivery.accuracy / 100 * Fix(delivery.stanceModifiers.GoodBowlBracketMultiplier);
    if (bowlMod >= delivery.accuracy)
        return false;
    // A roll equal to the chance is still good: with a mishap chance of 8, a roll of 7 goes wrong
    // and 8 does not.
    return delivery.RollPercent() >= delivery.balance.bowlerMishapChance[delivery.bowler.stats.simRarity];
}

WideOrNoBall ChooseWideOrNoBall(Delivery& delivery)
{
    if (delivery.random.CoinFlip())
        return WideOrNoBall::Wide;
    // Counted afresh from the over, so the limit holds across its balls. Once it is reached, the
    // no-ball half of the coin flip gives a bad ball and not another wide.
    const int noBallsSoFar = delivery.ball.over().CountBallOutcomes(Outcome::NoBall);
    return noBallsSoFar < delivery.balance.maxNoBallsPerOver ? WideOrNoBall::NoBall : WideOrNoBall::BadBowl;
}

/// A ball on the stumps hits them, hits the pads or is met with an ordinary stroke, whatever the contact roll said.
void JudgeAccurateBall(Delivery& delivery, int lbwRoll)
{
    HitType& hitType = delivery.ball.battingHitType;
    const float lbwChance = delivery.balance.bowler_delivery_lbwChanceTable[delivery.striker.stats.simRarity];

    // The miss from the contact roll matters only in this test. If it fails, even a missed ball
    // may still end as a wicket, leg before or a standard stroke.
    if (hitType == HitType::NoHit && lbwChance > static_cast<float>(lbwRoll))
    {
        delivery.verdicts.lbw = LBWType::LBW;
    }
    else if (delivery.striker.stats.CheckPlayerOutChance(delivery.random))
    {
        delivery.verdicts.wicket = WicketType::Wicket;
    }
    else if (delivery.RollPercent() > delivery.balance.bowler_delivery_lowAccuracyStandardChance)
    {
        // A hit from the contact roll is withdrawn, so that the verdict and the contact agree.
        // With a standard chance of 90, a roll of 91 comes here and a roll of 90 is a stroke.
        hitType = HitType::NoHit;
        delivery.verdicts.lbw = LBWType::LBW;
    }
    else
    {
        hitType = HitType::Standard;
    }
}

FixVector3 GetReleasePoint(const Delivery& delivery)
{
    const bool isRightArm = delivery.bowler.data().handDominance == model::HandDominance::R;
    // The side he bowls from and his bowling arm are chosen separately, which gives four
    // combinations before the arm swing and the height are added.
    const FixVector3& stride = delivery.ball.over().bowlLeftSide ? bowlerDeliverLeft : bowlerDeliverRight;
    const FixVector3& hand = isRightArm ? bowlerHandRightAdjust : bowlerHandLeftAdjust;
    return stride + hand + FixVector3(-bowlerArmSwingRadius, 0, 0) + FixVector3::up;
}

FixVector3 DrawTarget(Delivery& delivery)
{
    const Verdicts& verdicts = delivery.verdicts;
    const FixVector3 strike = delivery.strikePosition();
    FixVector3 target = verdicts.bowlResult == WideOrNoBall::Wide ? GetRandomWidePosition(delivery.random)
                                                                  : FixVector3(strike.x, strike.y, 0);

    const bool isOffTheStumps = verdicts.isLegBye() || verdicts.isBodyBall() || verdicts.isBye();
    const Fix scatter =
        isOffTheStumps ? playerSize.x * kBodyScatter : BallCollisions::stumpsHorizontalRadius * kStumpsScatter;
    // Applied to a wide as well, on top of its random position. The draw reaches equally far to
    // both sides along z.
    target.z += delivery.random.RangeFix(-scatter, scatter);
    return target;
}

/// Tells each player where he stands, too. A side that is short of players leaves the last slots empty.
FieldingSide SetField(Delivery& delivery)
{
    const SimTeam& team = delivery.fieldingTeam;
    const BallState& ball = delivery.ball;
    const bool isPowerPlay = ball.over().inning().IsPowerPlayActive();
    const auto& places = team.GetFieldPlaces(isPowerPlay);
    const SimPlayerList fielders = team.GetFieldersOrdered(isPowerPlay);

    FieldingSide side{.wicketKeeperIndex = ball.wicketKeeperIndex, .bowlerIndex = ball.bowlerIndex};
    side.slots.reserve(std::min(places.size(), fielders.size()));
    for (size_t i = 0; i < std::min(places.size(), fielders.size()); ++i)
    {
        const model::FieldData& place = places[i];
        SimPlayer& fielder = *fielders[i];
        fielder.strategy.SetFieldingData(place.zone, place.position);
        // The index is the one in the whole team and not the slot, because abilityOf looks players
        // up in team.players with it. The zone of the place and the player's own zone are kept
        // side by side.
        side.slots.push_back({{place.x, place.y}, place.zone, team.IndexOf(&fielder), fielder.data().fieldingZone});
    }
    // Bowler and wicket-keeper get fixed places, apart from the list used for the other fielders.
    delivery.bowler.strategy.SetFieldingData(model::FieldingZone::A, model::FieldingPosition::MidOn);
    team.wicketKeeper->strategy.SetFieldingData(model::FieldingZone::A, model::FieldingPosition::WicketKeeper);

    // Captures the team and the ball by reference, so the side must not outlive them. The number
    // of players out of position is read at each call, so a value written to the flight after the
    // field is set still counts.
    side.abilityOf = [&team, &ball](int playerIndex, PlayerType role) {
        const SimPlayerStats& stats = team.players.at(playerIndex)->stats;
        const int outOfPosition = ball.bowl_ball_trajectory->playersOutOfPosition;
        const auto [runSpeed, catchRange] = stats.GetRunSpeedAndCatchRange(outOfPosition, role);
        return PlayerAbility{runSpeed, catchRange};
    };
    return side;
}

void PlacePlayers(Delivery& delivery, const DeliverySetting& setting)
{
    Bowling_BallTrajectoryData& flight = *delivery.ball.bowl_ball_trajectory;
    // Placement is given the match's animation generator, not the delivery's own.
    flight.fieldingPlayersData =
        GetFieldingTeamPlayersData(SetField(delivery), setting, flight, delivery.match.animationRandom());

    const auto atCrease = [&](const SimPlayer& batter) {
        return BatterAtCrease{delivery.battingTeam.IndexOf(&batter),
                              batter.stats.GetRunSpeed(flight.playersOutOfPosition, PlayerType::Batsman),
                              batter.data().handDominance};
    };
    flight.battingPlayersData = GetBattersTeamPlayersData(atCrease(delivery.striker), atCrease(delivery.nonStriker),
                                                          setting.bowlLeftSide, flight);
}

}

void Bowl(Delivery& delivery)
{
    // The harder he tries and the less accurate he is, the wider the range; only its low end is a wide or a no-ball.
    const Fix effort = (delivery.technique + delivery.velocity) / 2;
    // Technique 70, velocity 50, accuracy 80 and no stance modifier give an effort of 60 and a
    // range of 80. If the delivery goes wrong, a roll below 60 leads to ChooseWideOrNoBall and the
    // rest is a bad ball.
    const Fix wideOrNoBallRange = effort + (100 - delivery.accuracy) + delivery.stanceModifiers.WideNoMod;
    const Fix diceRoll = delivery.RollUpTo(wideOrNoBallRange);

    delivery.ball.bowlingType = GetRandomElement(RepertoireOf(delivery), delivery.random);
    delivery.isFastBall = delivery.balance.IsFastBall(delivery.ball.bowlingType);

    if (!IsGoodDelivery(delivery))
        delivery.verdicts.bowlResult = diceRoll < effort ? ChooseWideOrNoBall(delivery) : WideOrNoBall::BadBowl;
}

void JudgeLine(Delivery& delivery)
{
    // The three rolls are made before any branch, so they are used up even when the ball needs
    // only one of them.
    const int accuracyRoll = delivery.RollPercent();
    const int lbwRoll = delivery.RollPercent();
    const int legByeRoll = delivery.RollPercent();

    if (!delivery.verdicts.isIllegal() && accuracyRoll < delivery.accuracy)
    {
        JudgeAccurateBall(delivery, lbwRoll);
        return;
    }
    if (delivery.ball.battingHitType != HitType::NoHit)
        return;

    const SimRarity rarity = delivery.striker.stats.simRarity;
    const float legByeChance = delivery.balance.bowler_delivery_legByeChanceTable[rarity];
    // An illegal ball can get here with a roll below the accuracy; it skips the leg bye and keeps
    // only the chance of a bye. The bye is tried only without a leg bye, so this step never sets
    // both.
    if (delivery.accuracy < accuracyRoll && legByeChance > static_cast<float>(legByeRoll))
        delivery.verdicts.legBye = LegByeType::LegBye;
    else if (delivery.balance.bowler_delivery_byeChanceTable[rarity] >= static_cast<float>(delivery.RollPercent()))
        delivery.verdicts.bye = ByeType::Bye;
}

void FlyBowledBall(Delivery& delivery)
{
    const bool bowlLeftSide = delivery.ball.over().bowlLeftSide;
    const FixVector3 keeperPosition =
        GetWicketKeeperPosition(bowlLeftSide, delivery.isFastBall, delivery.bowlingTactics.GetWicketKeeper(),
                                delivery.balance, delivery.random);

    const Span peakHeight = delivery.isFastBall ? kFastPeakHeight : kSlowPeakHeight;
    // Replaces any earlier flight with a fresh one. It must come before PlacePlayers, which
    // dereferences the optional without a test.
    Bowling_BallTrajectoryData& flight = delivery.ball.bowl_ball_trajectory.emplace();
    flight.startPosition = GetReleasePoint(delivery);
    flight.endPosition = DrawTarget(delivery);
    flight.bounces = 1;
    flight.peakHeight = delivery.random.RangeFix(peakHeight.min, peakHeight.max);
    flight.firstBounceNormalized = delivery.random.RangeFix(kFirstBounce.min, kFirstBounce.max);
    flight.legBye = delivery.verdicts.legBye;
    flight.bye = delivery.verdicts.bye;

    PlacePlayers(delivery, {bowlLeftSide, delivery.isFastBall, keeperPosition});
    CalculateBowlerBallData(flight, delivery.match.pitchType, delivery.verdicts.lbw, delivery.strikePosition());
}

}
