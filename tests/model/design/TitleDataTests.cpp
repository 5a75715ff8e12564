/*
 * Checks how design blocks travel between keys, JSON and typed records, and which record a reader
 * gets. The first tests turn versions into keys, keys into blocks, and blocks into JSON and back.
 * The fixture's tests then deliver JSON to a source that its scope puts in force, and read it
 * through `instance()`, which falls back to the built-in block. The last test feeds the event
 * store block with item identifiers that its reader has to accept or refuse.
 */
#include "foundation/json/Json.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TitleDataCatalogue.h"
#include "model/design/TitleDataSource.h"

#include <thread>

#include <gmock/gmock.h>

using namespace model;
using namespace model::TitleDataCatalogue;

TEST(TitleData, AllPatchesOfAReleaseShareADataVersion)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2025.5.1", "2025.5.0"}, {"3.14.159", "3.14.0"}, {"1.2.3.4", "1.2.0"}, {"7.1", ""}, {"7", ""}};
    for (const auto& [application, data] : cases)
        EXPECT_EQ(DataVersionOf(application), data);
}

TEST(TitleData, FourKeysAreBareAndTheRestCarryTheDataVersion)
{
    std::vector<std::string> keys = GetAllTitleDataKeys();
    EXPECT_EQ(keys.size(), 17);
    // Goes from key to block and back. A key that belongs to no block makes `value()` throw, and
    // one that leads to the wrong block comes back as a different key.
    for (const std::string& key : keys)
        EXPECT_EQ(GetDataKey(BlockOfKey(key).value()), key);

    std::erase_if(keys, [](const std::string& key) { return key.ends_with("_" + DataVersion()); });
    EXPECT_THAT(keys, testing::UnorderedElementsAre("VersionData", "TimeGlobalData", "StoreEventDesignData",
                                                    "TradeChallengeDesignData"));
    // A versioned block is not found by its bare name or under another version, and a bare key is
    // not found with a version added to it.
    for (const char* key : {"DesignData", "DesignData_1.0.0", "VersionData_2025.5.0", "MissionsDesignData"})
        EXPECT_EQ(BlockOfKey(key), std::nullopt) << key;
}

TEST(TitleData, EveryBlockSurvivesJsonAndAnEmptyObjectGivesItsDefaults)
{
    for (const TitleBlock block : EnumValues<TitleBlock>())
    {
        // The texts are compared instead of the records, so whatever the writer puts out is
        // covered and the blocks need no equality operator.
        const std::string builtIn = Write(block, *BuiltIn(block));
        EXPECT_EQ(Write(block, *Read(block, builtIn)), builtIn) << EnumName(block);
        EXPECT_EQ(Write(block, *Read(block, "{}")), builtIn) << EnumName(block);
    }
}

class DeliveredTitleData : public testing::Test
{
protected:
    void Deliver(std::string json) { source.Deliver(GetDataKey(TitleBlock::DesignData), std::move(json)); }

    TitleDataSource source;
    // Declared after `source`, so it is constructed later and destroyed first: the scope ends
    // while its source still exists.
    ScopedTitleDataSource scope{source};
};

TEST_F(DeliveredTitleData, AListReplacesItsDefaultWholeAndOtherMembersKeepTheirs)
{
    // The one session in the list gives no duration and gets 0. `Long` is not listed, so it has no
    // session, and its fitness cost falls back to 100. The formations are not mentioned and keep
    // their five defaults.
    Deliver(R"({"interstitialsCountryList":["GB"],"trainingSessions":[{"trainingLength":"Medium","fitnessCost":6}]})");
    const auto design = DesignData::instance();

    EXPECT_THAT(design->interstitialsCountryList, testing::ElementsAre(CountryCode::GB));
    EXPECT_EQ(design->GetTrainingFitnessCost(TrainingLength::Medium), 6);
    EXPECT_EQ(design->GetTrainingSession(TrainingLength::Medium)->durationHours, 0);
    EXPECT_EQ(design->GetTrainingSession(TrainingLength::Long), nullptr);
    EXPECT_EQ(design->GetTrainingFitnessCost(TrainingLength::Long), 100);
    EXPECT_EQ(design->formations.size(), 5);
}

