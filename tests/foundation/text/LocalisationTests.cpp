/*
 * Checks how the current language is chosen, how its sheet is read, and what appears when a text,
 * a placeholder or a gender header is missing. The cases on TextTest run against the game's own
 * sheet with that fixture's small resolver, while the StringTable cases use sheets written in
 * place. Several lookups lean on one text whose wording differs by language, so the result tells
 * which sheet is loaded.
 */
#include "TextTest.h"
#include "foundation/text/EnumText.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/RightToLeft.h"
#include "foundation/text/SpecialStringsGenderTable.h"
#include "foundation/text/StringTable.h"
#include "platform/core/Csv.h"
#include "platform/core/Resources.h"

#include <set>

using namespace Localisation;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using LocalisationTest = TextTest;

// This text reads nd in English, e in French, a full stop in German and º in Italian, which makes
// the loaded language visible.
constexpr TextId kSuffixOfSecond = MainText(573);

ENUM(Finish, Winner, RunnerUp, AlsoRan);

// Winner has an ID as well as a fixed text, so GetText has to prefer one; AlsoRan has neither and
// falls back to its name.
std::optional<TextId> LocalisationIDOf(Finish finish)
{
    return finish != Finish::AlsoRan ? std::optional(kSuffixOfSecond) : std::nullopt;
}

std::optional<std::string_view> FixedTextOf(Finish finish)
{
    return finish == Finish::Winner ? std::optional("#1") : std::nullopt;
}

std::string Marker(const std::string& notice)
{
    return "<color=#008080ff><b>" + notice + "</b></color>";
}

// Each name keeps its opening brace and loses the closing one: {Number}s gives {Number. Without a
// closing brace the rest of the text is taken, because substr cuts the oversized length. A set
// ignores order and repeats, which may differ between languages.
std::set<std::string> PlaceholdersIn(std::string_view text)
{
    std::set<std::string> names;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        names.emplace(text.substr(open, text.find('}', open) - open));
    return names;
}

}

TEST_F(LocalisationTest, TheSavedLanguageComesBeforeTheDevicesAndEnglishLast)
{
    using enum GameLanguage;
    // Klingon is no language here and Japanese is refused too, so both give way to the device's
    // Italian. Catalan with the region ES does not count as Spanish and ends in English.
    const struct
    {
        const char* locale;
        const char* saved;
        GameLanguage language;
        const char* suffix;
    } cases[] = {
        {"fr_FR.UTF-8", "", French, "e"}, {"fr_FR.UTF-8", "German", German, "."}, {"it", "Klingon", Italian, "º"},
        {"it", "Japanese", Italian, "º"}, {"ca_ES", "", English, "nd"},           {"xx_XX", "", English, "nd"},
    };
    for (const auto& c : cases)
    {
        platform->settings.Set("LOCALE", c.locale);
        platform->preferences.SetString("VJ_Language", c.saved);
        OnStart();
        EXPECT_EQ(currentLanguage(), c.language) << c.locale;
        EXPECT_EQ(Localise(kSuffixOfSecond), c.suffix);
    }
    EXPECT_THAT(platform.log.Errors(), IsEmpty());
}

TEST_F(LocalisationTest, ANewLanguageIsLoadedThenAnnouncedThenSentAndRemembered)
{
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first, while the vector captured by both callbacks
    // still exists.
    const Lifetime listener;
    // Reading a text inside the callback proves the order: e can be heard only if the French sheet
    // is loaded before the announcement.
    OnLanguageChange().Connect(listener, [&] { heard.push_back(Localise(kSuffixOfSecond)); });
    OnLanguageTag().Connect(listener, [&](const LanguageTag& tag) {
        heard.insert(heard.end(), {tag.languageTag, tag.systemLanguage, tag.languageCode});
    });

    SetCurrentLanguage(GameLanguage::French, false);
    EXPECT_FALSE(platform->preferences.HasKey("VJ_Language"));
    SetCurrentLanguage(GameLanguage::French, true);
    EXPECT_THAT(heard, ElementsAre("e", "Language_French", "English", "fr"));

    // The fixture's device is English, so French after the restart comes from the saved key.
    Unload();
    platform.Restart();
    OnStart();
    EXPECT_EQ(currentLanguage(), GameLanguage::French);
}

