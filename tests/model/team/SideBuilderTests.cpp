/*
 * Builds whole sides from a SidePlan and checks that they could play a match. PickPlayers turns a
 * rating and a seed into player ids, BuildSide turns a plan with those ids into a squad record,
 * and a Team made from that record is what gets examined. The picked sides and the starting sides
 * go through the same check, ExpectReadyToPlay, while the last test covers plans that BuildSide
 * must refuse by throwing.
 */
#include "TestSquad.h"

#include "foundation/json/Serialise.h"
#include "model/design/GameStartDesignData.h"
#include "model/team/FieldingSetupDatabase.h"
#include "model/team/TacticsUserData.h"
#include "platform/core/Guid.h"

using namespace model;
using SideBuilder::BuildSide;
using SideBuilder::PickPlayers;
using testing::UnorderedElementsAreArray;

namespace
{

void ExpectReadyToPlay(const Team& team)
{
    const SquadManager& squad = team.squadManager;
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run.
    ASSERT_EQ(squad.starters().size(), 11u);
    EXPECT_THAT(squad.battingOrder(), UnorderedElementsAreArray(squad.starters()));
    EXPECT_TRUE(squad.IsPlayerInStarters(team.GetCaptainID()));
    EXPECT_TRUE(ParseGuid(team.GetCaptainID()));
    EXPECT_TRUE(team.tacticsUserData()->IsValid());

    const CricketerList& overs = squad.bowlingOrder();
    ASSERT_EQ(overs.size(), 20u);
    // No bowler may have two overs in a row. With exactly four overs for each name below, the 20
    // overs must be shared by five bowlers.
    EXPECT_EQ(std::ranges::adjacent_find(overs), overs.end());
    for (const CricketerPtr& bowler : overs)
        EXPECT_TRUE(squad.IsPlayerInStarters(bowler.get()) && std::ranges::count(overs, bowler) == 4);

    // The saved order of every layout is checked, not just the active one, since a player may
    // switch layouts at any time.
    for (const Playstyle playstyle : {Playstyle::Guardplay, Playstyle::Powerplay})
        for (const auto& layout : Databases::instance().fieldingSetupDatabase().GetEntries(playstyle))
            EXPECT_THAT(team.squadUserData()->GetFieldingData(playstyle, layout.id)->order,
                        UnorderedElementsAreArray(UidsOf(squad.GetFielders())));
}

}

TEST(SideBuilder, PickedSidesAreReadyToPlayAndNearTheirRating)
{
    for (int rating = 30; rating <= 85; ++rating)
    {
        SCOPED_TRACE(rating);
        // The rating doubles as the seed, so each round picks from a different seed and still
        // repeats exactly; the 4 asks for reserves.
        const Team team("bot", BuildSide("bot", {PickPlayers(static_cast<float>(rating), rating, 4)}));
        ExpectReadyToPlay(team);
        EXPECT_NEAR(team.GetOverall(), rating, 1);
        EXPECT_EQ(team.squadManager.reservePlayers().size(), 4u);
    }
}

TEST(SideBuilder, TheSeedFixesThePlayersAndTheAccountTheirUids)
{
    const auto side = [](std::string_view account, int seed) { return BuildSide(account, {PickPlayers(60, seed)}); };

    EXPECT_EQ(Serialise(*side("a", 1)), Serialise(*side("a", 1)));
    // Both sides come from the same ids, so only the account can make the captain's uid differ.
    EXPECT_NE(side("a", 1)->squadUserData->captainID, side("b", 1)->squadUserData->captainID);
    EXPECT_NE(PickPlayers(60, 1), PickPlayers(60, 2));
}

TEST(SideBuilder, TheStartingSideOfEveryCountryIsLegal)
{
    const auto start = GameStartDesignData::instance();
    std::vector<StartingTeamData> countries = start->localisedStartingTeamData;
    // The default entry adds the side without any country's swaps to the list.
    countries.emplace_back();
    for (const StartingTeamData& country : countries)
    {
        SCOPED_TRACE(EnumName(country.countryCode));
        // An id in swapOut becomes the id at the same position of swapIn: with {5, 9} out and {7,
        // 8} in, 9 becomes 8 and 3 stays 3. The starters, captain and both orders must all go
        // through it, or an order would name a player who has left the side; at() throws if swapIn
        // is the shorter list.
        const auto local = [&](int id) {
            const auto swapped = std::ranges::find(country.swapOut, id);
            return swapped == country.swapOut.end() ? id : country.swapIn.at(swapped - country.swapOut.begin());
        };
        const Team team("user", BuildSide("user", {.playerIDs = Select(start->initialStarterIDs, local),
                                                   .captain = local(start->initialCaptain),
                                                   .battingOrder = Select(start->initialBattingOrder, local),
                                                   .bowlingOrder = Select(start->initialBowlingOrder, local),
                                                   .activeGuardplay = start->initialGuardplay,
                                                   .activePowerplay = start->initialPowerplay}));
        ExpectReadyToPlay(team);
        EXPECT_EQ(team.GetCaptain()->databaseId, local(start->initialCaptain));
        // Comparing the last over shows that the plan's own bowling order was used.
        EXPECT_EQ(team.squadManager.bowlingOrder().back()->databaseId, local(start->initialBowlingOrder.back()));
    }
}

TEST(SideBuilder, RefusesASideThatCouldNotTakeTheField)
{
    // Eleven players and one reserve, who comes last and is a second keeper.
    const std::vector<int> twelve = PickPlayers(60, 1, 1);
    const auto with = [&](size_t place, int id) {
        std::vector<int> ids = Take(twelve, 11);
        ids[place] = id;
        return ids;
    };
    const int secondKeeper = twelve.back();
    // Each plan breaks one rule: too few players, a player twice, an unknown id, two keepers, a
    // captain outside the eleven, an unknown layout, and then batting and bowling orders of the
    // wrong length or with one name repeated.
    const SidePlan plans[] = {
        {Take(twelve, 10)},
        {with(10, twelve[9])},
        {with(10, 99'999)},
        {with(10, secondKeeper)},
        {.playerIDs = twelve, .captain = secondKeeper},
        {.playerIDs = twelve, .activePowerplay = 99},
        {.playerIDs = twelve, .battingOrder = std::vector<int>(5'500, twelve[0])},
        {.playerIDs = twelve, .battingOrder = Take(twelve, 10)},
        {.playerIDs = twelve, .bowlingOrder = std::vector<int>(20, twelve[5])},
        {.playerIDs = twelve, .bowlingOrder = Take(twelve, 5)},
    };
    // The loop variable must stay a reference into plans, because the message subtracts the
    // addresses to print the index of the failing plan.
    for (const SidePlan& plan : plans)
        EXPECT_THROW(BuildSide("user", plan), std::invalid_argument) << &plan - plans;
}
