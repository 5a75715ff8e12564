/*
 * Builds sides from a generated squad, a sample save or a few hand-made cards, and checks what a
 * Team does with them: copying, saving and loading, naming, rating, ranking and choosing shirts.
 * Most tests start from the fixture's eleven, change its records or flags, and read the result
 * back through the team. The records are the source, and cards are generated from them, so a side
 * that was just read has no players until its squad manager has generated them. Tests without the
 * fixture set up their own Team and depend on nothing from it.
 */
#include "TestSquad.h"

#include "foundation/json/Serialise.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/design/DesignDataRows.h"
#include "model/save/SampleSave.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/PlayerOrders.h"
#include "model/team/PlayerProfile.h"
#include "model/team/TeamUserData.h"

using namespace model;
using testing::ElementsAre;

using UsersTeam = TestSquad;

TEST_F(UsersTeam, AMatchsCopyOwnsItsRecordsAndCardsAndIsNotTheUsers)
{
    // Held as a separate string, because the captainID in the record is overwritten below while
    // the checks still need the first captain.
    const std::string captain = team.GetCaptainID();
    SetFitness(captain, 20);
    SetFocus(captain, 3);

    const Team copy = team;
    // Both changes come after the copy was taken. If the copy shared its records with the
    // original, its captain could not be found any more and the added star would show up among its
    // players.
    record().captainID = "someone else";
    squad.SwapPlayers(*AddStar("star", Position::Batter), *Starter(Position::Batter));

    EXPECT_TRUE(copy.isPlayerTeam);
    EXPECT_EQ(copy.GetCaptain()->uid, captain);
    EXPECT_EQ(copy.GetCaptain()->team(), &copy);
    // The user's captain was set to fitness 20 and focus 3 before the copy was made, yet the
    // copy's captain is Fit and its focus is 0: those values stay behind with the user's own team,
    // as the last check of the test confirms.
    EXPECT_EQ(copy.GetCaptain()->fitness(), Fitness::Fit);
    EXPECT_EQ(copy.GetFocus(), 0);
    EXPECT_EQ(copy.players().size(), 11u);
    EXPECT_EQ(team.GetLowestFitnessCricketer()->uid, captain);
}

TEST_F(UsersTeam, ACardOutlivesItsTeam)
{
    // The temporary Team is destroyed at the end of this statement, so the card is held by this
    // pointer alone. Its link back to the team must then read as null instead of dangling, and
    // without a team it is no starter.
    const CricketerPtr card = Team(team).GetCaptain();
    EXPECT_EQ(card->team(), nullptr);
    EXPECT_FALSE(card->IsStarter());
}

TEST_F(UsersTeam, ComesBackFromASaveFileAsTheSameSide)
{
    // Set to false so that the flag has to come through the text; the fixture's isOwnedByPlayer is
    // true and is expected to be lost on the way.
    team.isHomeTeam = false;
    Team read = Deserialise<Team>(Serialise(team), JsonRules::KVOSerializationStrategy);

    // The records are compared through their JSON, which covers whatever is serialised without a
    // check for every field.
    EXPECT_EQ(Serialise(*read.data), Serialise(*team.data));
    EXPECT_TRUE(read.isPlayerTeam && read.isReady && !read.isHomeTeam && !read.isOwnedByPlayer && !read.IsValid());
    EXPECT_EQ(read.playfabID, "user");
    EXPECT_TRUE(read.players().empty());

    // The cards are not part of the save. They are generated again from the records, and the
    // eleven must come out with the same uids in the same order.
    read.squadManager.GenerateCricketers();
    EXPECT_EQ(UidsOf(read.startingEleven()), UidsOf(team.startingEleven()));
}

