/*
 * Checks what a player's card shows and where it takes it from: the template in the database, the
 * saved card, or the records of the team it belongs to. A card given the user's team reads
 * fitness, training and sales from that team's records by its own uid. Cards without such a team,
 * or without a template, fall back to plain values. The name and rounding tests fix exact output
 * with worked cases.
 */
#include "model/cards/Cricketer.h"

#include "foundation/json/Serialise.h"
#include "model/databases/Databases.h"
#include "model/databases/NameGenerator.h"
#include "model/design/DesignData.h"
#include "model/design/TitleDataSource.h"
#include "model/save/AuctionUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"

#include <gtest/gtest.h>

using namespace model;

namespace
{

// The ID of a template in the database that has visual data, so cards made from it are known ones.
constexpr int kBatter = 318;

PlayerDatabaseEntry Template(Position position, Rarity rarity = Rarity::Basic)
{
    return {.position = position, .rarity = rarity};
}

/// The user's team with one card, "a", which is tired, focused, training and up for auction.
std::unique_ptr<Team> BusyTeam()
{
    auto team = std::make_unique<Team>();
    // Both flags are set, and one test later clears the ownership flag alone to see the card lose
    // its condition.
    team->isPlayerTeam = team->isOwnedByPlayer = true;
    SaveData& records = *team->data;
    records.squadUserData = std::make_shared<SquadUserData>(SquadUserData{.starters = {"a"}});
    // A fitness of 39 is what makes the card read as tired.
    records.fitnessUserData = std::make_shared<FitnessUserData>(FitnessUserData{.players = {{"a", 39, 7}}});
    records.auctionUserData = std::make_shared<AuctionUserData>(AuctionUserData{.soldPlayers = {{.uid = "a"}}});
    TrainingJob job;
    job.playerID = "a";
    job.length = TrainingLength::Long;
    // The job and the focus of 3 are two separate lists, both keyed by the card's uid.
    records.trainingUserData = std::make_shared<TrainingUserData>(TrainingUserData{{job}, {{"a", 3}}});
    return team;
}

}

TEST(Person, KeepsTheFirstWordAsFirstNameAndTheRestAsLastName)
{
    const struct
    {
        // The short form joins the first three and last three letters of a long last name: van
        // Anderson gives van and son. Smith has five letters and stays whole. Accented letters
        // count as one, not by their bytes. A leading space leaves no first word, so the whole
        // text serves as both names.
        const char *typed, *first, *last, *shortForm;
    } cases[] = {
        {"Jo van Anderson", "Jo", "van Anderson", "vanson"},
        {"Smith", "Smith", "Smith", "Smith"},
        {" Al Bo", " Al Bo", " Al Bo", " Al Bo"},
        {"Émile Émérillé", "Émile", "Émérillé", "Éméllé"},
    };
    for (const auto& c : cases)
    {
        Person person;
        person.SetFirstName(c.typed);
        person.SetLastName(c.typed);
        EXPECT_EQ(person.firstName(), c.first);
        EXPECT_EQ(person.lastName(), c.last);
        EXPECT_EQ(person.fullName(), std::string(c.first) + " " + c.last);
        EXPECT_EQ(person.GetShortFormName(), c.shortForm);
    }
}

TEST(Person, RebuildsAStoredFullNameFromItsParts)
{
    // The stored full name X is ignored in favour of Al and Oak. The input also has its fields in
    // another order and lacks some, while the output has a fixed order with defaults filled in.
    const auto person = Deserialise<Person>(R"({"lastName":"Oak","fullName":"X","firstName":"Al","country":"Nepal"})");
    EXPECT_EQ(
        Serialise(person),
        R"({"gender":"Male","team":null,"fullName":"Al Oak","firstName":"Al","lastName":"Oak","age":0,"country":"Nepal"})");
}

