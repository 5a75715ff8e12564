/*
 * Maps languages to two-letter codes and to the translation that serves them, through two constant
 * tables searched row by row. Lookups by language fall back to English when there is no row,
 * whereas reading a locale reports an unknown code as nothing.
 */
#include "foundation/text/GameLanguage.h"

#include "foundation/util/Collections.h"

inline namespace foundation
{
namespace
{

using enum GameLanguage;

struct IsoCode
{
    GameLanguage language;
    std::string_view code;
};

// Searched in both directions, so each language and each code should appear once; a later
// duplicate would never be found.
constexpr IsoCode kSystemLanguageToIsoCode[] = {
    {Afrikaans, "af"},  {Arabic, "ar"},     {Basque, "eu"},        {Belarusian, "be"}, {Bulgarian, "bg"},
    {Catalan, "ca"},    {Chinese, "zh"},    {Czech, "cs"},         {Danish, "da"},     {Dutch, "nl"},
    {English, "en"},    {Estonian, "et"},   {Faroese, "fo"},       {Finnish, "fi"},    {French, "fr"},
    {German, "de"},     {Greek, "el"},      {Hebrew, "he"},        {Hindi, "hi"},      {Hungarian, "hu"},
    {Icelandic, "is"},  {Indonesian, "id"}, {Italian, "it"},       {Japanese, "ja"},   {Korean, "ko"},
    {Latvian, "lv"},    {Lithuanian, "lt"}, {Norwegian, "no"},     {Polish, "pl"},     {Portuguese, "pt"},
    {Romanian, "ro"},   {Russian, "ru"},    {SerboCroatian, "sh"}, {Slovak, "sk"},     {Slovenian, "sl"},
    {Spanish, "es"},    {Swedish, "sv"},    {Thai, "th"},          {Turkish, "tr"},    {Ukrainian, "uk"},
    {Vietnamese, "vi"},
};

struct Translation
{
    GameLanguage language;
    std::string_view column;
    std::string_view ownName;
};

// A language that is not here reads the first row.
constexpr Translation kTranslations[] = {
    {English, "English", "English"},
    {French, "French", "Français"},
    {German, "German", "Deutsch"},
    {Italian, "Italian", "Italiano"},
    {Spanish, "Spanish", "Español"},
    {Catalan, "Spanish", "Español"},
    {Portuguese, "Brasilian", "Português"},
    {Russian, "Russian", "Pусский"},
    {Polish, "Polish", "Polski"},
    {Turkish, "Turkish", "Türkçe"},
    {Japanese, "Japanese", "日本語"},
    {Korean, "Korean", "한국어"},
    {ChineseSimplified, "Chinese", "简体中文"},
    {Hindi, "Hindi", "हिंदी"},
    {Arabic, "Arabic", "عربي"},
};

// Several languages may share a translation: Catalan has a row of its own that points to the
// Spanish one. Danish has no row and gets the first, so English must stay at the top.
const Translation& TranslationOf(GameLanguage language)
{
    const auto* row = Find(kTranslations, [&](const Translation& each) { return each.language == language; });
    return row ? *row : kTranslations[0];
}

}

namespace Localisation
{

bool IsValidLanguage(GameLanguage language)
{
    // Only the supported list decides; having a row in the tables above does not make a language
    // valid.
    return ContainsElement(supportedLanguages, language);
}

std::string SystemLanguageTo2LetterCode(GameLanguage language)
{
    const auto* row = Find(kSystemLanguageToIsoCode, [&](const IsoCode& each) { return each.language == language; });
    return std::string(row ? row->code : "en");
}

std::optional<GameLanguage> LanguageOfLocale(std::string_view locale)
{
    // Cuts off region, encoding and modifier: "pt_BR.UTF-8" becomes "pt". Without any of these
    // marks the whole text is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    // An empty locale and the standard "C" and "POSIX" ones name no language, so they count as
    // English; "C.UTF-8" arrives here as "C".
    if (code.empty() || code == "C" || code == "POSIX")
        return English;
    // The match is exact and case-sensitive: "de" is found, "DE" is not.
    const auto* row = Find(kSystemLanguageToIsoCode, [&](const IsoCode& each) { return each.code == code; });
    return row ? std::optional(row->language) : std::nullopt;
}

std::string GetLanguageColumnName(GameLanguage language)
{
    return std::string(TranslationOf(language).column);
}

std::string GetLanguageLocalisation(GameLanguage language)
{
    return std::string(TranslationOf(language).ownName);
}

}

}