TEST_F(DeliveredTitleData, ANewDeliveryReplacesItsBlockAndLeavesTheOthers)
{
    // Set as a record and not as JSON, under a different block, to show below that two deliveries
    // of design data leave it alone.
    source.SetData(TimeGlobalData{.dailyRefreshTimeUTC = 42});
    Deliver(R"({"statUIScale":10})");
    const auto first = DesignData::instance();
    EXPECT_EQ(DesignData::instance(), first);

    Deliver(R"({"statUIScale":20})");

    EXPECT_EQ(DesignData::instance()->statUIScale, 20);
    // A delivery does not change the earlier record in place: whoever still holds the pointer goes
    // on reading 10.
    EXPECT_EQ(first->statUIScale, 10);
    EXPECT_EQ(TimeGlobalData::instance()->dailyRefreshTimeUTC, 42);
}

TEST_F(DeliveredTitleData, AMissingBlockReadsAsTheBuiltInOneAndAnUnreadableOneFailsEachTime)
{
    EXPECT_EQ(source.GetData<DesignData>(), nullptr);
    // A JSON null counts like no delivery: the source has no record to give, and `instance()`
    // returns the built-in one with its scale of 100.
    Deliver("null");
    EXPECT_EQ(source.GetData<DesignData>(), nullptr);
    EXPECT_EQ(DesignData::instance()->statUIScale, 100);

    Deliver(R"({"statUIScale":"large"})");
    // Asked twice because a failed read must not be remembered as a missing block. If it were, the
    // second call would quietly return the built-in record.
    EXPECT_THROW(DesignData::instance(), JsonError);
    EXPECT_THROW(DesignData::instance(), JsonError);
}

TEST_F(DeliveredTitleData, AnotherThreadDoesNotSeeIt)
{
    Deliver(R"({"statUIScale":10})");
    int scale = 0;
    // The scope was opened on the test's own thread, so the new thread reads the built-in 100.
    // Joining before the check makes sure that `scale` has been written.
    std::thread([&] { scale = DesignData::instance()->statUIScale; }).join();
    EXPECT_EQ(scale, 100);
}

TEST_F(DeliveredTitleData, TheNewestLivingSourceCountsInWhateverOrderTheyEnd)
{
    Deliver(R"({"statUIScale":10})");
    TitleDataSource middle, newest;
    newest.Deliver(GetDataKey(TitleBlock::DesignData), R"({"statUIScale":30})");
    // The scopes are held by pointer so that they can be ended out of order. The fixture's source,
    // with 10, is the oldest of the three, and `middle` has nothing delivered.
    auto middleScope = std::make_unique<ScopedTitleDataSource>(middle);
    auto newestScope = std::make_unique<ScopedTitleDataSource>(newest);

    // Once `newest` ends as well, the lookup has to skip the ended `middle` and reach the
    // fixture's source. Falling back to `middle` would give the built-in 100, not 10.
    middleScope.reset();
    EXPECT_EQ(DesignData::instance()->statUIScale, 30);
    newestScope.reset();
    EXPECT_EQ(DesignData::instance()->statUIScale, 10);
}

TEST(TitleData, AnEventStoreThatNamesAnEmblemOrACardByAnythingButANumberIsRefused)
{
    const auto scheduleSelling = [](const char* type, const char* id) {
        return std::string(R"({"timedStoreEvents":[{"eventID":"winter","items":[{"itemType":")") + type +
               R"(","itemID":")" + id + R"("}]}]})";
    };
    // Zero is a number like any other, and a leading blank is tolerated.
    for (const char* id : {"72", "0", " 7"})
        EXPECT_NO_THROW(Read(TitleBlock::StoreEventDesignData, scheduleSelling("Emblem", id))) << id;
    // A pack and tea breaks are named by their names.
    EXPECT_NO_THROW(Read(TitleBlock::StoreEventDesignData, scheduleSelling("Pack", "premiumgold")));
    EXPECT_NO_THROW(Read(TitleBlock::StoreEventDesignData, scheduleSelling("Fitness", "fitness")));

    // The number has to fill the whole text, which rules out "7a" and "7.5", and 99999999999 is
    // beyond the range of a 32-bit integer.
    for (const char* type : {"Emblem", "Player"})
        for (const char* id : {"", "gold", "7a", "7.5", "99999999999"})
        {
            // Written out because `EXPECT_THROW` would not give access to the message, which has
            // to name both the event and the quoted identifier.
            try
            {
                Read(TitleBlock::StoreEventDesignData, scheduleSelling(type, id));
                ADD_FAILURE() << type << " \"" << id << "\" was read";
            }
            catch (const JsonError& error)
            {
                EXPECT_THAT(error.what(), testing::HasSubstr("winter")) << id;
                EXPECT_THAT(error.what(), testing::HasSubstr(std::string("\"") + id + "\"")) << id;
            }
        }
}
