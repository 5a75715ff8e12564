/*
 * Checks how bowling and batting orders are made up automatically and how fielders are given their
 * places. Pattern turns an order into a string, so that a whole innings is compared as text. The
 * fielding cases share kThreePlaces and compare the names chosen and the cohesion together.
 */
#include "TestSquad.h"

#include "model/team/FieldingSetup.h"
#include "model/team/PlayerOrders.h"

using namespace model;
using testing::ElementsAre;

namespace
{

/// Bowlers "1", "2", ... from best to worst.
CricketerList Bowlers(int count)
{
    CricketerList bowlers;
    for (int rank = 1; rank <= count; ++rank)
        bowlers.push_back(MakeCard(std::to_string(rank), Position::Bowler, 1 - 0.1f * static_cast<float>(rank)));
    return bowlers;
}

std::string Pattern(const CricketerList& order)
{
    // One character stands for one over only while uids have one character, so Bowlers should stay
    // below ten here; a null entry, an over without a bowler, shows as "-".
    std::string pattern;
    for (const CricketerPtr& player : order)
        pattern += player ? player->uid : "-";
    return pattern;
}

CricketerPtr Fielder(std::string uid, FieldingZone zone, float fielding = 0.5f)
{
    return MakeCard(std::move(uid), Position::Batter, fielding, zone);
}

/// Listed from the deep inwards, so that a sort has work to do.
const std::vector<FieldData> kThreePlaces = {{.index = 0, .zone = FieldingZone::C},
                                             {.index = 1, .zone = FieldingZone::B},
                                             {.index = 2, .zone = FieldingZone::A}};

}

TEST(PlayerOrders, TheBestPairOpenAndThreeShareTheRestWithoutTheKeeper)
{
    const struct
    {
        // Nobody bowls more than four overs: four bowlers cover 16 of the 20, and the last four
        // stay null.
        int bowlers, overs;
        std::string pattern;
    } cases[] = {
        {7, 20, "12121212345345345345"},
        {7, 10, "1212123123"},
        {4, 20, "1212121234343434----"},
        {0, 3, "---"},
    };
    for (const auto& c : cases)
    {
        CricketerList players = Bowlers(c.bowlers);
        players.push_back(MakeCard("K", Position::WicketKeeper, 1));
        // Reversing puts the keeper first and the best bowler last, so the input order cannot
        // produce the pattern by luck.
        std::ranges::reverse(players);
        EXPECT_EQ(Pattern(PlayerOrders::AutoOrder(PlayerOrder::Bowling, players, c.overs)), c.pattern);
    }
}

TEST(PlayerOrders, GapsAreFilledAroundTheChosenOvers)
{
    const CricketerList bowlers = Bowlers(4);
    CricketerList order(10);
    order[1] = order[4] = bowlers[0];
    order[8] = bowlers[3];

    // The over at index 3 lies between bowlers 2 and 1, so it goes to 3. The chosen overs stay,
    // and count towards a bowler's four.
    PlayerOrders::AutoFillBowlingOrder(bowlers, order, 10);

    EXPECT_EQ(Pattern(order), "2123121241");
}

TEST(PlayerOrders, EqualBattersKeepTheirOrder)
{
    const CricketerList players = {MakeCard("a", Position::Bowler, 0.2f), MakeCard("b", Position::Batter, 0.5f),
                                   MakeCard("c", Position::Batter, 0.5f), MakeCard("d", Position::WicketKeeper, 0.7f)};
    EXPECT_EQ(Pattern(PlayerOrders::AutoOrder(PlayerOrder::Batting, players)), "dbca");
}

TEST(FieldingSetup, TheMostDemandingPlacesAreFilledFirst)
{
    using enum FieldingZone;
    const struct
    {
        CricketerList fielders;
        // Names stand by place index, so the first is in zone C. In the first case "ring" from B
        // fields in C and "safe" from A in B, yet cohesion stays 100; in the second, "deep2" from
        // C is left with A, which costs 11.
        std::vector<std::string> order;
        int cohesion;
    } cases[] = {
        {{Fielder("safe", A, 0.8f), Fielder("shaky", A), Fielder("ring", B)}, {"ring", "safe", "shaky"}, 100},
        {{Fielder("deep1", C), Fielder("deep2", C), Fielder("ring", B)}, {"deep1", "ring", "deep2"}, 89},
        {{Fielder("none", None), Fielder("close", A), Fielder("ring", B)}, {"none", "ring", "close"}, 89},
        {{Fielder("close", A), Fielder("deep", C)}, {"deep", "close"}, 100},
    };
    for (const auto& c : cases)
    {
        const auto arrangement = FieldingSetup::AutoOrder(c.fielders, kThreePlaces);
        EXPECT_EQ(arrangement.order, c.order);
        EXPECT_EQ(arrangement.cohesion, c.cohesion);
    }
}

TEST(FieldingSetup, CohesionFallsALevelForEachFielderOutOfPosition)
{
    using enum FieldingCohesionLevel;
    // Counts outside the expected range, 12 and -1, also give the lowest level.
    EXPECT_THAT(Select(std::array{0, 1, 3, 4, 12, -1}, FieldingSetup::GetFieldingCohesionLevel),
                ElementsAre(Superb, Good, Poor, Critical, Critical, Critical));
}
