/*
 * Checks how one cricket delivery is decided, from dice rolls and sprint times through single
 * steps on one ball up to whole simulated matches. The plain tests call a function against a table
 * or a reference calculation, while the Decision tests set up a ball and then run steps such as
 * FlyBowledBall, PlayShot and FieldBall on it in playing order. Random choices in a match come
 * from its one generator, so several tests check how many draws a step takes as well as what it
 * decides. Where a result is random, a step is repeated many times and the distinct results are
 * gathered in a set.
 */
#include "engine/delivery/decision/Delivery.h"
#include "engine/delivery/decision/Dice.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/PracticeMatch.h"

#include <gmock/gmock.h>

#include <set>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// How many steps of the generator the action takes.
int CountDraws(FastRandom& random, const std::function<void()>& action)
{
    // The copy marks where the generator stood. The action has to advance this same generator by
    // NextLong steps, because the loop below ends only when the copy has caught up with it.
    FastRandom before = random;
    action();
    int draws = 0;
    for (; before != random; ++draws)
        before.NextLong();
    return draws;
}

TEST(Dice, ARollIncludesBothEndsAndDrawsUnlessNoWholeNumberFits)
{
    // A range of 0 to 0 has one possible result and still costs a draw, while 5 to 4.2 gives 5 for
    // nothing. Ends that are truly reversed, 3 to 1, give 2 and cost a draw.
    const struct
    {
        float min, max;
        std::set<int> results;
        int draws;
    } cases[] = {
        {0, 2.6f, {0, 1, 2}, 1}, {-1.5f, 1, {-1, 0, 1}, 1}, {0, 0, {0}, 1},
        {5, 4.2f, {5}, 0},       {0, -0.5f, {0}, 0},        {3, 1, {2}, 1},
    };
    // The cases share one generator with a fixed seed, so a run can be repeated, but adding a case
    // changes the rolls of those after it.
    FastRandom random(1);
    for (const auto& c : cases)
    {
        std::set<int> seen;
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(CountDraws(random, [&] { seen.insert(RandomRangeLikeGoogleSheets(c.min, c.max, random)); }),
                      c.draws);
        // Equality works both ways: a result outside the range fails, and so does an end that
        // never came up in the 50 rolls.
        EXPECT_EQ(seen, c.results);
    }
}

TEST(Dice, ACautiousTeamHoldsBackLessThanACautiousBatter)
{
    using model::AggressionTactic, model::Mindset;
    EXPECT_EQ(GetAverageStance(Mindset::Aggressive, AggressionTactic::Conservative), AverageStance::AggBal);
    EXPECT_EQ(GetAverageStance(Mindset::Defensive, AggressionTactic::Aggressive), AverageStance::Bal);
    EXPECT_EQ(GetAverageStance(Mindset::Defensive, AggressionTactic::Count), AverageStance::Bal);
}

TEST(Sprint, ARememberedRunIsTheRunAtThatSpeed)
{
    // More speeds than the table has slots, so that they push one another out, and neighbours a raw unit apart.
    FastRandom random(7);
    std::vector<Fix> speeds;
    for (int i = 0; i < 300; ++i)
    {
        const Fix speed = random.RangeFix(Fix(4), Fix(9));
        speeds.push_back(speed);
        // The neighbour differs by the smallest step a Fix can hold, so a lookup that rounds
        // speeds together would return the wrong run here.
        if (i % 10 == 0)
            speeds.push_back(Fix::FromRaw(speed.Raw() + 1));
    }
    // The copy is needed because a vector may not insert a range of its own elements. The list
    // then holds 330 speeds twice, 660 lookups in all.
    const std::vector<Fix> once = speeds;
    speeds.insert(speeds.end(), once.begin(), once.end());
    // Shuffling puts other speeds between the two uses of a speed, so the second may find its
    // entry still there or already replaced.
    for (size_t i = speeds.size() - 1; i > 0; --i)
        std::swap(speeds[i], speeds[random.RangeInt(0, static_cast<int>(i))]);

    for (const Fix speed : speeds)
    {
        const Fix run = PlayerMovement::CalculateMoveDuration(
            SimConstants::batterBowlerEndRunRight, SimConstants::batterStrikerEndRunRight, FixVector3::zero,
            SimConstants::GetAccceleration(PlayerType::Batsman), speed, SimConstants::stepTime);
        // The times must match exactly, not nearly. The raw speed is printed because two
        // neighbours could look the same as decimals.
        ASSERT_EQ(GetSprintTime(speed), run) << speed.Raw();
    }
}

