/*
 * Asks ICU how a language writes numbers and keeps the answer as plain UTF-8 strings. The
 * separators are read directly, while the grouping threshold and the percentage affixes are found
 * by formatting a sample and looking at the result. Whatever cannot be found out keeps the
 * struct's default.
 */
#include "foundation/text/NumberSymbols.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>

#include <memory>

inline namespace foundation
{
namespace
{

constexpr int kGroupSize = 3;

std::string Utf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

}

NumberSymbols NumberSymbols::Of(std::string_view languageCode)
{
    NumberSymbols symbols;
    const icu::Locale locale(std::string(languageCode).c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols marks(locale, status);
    if (U_FAILURE(status))
        return symbols;
    symbols.group = Utf8(marks.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    symbols.decimal = Utf8(marks.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));

    // Some languages leave a number of four digits whole, and group only from five.
    const icu::UnicodeString thousand =
        icu::number::NumberFormatter::withLocale(locale).formatInt(1000, status).toString(status);
    // Gives 5, so 1234 stays whole while 12345 is grouped.
    if (U_SUCCESS(status) && Utf8(thousand) == "1000")
        symbols.groupingFrom = kGroupSize + 2;

    // The percentage of a known number shows what stands around it, sign and spaces alike.
    status = U_ZERO_ERROR;
    // The status was cleared first, because ICU calls do nothing when handed one that already
    // failed.
    const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    if (percent && U_SUCCESS(status))
    {
        icu::UnicodeString written;
        const std::string half = Utf8(percent->format(0.5, written));
        // "50 %" gives an empty prefix and the suffix " %", while "%50" gives the prefix "%" and
        // an empty suffix. A language that writes other digits has no "50" here and keeps the
        // defaults.
        if (const size_t at = half.find("50"); at != std::string::npos)
        {
            symbols.percentPrefix = half.substr(0, at);
            symbols.percentSuffix = half.substr(at + 2);
        }
    }
    return symbols;
}

}
