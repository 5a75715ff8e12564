/*
 * Checks how a side runs itself during a match: who is on strike, who bowls next, where the
 * fielders stand, how a wicket is written down, and which boosts, form and tiredness the players
 * carry. The fixture supplies a home and an away side. Saved user data is changed before a match
 * begins, because the side is built from it, while field settings are changed on the running side.
 * Bowl feeds chosen outcomes to the match, and the tests then read its two sides.
 */
#include "PracticeMatch.h"
#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "model/save/QuickMatchUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

using namespace model;
using enum Outcome;

struct SimTeamTest : testing::Test, PracticeSides
{};

// A wicket puts the next batter in the place of the one who left, and the end of an over swaps the
// two. After five dots a single therefore swaps twice and leaves 0 on strike, while a sixth dot
// swaps once. A no-ball does not complete the over, so only its run swaps them.
TEST_F(SimTeamTest, TheStrikeChangesOnOddRunsAndAtTheEndOfAnOver)
{
    const struct
    {
        int dotsBefore;
        Outcome outcome;
        int striker, nonStriker;
    } cases[] = {
        {0, SingleRun, 1, 0}, {0, DoubleRun, 0, 1}, {0, Wide, 1, 0},         {0, WicketBowled, 2, 1},
        {5, SingleRun, 0, 1}, {5, DotBall, 1, 0},   {5, WicketBowled, 1, 2}, {5, NoBall, 1, 0},
    };
    for (const auto& c : cases)
    {
        const auto match = Begin();
        Bowl(*match, {DotBall}, c.dotsBefore);
        Bowl(*match, {c.outcome});
        const SimTeam& side = match->GetPlayerTeam();
        EXPECT_EQ(std::pair(side.IndexOf(side.currentBatter()), side.IndexOf(side.otherBatter())),
                  std::pair(c.striker, c.nonStriker))
            << EnumName(c.outcome) << " after " << c.dotsBefore;
    }
}

TEST_F(SimTeamTest, TheScorecardSaysHowEachBatterWasOut)
{
    const auto match = Begin();
    const SimTeam& batting = match->GetPlayerTeam();
    const SimTeam& bowling = match->GetOpponentTeam();
    // Taken before the first ball, because currentBowler moves on when the over ends and the last
    // five balls below run into a second over.
    const SimPlayer& bowler = *bowling.currentBowler;
    bowling.players[0]->player->SetFullName("Émile van Wyk");
    bowling.wicketKeeper->player->SetFullName("Gloves");
    bowler.player->SetFullName("Tom Quick");
    ASSERT_NE(bowling.players[0], bowling.wicketKeeper);

    // Each wicket here falls to the striker and brings in the next place, so 0, 2, 3, 4 and 5 go
    // in turn while 1 stays in. The run out names the bowler but is not his wicket, hence four for
    // him out of five.
    Bowl(*match, {WicketCaught, WicketLBW, WicketStumped, WicketBowled, WicketRunOut});
    const auto howOut = [&](int place) {
        return batting.players[place]->statistics.reasonOut + "|" + batting.players[place]->statistics.bowlerWhenOut;
    };
    EXPECT_EQ(howOut(0), "c É. van|b T. Quick");
    EXPECT_EQ(howOut(2), "lbw|b T. Quick");
    EXPECT_EQ(howOut(3), "st (Gloves)|b T. Quick");
    EXPECT_EQ(howOut(4), "|b T. Quick");
    EXPECT_THAT(howOut(5), testing::EndsWith(" (É. van)|b T. Quick"));
    EXPECT_EQ(bowler.statistics.wicketsTaken, 4);
    EXPECT_EQ(batting.GetMatchResult(), "0-5 (5)");

    // The first of these five ends the opening over, which went without a run and so is a maiden.
    // The last is the tenth wicket, which switches the summary to its all-out form.
    Bowl(*match, {WicketBowled}, 5);
    EXPECT_EQ(bowler.statistics.maidenOvers, 1);
    EXPECT_EQ(batting.GetMatchResult(), "0 all out (10)");
}

