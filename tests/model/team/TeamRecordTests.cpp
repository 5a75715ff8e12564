/*
 * Checks the stored records of a team: how damaged or missing ones are repaired, and what is
 * worked out from them. Most tests feed in small JSON texts or a null pointer, run Validate or a
 * getter, and compare the outcome. The last two treat the tactics table, whose rows may come in
 * any order, repeat a tactic or carry an unknown type.
 */
#include "TestSquad.h"

#include "foundation/json/Serialise.h"
#include "model/databases/FootballStats.h"
#include "model/team/TacticsDatabase.h"
#include "model/team/TacticsUserData.h"
#include "model/team/TeamUserData.h"

using namespace model;
using testing::AnyOf;
using testing::ElementsAre;

TEST(SquadUserData, ValidationDropsOnlyTheBrokenEntryAndFindsACaptain)
{
    auto record = Deserialise<std::shared_ptr<SquadUserData>>(R"({"starters": ["a"], "captainID": "gone",
        "preferences": null, "players": [{"pid": 1, "uids": ["a", "b"]}, {"pid": 2, "uids": []}, null]})");

    // True means that the record given was kept, with its broken parts repaired; a record that had
    // to be made anew gives false, as in the next test.
    EXPECT_TRUE(SquadUserData::Validate(record));

    EXPECT_THAT(Select(record->players, &CricketerUserData::pid), ElementsAre(1));
    EXPECT_THAT(record->starters, ElementsAre("a"));
    // The captain may be any card that is left, so "b" is allowed although only "a" is a starter.
    EXPECT_THAT(record->captainID, AnyOf("a", "b"));
    EXPECT_TRUE(record->battingOrder.empty());
    EXPECT_EQ(record->preferences, SquadUserPreferences());
}

TEST(SquadUserData, AMissingRecordIsMadeFromTheCardsGiven)
{
    // Eleven players and two reserves give 13 cards, of which the first eleven become the
    // starters.
    const CricketerList cards =
        Select(SideBuilder::PickPlayers(50, 1, 2), [](int id) { return Cricketer::Create(id, Variant::Base); });
    std::shared_ptr<SquadUserData> record;

    EXPECT_FALSE(SquadUserData::Validate(record, cards));

    EXPECT_EQ(record->players.size(), 13u);
    EXPECT_EQ(record->starters, UidsOf(Take(cards, 11)));
    EXPECT_EQ(record->bowlingOrder.size(), 20u);
    EXPECT_THAT(UidsOf(cards), testing::Contains(record->captainID));
    EXPECT_THAT(record->GetCollectionKeys(), ElementsAre("CricketerCollection_0", "CricketerCollection_1"));
}

TEST(TeamUserData, AMissingRecordGetsAClubAndAManagerOfOneCountry)
{
    std::shared_ptr<TeamUserData> record;
    TeamUserData::Validate(record);

    EXPECT_THAT(FootballStats::teamNames().at(record->teamNationality), testing::Contains(record->name));
    EXPECT_EQ(record->manager->country(), record->teamNationality);
    EXPECT_THAT(FootballStats::randomManagerLastName(), testing::Contains(record->manager->lastName()));
    // Without a nationality of its own, the team takes that of its manager.
    EXPECT_EQ(Deserialise<TeamUserData>(R"({"manager": {"country": "Wales"}})").GetNationality(), Country::Wales);
}

TEST(FitnessUserData, TheLevelIsThatOfTheFirstThresholdReached)
{
    // The numbers lie on both sides of the limits: 90 is Fit and 89 is not, 40 is Normal and 39 is
    // not. Below 0 no threshold is reached, which gives -1, a value outside the named levels.
    const std::pair<int, Fitness> cases[] = {{90, Fitness::Fit},   {89, Fitness::Normal},   {40, Fitness::Normal},
                                             {39, Fitness::Tired}, {0, Fitness::Exhausted}, {-5, Fitness(-1)}};
    // The parentheses around the call keep the comma inside the braces from splitting the macro's
    // arguments.
    for (const auto& [number, level] : cases)
        EXPECT_EQ((PlayerFitnessData{"", number}.fitness()), level) << number;
}

TEST(CricketerHistory, RatesAreWorkedOutAndNeverDivideByZero)
{
    const auto history = Deserialise<CricketerHistoryUserData>(
        R"({"statData": {"a": {"stats": {"0": 45, "1": 30, "2": 30, "3": 4, "9": 1}}, "b": {"stats": {"0": 5}}}})");

    // 45 for 30 gives 150 per hundred, and 30 over 4 gives 7.5. Player "b" lacks the divisor and
    // gets 0.
    EXPECT_EQ(history.GetCricketerHistoryStat("a", HistoryStat::StrikeRate), 150);
    EXPECT_EQ(history.GetCricketerHistoryStat("a", HistoryStat::BowlingEconomy), 7.5f);
    EXPECT_EQ(history.GetCricketerHistoryStat("b", HistoryStat::StrikeRate), 0);
    EXPECT_EQ(history.GetCricketerHistoryStat("nobody", HistoryStat::Runs), 0);
}

TEST(TacticsUserData, OnlyFourSoundChoicesInTheSelectedSlotAreValid)
{
    const std::string sound = Serialise(TacticsUserData::CreateDefault());
    const std::string item = R"({"tacticEnum":7,"selectedTacticIndex":1})";
    // In turn: one choice too few, a null choice, an option out of range, a selected slot that
    // does not exist, and a missing bowling part. The first takes its comma along so that the JSON
    // stays readable.
    const std::pair<std::string, std::string> damages[] = {
        {"," + item, ""},
        {item, "null"},
        {item, R"({"tacticEnum":7,"selectedTacticIndex":3})"},
        {R"("selectedSaveSlotIndex":0)", R"("selectedSaveSlotIndex":1)"},
        {"bowlingTacticData", "other"},
    };

    EXPECT_TRUE(Deserialise<TacticsUserData>(sound).IsValid());
    // If the text to damage is not found, replace throws std::out_of_range, so a changed format
    // cannot pass unnoticed as an undamaged record.
    for (const auto& [from, to] : damages)
        EXPECT_FALSE(
            Deserialise<TacticsUserData>(std::string(sound).replace(sound.find(from), from.size(), to)).IsValid())
            << to;
}

