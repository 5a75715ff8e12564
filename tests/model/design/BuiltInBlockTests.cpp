/*
 * Compares the values that the design blocks have when no data is sent with copies kept in JSON
 * files, and the defaults of single rows with JSON written out here. Each block is taken along two
 * routes, reading an empty record and asking for the built-in block, and both must write the same
 * JSON. A recursive comparison reports the first place that differs, so a failure in a large block
 * can be found by its path.
 */
#include "foundation/json/Json.h"
#include "foundation/json/Serialise.h"
#include "model/design/FreeRewardDesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/MissionsDesignData.h"
#include "model/design/StoreDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TitleDataCatalogue.h"
#include "model/design/TradeChallengeDesignData.h"
#include "platform/core/Files.h"
#include "platform/core/Resources.h"

#include <gmock/gmock.h>

using namespace model;
using namespace model::TitleDataCatalogue;

namespace
{

// Each file in defaults/ holds a block's built-in values as its design states them, checked value by value, so that a
// default that changes by mistake shows here, however the code that builds it changed.
Json Expected(const std::string& name)
{
    // The expected files lie in the folder beside the content folder. The canonical form resolves
    // links and relative parts first, so that the parent is that of the real folder.
    const auto folder =
        std::filesystem::canonical(ContentFolder().root()).parent_path() / "tests/model/design/defaults";
    const std::optional<std::string> text = ReadFile(folder / (name + ".json"));
    // A block without a file must fail loudly, so a newly added block needs its own file of
    // expected values.
    if (!text)
        throw FileError("no built-in values for " + name);
    return Json::Parse(*text);
}

/// Where the two first differ, as a path of member names and positions, with both values there; empty when equal.
std::string FirstDifference(const Json& actual, const Json& expected, const std::string& path = "")
{
    // Members are compared by position as well as by name, so a changed order counts as a
    // difference too.
    if (actual.IsObject() && expected.IsObject())
    {
        const Json::Object& members = expected.AsObject();
        // Equal sizes are settled first, which keeps the indexing in the loop below within both
        // objects.
        if (actual.AsObject().size() != members.size())
            return path + ": " + std::to_string(actual.AsObject().size()) + " members, not " +
                   std::to_string(members.size());
        for (size_t i = 0; i < members.size(); ++i)
        {
            const auto& [name, value] = members[i];
            if (actual.AsObject()[i].first != name)
                return path + ": member " + actual.AsObject()[i].first + " where " + name + " belongs";
            // The path grows with each level, and the first difference found is passed straight
            // up. A wrong amount in the third of some rewards reads ".rewards[2].amount: 5, not
            // 3".
            if (std::string found = FirstDifference(actual.AsObject()[i].second, value, path + "." + name);
                !found.empty())
                return found;
        }
        return "";
    }
    if (actual.IsArray() && expected.IsArray())
    {
        // Elements are matched by index, so one inserted at the front is reported as a different
        // length and not as a row of changes.
        const Json::Array& elements = expected.AsArray();
        if (actual.AsArray().size() != elements.size())
            return path + ": " + std::to_string(actual.AsArray().size()) + " elements, not " +
                   std::to_string(elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            if (std::string found =
                    FirstDifference(actual.AsArray()[i], elements[i], path + "[" + std::to_string(i) + "]");
                !found.empty())
                return found;
        return "";
    }
    // Plain values end up here, and so do two values of different kinds, such as an object where
    // an array belongs; those are printed whole.
    return actual == expected ? "" : path + ": " + actual.Dump() + ", not " + expected.Dump();
}

TEST(BuiltInBlocks, AnEmptyRecordGivesEachBlockTheValuesOfItsDesign)
{
    for (const TitleBlock block : EnumValues<TitleBlock>())
    {
        // The comparison's path starts inside the block, so the trace has to add which block
        // failed.
        SCOPED_TRACE(EnumName(block));
        const Json expected = Expected(EnumName(block));
        // Read fills what "{}" leaves out, and Write turns the block back into text. A member that
        // either of them forgets shows as a difference, just like a wrong default.
        EXPECT_EQ(FirstDifference(Json::Parse(Write(block, *Read(block, "{}"))), expected), "");
        // The second route parses no record. Both are held to one file, so a missing record and an
        // empty one mean the same.
        EXPECT_EQ(FirstDifference(Json::Parse(Write(block, *BuiltIn(block))), expected), "");
    }
    // This type is deserialised directly, with a file of its own, and not by way of a TitleBlock.
    EXPECT_EQ(FirstDifference(ToJson(Deserialise<MissionsDesignData>("{}")), Expected("MissionsDesignData")), "");
}

template <class Row>
std::string RowOf(std::string_view json)
{
    // The row goes through the backend's serialisation rules and comes back as text. Comparing
    // text also pins the order of the members and the difference between 0 and 0.0.
    return ToJson(Deserialise<Row>(json, JsonRules::KVOSerializationStrategy)).Dump();
}

// A row that the backend sends starts from its own defaults, not from those of the built-in rows.
TEST(BuiltInBlocks, ARowThatIsSentEmptyHasTheDefaultsOfItsDesign)
{
    // Defaults are not always zero or empty, so each row is spelled out in full. An event store's
    // windows start at -1 and its adWatchReward at 3, and a login reward has the amount -1. The
    // same member can also differ between types: the upsell lists are null in a
    // TradeChallengeEvent but empty in a MissionEvent.
    const std::pair<std::string, const char*> cases[] = {
        {RowOf<TimedEvent>("{}"), R"({"eventID":"","startDateUTC":0,"endDateUTC":0})"},
        {RowOf<TimedSubEventData>("{}"),
         R"({"challengeID":0,"startTimeHoursOffset":0.0,"endTimeHoursOffset":0.0,"activateDaysOffset":0.0})"},
        {RowOf<StoreSaleItem>("{}"),
         R"({"itemID":"","saleMultiplier":0.0,"startDateUTC":0,"endDateUTC":0,"uniqueID":0})"},
        {RowOf<StoreBundleEvent>("{}"),
         R"({"eventID":"","startDateUTC":0,"endDateUTC":0,"itemIDs":[],"upsellPackID":""})"},
        {RowOf<EventStore>("{}"),
         R"({"eventID":"","startDateUTC":0,"endDateUTC":0,"name_loc_id":"","eventTheme":"Base","items":[],)"
         R"("earningWindowStartUTC":-1,"earningWindowEndUTC":-1,"spendingWindowStartUTC":-1,)"
         R"("spendingWindowEndUTC":-1,"adWatchReward":3,"currencyInfo":null})"},
        {RowOf<EventStoreItem>("{}"),
         R"({"itemType":"SC","itemID":"","amount":0,"unsellable":false,"maxPurchases":0,"price":0})"},
        {RowOf<DailyLoginRewardEntry>("{}"), R"({"freeRewards":[],"adRewards":[]})"},
        {RowOf<DailyLoginRewardData>("{}"), R"({"rewardType":"Count","itemID":"","amount":-1})"},
        {RowOf<DailyStoreAdRewardData>("{}"), R"({"reward":null,"eventReward":null})"},
        {RowOf<LoginReward>("{}"), R"({"loginCounter":0,"rewards":[]})"},
        {RowOf<CountrySpecificLoginReward>("{}"), R"({"countryCode":"AF","rewards":[]})"},
        {RowOf<CountrySpecificReward>("{}"), R"({"countryCode":"AF","rewards":[]})"},
        {RowOf<FreeRewardDesignData::CurrencyEntry>("{}"), R"({"currencyType":"Money","amount":0})"},
        {RowOf<SeasonPlayerData>("{}"), R"({"id":"","playerIDs":[]})"},
        {RowOf<TradeChallengeEvent>("{}"),
         R"({"eventID":"","startDateUTC":0,"endDateUTC":0,"tradeChallenges":[],"upsell":{"enabled":false,)"
         R"("challengeTitleID":"","challengeTitle":"","itemIDs":null,"playerVariants":null}})"},
        {RowOf<MissionEvent>("{}"),
         R"({"eventID":"","startDateUTC":0,"endDateUTC":0,"missions":[],"upsell":{"enabled":false,)"
         R"("challengeTitleID":"","challengeTitle":"","itemIDs":[],"playerVariants":[]}})"},
        {RowOf<DisabledDatabaseEntry>("{}"), R"({"disabledVersion":"","challengeIDs":null})"},
        {RowOf<DatabaseEntryReward>("{}"), R"({"challengeId":0,"rewardData":null})"},
        {RowOf<CricketerWrapper>("{}"), R"({"id":0,"playerVariant":"Base","unsellable":false})"},
        // Null and empty lists stay apart.
        {RowOf<TradeChallengeUpsell>(R"({"itemIDs":[],"playerVariants":null})"),
         R"({"enabled":false,"challengeTitleID":"","challengeTitle":"","itemIDs":[],"playerVariants":null})"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

}