TEST(Team, ABotsAccountWithoutAPlayerRecordJoinsTheGivenLeague)
{
    Team bot;
    // An empty SaveData has no player record, which makes the side a bot. The records it needs are
    // filled in, with 7 as the league of its career data.
    bot.OnSaveData(std::make_shared<SaveData>(), true, 7);
    EXPECT_TRUE(bot.isBot && bot.isReady && bot.IsValid() && bot.storeUserData());
    EXPECT_EQ(bot.leagueUserData()->careerLeagueData->leagueID, 7);

    Team human;
    // The data has been through the first call and holds the bot's records by now, and no league
    // is given: a side read from it is not taken for a bot. Null data is refused with an
    // exception.
    human.OnSaveData(bot.data, true);
    EXPECT_FALSE(human.isBot);
    EXPECT_THROW(human.OnSaveData(nullptr), std::invalid_argument);
}

TEST_F(UsersTeam, OthersGoByTheirProfileThenTheirRecord)
{
    PlayerProfile profile;
    profile.DisplayName = "Lions";
    team.playfabProfile = std::make_shared<PlayerProfile>(profile);
    // The user's own team goes by its record even when a profile is present. For another side the
    // order is the profile's display name, then the record's name if that is empty, then "KVO FC"
    // if both are.
    EXPECT_EQ(team.name(), "Tigers");
    team.isPlayerTeam = false;
    EXPECT_EQ(team.name(), "Lions");
    team.playfabProfile = std::make_shared<PlayerProfile>();
    EXPECT_EQ(team.name(), "Tigers");
    team.teamUserData()->name.clear();
    EXPECT_EQ(team.name(), "KVO FC");
}

TEST_F(UsersTeam, RatingsAreMeansToOneDecimalAndZeroOverNobody)
{
    // The sum of eleven ratings divided by 1.1 is the mean times ten, so rounding it and dividing
    // by 10 leaves one decimal. A sum of 547 gives 497.27, then 497, then 49.7.
    EXPECT_FLOAT_EQ(team.GetOverall(), std::round(static_cast<float>(squad.GetStartingElevenRating()) / 1.1f) / 10);
    SetFocus(Starter(Position::Batter)->uid, 5);
    // One focus of 5 over eleven cards is 0.45, which is 0.5 to one decimal.
    EXPECT_EQ(team.GetFocusNormalised(), 0.5f);

    // With no cards there is nothing to divide by, so the means must be a plain 0 and not NaN, and
    // the captain is null.
    const Team empty;
    EXPECT_EQ(empty.GetOverall(), 0);
    EXPECT_EQ(empty.GetAverageOVR(PlayerOrder::Bowling), 0);
    EXPECT_EQ(empty.GetSquadStats(false), CricketPlayerStats());
    EXPECT_EQ(empty.GetCaptain(), nullptr);
}

TEST(Team, TheAutomaticElevenTakesTheBestCopyOfEachPlayerAndRatesBothSkills)
{
    // A copy takes the databaseId of the card made just before it. This relies on a braced list
    // being evaluated from left to right, so "focused" has to stay directly behind "plain".
    int lastId = 0;
    const auto card = [&](std::string uid, Position position, float skill, bool isCopy = false) {
        CricketerPtr made = MakeCard(std::move(uid), position, skill);
        made->databaseId = isCopy ? lastId : ++lastId;
        return made;
    };
    const CricketerList cards = {
        card("keeper", Position::WicketKeeper, 0.25f), card("weak", Position::Batter, 0.125f),
        card("plain", Position::Batter, 0.75f),        card("focused", Position::Batter, 0.75f, true),
        card("second", Position::Batter, 0.5f),        card("bowler", Position::Bowler, 0.25f),
        card("allrounder", Position::AllRounder, 0.5f)};
    // The two copies have equal skill, so the focus alone decides which of them is picked.
    cards[3]->SetFocus(1);

    const auto selection = Team::AutoSelectFormation({.batterCount = 2, .bowlerCount = 2, .allrounderCount = 1}, cards);

    // Two bowlers are asked for but there is one, and the place stays empty instead of going to
    // "weak". The keeper, whom the formation doesn't count, comes last.
    EXPECT_THAT(UidsOf(selection.players), ElementsAre("focused", "second", "bowler", "allrounder", "keeper"));
    // The five skills add up to 2.25, a mean of 45. Batting covers the batters and the
    // all-rounder, (75 + 50 + 50) / 3 = 58.3, and bowling the bowler and the all-rounder, (25 +
    // 50) / 2 = 37.5. The keeper counts in neither.
    EXPECT_EQ(selection.averageOVR, 45);
    EXPECT_EQ(selection.battingOVR, 58.3f);
    EXPECT_EQ(selection.bowlingOVR, 37.5f);
    // Taken over all the cards, the bowling mean is the same 37.5, but here it is rounded to a
    // whole number.
    EXPECT_EQ(Team::GetOverall(StatCategory::Bowling, cards), 38);
}