TEST(TacticsUserData, ACopyDiffersByItsChoicesAndNotByItsNames)
{
    const TacticsUserData original = TacticsUserData::CreateDefault();
    TacticsUserData copy = original;

    copy.battingTacticData->tacticSaveSlots[0].tacticName = "Slog";
    EXPECT_TRUE(copy.EqualsData(original));

    copy.bowlingTacticData->SetTeamBowlingMentality(AggressionTactic::Aggressive);
    EXPECT_FALSE(copy.EqualsData(original));
    // This is the check that the copy is deep: a shared bowling part would have changed in the
    // original too.
    EXPECT_EQ(original.bowlingTacticData->GetTeamBowlingMentality(), AggressionTactic::Standard);
}

TEST(TacticsUserData, AverageAggressionReadsTheLastSlotAtWorstAndRoundsHalvesToEven)
{
    const struct
    {
        int batting, running, bowling, keeper, average;
    } cases[] = {{0, 1, 1, 0, 0}, {1, 1, 2, 2, 2}, {0, 1, 2, 0, 1}};
    // The four choices are averaged: 0, 1, 1, 0 make 0.5 and round to 0; 1, 1, 2, 2 make 1.5 and
    // round to 2; 0, 1, 2, 0 make 0.75 and round to 1.
    for (const auto& c : cases)
    {
        TacticsUserData tactics = TacticsUserData::CreateDefault();
        tactics.battingTacticData->tacticSaveSlots.emplace_back().tacticItems = {{0, c.batting}, {1, c.running}};
        // Slot 5 does not exist, so the slot appended above, being the last, must be read.
        tactics.battingTacticData->selectedSaveSlotIndex = 5;
        tactics.bowlingTacticData->tacticSaveSlots[0].tacticItems = {{4, c.bowling}, {5, c.keeper}};
        EXPECT_EQ(tactics.GetAverageAggression(), c.average);
    }
    EXPECT_THROW(TacticsUserData().GetAverageAggression(), std::runtime_error);
}

TEST(TacticsDatabase, AnOptionIsNamedByTheFirstRowOfItsTacticThatHasAKnownType)
{
    const auto tactics = Deserialise<TacticsDatabase>(R"({"data": [
        {"playerOrder": "Bowling", "tacticName": "BowlLength", "tacticType": 9},
        {"playerOrder": "Bowling", "tacticName": "BowlLength", "tacticType": "BowlLengthTactic",
         "traits": {"Traits": [{}, {"positiveColour": "G"}]}}]})");

    // The first row has the unknown type 9 and is passed over for the second.
    EXPECT_EQ(tactics.GetSubTacticType(TacticsEnum::BowlLength), TacticType::BowlLengthTactic);
    EXPECT_EQ(tactics.GetSubTacticType(TacticsEnum::ShotPreference), std::nullopt);
    // Traits are looked up differently: the first row answers even though it has none, and the
    // entry at index 1 of the second row is not reached.
    EXPECT_EQ(tactics.GetTraits(TacticsEnum::BowlLength, 1), nullptr) << "the first row of the tactic answers";
    EXPECT_EQ(tactics.GetTraits(TacticsEnum::ShotPreference, 0), nullptr);
    EXPECT_EQ(tactics.GetTacticData(PlayerOrder::Bowling).size(), 2u);

    EXPECT_EQ(TacticTraits::GetColour("G"), TacticTraits::Colour::Positive);
    EXPECT_EQ(TacticTraits::GetColour("R"), TacticTraits::Colour::Negative);
    // The colour letters are case-sensitive, and an unknown one is neutral.
    EXPECT_EQ(TacticTraits::GetColour("r"), TacticTraits::Colour::Neutral);
    EXPECT_EQ(TacticsDatabase::GetFieldSections(TacticsEnum::RunAggression), std::nullopt);
    EXPECT_EQ(TacticsDatabase::GetPositionHeaderShort(TacticsEnum::WicketKeeper), "Not localised");
}

TEST(TacticsDatabase, EachTacticsIconStandsAtItsTacticWhateverTheOrderOfTheRows)
{
    const auto tactics = Deserialise<TacticsDatabase>(R"({"data": [
        {"playerOrder": "Bowling", "tacticName": "WicketKeeper", "icon": "keeper"},
        {"playerOrder": "Batting", "tacticName": "TeamBattingMentality", "icon": "mentality"},
        {"playerOrder": "Bowling", "tacticName": "WicketKeeper", "icon": "second"}]})");

    const std::vector<std::string> icons = tactics.GetSprites();
    // There is one entry for each tactic, so an enum value can serve as the index; the ASSERT
    // guards the accesses below.
    ASSERT_EQ(std::ssize(icons), ToIndex(TacticsEnum::Count));
    // Of two rows for one tactic the first gives the icon. A tactic without a row keeps an empty
    // string, so the later ones do not shift.
    EXPECT_EQ(icons[ToIndex(TacticsEnum::WicketKeeper)], "keeper");
    EXPECT_EQ(icons[ToIndex(TacticsEnum::TeamBattingMentality)], "mentality");
    EXPECT_EQ(icons[ToIndex(TacticsEnum::RunAggression)], "");
}
