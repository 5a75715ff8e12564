/*
 * Exercises a squad from the raw record up to the lists, swaps and upgrade hints derived from it.
 * The fixture holds one team, and the tests change its record or its cards and then read the
 * result back through squad. Where a test edits the record or the collections by hand, it calls
 * GenerateCricketers, or adds a card, before reading the card lists. Swaps also write to the
 * record, so tests that compare with an earlier state take a copy or a serialised string first.
 */
#include "TestSquad.h"

#include "foundation/json/Serialise.h"
#include "model/design/DesignData.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/team/FieldingSetupDatabase.h"

using namespace model;
using enum model::Position;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

using Squad = TestSquad;

TEST_F(Squad, ARebuildSortsTheStartersAndCompletesAShortBattingOrder)
{
    std::ranges::reverse(record().players);
    // A second entry for the same player must be dropped with a log message: eleven cards and the
    // star make 12, not 13.
    record().players.push_back(record().players.front());
    record().battingOrder.resize(8);
    record().bowlingOrder[3] = "gone";
    AddStar("star", Batter);

    const auto positions = Select(squad.starters(), [](const CricketerPtr& card) { return card->data().position; });
    EXPECT_TRUE(std::ranges::is_sorted(positions, std::greater()));
    EXPECT_EQ(squad.cricketers().size(), 12u);
    EXPECT_EQ(squad.cricketers().back(), squad.starters().back());
    EXPECT_THAT(UidsOf(squad.reservePlayers()), ElementsAre("star"));
    EXPECT_THAT(squad.battingOrder(), UnorderedElementsAreArray(squad.starters()));
    // The completed order exists only in the card list; the record keeps its eight names.
    EXPECT_EQ(squad.localBattingOrder().size(), 8u);
    // An unknown uid leaves a null in its over instead of being removed, which would move every
    // later over forward.
    EXPECT_EQ(squad.bowlingOrder().at(3), nullptr);
    EXPECT_TRUE(log.Contains("Tried adding the same player twice"));
}

TEST_F(Squad, CollectionsReplaceTheRecordsCardsWhileTheyHoldAny)
{
    CricketerCollection extra{{CricketerUserData::Create(Starter(Batter)->data(), "copy0")}};
    // Seven copies, "copy0" to "copy6", join the eleven starters, and these 18 cards are exactly
    // the maximum.
    for (int copy = 1; copy < 7; ++copy)
        extra.players[0].uids.push_back("copy" + std::to_string(copy));
    extra.players[0].unsellableUids = {"copy2"};

    squad.SetCollections({{record().players}, extra});
    squad.GenerateCricketers();
    EXPECT_EQ(std::ssize(squad.cricketers()), DesignData::instance()->maximumSquadSize);
    // A squad at the maximum does not yet count as full; the card added below takes it past the
    // limit.
    EXPECT_FALSE(squad.IsSquadFull());
    EXPECT_THAT(UidsOf(Where(squad.cricketers(), &Cricketer::Unsellable)), ElementsAre("copy2"));

    extra.players[0].uids.push_back("one too many");
    squad.SetCollections({{record().players}, extra});
    squad.GenerateCricketers();
    EXPECT_TRUE(squad.IsSquadFull());

    // Without collections the cards come from the record again, hence eleven.
    squad.SetCollections({});
    squad.GenerateCricketers();
    EXPECT_EQ(squad.cricketers().size(), 11u);
}