TEST_F(LocalisationTest, MissingTextsShowAndAreNeverFatal)
{
    EXPECT_EQ(Localise("KVO_C_Loc_573"), "nd");
    EXPECT_EQ(LocaliseForLabel("KVO_C_Loc_573"), "nd");
    // For an unknown number in a known table, Localise shows only the part before the number and
    // LocaliseForLabel the whole ID. An unknown table makes LocaliseForLabel throw.
    EXPECT_EQ(Localise("KVO_C_Loc_999999"), "KVO_C_Loc_");
    EXPECT_EQ(LocaliseForLabel("KVO_C_Loc_999999"), "KVO_C_Loc_999999");
    EXPECT_THROW(LocaliseForLabel("Unknown_1"), std::out_of_range);
    EXPECT_EQ(LocaliseForLabel(""), "");
    // These come back unchanged and without an error; the number in the last is too large for an
    // int.
    for (const char* text : {"Over 5", "KVO_Header_Localisation_ID_Replace", "KVO_C_Loc_99999999999"})
        EXPECT_EQ(Localise(text), text);
    EXPECT_TRUE(HasID("KVO_C_Loc_573"));
    EXPECT_FALSE(HasID("KVO_C_Loc_999999") || HasID("No_Digits"));
    EXPECT_THAT(platform.log.Errors(), IsEmpty());

    EXPECT_EQ(Localise("No_Digits"), "No_Digits");
    EXPECT_THAT(platform.log.Errors(), ElementsAre("Trying to split id: No_Digits"));
    EXPECT_TRUE(platform.log.Contains("[handled] Localisation Error:No_Digits"));

    // The fixture's destructor unloads again, so Unload has to bear a second call.
    Unload();
    EXPECT_EQ(Localise(kSuffixOfSecond), "KVO_C_Loc_");
    EXPECT_FALSE(HasID(kSuffixOfSecond));
}

TEST_F(LocalisationTest, AMemberShowsItsFixedTextOrItsLocalisedTextOrItsName)
{
    EXPECT_EQ(GetText(Finish::Winner), "#1");
    EXPECT_EQ(GetText(Finish::RunnerUp), "nd");
    EXPECT_EQ(GetText(Finish::AlsoRan), "Also Ran");
    EXPECT_EQ(Localise(Finish::RunnerUp), "nd");
    EXPECT_EQ(Localise(Finish::AlsoRan), "AlsoRan<size=> enum not localised </size>");
}

TEST_F(LocalisationTest, PlaceholdersAreFilledAndTheirFaultsShowInTheText)
{
    // A second opening brace inside a name is dropped, so {Num{ber} is read as Number. An unclosed
    // placeholder vanishes with the text after it. A closing brace on its own counts as a
    // placeholder with no name. A text of blanks alone, no-break space included, shows the number
    // passed in, 42.
    const struct
    {
        const char* text;
        std::string shown;
        size_t errors;
    } cases[] = {
        {"x{Number}y", "x5y", 0},
        {"{Num{ber}", "5", 0},
        {"Out: {Subject}", "Out: Subject", 0},
        {"Left {open", "Left ", 0},
        {"{Nonsense}!", Marker("-ERROR: {Nonsense} -") + "!", 1},
        {"a}", "a" + Marker("-ERROR: {} -"), 1},
        {" \t\u00A0", Marker("NO LOC: 42"), 0},
    };
    for (const auto& c : cases)
    {
        platform.log.Clear();
        EXPECT_EQ(GetSpecialStringsData(42, c.text, {.intValue1 = 5}), c.shown);
        EXPECT_EQ(platform.log.Errors().size(), c.errors) << c.text;
    }
}

TEST_F(LocalisationTest, ATextReadsOnlyTheVariablesThatItsCallerGives)
{
    constexpr TextId kSeconds = MainText(571);
    EXPECT_EQ(Localise(kSeconds, {.intValue1 = 2}), "2s");
    EXPECT_EQ(Localise("KVO_C_Loc_571", {.intValue1 = 3}), "3s");
    EXPECT_EQ(Localise(kSeconds), "0s") << "the last caller's number is not left behind";
    EXPECT_EQ(GameUtility::GetSimpleTimeSpanString(std::chrono::hours(26), true), "1d 2h");
    EXPECT_EQ(Localise(MainText(950)), "0d 0h") << "the time span's two numbers are not left behind";
}