TEST(Cricketer, RoundsItsValuesUpWhereASingleStatRoundsToEven)
{
    const struct
    {
        float value;
        // The card rounds up: 0.6f is stored slightly above 0.6, so it shows 61. A single stat
        // rounds to the nearest, with halves going to the even number: 74.5 gives 74 and 75.5
        // gives 76.
        int onCard, asStat;
    } cases[] = {{0.5f, 50, 50}, {0.6f, 61, 60}, {0.745f, 75, 74}, {0.755f, 76, 76}};
    for (const auto& c : cases)
    {
        PlayerDatabaseEntry entry{.ovr01 = c.value};
        entry.stats.SetStat01(Stat::Fielding, c.value);
        const Cricketer card(entry);
        EXPECT_EQ(card.GetOverallForUI(), c.onCard);
        EXPECT_EQ(card.GetStatForUI(PlayerOrder::Count), c.onCard);
        EXPECT_EQ(card.GetStatForUI(StatCategory::Fielding), c.onCard);
        EXPECT_EQ(card.stats().GetStatForUI(Stat::Fielding), c.asStat);
    }

    const Cricketer card(PlayerDatabaseEntry{.stats = {{0.7f, 0.8f, 0.9f, 0.25f, 0.25f, 0.25f}}});
    // 80 is what the average of 0.7, 0.8 and 0.9 comes to.
    EXPECT_EQ(card.GetStatForUI(PlayerOrder::Batting), 80);
    EXPECT_EQ(card.GetStatForUI(PlayerOrder::Bowling), 25);
}

TEST(Cricketer, AnAthleteHasMoreFitnessCutToAWholeNumber)
{
    EXPECT_EQ(Cricketer({.trait = Trait::Athlete, .traitBonus = 0.1f}).fitnessMax(), 110);
    // 1.05 as a float lies just below its decimal value, so a hundred times it is cut to 104, not
    // 105.
    EXPECT_EQ(Cricketer({.trait = Trait::Athlete, .traitBonus = 0.05f}).fitnessMax(), 104);
    // The same bonus on another trait leaves the maximum at 100.
    EXPECT_EQ(Cricketer({.trait = Trait::Durable, .traitBonus = 0.1f}).fitnessMax(), 100);
}

TEST(Cricketer, ACaptainBoostsHisOwnKindAndAKeeperTheSpecialists)
{
    using enum Position;
    // Rows go by the captain's position, then by rarity from Basic upwards, then by stat category.
    // The bowler has two rarities, so a Gold captain finds no row and gives 0. The ones in the
    // keeper's row are there to show up if a category outside batting and bowling were boosted.
    const std::vector<CaptainBoost> boosts = {{Bowler, {{{0, 0.25f, -1, 0}}, {{0, 0.5f, 0, 0}}}},
                                              {WicketKeeper, {{{0.125f, 0.125f, 1, 1}}}}};
    PlayerDatabaseEntry leader = Template(Bowler);
    leader.traitID = Databases::instance().playerTraitDatabase().GetDatabaseEntry(Trait::Leadership)->id;
    // Read from the database instead of written out, so the test holds when the trait's value is
    // tuned.
    const float leadership = Cricketer(leader).trait()->parameter1;

    const struct
    {
        PlayerDatabaseEntry captain;
        Position player;
        StatCategory category;
        float boost;
    } cases[] = {
        {Template(Bowler), Bowler, StatCategory::Bowling, 0.25f},
        {Template(Bowler, Rarity::Bronze), Bowler, StatCategory::Bowling, 0.5f},
        {Template(Bowler, Rarity::Gold), Bowler, StatCategory::Bowling, 0},
        {Template(Bowler), AllRounder, StatCategory::Bowling, 0},
        {Template(WicketKeeper), Batter, StatCategory::Batting, 0.125f},
        {Template(WicketKeeper), Bowler, StatCategory::Bowling, 0.125f},
        {Template(WicketKeeper), Batter, StatCategory::Fielding, 0},
        {Template(WicketKeeper), WicketKeeper, StatCategory::WicketKeeping, 0},
        {leader, Bowler, StatCategory::Bowling, 0.25f + leadership},
        {leader, Bowler, StatCategory::Batting, 0},
        {leader, Bowler, StatCategory::WicketKeeping, -1},
    };
    for (const auto& c : cases)
    {
        const Cricketer captain(c.captain);
        EXPECT_EQ(Cricketer(Template(c.player)).GetCaptainStatBoost(&captain, c.category, boosts), c.boost)
            << "case " << &c - cases;
    }
    // This card has no team and so no captain to take a boost from.
    EXPECT_EQ(Cricketer(Template(Bowler)).GetCaptainStatBoost(StatCategory::Bowling, boosts), 0);
}

