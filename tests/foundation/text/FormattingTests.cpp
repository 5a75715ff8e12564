/*
 * Feeds tables of numbers, amounts, positions and durations to the formatting functions and
 * compares the strings they return. The cases built on TextTest start with the game's sheet loaded
 * in English, because units and ordinal suffixes come from it. The cases written with plain TEST
 * load no sheet and choose no language, yet they expect English separators. The language is shared
 * state, so the one test that changes it puts English back at the end.
 */
#include "TextTest.h"
#include "foundation/text/Formatting.h"

#include <climits>
#include <cmath>

using namespace GameUtility;
using namespace std::chrono_literals;

using FormattingTest = TextTest;

TEST(NumberPattern, RoundsHalvesAwayFromZeroAndWritesOnlyTheDigitsAskedFor)
{
    // A comma just before the point divides by a thousand, so 999999 under 0,.# is 999.999, which
    // rounds to 1000.0 and drops the optional zero. The section is chosen by the rounded number:
    // -0.4 becomes 0 and takes the third one. A # writes nothing for zero, hence the empty text.
    // 1.005 gives 1.01 although its nearest double lies below 1.005, so the decimal digits are
    // what is rounded.
    const struct
    {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234.5, "#,#", "1,235"},
        {-1500, "#,#", "-1,500"},
        {-0.4, "#,#", ""},
        {999999, "0,.#", "1000"},
        {1500, "0,.#k", "1.5k"},
        {1250000, "#,##0,,.#", "1.3"},
        {2500000000, "#,##0,,.#", "2,500"},
        {0, "#,##0.##", "0"},
        {0.5, "+#;-#;0", "+1"},
        {-2, "+#;-#;0", "-2"},
        {-0.4, "+#;-#;0", "0"},
        {1.005, "0.00", "1.01"},
        {0.004, "0.##", "0"},
        {0.0004, "0.00", "0.00"},
        {0.096, "0.##", "0.1"},
        {7, "00", "07"},
        {2.5, "F0", "3"},
        {1e20, "F1", "100000000000000000000.0"},
        {1234.5, "N", "1,234.50"},
        {0.455, "P0", "46%"},
        {0.455, "0%", "46%"},
        {NAN, "0", "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
    // A float needs its own conversion: widened to double, 0.35f is 0.34999999..., which would
    // round to 0.3.
    EXPECT_EQ(FormatNumber(0.35f, "F1"), "0.4");
}

TEST_F(FormattingTest, NumbersAndDurationsAreWrittenByTheRulesOfTheLanguage)
{
    // Spaces are the narrow and the plain no-break space that ICU gives French and German. A unit of a duration keeps
    // to its number.
    const struct
    {
        GameLanguage language;
        const char *grouped, *small, *decimals, *percentage, *amount, *scaled, *minutes, *days;
    } cases[] = {
        {GameLanguage::English, "1,750", "1750", "0.000", "80%", "12,345", "1.5k", "27m 27s", "5d 6h"},
        {GameLanguage::French, "1\u202f750", "1750", "0,000", "80\u00a0%", "12\u202f345", "1,5k",
         "27\u00a0min 27\u00a0s", "5\u00a0j 6\u00a0h"},
        {GameLanguage::Italian, "1.750", "1750", "0,000", "80%", "12.345", "1,5k", "27m 27s", "5g 6h"},
        {GameLanguage::German, "1.750", "1750", "0,000", "80\u00a0%", "12.345", "1,5k", "27\u00a0Min 27\u00a0Sek",
         "5\u00a0T 6\u00a0Std"},
        {GameLanguage::Spanish, "1750", "1750", "0,000", "80\u00a0%", "12.345", "1,5k", "27\u00a0min 27\u00a0s",
         "5\u00a0d 6\u00a0h"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumName(c.language));
        // The false leaves the saved preference alone.
        Localisation::SetCurrentLanguage(c.language, false);
        // Spanish groups only from five digits, so 1750 stays whole while 12345 becomes 12.345.
        EXPECT_EQ(FormatNumber(1750, "#,#"), c.grouped);
        EXPECT_EQ(FormatNumber(1750, "0"), c.small);
        EXPECT_EQ(FormatNumber(0.0, "0.000"), c.decimals);
        EXPECT_EQ(FormatNumber(0.8, "P0"), c.percentage);
        EXPECT_EQ(LabelText::IntValueWithPercentage(80), c.percentage);
        EXPECT_EQ(LabelText::IntValue(12345), c.amount);
        EXPECT_EQ(GetAutoScaledCurrencyString(1500, CurrencyMode::Thousands, true), c.scaled);
        EXPECT_EQ(GetSimpleTimeSpanString(27min + 27s, true), c.minutes);
        EXPECT_EQ(GetSimpleTimeSpanString(126h, true), c.days);
    }
    Localisation::SetCurrentLanguage(GameLanguage::English, false);
}

TEST(Formatting, AnAmountChoosesItsOwnScale)
{
    // A positive amount passes from k to m to b, while -1e9 is expected to stay in millions, as
    // -1,000m.
    const struct
    {
        double amount;
        const char* scaled;
        const char* full;
    } cases[] = {
        {0, "0", "0"},
        {999.4, "999", "999"},
        {1000, "1k", "1,000"},
        {-2500, "-2.5k", "-2,500"},
        {1234567, "1.2m", "1,234,567"},
        {3460000000, "3.5b", "3,460,000,000"},
        {-1e9, "-1,000m", "-1,000,000,000"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetAutoScaledCurrencyString(c.amount, CurrencyMode::Millions, true), c.scaled);
        EXPECT_EQ(GetAutoScaledCurrencyString(c.amount, CurrencyMode::Millions, false), c.full);
    }
    // This scaling begins at 10,000, so 9999 is written without the decimals of the pattern, and
    // negative units are not scaled.
    for (const auto& [units, text] :
         {std::pair{9999.0, "9999"}, {1e4, "10.00k"}, {2.5e6, "2.50m"}, {1e9, "1.00b"}, {-2e4, "-20000"}})
        EXPECT_EQ(GetScaledNumberString(units, "0.00"), text);
    EXPECT_EQ(GetCurrencyString(-1234.5f), "-£1,234.50");
}

TEST(Formatting, WholeNumbersAreGroupedAndPadded)
{
    // With a minimum of no digits, zero leaves just the percent sign. Padding counts towards the
    // groups, so 5 in four digits is 0,005. INT_MIN has no positive counterpart in int, so it
    // cannot be written by negating it first.
    const struct
    {
        int value;
        int minDigits;
        const char* text;
    } cases[] = {
        {0, 0, "%"}, {0, 1, "0%"}, {999, 1, "+999%"}, {5, 4, "+0,005%"}, {INT_MIN, 1, "-2,147,483,648%"},
    };
    for (const auto& c : cases)
    {
        std::string text;
        AppendWithPercent(text, c.value, c.minDigits);
        EXPECT_EQ(text, c.text);
    }
}

TEST(Formatting, OnlySomeTextsGiveZeroASign)
{
    EXPECT_EQ(GetXPChangeText(0), "<sprite=2>+0");
    EXPECT_EQ(GetXPChangeText(-5), "<sprite=2>-5");
    EXPECT_EQ(LabelText::FloatValue(0, 1, true), "+0.0");
    EXPECT_EQ(LabelText::FloatValue(-1.5f, 1, true), "-1.5");
    // A negative number of decimals acts like none: 2.5 becomes 3.
    EXPECT_EQ(LabelText::FloatValue(2.5f, -2, false), "3");
    EXPECT_EQ(LabelText::IntValueWithSignPercentage(0), "0%");
    EXPECT_EQ(LabelText::IntValueWithSign(5, true), "5+");
    EXPECT_EQ(LabelText::IntValueWithSign(-5, true), "-5");
}

TEST_F(FormattingTest, PositionsAndOrdinalsShareOneSuffixRule)
{
    // std::stoi stops at the first letter, so each text supplies both its number and the expected
    // result.
    for (const std::string text : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "100th"})
    {
        EXPECT_EQ(FormatPosition(std::stoi(text)), text);
        EXPECT_EQ(LabelText::Ordinal(std::stoi(text)), text);
    }
    // FormatPosition leaves the suffix off at 101, while Ordinal still gives one at 111 and 1001.
    EXPECT_EQ(FormatPosition(101), "101");
    EXPECT_EQ(FormatPosition(-1), "-1th");
    EXPECT_EQ(LabelText::Ordinal(111), "111th");
    EXPECT_EQ(LabelText::Ordinal(1001), "1,001st");
    EXPECT_EQ(LabelText::Ordinal(0), std::nullopt);
}

TEST_F(FormattingTest, ADurationTakesTheUnitsThatSuitIt)
{
    // From a minute up, the short form pairs two neighbouring units. The worded form has one, cut
    // down to a whole number, and changes unit late: 72 s is still seconds but 73 s is 1 min, 90
    // min is 1 hr and 36 h is 1 day.
    const struct
    {
        TimeSpan span;
        const char* shorthand;
        const char* words;
    } cases[] = {
        {-1s, "-", "-1 sec"},           {0s, "0s", "0 sec"},
        {72s, "1m 12s", "72 sec"},      {73s, "1m 13s", "1 min"},
        {1h - 1s, "59m 59s", "59 min"}, {89min, "1h 29m", "89 min"},
        {90min, "1h 30m", "1 hr"},      {24h, "1d 0h", "24 hr"},
        {36h, "1d 12h", "1 day(s)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetSimpleTimeSpanString(c.span, true), c.shorthand);
        EXPECT_EQ(GetSimpleTimeSpanString(c.span, false), c.words);
    }
}