TEST_F(UsersTeam, CareerRankingsPutNonBowlersLastAndAreMadeUpWithKeyPlayers)
{
    team.ParseCricketerHistoryResult(Deserialise<std::shared_ptr<CricketerHistoryUserData>>(R"({"statData": {
        "dear": {"stats": {"0": 5, "1": 26, "3": 4}}, "batter": {"stats": {"0": 90}},
        "mean": {"stats": {"0": 7, "1": 16, "3": 4}}}})"));
    const auto uids = [this](HistoryStat stat, int count) {
        return Select(team.GetBestPlayersByStat(stat, count), &Team::PlayerRanking::uid);
    };
    const CricketerList key = team.GetKeyPlayers(2);

    // "mean" and "dear" differ in entry "1", 16 against 26, with the same 4 in entry "3", and the
    // lower comes first. "batter" has neither entry and goes last instead of leading with a rate
    // of nothing.
    EXPECT_THAT(uids(HistoryStat::BowlingEconomy, 3), ElementsAre("mean", "dear", "batter"));
    EXPECT_THAT(uids(HistoryStat::Runs, 2), ElementsAre("batter", "mean"));
    // Three players have a history, so a request for five is filled up with the two key players in
    // their own order.
    EXPECT_THAT(uids(HistoryStat::Runs, 5), ElementsAre("batter", "mean", "dear", key[0]->uid, key[1]->uid));
}

TEST_F(UsersTeam, AnOpponentChangesShirtOnlyWhenItWouldClash)
{
    const auto& emblems = Databases::instance().teamEmblemDatabase().data;
    // Without emblems the loop would check nothing and the test would still pass.
    ASSERT_FALSE(emblems.empty());
    Team opponent = team;
    opponent.isPlayerTeam = false;
    const Color ours = team.GetTeamColor(team);

    for (const auto& emblem : emblems)
    {
        opponent.teamCustomisationUserData()->selectedEmblemID = emblem.ID;
        // The emblem's first shirt is measured against the user's colour. A distance below 0.4
        // counts as a clash and calls for the other shirt.
        const bool clashes =
            GameUtility::GetColorDistance(Team::GetTeamShirtColours(emblem.ID, false).PrimaryColour, ours) < 0.4f;
        // Addresses are compared, so it must be the very same shirt entry and not one that happens
        // to look alike.
        EXPECT_EQ(&opponent.GetTeamShirtColours(team), &Team::GetTeamShirtColours(emblem.ID, clashes));
        const Color theirs = opponent.GetTeamColor(team);
        // The other shirt may clash as well, and black is then accepted whatever its distance.
        EXPECT_TRUE(GameUtility::GetColorDistance(theirs, ours) >= 0.4f || theirs == kBlack) << emblem.ID;
    }
}