TEST(Cricketer, OnlyTheUsersOwnCardsTakeTheirConditionFromTheRecords)
{
    const auto team = BusyTeam();
    // Both uids share one saved card, but the team's records mention "a" alone.
    const CricketerUserData saved{.uids = {"a", "b"}, .unsellableUids = {"a"}, .pid = kBatter};

    const auto own = Cricketer::Create(saved, "a", team.get());
    EXPECT_EQ(own->fitness(), Fitness::Tired);
    EXPECT_EQ(own->focus(), 3);
    EXPECT_TRUE(own->Unsellable() && own->IsStarter() && own->IsInTransferList() && own->CanRecoverFitness());
    EXPECT_EQ(own->GetTrainingSession()->trainingLength, TrainingLength::Long);

    // The same player under the other uid finds no record, so it is neither tired nor training nor
    // for sale.
    const auto twin = Cricketer::Create(saved, "b", team.get());
    EXPECT_FALSE(twin->Unsellable() || twin->IsStarter() || twin->IsInTransferList() || twin->CanRecoverFitness());
    EXPECT_EQ(twin->GetTrainingState({}), TrainingState::None);

    // The uid and the records are unchanged, so ownership alone decides that this card is fit and
    // has no focus.
    team->isOwnedByPlayer = false;
    const auto inMatch = Cricketer::Create(saved, "a", team.get());
    EXPECT_EQ(inMatch->fitness(), Fitness::Fit);
    EXPECT_EQ(inMatch->focus(), 0);
    EXPECT_FALSE(inMatch->IsInTransferList());
}

TEST(Cricketer, OutlivesItsTeamAndItsRecords)
{
    auto team = BusyTeam();
    const auto card = Cricketer::Create({.uids = {"a"}, .pid = kBatter}, "a", team.get());
    // Fetched while the team still exists; the pointer keeps the job alive after the records are
    // gone.
    const auto job = card->GetTrainingJob();
    team.reset();

    // The card doesn't own its team. It notices that the team has gone and answers as a card
    // without one, while its own saved data remains.
    EXPECT_EQ(card->team(), nullptr);
    EXPECT_FALSE(card->isOwnedByPlayer() || card->IsStarter() || card->IsInTransferList() || card->GetTrainingJob());
    EXPECT_EQ(card->userData()->pid, kBatter);
    EXPECT_EQ(job->playerID, "a");
}

TEST(Cricketer, ASavedCardWithoutATemplateKeepsItsRatingAndIsNeverTheUsers)
{
    const auto team = BusyTeam();
    // No template has this ID, so rating and position come from the saved card.
    const auto card =
        Cricketer::Create({.uids = {"a"}, .pid = 99999, .ovr01 = 0.5f, .position = Position::Bowler}, "a", team.get());

    EXPECT_TRUE(card->isUnknown());
    EXPECT_EQ(card->GetOverallForUI(), 50);
    EXPECT_EQ(card->data().position, Position::Bowler);
    // The team is the user's, yet an unknown card doesn't count as owned.
    EXPECT_FALSE(card->isOwnedByPlayer() || card->hasTrait() || card->CanRecoverFitness());
    // There is no visual data to fall back on, so callers must check isUnknown first.
    EXPECT_THROW(card->visualData(), std::out_of_range);
    EXPECT_TRUE(Cricketer::Create(kBatter, Variant::Invalid)->isUnknown());
}

TEST(Cricketer, TakesAGeneratedNameWhenTheTitleDataAsksForOne)
{
    // Made before the title data is replaced, so it carries the name stored with its visuals.
    const auto plain = Cricketer::Create(kBatter, Variant::Base);
    EXPECT_EQ(plain->fullName(), plain->visualData().fakeFullNameAccessor());

    TitleDataSource titleData;
    DesignData design;
    design.useGeneratedPersonData = true;
    titleData.SetData(design);
    // The replacement holds until the end of the test, so cards created from here on take
    // generated names.
    const ScopedTitleDataSource scope(titleData);
    // The generated name is worked out from the stored name and the country, so the same card gets
    // the same name again.
    EXPECT_EQ(Cricketer::Create(kBatter, Variant::Base)->fullName(),
              NameGenerator(Databases::instance().nameDatabase()).GetFullName(plain->fullName(), plain->country()));

    // A name typed in by hand is kept even while generated names are switched on.
    Person manager;
    manager.SetFirstName("Zed");
    EXPECT_EQ(manager.firstName(), "Zed");
}