TEST_F(Squad, ASwapTakesOverThePlacesAndARoundTripCancels)
{
    const CricketerPtr star = AddStar("star", Bowler);
    const CricketerPtr opener = squad.bowlingOrder().front();
    // This must be a copy, because SwapPlayers changes the orders inside the record.
    const SquadUserData before = record();

    // The entering player is passed first and the leaving one second. The star inherits all four
    // of the opener's overs as well as his batting place.
    squad.SwapPlayers(*star, *opener);
    EXPECT_EQ(squad.starters().back(), star);
    EXPECT_THAT(squad.reservePlayers(), ElementsAre(opener));
    EXPECT_EQ(std::ranges::count(squad.localBowlingOrder(), "star"), 4);
    EXPECT_THAT(record().battingOrder, Contains("star"));
    EXPECT_TRUE(squad.HasLocalSwapChanges());

    squad.SwapPlayers(*opener, *star);
    EXPECT_FALSE(squad.HasLocalSwapChanges());
    EXPECT_EQ(squad.localBattingOrder(), before.battingOrder);
    EXPECT_EQ(record().bowlingOrder, before.bowlingOrder);
}

TEST_F(Squad, SwapsArePairedLikeWithLike)
{
    const CricketerPtr first = Starter(Batter, 0), second = Starter(Batter, 1), bowler = Starter(Bowler);
    const CricketerPtr copy = AddReserve("copy", second->data());
    const CricketerPtr quick = AddStar("quick", Bowler);
    const CricketerPtr keeper = AddStar("keeper", WicketKeeper);

    squad.SwapPlayers(*copy, *first);
    squad.SwapPlayers(*quick, *second);
    squad.SwapPlayers(*keeper, *bowler);

    // Pairs are worked out anew from who left and who entered, not from the calls made. The copy
    // is matched with the same player first, then "quick" with the bowler by position, and
    // "keeper" gets the batter who is left over.
    EXPECT_THAT(squad.GetPlayerSwaps(), ElementsAre(PlayerSwap{second->uid, "copy"}, PlayerSwap{bowler->uid, "quick"},
                                                    PlayerSwap{first->uid, "keeper"}));
    // Asking for the swaps also clears the mark for local changes.
    EXPECT_FALSE(squad.HasLocalSwapChanges());
}

TEST_F(Squad, RevertingRestoresTheRecordThatTheBackendLastSent)
{
    const CricketerPtr star = AddStar("star", Bowler), other = AddStar("other", Batter);
    // Holding the pointer across the swaps shows that code which kept the record sees it restored
    // too.
    const auto cached = team.squadUserData();
    const std::string sent = Serialise(*cached);

    squad.SwapPlayers(*star, *Starter(Bowler));
    squad.SwapPlayers(*other, *Starter(Batter));
    // Having read the swaps must not stop a later revert.
    squad.GetPlayerSwaps();
    squad.RevertChanges();
    EXPECT_EQ(Serialise(*cached), sent);
    EXPECT_FALSE(squad.IsPlayerInStarters("star"));

    squad.SwapPlayers(*star, *Starter(Bowler));
    // A record that is set becomes the new state to return to, so this time the revert keeps the
    // star. It is a separate copy, as a reply from the backend would be.
    ASSERT_TRUE(squad.SetSquadRecord(std::make_shared<SquadUserData>(record())));
    squad.RevertChanges();
    EXPECT_TRUE(squad.IsPlayerInStarters("star"));
}

TEST_F(Squad, ANewElevenBringsInACopyOnlyWhenItHasMoreFocus)
{
    const std::string batter = Starter(Batter)->uid, bowler = Starter(Bowler)->uid;
    AddReserve("copy", Starter(Batter)->data());
    AddStar("star", AllRounder);
    CricketerList eleven = squad.starters();
    std::ranges::replace(eleven, team.GetPlayer(batter), team.GetPlayer("copy"));
    std::ranges::replace(eleven, team.GetPlayer(bowler), team.GetPlayer("star"));

    // Both "copy" and "star" are in the new eleven, but a copy with equal focus gains nothing, so
    // the starter stays in its stead.
    squad.SwapToEleven(eleven);
    EXPECT_THAT(squad.GetPlayerSwaps(), ElementsAre(PlayerSwap{bowler, "star"}));
    EXPECT_THAT(squad.localBattingOrder(), Not(Contains(bowler)));
    EXPECT_EQ(squad.starters().size(), 11u);

    SetFocus("copy", 1);
    squad.SwapToEleven(eleven);
    // The star's swap is listed again although the previous call already reported it.
    EXPECT_THAT(squad.GetPlayerSwaps(),
                testing::UnorderedElementsAre(PlayerSwap{bowler, "star"}, PlayerSwap{batter, "copy"}));
}

