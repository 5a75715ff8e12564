/*
 * Turns text ids into the current language's words, and keeps which language that is. Two atomics
 * hold the shared state: the language, and a pointer to a table that is not altered once
 * published. A change of language sets the first, builds a new table from the sheet's matching
 * column, swaps it in and then raises the signals. A lookup splits its id into prefix and number,
 * finds the entry, fills in its placeholders and, for Arabic, reorders the result for display.
 * Until the first load, and after an unload, the table pointer is null and each lookup allows for
 * that.
 */
#include "foundation/text/Localisation.h"

#include "foundation/text/Parsing.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/RightToLeft.h"
#include "foundation/text/SpecialStringsGenderTable.h"
#include "foundation/text/StringTable.h"
#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "platform/core/Platform.h"
#include "platform/core/Resources.h"

#include <algorithm>
#include <array>

inline namespace foundation
{
namespace Localisation
{
namespace
{

constexpr std::string_view kSheet = "Data/Localisation/Localisation";
constexpr std::string_view kLanguagePreference = "VJ_Language";
constexpr std::string_view kDigits = "0123456789";

/// What a tutorial pop-up carries until design data gives it real ids.
constexpr std::string_view kStandInIDs[] = {"KVO_Header_Localisation_ID_Replace", "KVO_Body_Localisation_ID_Replace"};

// A lookup holds the table that it began with, so the main thread may replace it meanwhile.
std::atomic<std::shared_ptr<const StringTable>> theTable;
std::atomic<GameLanguage> theLanguage = GameLanguage::English;

// Tries the saved name, then the device's language, and each must be one that IsValidLanguage
// accepts. An absent or unreadable preference simply falls through to the next choice.
GameLanguage StartingLanguage()
{
    const std::string savedName = Platform::instance().preferences.GetString(kLanguagePreference);
    // A saved name is one of the game's languages unless the file was edited by hand; the backend takes no other.
    if (const auto saved = EnumFromName<GameLanguage>(savedName); saved && IsValidLanguage(*saved))
        return *saved;
    const auto device = deviceLanguage();
    return device && IsValidLanguage(*device) ? *device : GameLanguage::English;
}

// Cuts the first run of digits out of the id and keeps whatever follows it in the prefix:
// "Menu_12_Title" gives the prefix "Menu__Title" and the number 12. Gives nothing when there are
// no digits or when they overflow an int.
std::optional<SplitID> TrySplit(std::string_view id)
{
    // These ids have no digits and would otherwise fail to split, so they get -1 as their number.
    if (ContainsElement(kStandInIDs, id))
        return SplitID{std::string(id), -1};

    // Without a digit the search gives npos, and substr would throw on that. Clamped to the size
    // it yields empty digits, which TryParseInt turns down.
    const size_t start = std::min(id.find_first_of(kDigits), id.size());
    const std::string_view digits = id.substr(start, id.find_first_not_of(kDigits, start) - start);
    const auto number = TryParseInt(digits);
    return number ? std::optional(SplitID{ReplaceAll(id, digits, ""), *number}) : std::nullopt;
}

std::string Expand(int number, std::string_view text, const StringVariableParser& variables)
{
    return GetSpecialStringsData(number, SpecialStringsGenderTable::GetGenderText(text), variables);
}

std::string ForDisplay(std::string text)
{
    return theLanguage == GameLanguage::Arabic ? ShapeRightToLeft(text) : std::move(text);
}

}

void OnStart()
{
    // The language must be set first, because LoadData picks the sheet's column by it.
    theLanguage = StartingLanguage();
    LoadData();
}

void LoadData()
{
    const auto table = std::make_shared<StringTable>();
    if (const auto sheet = ReadResource(kSheet))
        table->ReadSheet(*sheet, GetCurrentLanguageColumnName(), kSheet);
    else
        Debug::LogErrorFormat("LOCALISATION: {} is missing", kSheet);
    // Published only once it is filled, so no other thread sees a half-read table. When the sheet
    // is missing this still replaces the former texts, with an empty table.
    theTable = table;
}

void Unload()
{
    theLanguage = GameLanguage::English;
    theTable.store({});
}

GameLanguage currentLanguage()
{
    return theLanguage;
}

// The array runs parallel to supportedLanguages, so a language's index there is its index here.
// The fallback 0 is right only while English stands first in that list.
const NumberSymbols& numberSymbols()
{
    // Read once for every language that the game speaks; any other writes as English does.
    static const auto kByLanguage = [] {
        std::array<NumberSymbols, std::size(supportedLanguages)> symbols;
        for (size_t i = 0; i < symbols.size(); ++i)
            symbols[i] = NumberSymbols::Of(SystemLanguageTo2LetterCode(supportedLanguages[i]));
        return symbols;
    }();
    const auto* spoken = std::ranges::find(supportedLanguages, theLanguage.load());
    return kByLanguage[spoken == std::end(supportedLanguages) ? 0 : spoken - std::begin(supportedLanguages)];
}

std::optional<GameLanguage> deviceLanguage()
{
    return LanguageOfLocale(Platform::instance().settings.Get("LOCALE"));
}

void SetCurrentLanguage(GameLanguage language, bool saveToPreferences)
{
    // Saved before the comparison below, so choosing the language already in use still records it
    // as the player's choice.
    if (saveToPreferences)
    {
        Preferences& preferences = Platform::instance().preferences;
        preferences.SetString(kLanguagePreference, EnumName(language));
        preferences.Save();
    }
    // The exchange sets the new language and returns the former one in a single step; when they
    // are equal there is nothing to reload or announce.
    if (theLanguage.exchange(language) == language)
        return;

    // Listeners may look texts up as soon as the signal is raised, so the new table has to be in
    // place before it.
    LoadData();
    OnLanguageChange()();
    UpdateLanguageTag();
}

std::string GetCurrentLanguage2LetterCode()
{
    return SystemLanguageTo2LetterCode(theLanguage);
}

std::string GetCurrentLanguageColumnName()
{
    return GetLanguageColumnName(theLanguage);
}

std::string CharactersOfTexts()
{
    const auto table = theTable.load();
    return table ? table->Characters() : std::string();
}

Signal<>& OnLanguageChange()
{
    static Signal<> signal;
    return signal;
}

Signal<const LanguageTag&>& OnLanguageTag()
{
    static Signal<const LanguageTag&> signal;
    return signal;
}

Signal<int>& OnCountryTag()
{
    static Signal<int> signal;
    return signal;
}

void UpdateLanguageTag()
{
    if (!OnLanguageTag().HasListeners())
        return;
    const auto device = deviceLanguage();
    OnLanguageTag()({.languageTag = "Language_" + EnumName(currentLanguage()),
                     .systemLanguage = device ? EnumName(*device) : "Unknown",
                     .languageCode = GetCurrentLanguage2LetterCode()});
}

SplitID ExtractPrefixAndID(std::string_view id)
{
    if (auto split = TrySplit(id))
        return *std::move(split);
    // Logs only for an id without digits. One whose number is too large, such as
    // "Item_99999999999", throws without this entry in the log.
    if (id.find_first_of(kDigits) == id.npos)
        Debug::LogErrorFormat("Trying to split id: {}", id);
    throw std::invalid_argument(fmt::format("'{}' has no entry number", id));
}

bool HasID(TextId id)
{
    const auto table = theTable.load();
    return table && table->Find(id);
}

bool HasID(std::string_view id)
{
    const auto split = TrySplit(id);
    return split && HasID(TextId{split->prefix, split->id});
}

// Without a table the bare prefix comes back untouched. With a table but no entry, the prefix goes
// through Expand like any text, so an empty prefix shows as the "NO LOC" marker.
std::string Localise(TextId id, const StringVariableParser& variables)
{
    const auto table = theTable.load();
    if (!table)
        return std::string(id.prefix);
    const std::string* text = table->Find(id);
    return ForDisplay(Expand(id.number, text ? *text : id.prefix, variables));
}

std::string Localise(std::string_view prefix, int number, const StringVariableParser& variables)
{
    return Localise(TextId{prefix, number}, variables);
}

std::string Localise(std::string_view id, const StringVariableParser& variables)
{
    if (id.find('_') == id.npos)
        return std::string(id);
    // Unlike LocaliseForLabel, this catches what splitting or looking up throws, logs it and shows
    // the id itself, so callers need no handler of their own.
    try
    {
        const SplitID split = ExtractPrefixAndID(id);
        return Localise(split.prefix, split.id, variables);
    }
    catch (const std::exception& failure)
    {
        DebugUtility::LogExceptionSilent(fmt::format("Localisation Error:{}", id));
        DebugUtility::LogExceptionSilent(failure);
        return std::string(id);
    }
}

std::string LocaliseForLabel(std::string_view id, const StringVariableParser& variables)
{
    if (id.empty())
        return {};
    const SplitID split = ExtractPrefixAndID(id);
    // One loaded pointer serves both HasTable and Find, so a reload in between cannot make them
    // disagree.
    const auto table = theTable.load();
    if (!table || !table->HasTable(split.prefix))
        throw std::out_of_range(fmt::format("There is no table of texts for '{}'", id));
    const std::string* text = table->Find({split.prefix, split.id});
    // A missing entry shows its id without expansion, which keeps it recognisable on screen.
    return ForDisplay(text ? Expand(split.id, *text, variables) : std::string(id));
}

}
}