TEST(DeliveryResult, FollowsFromTheVerdicts)
{
    using enum Outcome;
    constexpr auto kBowled = WicketType::Wicket;
    constexpr bool kFreeHit = true;
    // The rows also fix which verdict wins: a run out beats a catch, a stumping beats bowled, and
    // a wide beats a stumping. A free hit cancels bowled and lbw, so bowled with 2 runs becomes 2
    // byes and lbw with a boundary becomes 4 leg byes, but a run out still stands.
    const struct
    {
        // Fields that a row does not name keep their defaults, so each row states only what
        // happened.
        Verdicts verdicts;
        bool isFreeHit;
        HitType hit;
        DeliveryResult result;
    } cases[] = {
        {{.runs = 3}, false, HitType::Clean, {TripleRun, 3}},
        {{.reachedBoundary = true}, false, HitType::Clean, {SixRunsBoundary}},
        {{.reachedBoundary = true, .bounces = 1}, false, HitType::Mishit, {FourRunsBoundary}},
        {{.caught = BallCaughtType::Caught, .runs = 1}, false, HitType::Clean, {WicketCaught}},
        {{.caught = BallCaughtType::Caught, .runOut = RunOut::RunOut}, false, HitType::Clean, {WicketRunOut}},
        {{.wicket = kBowled, .reachedBoundary = true}, false, HitType::NoHit, {WicketBowled}},
        {{.wicket = kBowled, .stumped = Stumped::Stump}, false, HitType::NoHit, {WicketStumped}},
        {{.lbw = LBWType::LBW}, false, HitType::NoHit, {WicketLBW}},
        {{.legBye = LegByeType::LegBye}, false, HitType::NoHit, {LegBye, 0}},
        {{.bye = ByeType::Bye, .reachedBoundary = true}, false, HitType::NoHit, {Bye, 4}},
        {{.runs = 1}, false, HitType::NoHit, {SingleRun, 1}},
        {{.bowlResult = WideOrNoBall::Wide, .stumped = Stumped::Stump}, false, HitType::NoHit, {Wide}},
        {{.bowlResult = WideOrNoBall::NoBall, .reachedBoundary = true}, false, HitType::NoHit, {NoBall}},
        {{.wicket = kBowled}, kFreeHit, HitType::NoHit, {DotBall}},
        {{.wicket = kBowled, .runs = 2}, kFreeHit, HitType::NoHit, {Bye, 2}},
        {{.lbw = LBWType::LBW}, kFreeHit, HitType::NoHit, {DotBall}},
        {{.lbw = LBWType::LBW, .reachedBoundary = true}, kFreeHit, HitType::NoHit, {LegBye, 4}},
        {{.runs = 1}, kFreeHit, HitType::NoHit, {Bye, 1}},
        {{.runOut = RunOut::RunOut, .runs = 1}, kFreeHit, HitType::Clean, {WicketRunOut}},
    };
    // The case number comes from the element's address, so c has to stay a reference; a copy would
    // not lie within the array.
    for (const auto& c : cases)
        EXPECT_EQ(GetResult(c.verdicts, c.isFreeHit, c.hit), c.result) << "case " << &c - cases;
}

