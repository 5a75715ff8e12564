/*
 * Checks how records, enumerations and dates declared through macros turn into JSON text and back.
 * Club has a field for each kind the tests need, with defaults chosen so that an absent field, a
 * null and a delivered value can be told apart. The same texts are read under different JsonRules,
 * because stored data, requests and plain reads differ in what they convert and what they refuse.
 */
#include "foundation/json/Serialise.h"

#include "foundation/util/OrderedMap.h"
#include "support/LogCapture.h"

#include <map>

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;

constexpr JsonRules kStored = JsonRules::KVOSerializationStrategy;

// Values and positions differ on purpose: High has the value 10 but the position 2. The negative
// Unknown is declared first yet takes the last position, 4, after Top at 3.
ENUM(Grade, Unknown = -1, Low = 0, Middle = 5, High = 10, Top);

struct Empty
{
    RECORD(Empty);
};

struct Kit
{
    int id = -1;
    std::string name = "plain";

    RECORD(Kit, id, name);
};

struct Versioned
{
    std::string version = "1.0";

    RECORD(Versioned, version);
};

struct Ping : Versioned
{
    DERIVED_RECORD(Ping, Versioned);
};

struct Club : Versioned
{
    NESTED_ENUM(Side, Home, Away);

    Side side = Side::Away;
    Grade grade = Grade::Middle;
    int fans = 7;
    int64_t founded = 9;
    float rating = 0.1f;
    // Written as "default", without the underscore that keeps the name from clashing with the
    // keyword.
    bool default_ = false;
    DateTime joined;
    // Differs from Kit's own defaults, so a test can tell a replaced kit from one that was merged.
    Kit kit{3, "striped"};
    std::shared_ptr<const Kit> awayKit;
    std::optional<std::vector<int>> trophies = std::vector{1, 2};
    OrderedMap<Grade, int> wins;
    std::map<int, std::string> shirts;

    DERIVED_RECORD(Club, Versioned, side, grade, fans, founded, rating, default_, joined, kit, awayKit, trophies, wins,
                   shirts);
};

TEST(Records, AreWrittenInOrderUnderTheirOwnNamesAndReadBack)
{
    Club club;
    // Too large for a double to hold exactly; a detour through one would end in 000 instead of
    // 001.
    club.founded = 638'000'000'000'000'001;
    club.joined = MakeDateTime(2024, 3, 1, 10) + std::chrono::milliseconds(250);
    // High goes in before Low and must be written first, so the map's own order counts and not
    // that of the enumeration.
    club.wins = {{Grade::High, 1}, {Grade::Low, 2}};
    club.shirts[7] = "Nambiar \"Jr\"";

    const std::string text = Serialise(club);
    EXPECT_EQ(text, R"({"version":"1.0","side":"Away","grade":"Middle","fans":7,"founded":638000000000000001,)"
                    R"("rating":0.1,"default":false,"joined":"2024-03-01T10:00:00.25Z",)"
                    R"("kit":{"id":3,"name":"striped"},"awayKit":null,"trophies":[1,2],)"
                    R"("wins":{"High":1,"Low":2},"shirts":{"7":"Nambiar \"Jr\""}})");
    // Comparing the texts checks all written fields at once.
    EXPECT_EQ(Serialise(Deserialise<Club>(text, kStored)), text);
    EXPECT_EQ(Serialise(Empty{}), "{}");
    EXPECT_EQ(Serialise(Ping{}), R"({"version":"1.0"})");
}

TEST(Records, AbsentNullAndEmptyDiffer)
{
    EXPECT_EQ(Deserialise<Club>(R"({"other":1})").trophies, std::vector({1, 2}));
    EXPECT_EQ(Deserialise<Club>(R"({"trophies":null})").trophies, std::nullopt);
    EXPECT_EQ(Deserialise<Club>(R"({"trophies":[]})").trophies, std::vector<int>{});
    EXPECT_EQ(Deserialise<std::optional<Club>>("null"), std::nullopt);
}

TEST(Records, ADeliveredRecordOrListReplacesTheDefaultWhole)
{
    const auto club = Deserialise<Club>(R"({"kit":{"id":8},"trophies":[5]})", kStored);
    // The name comes from Kit's default, not from the "striped" that Club sets: a delivered kit
    // starts afresh and is not laid over the old one.
    EXPECT_EQ(club.kit.name, "plain");
    EXPECT_EQ(club.trophies, std::vector{5});
}