TEST_F(Squad, OfTwoCopiesInTheElevenTheOneNamedInTheNewElevenStays)
{
    const std::string batter = Starter(Batter)->uid, bowler = Starter(Bowler)->uid;
    AddReserve("copy", Starter(Batter)->data());
    // The eleven now holds the batter and his copy, and the bowler is out.
    std::ranges::replace(record().starters, bowler, std::string("copy"));
    squad.GenerateCricketers();
    ASSERT_TRUE(squad.IsPlayerInStarters("copy"));

    CricketerList eleven = squad.starters();
    std::ranges::replace(eleven, team.GetPlayer(batter), team.GetPlayer(bowler));
    squad.SwapToEleven(eleven);
    // The new eleven names "copy" and not the batter, so the batter leaves; matching by player
    // alone could have sent the copy out instead.
    EXPECT_THAT(squad.GetPlayerSwaps(), ElementsAre(PlayerSwap{batter, bowler}));
}

TEST_F(Squad, AStarReplacesTheWeakestOfHisPositionUnlessHeIsInAnAuction)
{
    const FormationData formation = DesignData::instance()->formations.at(record().formationID);
    EXPECT_FALSE(squad.CanUpgradeSquad());
    const CricketerPtr star = AddStar("star", Bowler);

    const auto changes = squad.GetBestLineup(Bowler, formation);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].entering, star);
    // Ratings are compared rather than cards, since two bowlers may tie for the lowest.
    EXPECT_EQ(changes[0].leaving->GetOverall01(), squad.GetPlayersOrdered(Bowler).back()->GetOverall01());
    EXPECT_THAT(squad.GetBestLineup(Batter, formation), IsEmpty());
    EXPECT_TRUE(squad.CanUpgradeSquad());
    EXPECT_TRUE(squad.IsPlayerASquadUpgrade(star.get()));

    PutInAuction("star");
    EXPECT_THAT(squad.GetBestLineup(Bowler, formation), IsEmpty());
    EXPECT_FALSE(squad.CanUpgradeSquad());
    // A card in an auction is neither available nor sellable. The starters do not count as
    // sellable either, which leaves 0.
    EXPECT_EQ(squad.GetAvailablePlayerCount().bowler, formation.bowlerCount);
    EXPECT_EQ(squad.GetSellablePlayerCount(), 0);
}

TEST_F(Squad, ACopyIsAnUpgradeWhenTheStarterNeedsRestOrHasLessFocus)
{
    const std::string keeper = Starter(WicketKeeper)->uid;
    const CricketerPtr copy = AddReserve("copy", Starter(WicketKeeper)->data());
    EXPECT_TRUE(squad.HasDuplicateInStarters(copy.get()));
    // Two cards of one player count once, as they cannot both fill a place.
    EXPECT_EQ(squad.GetAvailablePlayerCount().wicket, 1);

    SetFitness("copy", 60);
    // At 50 the keeper still needs no rest, although the copy is fitter; at 49 he does.
    SetFitness(keeper, 50);
    EXPECT_FALSE(squad.CanUpgradeSquad());
    SetFitness(keeper, 49);
    EXPECT_TRUE(squad.CanUpgradeSquad());

    SetFitness(keeper, 100);
    SetFocus("copy", 1);
    // More focus is enough by itself: the copy has fitness 60 against the keeper's 100.
    EXPECT_TRUE(squad.CanUpgradeSquad());
}