// The order names one bowler for each over. Past its end someone must still be found who did not
// bowl the over before and has not used up his four.
TEST_F(SimTeamTest, BowlersFollowTheOrderAndWhoeverMayBowlStepsInWhenItRunsOut)
{
    for (const size_t length : {20, 3, 0})
    {
        std::vector<std::string>& order = away.squadUserData()->bowlingOrder;
        order.resize(length);
        away.squadManager.GenerateCricketers();
        const auto match = Begin();
        Bowl(*match, {DotBall}, 120);

        const SimPlayerList& bowlers = match->GetOpponentTeam().bowlerHistory;
        ASSERT_EQ(bowlers.size(), 20u);
        for (size_t over = 0; over < length; ++over)
            EXPECT_EQ(bowlers[over]->uid(), order[over]);
        EXPECT_EQ(std::ranges::adjacent_find(bowlers), bowlers.end());
        for (const SimPlayer* bowler : bowlers)
            EXPECT_LE(bowler->statistics.oversBowled, 4);
    }
}

TEST_F(SimTeamTest, ASlotWhoseFielderIsBowlingGoesToTheFirstWhoIsFree)
{
    const auto match = Begin();
    SimTeam& side = match->GetOpponentTeam();
    SimPlayerList free = side.players;
    std::erase(free, side.currentBowler);
    std::erase(free, side.wicketKeeper);

    // Slot 1 names the bowler, who cannot field. It goes to free[1] and not free[0], because
    // free[0] is named for a later slot and keeps it. The second mention of free[8] has no effect,
    // so slot 4 takes free[3], and the slots beyond the order take whoever is left, in list order.
    side.strategy.currentData.powerPlayFieldingData->order = {free[8]->uid(), side.currentBowler->uid(), "",
                                                              free[0]->uid(), free[8]->uid()};
    EXPECT_THAT(side.GetFieldersOrdered(true),
                testing::ElementsAre(free[8], free[1], free[2], free[0], free[3], free[4], free[5], free[6], free[7]));
}

TEST_F(SimTeamTest, FieldersStandWhereTheClubMovedThemUnlessThosePlacesAreNotTheLayouts)
{
    const auto match = Begin();
    SimTeam& side = match->GetOpponentTeam();
    FieldingUserData& field = *side.strategy.currentData.guardplayFieldingData;
    const std::vector<FieldData> own = side.GetFieldingLayout(false).fieldData;
    ASSERT_TRUE(side.GetFieldPlaces(false) == own);

    std::vector<FieldData> moved = own;
    moved[0].x = 0.95f;
    moved[0].zone = FieldingZone::C;
    field.fieldData = moved;
    EXPECT_TRUE(side.GetFieldPlaces(false) == moved);

    // Places that a damaged or foreign record holds leave the layout's own in force.
    for (auto spoil : std::initializer_list<std::function<void(std::vector<FieldData>&)>>{
             [](auto& places) { places[0].y = -0.5f; }, [](auto& places) { places.pop_back(); },
             [](auto& places) { std::swap(places[0].position, places[1].position); }})
    {
        // Starting again from good moved places leaves one fault to decide each case. A single bad
        // place rejects the whole list, including the good move of place 0 along x.
        field.fieldData = moved;
        spoil(field.fieldData);
        EXPECT_TRUE(side.GetFieldPlaces(false) == own);
    }
    field.fieldData = moved;
    field.id += 1;
    EXPECT_TRUE(side.GetFieldPlaces(false) == own) << "places moved in another layout";
}