TEST(Team, OnlyANameThatIsTooLongIsCut)
{
    // A name of 22 characters is kept and one of 23 is cut to 21. The list given has a single
    // name, so the random choice has one outcome.
    const std::string longest(22, 'a'), tooLong(23, 'a');
    EXPECT_EQ(Team::GetRandomName(std::array<std::string_view, 1>{longest}).size(), 22u);
    EXPECT_EQ(Team::GetRandomName(std::array<std::string_view, 1>{tooLong}).size(), 21u);

    // Characters count, not bytes.
    const std::string accented = std::string(20, 'a') + "éé";
    // This name has 22 characters but 24 bytes, so a limit in bytes would cut it. One more
    // character makes 23, and the cut to 21 keeps a whole "é" at the end.
    EXPECT_EQ(Team::GetRandomName(std::array<std::string_view, 1>{accented}), accented);
    EXPECT_EQ(Team::GetRandomName(std::array<std::string_view, 1>{accented + "é"}), std::string(20, 'a') + "é");
}

TEST(Team, ASideReadFromItsStoredRecordsRatesOrdersAndPicksItsEleven)
{
    SaveData stored;
    stored.Parse(SampleSave().ToEntries());
    const SquadUserData& record = *stored.squadUserData;
    // The team gets a clone, so that `record` goes on showing what was stored, whatever the team
    // does to its own data.
    Team team(std::string(kSampleAccount), std::make_shared<SaveData>(stored.Clone()));
    team.squadManager.GenerateCricketers();
    const SquadManager& squad = team.squadManager;

    ASSERT_EQ(team.startingEleven().size(), 11u);
    EXPECT_THAT(UidsOf(team.startingEleven()), testing::UnorderedElementsAreArray(record.starters));
    EXPECT_THAT(UidsOf(squad.reservePlayers()), testing::UnorderedElementsAre("card11", "card12"));
    EXPECT_EQ(team.GetCaptain()->uid, record.captainID);

    // Each card's rating is that of its row in the player database, and the side's is their mean.
    float sum = 0;
    for (const CricketerPtr& card : team.startingEleven())
    {
        const PlayerDatabaseEntry* row =
            Databases::instance().playerDatabase().FindPlayerData(card->databaseId, Variant::Base);
        ASSERT_TRUE(row);
        EXPECT_EQ(card->GetOverall01(), row->ovr01);
        sum += static_cast<float>(card->GetOverallForUI());
    }
    // The mean of eleven ratings, rounded to one decimal as the team does it.
    EXPECT_FLOAT_EQ(team.GetOverall(), std::nearbyint(sum / 11 * 10) / 10);
    EXPECT_GT(team.GetOverall(), 0);

    const CricketerList batting = squad.AutoOrder(PlayerOrder::Batting);
    EXPECT_THAT(batting, testing::UnorderedElementsAreArray(team.startingEleven()));
    EXPECT_TRUE(std::ranges::is_sorted(batting, std::greater(),
                                       [](const CricketerPtr& card) { return card->GetStat01(PlayerOrder::Batting); }));

    const CricketerList bowling = squad.AutoOrder(PlayerOrder::Bowling);
    // One entry for each of twenty overs, so a bowler appears several times.
    ASSERT_EQ(bowling.size(), 20u);
    for (size_t over = 0; over < bowling.size(); ++over)
    {
        ASSERT_TRUE(bowling[over]) << over;
        EXPECT_NE(bowling[over]->data().position, Position::WicketKeeper);
        EXPECT_LE(std::ranges::count(bowling, bowling[over]), PlayerOrders::kMaxOversPerBowler);
        // The first over has none before it; from then on nobody may bowl two in a row.
        if (over > 0)
        {
            EXPECT_NE(bowling[over], bowling[over - 1]) << over;
        }
    }
    // Working the orders out changes nothing that the side would play with.
    EXPECT_THAT(UidsOf(squad.battingOrder()), testing::ElementsAreArray(record.battingOrder));

    const auto formation = squad.GetBestFormation();
    ASSERT_TRUE(formation);
    const Team::Selection eleven = Team::AutoSelectFormation(*formation, team.players());
    // The extra one is the wicket keeper, who is not part of the formation's counts.
    EXPECT_EQ(std::ssize(eleven.players),
              formation->batterCount + formation->bowlerCount + formation->allrounderCount + 1);
    EXPECT_GT(eleven.battingOVR, 0);
    EXPECT_GT(eleven.bowlingOVR, 0);
}
