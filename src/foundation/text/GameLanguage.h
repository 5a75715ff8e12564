#pragma once

#include "foundation/util/Enum.h"

inline namespace foundation
{

/// The languages that a device may report. The names are stored on the device and sent to the backend.
ENUM(GameLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
     Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
     Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi);

namespace Localisation
{

/// In the order in which the language dialog shows them.
inline constexpr GameLanguage supportedLanguages[] = {
    GameLanguage::English, GameLanguage::French, GameLanguage::Italian, GameLanguage::German, GameLanguage::Spanish};

bool IsValidLanguage(GameLanguage language);

/// The ISO 639-1 code, or that of English for a language without one.
std::string SystemLanguageTo2LetterCode(GameLanguage language);
/// The language of a locale name such as "fr_FR.UTF-8", when it is one of the above. No locale means English.
std::optional<GameLanguage> LanguageOfLocale(std::string_view locale);
/// The column of the sheet that holds the language's texts.
std::string GetLanguageColumnName(GameLanguage language);
/// What the language calls itself.
std::string GetLanguageLocalisation(GameLanguage language);

}

}