// The boost for early matches takes precedence and still holds in the last of them, whatever the
// losing run. From the next match on, badRun losses bring the other boost, and one loss fewer
// leaves the multiplier at 1. The opponents stay at 1 throughout.
TEST_F(SimTeamTest, ANewOrUnluckyUserIsBoostedEvenInTheLeague)
{
    const auto& balance = DesignSimBalanceData::instance();
    const int lastBoostedMatch = balance.quickMatchStartBoostTotalMatches;
    const int badRun = balance.quickMatchRNGProtectionLossesInARow_EqualOrGreaterThan;
    const struct
    {
        int matches, losses;
        float boost;
    } cases[] = {
        {lastBoostedMatch, badRun, balance.quickMatchStartBoostAllStats01},
        {lastBoostedMatch + 1, badRun, balance.quickMatchRNGProtectionBoostAllStats01},
        {lastBoostedMatch + 1, badRun - 1, 1},
    };
    for (const auto& c : cases)
    {
        home.quickMatchUserData()->totalMatches = c.matches;
        home.quickMatchUserData()->lossesInRow = c.losses;
        const auto match = Begin();
        EXPECT_EQ(match->GetPlayerTeam().players[0]->stats.simStatBoostMultiplier, c.boost);
        EXPECT_EQ(match->GetOpponentTeam().players[0]->stats.simStatBoostMultiplier, 1);
    }
}

// A second generator with the same seed makes the same draws in the same order, the user's side
// first. A draw added, dropped or moved shifts all that follow it.
TEST_F(SimTeamTest, PlayersDrawTheirFormInAFixedOrder)
{
    const auto match = Create({.matchMode = MatchMode::Live, .seed = 77, .userSide = UserSide::Home});
    FastRandom expected(77);
    // Passes over draws whose values are not checked. One NextLong stands for one draw of any
    // kind, so only the count matters for keeping the two generators level.
    const auto skip = [&](int draws) {
        while (draws-- > 0)
            expected.NextLong();
    };

    // The user's are fully fit: a quality, the three stats with a bonus, and a fast bowler's accuracy.
    for (const SimPlayer* player : match->GetPlayerTeam().players)
        skip(1 + 3 + player->data().IsFastBowler());
    for (const SimPlayer* player : match->GetOpponentTeam().players)
    {
        // Coin, fitness and focus must be drawn in this order, and a fresh player makes no fitness
        // draw at all.
        const bool isFresh = expected.CoinFlip();
        EXPECT_EQ(player->fitness.fitness, isFresh ? 100 : expected.RangeFloat(80, 100));
        EXPECT_EQ(player->fitness.fitnessState, player->fitness.fitness >= 90 ? Fitness::Fit : Fitness::Normal);
        EXPECT_EQ(player->focus.focus, DesignSimBalanceData::instance().GetBotFocusValue(expected.NextFloat01()));
        skip(1 + (isFresh ? 3 : 10) + player->data().IsFastBowler());
    }
    EXPECT_EQ(match->random(), expected);
}

TEST_F(SimTeamTest, TheUsersPlayersBringTheirTirednessAndTraining)
{
    // Begins a new match at each call, so that the side is built from the user data as it stands
    // then. The stat is returned by value, since the match is gone once the statement ends.
    const auto controlOfOpener = [&] { return Begin()->GetPlayerTeam().players[0]->stats.GetSimStat(Stat::Control); };
    const std::string opener = home.squadManager.battingOrder()[0]->uid;
    const Fix rested = controlOfOpener();

    home.data->trainingUserData = std::make_shared<TrainingUserData>();
    home.trainingUserData()->focusData.push_back({.uid = opener, .focus = 5});
    EXPECT_GT(controlOfOpener(), rested);

    // Training has to go before tiredness is added, or its gain could hide the loss.
    home.trainingUserData()->focusData.clear();
    home.data->fitnessUserData = std::make_shared<FitnessUserData>();
    home.fitnessUserData()->players.push_back({.uid = opener, .fitnessNum = 20});
    EXPECT_LT(controlOfOpener(), rested);
    EXPECT_EQ(Begin()->GetPlayerTeam().players[0]->fitness.fitnessState, Fitness::Tired);
}