TEST(GenderText, TheLastSoundVariantWins)
{
    // The text is cut at each closing tag, and reading stops at a piece without a ^ header. In the
    // second case A=M, B=M and A=F give the three warnings, and her is the last variant. In the
    // third, the headerless piece ends the reading after his, so her is not reached. An attribute
    // without = spoils the whole text and logs an error.
    const struct
    {
        const char* text;
        const char* shown;
        size_t warnings;
        size_t errors;
    } cases[] = {
        {" Plain ^a=b> ", " Plain ^a=b> ", 0, 0},
        {"<gender^A=M, B=M>his</gender><gender^A=F> her </gender> tail", "her", 3, 0},
        {"^A=M>his</gender>no header</gender>^A=F>her</gender>", "his", 1, 0},
        {"^>his</gender>", "", 0, 0},
        {"</gender>x", "Error: index value cannot be negative.", 0, 0},
        {"^Male>his</gender>", "Error retrieving gender string", 0, 1},
        {"^A=M,Male>his</gender>", "Error retrieving gender string", 0, 1},
    };
    for (const auto& c : cases)
    {
        const LogCapture log;
        EXPECT_EQ(SpecialStringsGenderTable::GetGenderText(c.text), c.shown);
        EXPECT_EQ(log.Texts(LogType::Warning).size(), c.warnings) << c.text;
        EXPECT_EQ(log.Errors().size(), c.errors) << c.text;
    }
}

TEST(StringTable, BadRowsAreReportedAndTheRestIsRead)
{
    // The header names French twice, and the last column with that name is read. A_1 keeps its
    // first text, the row without an ID is passed over silently, and the short B_ row yields an
    // empty text.
    constexpr std::string_view kSheet = "French,ID,French\n"
                                        "old,A_1,\"un, \"\"deux\"\"\"\n"
                                        "old,A_1,again\n"
                                        "old,,no id\n"
                                        "old,A_x,no number\n"
                                        "old,B_10000468\n";
    const LogCapture log;
    StringTable table;
    table.ReadSheet(kSheet, "German", "Sheet");
    EXPECT_FALSE(table.HasTable("A_"));

    table.ReadSheet(kSheet, "French", "Sheet");
    table.ReadSheet("", "French", "Empty");
    EXPECT_THAT(table.Find({"A_", 1}), testing::Pointee(std::string("un, \"deux\"")));
    EXPECT_THAT(table.Find({"B_", 10000468}), testing::Pointee(IsEmpty()));
    EXPECT_THAT(log.Errors(), ElementsAre("LOCALISATION: Duplicate string ID (A_1) found in Sheet", "A_x",
                                          "LOCALISATION: No ID column found in Empty"));
}

TEST(StringTable, ItsCharactersAreEachOnceWhateverTheirLengthInBytes)
{
    // Two, three and four bytes long, again in another entry and in another table, and the characters of a line's end.
    constexpr std::string_view kSheet = "ID,English\n"
                                        "A_1,aéa\n"
                                        "A_2,\"€🏏é\n€\"\n"
                                        "B_1,🏏a\n";
    StringTable table;
    table.ReadSheet(kSheet, "English", "Sheet");
    std::string characters = table.Characters();
    // 1 + 2 + 3 + 4 + 1 bytes make 11. That total, with each of the five characters found below,
    // leaves no room for a repeat.
    EXPECT_EQ(characters.size(), std::string_view("aé€🏏\n").size()) << characters;
    for (const std::string_view each : {"a", "é", "€", "🏏", "\n"})
        EXPECT_NE(characters.find(each), std::string::npos) << each;
    EXPECT_EQ(StringTable().Characters(), "");
}

TEST(RightToLeft, LettersAreJoinedAndReversedWhileNumbersReadForwards)
{
    // Reh does not join the letter after it, so beh begins anew in its initial form. The result is
    // in visual order, hence 12 first with its digits unreversed.
    EXPECT_EQ(ShapeRightToLeft("\u0639\u0631\u0628\u064A 12"), "12 \uFEF2\uFE91\uFEAE\uFECB");
    EXPECT_EQ(ShapeRightToLeft("Over 12"), "Over 12");
    EXPECT_EQ(ShapeRightToLeft(""), "");
}

TEST(LocalisationSheet, EveryTextIsThereOnceInEveryLanguageWithTheSamePlaceholders)
{
    const auto rows = ParseCsv(ReadResource("Data/Localisation/Localisation").value());
    std::set<std::string> ids;
    for (const CsvRow& row : rows)
    {
        EXPECT_TRUE(ids.insert(row[0]).second) << row[0];
        // Ends the test at a row of the wrong width, where comparing columns would mean little.
        ASSERT_EQ(row.size(), 1 + std::size(supportedLanguages)) << row[0];
        for (size_t column = 1; column < row.size(); ++column)
        {
            EXPECT_NE(Trim(row[column]), "") << row[0];
            EXPECT_EQ(PlaceholdersIn(row[column]), PlaceholdersIn(row[1])) << row[0];
        }
    }
}