TEST(DeliveryResult, RealMatchesProduceEveryOutcomeThatTheRulesAllow)
{
    // Batters never run more than three.
    std::set<Outcome> missing;
    // Relies on the outcomes being numbered from 0 up to Count without gaps.
    for (int i = 0; i < ToIndex(Outcome::Count); ++i)
        missing.insert(Outcome(i));
    missing.erase(Outcome::MultipleRuns);

    // A stumping takes dozens of matches, so the search begins at one that has one.
    constexpr int kFirstSeed = 9;
    const PracticeSides sides;
    // Stops as soon as nothing is missing, so all 300 seeds, 9 to 308, are played only when the
    // test is about to fail. A change to the order or number of draws can move the rare outcomes
    // to other seeds.
    for (int seed = kFirstSeed; seed < kFirstSeed + 300 && !missing.empty(); ++seed)
    {
        const auto match = sides.Play({.matchMode = model::MatchMode::Live, .seed = seed});
        for (const BallState* ball : match->FindBallStates([](const BallState&) { return true; }))
            missing.erase(ball->outcome);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

/// Takes the first ball of a match through single steps, as often as a test likes.
class Decision : public testing::Test
{
protected:
    static constexpr int kTries = 2000;

    /// The ball as far as the bat, without a wicket or an extra.
    Delivery Begin(HitType hit, bool isFastBall = false)
    {
        // The delivery works on the fixture's ball and not on a copy, so what one try writes to
        // the ball is still there for the next. That is why the contact is set again here each
        // time.
        Delivery delivery(ball);
        ball.battingHitType = hit;
        ball.bowlerIndex = bowling.IndexOf(bowling.currentBowler);
        ball.wicketKeeperIndex = bowling.IndexOf(bowling.wicketKeeper);
        delivery.isFastBall = isFastBall;
        return delivery;
    }

    /// Has a player take the ball, which has bounced, at that point and time.
    void Gather(int playerIndex, const FixVector3& position, Fix seconds)
    {
        // Emplacing discards the flight of an earlier try, so nothing but the values set below
        // carries over.
        Batting_BallTrajectoryData& flight = ball.ball_trajectory.emplace();
        flight.canInterceptBall = true;
        flight.interceptPlayerIndex = playerIndex;
        flight.interceptPosition = position;
        flight.bouncesCompleted = 1;
        flight.timeElapsedSec = seconds;
    }

    // Has to be declared before the references below, which are initialised from it in order of
    // declaration and point into what it owns. GoogleTest builds a new fixture for each test, so
    // no test sees another's match.
    const std::unique_ptr<SimData> match = PracticeSides().Begin();
    SimTeam& batting = *match->GetTeam(true);
    SimTeam& bowling = *match->GetTeam(false);
    // This stays the ball the match began with. Tests that bowl further balls into the match ask
    // it for the current ball again.
    BallState& ball = *match->GetCurrentBall();
};

TEST_F(Decision, TheBalancedBandIsAsWideAsThePreciseShare)
{
    // A balanced batter in a standard side has the shares 30, 40 and 30: rolls of 61 to 70 are precise shots.
    batting.strategy.currentData.tactics.battingTacticData->SetTeamBattingMentality(model::AggressionTactic::Standard);
    batting.currentBatter()->strategy.currentData.mentality = model::Mindset::Balanced;

    std::map<ShotType, std::pair<int, int>> rollsOf;
    for (int i = 0; i < kTries; ++i)
    {
        // Rolling on a copy foretells the number that ChooseShotType will get, without using it
        // up.
        FastRandom ahead = match->random();
        const int roll = RandomRangeLikeGoogleSheets(0, 100, ahead);
        Delivery delivery(ball);
        ChooseShotType(delivery);
        // Equal states prove that the choice took exactly this one roll.
        ASSERT_EQ(match->random(), ahead);
        // The first roll for a shot opens its band at that single number; later rolls only widen
        // it.
        auto [rolls, isNew] = rollsOf.try_emplace(delivery.shotType, roll, roll);
        rolls->second = {std::min(rolls->second.first, roll), std::max(rolls->second.second, roll)};
    }
    using enum ShotType;
    // Balanced ends at 60, 30 above the end of the attacking band, and precise takes the rest up
    // to 100. With 101 possible rolls, each comes up about 20 times in 2000 tries, so the ends are
    // found, and one roll given to the wrong shot would stretch a band.
    const std::map<ShotType, std::pair<int, int>> expected = {{Att, {0, 30}}, {Bal, {31, 60}}, {Prec, {61, 100}}};
    EXPECT_EQ(rollsOf, expected);
}

TEST_F(Decision, AnOverHoldsTwoNoBallsAtMostButAnyNumberOfWides)
{
    const auto bowlResults = [&] {
        std::set<WideOrNoBall> seen;
        for (int i = 0; i < kTries; ++i)
        {
            Delivery delivery(*match->GetCurrentBall());
            Bowl(delivery);
            seen.insert(delivery.verdicts.bowlResult);
        }
        return seen;
    };
    using enum WideOrNoBall;

    Bowl(*match, {Outcome::NoBall, Outcome::Wide, Outcome::Wide});
    // A std::set is sorted, so ElementsAre expects the values in the order of the enum. One no
    // ball has been bowled, so another is still possible, and the two wides have used up nothing.
    EXPECT_THAT(bowlResults(), ElementsAre(GoodBowl, BadBowl, Wide, NoBall));
    Bowl(*match, {Outcome::NoBall});
    EXPECT_THAT(bowlResults(), ElementsAre(GoodBowl, BadBowl, Wide));
}

TEST_F(Decision, ASpareKeeperCanBowl)
{
    bowling.currentBowler = bowling.wicketKeeper;
    // Guards the premise: with a keeper who had a bowling type of his own, the test would prove
    // nothing.
    ASSERT_EQ(bowling.currentBowler->data().bowlType, model::BowlType::None);
    Delivery delivery(ball);
    Bowl(delivery);
    EXPECT_NE(ball.bowlingType, BowlingType::None);
}

TEST_F(Decision, NoBatterMissesOrMishitsAFreeHit)
{
    const auto contacts = [&] {
        std::set<HitType> seen;
        for (int i = 0; i < kTries; ++i)
        {
            Delivery delivery(*match->GetCurrentBall());
            // The shot is chosen before the contact, as in a real delivery.
            ChooseShotType(delivery);
            PlayAtBall(delivery);
            seen.insert(delivery.ball.battingHitType);
        }
        return seen;
    };
    using enum HitType;

    EXPECT_THAT(contacts(), ElementsAre(Clean, Standard, Mishit, NoHit));
    // The no ball makes the next ball a free hit, which is the one that contacts() then looks at.
    Bowl(*match, {Outcome::NoBall});
    EXPECT_THAT(contacts(), ElementsAre(Clean, Standard));
}

TEST_F(Decision, EachVerdictOnTheLineTakesItsOwnDraws)
{
    const auto paths = [&](HitType hit, WideOrNoBall bowlResult) {
        std::set<std::string> seen;
        for (int i = 0; i < kTries; ++i)
        {
            // Puts the batter's out chance back, so that all tries start from the same odds.
            batting.currentBatter()->stats.ResetPlayerOutChance();
            Delivery delivery = Begin(hit);
            Verdicts& verdicts = delivery.verdicts;
            verdicts.bowlResult = bowlResult;
            const int draws = CountDraws(match->random(), [&] { JudgeLine(delivery); });
            // Each path is spelled as contact, verdicts and number of draws, so "NoHit lbw 5" is a
            // missed ball, leg before, after five draws. The contact is read after judging, as
            // JudgeLine may change it.
            seen.insert(EnumName(ball.battingHitType) + (verdicts.isBowled() ? " bowled" : "") +
                        (verdicts.isBodyBall() ? " lbw" : "") + (verdicts.isLegBye() ? " leg bye" : "") +
                        (verdicts.isBye() ? " bye" : "") + " " + std::to_string(draws));
        }
        return seen;
    };

    EXPECT_THAT(paths(HitType::Clean, WideOrNoBall::GoodBowl),
                UnorderedElementsAre("Clean 3", "Clean bowled 4", "NoHit lbw 5", "Standard 5"));
    // The same verdict can be reached in two ways: leg before takes three draws on one path and
    // five on another. "Standard 5" is a miss that was turned into contact.
    EXPECT_THAT(paths(HitType::NoHit, WideOrNoBall::BadBowl),
                UnorderedElementsAre("NoHit lbw 3", "NoHit bowled 4", "NoHit lbw 5", "Standard 5", "NoHit leg bye 3",
                                     "NoHit bye 4", "NoHit 4"));
    // A wide leaves neither bowled nor leg before, only the byes or nothing, at the same number of
    // draws as for a bad ball.
    EXPECT_THAT(paths(HitType::NoHit, WideOrNoBall::Wide),
                UnorderedElementsAre("NoHit leg bye 3", "NoHit bye 4", "NoHit 4"));
}

TEST_F(Decision, AMissedBallStillDrawsItsShotAndOnlyThePadsKeepTheUmpireThinking)
{
    // Begins as a clean hit on purpose, to show that PlayShot turns it into a miss once the wicket
    // has fallen.
    Delivery bowled = Begin(HitType::Clean);
    bowled.verdicts.wicket = WicketType::Wicket;
    FlyBowledBall(bowled);
    // Timing, strength, three distances, the gap roll, bounces and height, at the least.
    EXPECT_GE(CountDraws(match->random(), [&] { PlayShot(bowled); }), 8);
    EXPECT_EQ(ball.battingHitType, HitType::NoHit);
    EXPECT_NE(ball.battingShotType, BattingShotType::None);
    EXPECT_FALSE(ball.reflectBall);
    EXPECT_EQ(ball.ball_trajectory->umpireDecisionTimeSec, 0);

    Delivery legBefore = Begin(HitType::NoHit);
    legBefore.verdicts.lbw = LBWType::LBW;
    FlyBowledBall(legBefore);
    PlayShot(legBefore);
    EXPECT_TRUE(ball.reflectBall);
    EXPECT_GE(ball.ball_trajectory->umpireDecisionTimeSec, 1);
    // With leg before already given there is nothing to field, so no draw is taken and no fielder
    // is named.
    EXPECT_EQ(CountDraws(match->random(), [&] { FieldBall(legBefore); }), 0);
    EXPECT_EQ(ball.GetFielder(), nullptr);
}

TEST_F(Decision, OnlyASlowBallTakenBesideTheStumpsCanBeAStumping)
{
    const auto stumpings = [&](bool isFastBall, Fix behindCloseIn) {
        int count = 0;
        for (int i = 0; i < kTries; ++i)
        {
            // Begins as a miss, since a ball that was hit cannot lead to a stumping here.
            Delivery delivery = Begin(HitType::NoHit, isFastBall);
            Gather(ball.wicketKeeperIndex, SimConstants::wicketKeeperCloseIn + FixVector3(behindCloseIn, 0, 0), 1);
            FieldBall(delivery);
            count += GetResult(delivery.verdicts, false, HitType::NoHit).outcome == Outcome::WicketStumped;
        }
        return count;
    };

    // One and a half in a hundred.
    EXPECT_NEAR(stumpings(false, 4), 30, 15);
    // Two units further back than in the case above, the keeper is too far from the stumps.
    EXPECT_EQ(stumpings(false, 6), 0);
    EXPECT_EQ(stumpings(true, 4), 0);
}

TEST_F(Decision, ARunThatIsJustOnMayBeRefusedAndOneThatIsJustOffMayCostAWicket)
{
    Delivery setting = Begin(HitType::Standard);
    FlyBowledBall(setting);
    // Flying the ball once sets the field, which is where a fielder's index can be taken from.
    const int fielder = ball.bowl_ball_trajectory->fieldingPlayersData.front().playerIndex;

    // What can come of a ball that is picked up later and later, with repeats dropped.
    std::vector<std::set<Outcome>> stages;
    // Tries 38 pick-up times, from 0 to 18.5 seconds. The step has to be small enough to land in
    // each of the narrow stages between two certain results.
    for (Fix seconds = 0; seconds < 19; seconds += Fix(0.5f))
    {
        std::set<Outcome> seen;
        // The loop inside tests a copy of the generator and steps the real one until the next draw
        // would be 0, which leaves that draw for FieldBall to use.
        for (int i = 0; i < 30; ++i)
        {
            // Always a throw on the full, so that it takes the same time.
            while (FastRandom(match->random()).RangeInt(0, 1) != 0)
                match->random().NextLong();
            Delivery delivery = Begin(HitType::Standard);
            Gather(fielder, {29, 0, 12}, seconds);
            FieldBall(delivery);
            seen.insert(GetResult(delivery.verdicts, false, HitType::Standard).outcome);
        }
        if (stages.empty() || stages.back() != seen)
            stages.push_back(seen);
    }

    using enum Outcome;
    // Each further run comes in three stages. From a sure dot ball, a slightly later pick-up
    // tempts the batters into a run that is just too long, later still the run is there but
    // sometimes refused, and then it is certain.
    const std::vector<std::set<Outcome>> expected = {
        {DotBall},   {DotBall, WicketRunOut},   {DotBall, SingleRun},   //
        {SingleRun}, {SingleRun, WicketRunOut}, {SingleRun, DoubleRun}, //
        {DoubleRun}, {DoubleRun, WicketRunOut}, {DoubleRun, TripleRun}, //
        {TripleRun},
    };
    // Checked before the resize, which then can only cut off the stages after a sure three and
    // never pads the list with empty sets.
    ASSERT_GE(stages.size(), expected.size());
    stages.resize(expected.size());
    EXPECT_EQ(stages, expected);
}

TEST_F(Decision, AFieldThatTheGameNoLongerHasGivesWayToTheFirst)
{
    const auto fieldOf = [&](int layoutId) {
        // Has to be set before FlyBowledBall, which places the fielders.
        bowling.strategy.currentData.activePowerplay = layoutId;
        Delivery delivery = Begin(HitType::Standard);
        FlyBowledBall(delivery);
        return ball.bowl_ball_trajectory->fielderPositions;
    };
    EXPECT_EQ(fieldOf(99), fieldOf(0));
    // Shows that the layout does matter; without this, a field that ignored its number would pass
    // too.
    EXPECT_NE(fieldOf(3), fieldOf(0));
}

}
}
