/*
 * Checks the making of short names, the splitting of identifiers and the parsing of strings into
 * enum members, numbers and other types.
 */
#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace GameUtility;

namespace
{

// The last member differs from Fast only in case and has the value 3, the same as Medium and Fast
// combined.
ENUM(Pace, Slow, Medium, Fast, fast);

}

TEST(Words, AShortNameHasAboutThreeWholeLetters)
{
    // One word gives its first three characters, two give one letter and two, and more give their
    // initials. A second word of only two letters makes the name fall back to its first three
    // characters, as in Al Ab. Ñú counts as two letters although it takes four bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"Eagles", "Eag"},
        {"Al", "Al"},
        {"River  Hawks", "RHa"},
        {"Green Hill XI", "GHX"},
        {"Royal Harbour Town Club", "RHTC"},
        {"Al Ab", "Al "},
        {" Eagles", " Ea"},
        {"", ""},
        {"    ", "    "},
        {"Étoile", "Éto"},
        {"Über Löwen", "ÜLö"},
        {"Los Ñú", "Los"},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(CalculateShortName(name), shortName) << name;
}

TEST(Words, IdentifiersAreSplitInTwoWays)
{
    // The first way keeps a run of capitals together and sets digits apart; the second splits the
    // run and leaves digits attached.
    const struct
    {
        const char* identifier;
        const char* byWords;
        const char* byCapitals;
    } cases[] = {
        {"BowlingOrder", "Bowling Order", "Bowling Order"},
        {"HTMLParser", "HTML Parser", "H T M L Parser"},
        {"Level2Up", "Level 2 Up", "Level2 Up"},
        {"Player Order", "Player   Order", "Player Order"},
        {"  ", "  ", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetReverseCamelCaseString(c.identifier), c.byWords);
        EXPECT_EQ(AddSpacesToSentence(c.identifier), c.byCapitals);
    }
}

TEST(Parsing, AMemberIsNamedExactlyOrNumbered)
{
    const LogCapture log;
    EXPECT_EQ(GetEnumFromValue<Pace>(" Medium "), Pace::Medium);
    EXPECT_EQ(GetEnumFromValue<Pace>("7"), Pace{7});
    EXPECT_EQ(GetEnumFromValue<Pace>("Medium, Fast"), Pace{3});
    for (const char* text : {"medium", "", "Fast,", "1.5"})
        EXPECT_FALSE(CanParseEnumFromValue<Pace>(text)) << text;

    // An unknown name logs an error and gives the member with the value 0.
    EXPECT_EQ(GetEnumFromValue<Pace>("Express"), Pace::Slow);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Could not parse Express."));
}

TEST(Parsing, ALiteralMustFitItsTypeWhole)
{
    EXPECT_EQ(ConvertStringToObject<int>(" +12 "), 12);
    EXPECT_EQ(ConvertStringToObject<int64_t>("-3000000000"), -3'000'000'000);
    EXPECT_EQ(ConvertStringToObject<float>("1,250.5"), 1250.5f);
    EXPECT_EQ(ConvertStringToObject<bool>("True"), true);
    EXPECT_EQ(ConvertStringToObject<std::string>(" as is "), " as is ");
    EXPECT_EQ(ConvertStringToObject<Pace>("MEDIUM"), Pace::Medium);
    // An exact match wins over one that differs in case, though Fast comes first.
    EXPECT_EQ(ConvertStringToObject<Pace>("fast"), Pace::fast);
    for (const char* text : {"", "1.5", "12x", "+-1", "3000000000"})
        EXPECT_THROW(ConvertStringToObject<int>(text), std::invalid_argument) << text;
}