TEST_F(SimTeamTest, APlayersRunAndReachTogetherAreEachOnItsOwn)
{
    const auto match = Begin();
    for (const SimTeam* team : {&match->GetPlayerTeam(), &match->GetOpponentTeam()})
        for (const SimPlayer* player : team->players)
            // Each role in turn with the same count, so that a fielder's remembered pair is asked for by the others.
            for (int outOfPosition = -1; outOfPosition <= 12; ++outOfPosition)
                for (const PlayerType role :
                     {PlayerType::Fielder, PlayerType::WicketKeeper, PlayerType::Bowler, PlayerType::Batsman})
                {
                    const auto [runSpeed, catchRange] = player->stats.GetRunSpeedAndCatchRange(outOfPosition, role);
                    ASSERT_EQ(runSpeed, player->stats.GetRunSpeed(outOfPosition, role));
                    ASSERT_EQ(catchRange, player->stats.GetCatchRange(outOfPosition, role));
                }
}

// Changes one input at a time and asks again. The single getters are the reference: a pair kept
// too long after a change would differ from them.
TEST_F(SimTeamTest, AFieldersRememberedRunAndReachFollowEverythingTheyComeFrom)
{
    const auto match = Begin();
    FastRandom random(3);
    int changed = 0;
    for (SimPlayer* player : match->GetOpponentTeam().players)
    {
        SimPlayerStats& stats = player->stats;
        // Each change is kept in turn, so that the remembered pair is always the one that the change before left.
        const std::function<void()> changes[] = {
            [&] { stats.simStatMultiplier = random.RangeFloat(0.7f, 1); },
            [&] { stats.simStatBoostMultiplier = random.RangeFloat(1, 1.2f); },
            [&] { player->fitness.fitnessStatValue = Fix(random.RangeInt(-12, 3)); },
            [&] { player->focus.focusStatValue = Fix(random.RangeInt(0, 9)); },
            [&] { stats.SetupSimStats(random); },
            [] {},
        };
        for (int round = 0; round < 40; ++round)
        {
            const int outOfPosition = random.RangeInt(-1, 9);
            // Fills the memory with values from before the change, without which nothing stale
            // could be caught.
            const auto before = stats.GetRunSpeedAndCatchRange(outOfPosition, PlayerType::Fielder);
            changes[random.RangeInt(0, std::ssize(changes) - 1)]();
            // At least half of the rounds, on average, keep the count, so that only the changed
            // input can move the pair.
            const int nowOutOfPosition = random.RangeInt(0, 1) == 0 ? outOfPosition : random.RangeInt(-1, 9);
            const auto after = stats.GetRunSpeedAndCatchRange(nowOutOfPosition, PlayerType::Fielder);
            ASSERT_EQ(after.first, stats.GetRunSpeed(nowOutOfPosition, PlayerType::Fielder));
            ASSERT_EQ(after.second, stats.GetCatchRange(nowOutOfPosition, PlayerType::Fielder));
            changed += after != before;
        }
    }
    // Most changes move a fielder's pair.
    EXPECT_GT(changed, 200);
}

// The upper edge of a band is part of it: 0.2 is still Common and 0.21 already Great, 0.8 is Epic
// and 0.81 Legendary.
TEST_F(SimTeamTest, ARatingOnTheEdgeOfABandBelongsToTheLowerOne)
{
    const std::pair<float, SimRarity> cases[] = {{0.2f, SimRarity::Common},
                                                 {0.21f, SimRarity::Great},
                                                 {0.6f, SimRarity::Rare},
                                                 {0.8f, SimRarity::Epic},
                                                 {0.81f, SimRarity::Legendary}};
    SimTeam forShow(home);
    for (const auto& [ovr01, rarity] : cases)
    {
        PlayerDatabaseEntry entry = home.players()[0]->data();
        entry.ovr01 = ovr01;
        EXPECT_EQ(SimPlayer(Cricketer::Create(entry), forShow).stats.simRarity, rarity) << ovr01;
    }
}

}
}