TEST(Records, StoredEnumerationNumbersArePositionsAndPlainOnesAreValues)
{
    // Must exist before the reads whose messages it is to catch.
    LogCapture log;
    EXPECT_EQ(Deserialise<Grade>("2", kStored), Grade::High);
    EXPECT_EQ(Deserialise<Grade>("\"3\"", kStored), Grade::Top);
    EXPECT_EQ(Deserialise<Grade>("4", kStored), Grade::Unknown);
    EXPECT_THROW(Deserialise<Grade>("5", kStored), JsonError);
    EXPECT_TRUE(log.Contains("Grade:5"));
    // Names are matched by case, so "high" is unknown. Stored data then falls back to Low with a
    // warning, while the plain read below throws.
    EXPECT_EQ(Deserialise<Grade>("\"high\"", kStored), Grade::Low);
    EXPECT_THAT(log.Texts(LogType::Warning),
                ElementsAre("Failed to parse value: high of type: Grade defaulting to: Low"));

    EXPECT_EQ(Deserialise<Grade>("5"), Grade::Middle);
    EXPECT_THROW(Deserialise<Grade>("\"high\""), JsonError);
    // 7 has no name, so its number is written as text.
    EXPECT_EQ(Serialise(static_cast<Grade>(7)), "\"7\"");
}

TEST(Records, ValuesOfANeighbouringKindAreConverted)
{
    const auto club = Deserialise<Club>(
        R"({"fans":"12","founded":"123","default":"True","version":4,"awayKit":4,"joined":"2024-03-01T10:00:00+02:00"})",
        kStored);
    EXPECT_EQ(club.fans, 12);
    // Text becomes an int but not an int64_t, which ends up as 0 without failing the read.
    EXPECT_EQ(club.founded, 0);
    EXPECT_TRUE(club.default_);
    EXPECT_EQ(club.version, "");
    EXPECT_EQ(club.awayKit, nullptr);
    // The offset is taken off, so 10:00 at +02:00 is 08:00 in UTC.
    EXPECT_EQ(club.joined, MakeDateTime(2024, 3, 1, 8));
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_THAT(Deserialise<std::vector<int>>("[2.0, 2.5, 3.5]"), ElementsAre(2, 2, 4));
}

TEST(Records, ARequestTakesANumberOnlyWrittenAsOne)
{
    constexpr JsonRules kRequest = JsonRules::Request;
    // Covers int, int64_t and float fields, a list element and a field of a nested record, so the
    // rule must hold at any level.
    for (const char* text : {R"({"fans":"12"})", R"({"founded":"123"})", R"({"rating":"0.5"})", R"({"trophies":["1"]})",
                             R"({"kit":{"id":"3"}})"})
        EXPECT_THROW(Deserialise<Club>(text, kRequest), JsonError) << text;

    // A key is text whatever it stands for, and a text that holds digits stays a text.
    const auto club = Deserialise<Club>(
        R"({"fans":12,"rating":0.5,"version":"4","side":"Home","wins":{"High":1},"shirts":{"7":"12"}})", kRequest);
    EXPECT_EQ(club.fans, 12);
    EXPECT_EQ(club.version, "4");
    EXPECT_EQ(club.side, Club::Side::Home);
    EXPECT_EQ(club.wins.at(Grade::High), 1);
    EXPECT_EQ(club.shirts.at(7), "12");
    // Results and content read as before.
    EXPECT_EQ(Deserialise<Club>(R"({"fans":"12"})").fans, 12);
}

TEST(Records, BadInputFailsTheWholeRead)
{
    // 3000000000 is past the range of int, 30 February does not exist, and "Low" and "0" name the
    // same grade twice. The million brackets must end in a JsonError and not in an exhausted
    // stack.
    const std::string cases[] = {
        "",
        R"({"fans":1)",
        R"({"fans":1} x)",
        R"({"fans":"many"})",
        R"({"fans":""})",
        R"({"fans":true})",
        R"({"fans":3000000000})",
        R"({"founded":1e30})",
        R"({"rating":1e999})",
        R"({"kit":"striped"})",
        R"({"joined":"2024-03-01 10:00:00"})",
        R"({"joined":"2024-02-30T10:00:00Z"})",
        R"({"wins":{"Low":1,"0":2}})",
        std::string(1'000'000, '['),
    };
    for (const std::string& text : cases)
        EXPECT_THROW(Deserialise<Club>(text, kStored), JsonError) << text.substr(0, 50);
}

}
