/*
 * Changes line-ups, orders, fields, formations and tactics through backend requests, and sells
 * reserves. Accepted changes are compared with orders worked out by hand and put through
 * ExpectLegalSide, which checks the saved squad as a whole. For refused changes a snapshot of the
 * saved state is taken first and must be the same afterwards. Signing a card changes that state
 * too, so the cards a request needs are signed before the snapshot.
 */
#include "backend/TestBackend.h"
#include "backend/functions/squad/Side.h"
#include "backend/squad/SignCard.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/AuctionUserData.h"

#include <gmock/gmock.h>

using namespace backend;
using namespace contract;
using namespace model;
using namespace testing;

namespace
{

class Lineup : public Test
{
protected:
    SquadUserData Squad() { return backend.Read<SquadUserData>(); }

    std::string Sign(Position position, bool isUnsellable = false)
    {
        return backend.With([&](Career& career) { return SignCard(career, position, isUnsellable); });
    }

    // Takes the first match in the order of the starters, so asking twice for a position names the
    // same card as long as the squad is unchanged.
    std::string Starter(Position position)
    {
        return backend.With([&](Career& career) {
            return FirstOrDefault(career.Read<SquadUserData>().starters, [&](const std::string& uid) {
                return career.cards().Find(uid)->position == position;
            });
        });
    }

    std::string Auctioned(Position position)
    {
        const std::string uid = Sign(position);
        // Puts the card among the expired auctions directly, without running one. The card stays
        // in the collection, so a test can tell an auctioned card from one that is not owned.
        backend.With([&](Career& career) { career.Edit<AuctionUserData>().expiredPlayers.push_back({.uid = uid}); });
        return uid;
    }

    /// With the orders patched, as the client sends them.
    RequestSwapPlayer Swap(const std::string& leaving, const std::string& entering)
    {
        // Reads the squad as it is now, so a request has to be built before the change it
        // describes. A name that is missing from an order leaves that order as it was; a batter
        // without overs changes the batting order alone.
        RequestSwapPlayer request{{}, {{leaving, entering}}, Squad().battingOrder, Squad().bowlingOrder};
        std::ranges::replace(request.battingOrder, leaving, entering);
        std::ranges::replace(request.bowlingOrder, leaving, entering);
        return request;
    }

    void ExpectLegalSide()
    {
        backend.With([](Career& career) {
            const SquadUserData& squad = career.Read<SquadUserData>();
            // Built afresh from the saved starters, so orders that still name a player who has
            // left are noticed.
            const Side side(career, squad.starters);
            EXPECT_EQ(side.CheckFormation(squad.formationID), std::nullopt);
            EXPECT_TRUE(side.IsBattingOrder(squad.battingOrder));
            EXPECT_TRUE(side.IsBowlingOrder(squad.bowlingOrder));
            EXPECT_THAT(squad.starters, Contains(squad.captainID));
            for (const auto& fields : {squad.guardplayFieldingData, squad.powerplayFieldingData})
                for (const FieldingUserData& field : fields)
                    EXPECT_TRUE(side.IsFieldingOrder(field.order, squad.bowlingOrder));
        });
    }

