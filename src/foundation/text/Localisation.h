#pragma once

#include "foundation/text/GameLanguage.h"
#include "foundation/text/NumberSymbols.h"
#include "foundation/text/StringVariableParser.h"
#include "foundation/text/TextId.h"
#include "platform/core/Signal.h"

inline namespace foundation
{

/// An enumeration whose members have texts. It says which with an overload beside it, which gives nothing for a member
/// without one:
///
///     std::optional<TextId> LocalisationIDOf(Rarity rarity);
template <class E>
concept LocalisedEnum = NamedEnum<E> && requires(E value)
{
    std::optional<TextId>(LocalisationIDOf(value));
};

/// The texts of the current language, by id. A missing text shows, and is never fatal.
/// Any thread may look texts up; the language is chosen and changed on the main thread.
namespace Localisation
{

constexpr std::string_view locMainPrefix = MainText(0).prefix;
constexpr std::string_view frontendPrefix = FrontendText(0).prefix;

/// Takes the saved language, or else the device's when it is supported, or else English, and loads its texts.
void OnStart();
/// Reads the current language's texts from the game's sheet.
void LoadData();
/// Back to English with no texts, as before the start.
void Unload();

GameLanguage currentLanguage();
/// How the current language writes numbers.
const NumberSymbols& numberSymbols();
/// The device's language, when it is one that the game knows of.
std::optional<GameLanguage> deviceLanguage();
void SetCurrentLanguage(GameLanguage language, bool saveToPreferences);
std::string GetCurrentLanguage2LetterCode();
std::string GetCurrentLanguageColumnName();

/// Every character that the current language's texts have, once each, in UTF-8.
std::string CharactersOfTexts();

/// Raised once the texts of a new language are loaded.
Signal<>& OnLanguageChange();

/// How the backend is told the player's language.
struct LanguageTag
{
    std::string languageTag;
    std::string systemLanguage;
    std::string languageCode;
};

// The backend client listens to these two and makes the calls.
Signal<const LanguageTag&>& OnLanguageTag();
/// Carries the country's number, of which the model's `MakeCountryTag` makes the tag.
Signal<int>& OnCountryTag();

void UpdateLanguageTag();

template <NamedEnum Country>
void UpdateCountryTag(Country country)
{
    OnCountryTag()(ToIndex(country));
}

struct SplitID
{
    std::string prefix;
    int id = 0;

    bool operator==(const SplitID&) const = default;
};

/// Splits an id at its first run of digits. Logs an error and throws for an id without any.
SplitID ExtractPrefixAndID(std::string_view id);

bool HasID(TextId id);
/// False for an id that cannot be split.
bool HasID(std::string_view id);

/// The text with its placeholders filled in from the text variables given. A missing entry gives the prefix alone.
std::string Localise(TextId id, const StringVariableParser& variables = {});
std::string Localise(std::string_view prefix, int number, const StringVariableParser& variables = {});
/// The same for an id spelt out. Anything without an underscore is taken for plain text and comes back as it is.
std::string Localise(std::string_view id, const StringVariableParser& variables = {});
/// What a label with this id shows: as above, but a missing entry gives the whole id. Throws for an unknown table.
/// An empty id is a label without a text, and gives an empty text.
std::string LocaliseForLabel(std::string_view id, const StringVariableParser& variables = {});

/// A member without a text gets its name with a small notice in place of an id.
template <NamedEnum E>
std::string GetEnumLocalisationID(E value)
{
    if constexpr (LocalisedEnum<E>)
        if (const std::optional<TextId> id = LocalisationIDOf(value))
            return id->ToString();
    return EnumName(value) + "<size=10> enum not localised </size>";
}

template <NamedEnum E>
std::string Localise(E value)
{
    const SplitID split = ExtractPrefixAndID(GetEnumLocalisationID(value));
    return Localise(split.prefix, split.id);
}

}

}
