/*
 * Checks a save as a whole: written to entries and read back, read from damaged entries,
 * validated, nested in another record and cloned. The tests compare the entries that a save
 * writes, because these show both which records are present and what they hold.
 */
#include "foundation/json/Serialise.h"
#include "model/competitions/LeagueTeamData.h"
#include "model/design/DesignData.h"
#include "model/design/TitleDataSource.h"
#include "model/save/SampleSave.h"
#include "model/save/SaveRecords.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace model;
using testing::Key;
using testing::UnorderedElementsAre;

namespace
{

TEST(SaveData, EveryRecordButTheCupsComesBackFromItsEntry)
{
    UserDataEntries entries = SampleSave().ToEntries();
    ASSERT_EQ(entries.size(), 25u);

    SaveData save;
    save.Parse(entries);
    EXPECT_FALSE(save.careerCupData());
    // The cup is written but not read back, so its entry is taken out of the expectation. The
    // returned 1 confirms that it had been written.
    EXPECT_EQ(entries.erase("CupUserData"), 1u);
    EXPECT_EQ(save.ToEntries(), entries);
    EXPECT_EQ(save.Field<ClientVersionUserData>()->version, "1.5.1");
}

TEST(SaveData, AnUnreadableEntryCostsOnlyItsOwnRecord)
{
    LogCapture log;
    SaveData save = SampleSave();
    // Parsing does not read the cup, so the sample's own is removed here to keep it out of the
    // entries compared below.
    save.cupUserData.reset();
    // A text that breaks off gives no record and a logged message that is not an error, `null`
    // gives no record, and an empty object gives one with defaults. The sample's other records go
    // too, as they have no entry here.
    save.Parse({{"PackUserData", "{\"packs\":"}, {"StoreUserData", "null"}, {"PlayerUserData", "{}"}});

    EXPECT_THAT(save.ToEntries(), UnorderedElementsAre(Key("PlayerUserData")));
    EXPECT_TRUE(log.Contains("Failed to parse: PackUserData. data:{\"packs\":"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(SaveData, ValidationAddsOnlyWhatATeamNeeds)
{
    TitleDataSource titleData;
    const ScopedTitleDataSource scope(titleData);
    DesignData design;
    // An allowance set just for this test shows that the quick match record added by validation
    // takes its number from the design data.
    design.quickMatchAdsPerDay = 9;
    titleData.SetData(design);

    SaveData save;
    // Only this record exists beforehand. Validation adds seven others and has to leave its fan
    // count alone.
    save.Parse({{"PlayerUserData", R"({"totalFans":12})"}});
    save.Validate();

    EXPECT_THAT(save.ToEntries(),
                UnorderedElementsAre(Key("LeagueUserData"), Key("QuickMatchUserData"), Key("PlayerUserData"),
                                     Key("TeamUserData"), Key("TeamCustomisationUserData"), Key("SquadUserData"),
                                     Key("FreeRewardUserData"), Key("TacticsUserData")));
    EXPECT_EQ(save.playerUserData->totalFans, 12);
    EXPECT_EQ(save.quickMatchUserData->adWatches, 9);
}

TEST(SaveData, AnEmblemOrKitThatIsGoneIsReplaced)
{
    const LogCapture log;
    // Validation gets the shared pointer itself, because "null" reads as no record and it then has
    // to put a new one in place.
    const auto validated = [](std::string_view json) {
        auto record = Deserialise<std::shared_ptr<TeamCustomisationUserData>>(json);
        TeamCustomisationUserData::Validate(record);
        return std::tuple(record->selectedEmblemID, record->selectedKitStyleID, record->selectedAwayKitStyleID);
    };
    EXPECT_EQ(validated("null"), std::tuple(0, 0, 0));
    // An unknown emblem or kit falls back to 0. An away kit that is not given follows the home
    // kit, here 2, while one that is given stays, as the 1 below does.
    EXPECT_EQ(validated(R"({"selectedEmblemID":9999,"selectedKitStyleID":2})"), std::tuple(0, 2, 2));
    EXPECT_EQ(validated(R"({"selectedEmblemID":3,"selectedKitStyleID":9999,"selectedAwayKitStyleID":1})"),
              std::tuple(3, 0, 1));
}

TEST(SaveData, TravelsWholeInsideAnotherRecord)
{
    const auto sent = std::make_shared<SaveData>(SampleSave());
    const Json json = ToJson(LeagueTeamData{{{sent, "", "club1"}}});
    // Inside another record the save is a plain object, not quoted text, and its members have
    // their own names: the entry `MatchPreparationUserData` is called `matchPrepUserData` here.
    EXPECT_TRUE(json["leagueTeams"].AsArray().at(0)["saveData"]["matchPrepUserData"].IsObject());
    // No entry is left out this time: on this route the cup comes back as well.
    EXPECT_EQ(FromJson<LeagueTeamData>(json).FindTeam("club1")->saveData->ToEntries(), sent->ToEntries());
}

TEST(SaveData, ACloneSharesNothing)
{
    const SaveData original = SampleSave();
    // The fixtures lie several pointers deep. If the clone shared any of these objects with the
    // original, clearing them would leave the original's league no longer set up.
    original.Clone().leagueUserData->careerLeagueData->leagueData->matchData.clear();
    EXPECT_TRUE(original.leagueUserData->careerLeagueData->leagueData->IsSetup());
}

}