    TestBackend backend;
};

TEST_F(Lineup, ANewcomerTakesOverThePlacesAndTheCaptaincyOnceHoweverOftenTheCallArrives)
{
    ExpectLegalSide();
    const std::string leaving = Starter(Position::Batter), entering = Sign(Position::Batter);
    // The man who leaves must be captain first, or the swap would have no captaincy to hand on.
    backend.Call<AzureFunction::RequestSelectCaptain>({{}, leaving});
    auto field = Squad().guardplayFieldingData[0].order;
    std::ranges::replace(field, leaving, entering);
    const RequestSwapPlayer request = Swap(leaving, entering);

    // The second copy finds the newcomer already in the side. It has to be answered like the
    // first, with the same squad, because a client that missed the answer sends the same call
    // again.
    for (int copy = 0; copy < 2; ++copy)
    {
        const auto squad = backend.Call<AzureFunction::RequestSwapPlayer>(request).squadUserData;
        ASSERT_TRUE(squad);
        EXPECT_EQ(squad->captainID, entering);
        EXPECT_EQ(squad->battingOrder, request.battingOrder);
        EXPECT_EQ(squad->bowlingOrder, request.bowlingOrder);
        EXPECT_EQ(squad->guardplayFieldingData[0].order, field);
        ExpectLegalSide();
    }
    EXPECT_TRUE(backend.Read<MissionUserData>().starterMission.GetStatus(ToIndex(PlayerMissionCriteria::SwapStarter)));
}

TEST_F(Lineup, ASwapThatWouldSpoilTheSideChangesNothing)
{
    const std::string batter = Starter(Position::Batter);
    // A second card of a player who already starts. Its uid differs from the starter's, so
    // comparing uids would let it in; the side would then hold the same cricketer twice. The new
    // copy is the last uid of the entry that both share.
    const std::string copyOfAnother = backend.With([&](Career& career) {
        const auto another = FirstOrDefault(career.Read<SquadUserData>().starters, [&](const std::string& uid) {
            return uid != batter && career.cards().Find(uid)->position == Position::Batter;
        });
        const PlayerDatabaseEntry& player = *career.cards().PlayerOf(another);
        career.cards().Add(player);
        return career.cards().Find(another)->uids.back();
    });
    // In turn: a bowler for a batter breaks the formation, an auctioned card is not free, the copy
    // doubles a starter, "nobody" is not owned, the bowler already starts, and in the last pair
    // the leaving man is not in the side.
    const RequestSwapPlayer requests[] = {
        Swap(batter, Sign(Position::Bowler)),
        Swap(batter, Auctioned(Position::Batter)),
        Swap(batter, copyOfAnother),
        Swap(batter, "nobody"),
        Swap(batter, Starter(Position::Bowler)),
        Swap(Sign(Position::Batter), Sign(Position::Batter)),
    };
    const auto before = backend.Snapshot();
    for (const RequestSwapPlayer& request : requests)
        EXPECT_FALSE(backend.Call<AzureFunction::RequestSwapPlayer>(request).squadUserData);
    // The answer carries the saved formation, so a refusal shows as the old 0. Formation 1 is
    // refused here for want of a swap that makes the starters fit it.
    EXPECT_EQ(backend.Call<AzureFunction::RequestChangeFormation>({{}, 1}).formationID, 0);
    EXPECT_EQ(backend.Call<AzureFunction::RequestChangeFormation>({{}, 99}).formationID, 0);
    // The copy is owned but does not start, so it cannot lead the side.
    EXPECT_EQ(backend.Call<AzureFunction::RequestSelectCaptain>({{}, copyOfAnother}).captainID, Squad().captainID);
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST_F(Lineup, ABatterWhoComesInWithANewFormationDoesNotInheritABowlersOvers)
{
    // Sends the new formation and the swap in one request, since the starters before the swap fit
    // the old formation and those after it the new one.
    const auto change = [&](int formation, const RequestSwapPlayer& swap) {
        return backend.Call<AzureFunction::RequestChangeFormation>(
            {{}, formation, swap.swaps, swap.battingOrder, swap.bowlingOrder});
    };
    // Formation 4 is one bowler-for-batter swap away from formation 1, so the squad is brought
    // there first.
    ASSERT_EQ(change(1, Swap(Starter(Position::Batter), Sign(Position::AllRounder))).formationID, 1);

    const RequestSwapPlayer swap = Swap(Starter(Position::Bowler), Sign(Position::Batter));
    const SquadUserData squad = change(4, swap);
    EXPECT_EQ(squad.formationID, 4);
    // Swap replaces name by name, so the request really gives the bowler's overs to the batter.
    // Without this check the next line could pass although there was nothing to take away.
    ASSERT_THAT(swap.bowlingOrder, Contains(swap.swaps[0].swapInID));
    EXPECT_THAT(squad.bowlingOrder, Not(Contains(swap.swaps[0].swapInID)));
    ExpectLegalSide();
}

TEST_F(Lineup, ANewOpeningBowlerLeavesHisPlaceInTheFieldToTheOldOne)
{
    const SquadUserData before = Squad();
    const std::string former = before.bowlingOrder[0], opener = before.bowlingOrder[1];
    auto order = before.bowlingOrder;
    // Exchanges both names in one pass. Two replacements in a row would merge them: A B A B would
    // become B B B B after the first, and nobody could tell the two apart any more.
    for (std::string& uid : order)
        uid = uid == former ? opener : uid == opener ? former : uid;
    auto field = before.powerplayFieldingData[2].order;
    // The new opener leaves the field to bowl, and the old one steps into exactly his place; the
    // other places must not move.
    std::ranges::replace(field, opener, former);

    const auto squad = backend.Call<AzureFunction::RequestSetPlayerOrder>({{}, {}, order}).squadUserData;
    // The request left the batting order empty, which keeps the saved one.
    EXPECT_EQ(squad->bowlingOrder, order);
    EXPECT_EQ(squad->battingOrder, before.battingOrder);
    EXPECT_EQ(squad->powerplayFieldingData[2].order, field);
    ExpectLegalSide();
}

TEST_F(Lineup, OrdersAndFieldsThatBreakTheRulesAreAnsweredWithTheSavedOnes)
{
    const SquadUserData squad = Squad();
    // The order is taken by value, so each call spoils its own copy and the saved order stays
    // whole for the next case.
    const auto with = [](std::vector<std::string> order, size_t place, const std::string& uid) {
        order.at(place) = uid;
        return order;
    };
    const std::string batter = Starter(Position::Batter), keeper = Starter(Position::WicketKeeper);
    // The batting orders name a man twice, then stop after ten. The bowling orders give an over to
    // the keeper, to a bowler outside the side, two overs in a row to a batter, the second over to
    // the man who bowls the last, and then stop after nineteen. An order left empty is not part of
    // the change.
    const RequestSetPlayerOrder orders[] = {
        {{}, with(squad.battingOrder, 0, squad.battingOrder[1])},
        {{}, Take(squad.battingOrder, 10)},
        {{}, {}, with(squad.bowlingOrder, 19, keeper)},
        {{}, {}, with(squad.bowlingOrder, 19, Sign(Position::Bowler))},
        {{}, {}, with(with(squad.bowlingOrder, 4, batter), 5, batter)},
        {{}, {}, with(squad.bowlingOrder, 1, squad.bowlingOrder[19])},
        {{}, {}, Take(squad.bowlingOrder, 19)},
    };
    const auto& field = squad.guardplayFieldingData[0];
    const auto& places =
        Databases::instance().fieldingSetupDatabase().GetEntry(Playstyle::Guardplay, field.id)->fieldData;
    // Three copies, each with one thing wrong, because the places themselves are shared with the
    // database. An x of 1.5 is refused, while the next test has 0.9 accepted.
    auto offTheField = places, renamed = places, renumbered = places;
    offTheField[0].x = 1.5f;
    // Falls back to Point so that the first place does not take the name of the second.
    renamed[0].position =
        renamed[1].position == FieldingPosition::Cover ? FieldingPosition::Point : FieldingPosition::Cover;
    // The same numbers are still there, on the wrong places; a check of the set of numbers alone
    // would miss it.
    std::swap(renumbered[0].index, renumbered[1].index);
    // After an unknown playstyle and an unknown field come a field whose data bears another id,
    // the keeper in an outfield place, the three spoiled copies, and a field with three places.
    const RequestSetFieldingSetup setups[] = {
        {{}, Playstyle::Count, field.id},
        {{}, Playstyle::Guardplay, 99},
        {{}, Playstyle::Guardplay, field.id, {{99, field.order}}},
        {{}, Playstyle::Guardplay, field.id, {{field.id, with(field.order, 0, keeper)}}},
        {{}, Playstyle::Guardplay, field.id, {{field.id, field.order, offTheField}}},
        {{}, Playstyle::Guardplay, field.id, {{field.id, field.order, renamed}}},
        {{}, Playstyle::Guardplay, field.id, {{field.id, field.order, renumbered}}},
        {{}, Playstyle::Guardplay, field.id, {{field.id, field.order, Take(places, 3)}}},
    };

    const auto before = backend.Snapshot();
    // A refusal is answered with the saved squad, so the answer looks the same as after a success.
    // That nothing was changed shows in the snapshot.
    for (const auto& request : orders)
        EXPECT_TRUE(backend.Call<AzureFunction::RequestSetPlayerOrder>(request).squadUserData);
    for (const auto& request : setups)
        EXPECT_TRUE(backend.Call<AzureFunction::RequestSetFieldingSetup>(request).squadUserData);
    EXPECT_EQ(backend.Snapshot(), before);
}

TEST_F(Lineup, AFieldMovedOnTheGroundKeepsItsPlacesUntilItIsMovedBack)
{
    const FieldingUserData saved = Squad().guardplayFieldingData[0];
    // A copy, so that moving a fielder leaves the database as it is for the other tests.
    auto places = Databases::instance().fieldingSetupDatabase().GetEntry(Playstyle::Guardplay, saved.id)->fieldData;
    places[0].x = 0.9f;
    places[0].zone = FieldingZone::C;
    const auto set = [&](std::vector<FieldData> moved) {
        return backend
            .Call<AzureFunction::RequestSetFieldingSetup>(
                {{}, Playstyle::Guardplay, saved.id, {{saved.id, saved.order, moved}}})
            .squadUserData;
    };
    const auto moved = set(places);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->GetFieldingData(Playstyle::Guardplay, saved.id)->fieldData, places);
    // Reads the saved squad as well, since the answer alone would not prove that the places were
    // kept.
    EXPECT_EQ(Squad().GetFieldingData(Playstyle::Guardplay, saved.id)->fieldData, places);
    // An empty list stands for the field as the database has it, and removes the saved places.
    EXPECT_TRUE(set({})->GetFieldingData(Playstyle::Guardplay, saved.id)->fieldData.empty());
}

TEST_F(Lineup, OnlyIdleSellableReservesAreSoldAndEachPaysOnce)
{
    const std::string idle = Sign(Position::Bowler), training = Sign(Position::Bowler);
    backend.Call<AzureFunction::RequestStartTraining>({{}, 0, training});
    // The idle card is listed twice and may be paid once. The others are in training, in the side,
    // unsellable or auctioned, and one bad entry must not stop the idle one from being sold.
    const RequestReleasePlayers request{
        {},
        {idle, idle, training, Starter(Position::Bowler), Sign(Position::Bowler, true), Auctioned(Position::Bowler)}};
    const auto count = [&] { return backend.With([](Career& career) { return career.cards().Count(); }); };
    // Counted after the request is built, because building it signs cards.
    const int cards = count(), money = backend.Balance(Currency::Money);
    // The price is looked up while the card is still owned; after the sale there is no player to
    // ask for.
    const int value = backend.With([&](Career& career) {
        return Marketplace::GetDesignData(DesignData::instance()->sellDesignData, *career.cards().PlayerOf(idle))
            ->quicksellSC[0];
    });

    // Both answers show the same money: the second call finds the idle card gone and pays nothing
    // more.
    for (int copy = 0; copy < 2; ++copy)
        EXPECT_EQ(backend.Call<AzureFunction::RequestReleasePlayers>(request).financesResult->moneyAmount,
                  money + value);
    EXPECT_EQ(count(), cards - 1);
    EXPECT_EQ(backend.Stat(PlayerStatsEnum::PlayersSold), 1);
}

TEST_F(Lineup, TacticsAreCheckedInEverySlot)
{
    // The tactics screen lets all of these through, and has no way to show a refusal.
    for (const char* name : {"Táctica 1", "Shit hot", "Twenty two letters 123"})
        backend.Call<AzureFunction::RequestNewTacticSlot>({{}, PlayerOrder::Bowling, name});
    // The three names came on top of the slot that was there from the start, so four are in use
    // and a fifth is refused.
    const auto before = backend.Snapshot();
    EXPECT_FALSE(
        backend.Call<AzureFunction::RequestNewTacticSlot>({{}, PlayerOrder::Bowling, "Fifth"}).tacticsUserData);

    // An index out of range, a batting slot among the bowling ones, and a name of 23 letters, one
    // more than the longest name accepted above.
    const std::function<void(TacticSaveSlot&)> spoilers[] = {
        [](TacticSaveSlot& slot) { slot.tacticItems[2].selectedTacticIndex = 3; },
        [](TacticSaveSlot& slot) { slot = TacticSaveSlot::CreateDefault(PlayerOrder::Batting); },
        [](TacticSaveSlot& slot) { slot.tacticName = std::string(23, 'x'); },
    };
    for (const auto& spoil : spoilers)
    {
        // A fresh copy for each spoiler, so that one fault does not hide behind the one before.
        const auto tactics = std::make_shared<TacticsUserData>(backend.Read<TacticsUserData>());
        // The second slot, since a check that stopped at the first would let the fault through.
        spoil(tactics->bowlingTacticData->tacticSaveSlots[1]);
        EXPECT_FALSE(backend.Call<AzureFunction::RequestUserTacticsUpdate>({{}, tactics}).tacticsUserData);
    }
    // Without tactics the request changes nothing and answers with the saved ones.
    const auto kept = backend.Call<AzureFunction::RequestUserTacticsUpdate>().tacticsUserData;
    EXPECT_THAT(kept->bowlingTacticData->tacticSaveSlots, SizeIs(4));
    EXPECT_EQ(backend.Snapshot(), before);
}

}