TEST_F(Squad, TheBestFormationIsTheOneThatFitsTheBestPlayers)
{
    EXPECT_FALSE(squad.HasFormationUpgrade());

    for (const std::string uid : {"a", "b", "c", "d"})
        AddStar(uid, AllRounder);
    EXPECT_EQ(squad.GetBestFormation()->allrounderCount, 4);

    for (const CricketerPtr& bowler : squad.GetPlayers(Bowler))
        PutInAuction(bowler->uid);
    // With every bowler in an auction no formation can be filled, so there is no best one.
    EXPECT_FALSE(squad.GetBestFormation());
}

TEST_F(Squad, OnlyAnExhaustedStarterStopsAMatch)
{
    AddStar("star", Batter);
    SetFitness("star", 0);
    SetFitness(Starter(Bowler)->uid, 10);
    EXPECT_TRUE(squad.CanPlayMatch());
    // Reserves are counted here, so the star at 0 and the bowler at 10 make two, yet neither stops
    // the match. Only a starter below 10 does.
    EXPECT_EQ(squad.GetUnfitPlayerCount(), 2);

    SetFitness(Starter(Bowler)->uid, 9);
    EXPECT_FALSE(squad.CanPlayMatch());
}

TEST_F(Squad, TheNameFilterRemembersAPlayerWhomAnotherCriterionDrops)
{
    const CricketerPtr star = AddStar("star", Bowler);
    TransferMarketSearchFilter filter;
    filter.ratingMin = filter.ratingMax = star->GetOverallForUI();
    filter.AddNationality(star->country());
    EXPECT_THAT(SquadManager::GetFilteredReserves(filter, squad.cricketers()), ElementsAre(star));
    EXPECT_FALSE(filter.playerExistsByName);

    // The call writes playerExistsByName into the filter, so a caller can tell "no such player"
    // from "found, but dropped by the position".
    filter.playerID = star->databaseId;
    filter.position = Batter;
    EXPECT_THAT(SquadManager::GetFilteredReserves(filter, squad.cricketers()), IsEmpty());
    EXPECT_TRUE(filter.playerExistsByName);
}

TEST_F(Squad, MuddledOrdersCanBeImproved)
{
    EXPECT_FALSE(squad.GetHasCohesionUpgrade(Playstyle::Guardplay));
    EXPECT_FALSE(squad.PlayerOrderUpgradeAvailable(PlayerOrder::Bowling));
    const int best = squad.GetCohesion(Playstyle::Guardplay);

    std::ranges::reverse(record().guardplayFieldingData.at(record().activeGuardplay).order);
    record().bowlingOrder.pop_back();
    squad.GenerateCricketers();

    const int muddled = squad.GetCohesion(Playstyle::Guardplay);
    EXPECT_LT(muddled, best);
    // The overall figure is the whole-number mean of both playstyles; 89 and 100 would give 94.
    EXPECT_EQ(squad.GetCohesion(), (muddled + squad.GetCohesion(Playstyle::Powerplay)) / 2);
    EXPECT_TRUE(squad.GetHasCohesionUpgrade(Playstyle::Guardplay));
    EXPECT_TRUE(squad.PlayerOrderUpgradeAvailable(PlayerOrder::Bowling));
}

TEST_F(Squad, TheGuardplayFieldWeighsMostInItsAggression)
{
    // Rows follow the guardplay's aggression and columns the powerplay's. The weights show in the
    // corners: 2 with 0 gives 1, but 0 with 2 gives 0.
    const int expected[3][3] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 2}};
    const FieldingSetupDatabase& layouts = Databases::instance().fieldingSetupDatabase();
    for (const auto& guardplay : layouts.guardplayEntries)
        for (const auto& powerplay : layouts.powerplayEntries)
        {
            // No rebuild is needed here, as the aggression follows the active ids in the record.
            record().activeGuardplay = guardplay.id;
            record().activePowerplay = powerplay.id;
            EXPECT_EQ(squad.GetAvgFieldingAggression(),
                      expected[ToIndex(guardplay.aggressiontactic)][ToIndex(powerplay.aggressiontactic)]);
        }
}
