/*
 * Writes a number in three stages: a pattern section is read into a Layout, the value becomes a
 * string of decimal digits that is scaled and rounded, and the two are joined with the current
 * language's symbols. Working on digits instead of binary fractions keeps rounding in line with
 * what a reader of the decimal number expects. Format directs the stages and deals with sign,
 * zero, NaN and infinity; the three public overloads differ in how many significant digits they
 * trust.
 */
#include "foundation/text/NumberPattern.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

inline namespace foundation
{
namespace
{

constexpr int kDigitsOfFloat = 7;
constexpr int kDigitsOfDouble = 15;
constexpr int kGroupSize = 3;

/// One section of a pattern, taken apart.
struct Layout
{
    // Both are views into the caller's pattern, so a Layout must not outlive it.
    std::string_view prefix;
    std::string_view suffix;
    /// Written as the language writes a percentage.
    bool isPercentage = false;
    int minWholeDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    /// The value is multiplied by ten to this power.
    int scale = 0;
    bool isGrouped = false;
};

/// A magnitude in decimal, where scaling and rounding are exact.
class Decimal
{
public:
    // Takes the digits from scientific notation: 1234.5 with seven digits prints as
    // "1.234500e+03", giving the digits "1234500" and 3 + 1 = 4 whole digits. For 0.05 the
    // exponent is -2 and the count is -1, meaning one zero between the point and the first digit.
    // The sign is dropped here; Format writes it.
    Decimal(double value, int significantDigits)
    {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
        const size_t exponentAt = scientific.find('e');
        mDigits = ReplaceAll(scientific.substr(0, exponentAt), ".", "");
        mWholeDigits = std::stoi(scientific.substr(exponentAt + 1)) + 1;
    }

    /// Scales, and rounds halves up.
    Decimal FittedTo(const Layout& layout) const
    {
        // Scaling only moves the point, so no digit changes. For 0.256 as "P0" the whole digits go
        // from 0 to 2, rounding keeps two digits, and "25" followed by a 6 becomes 26.
        Decimal fitted = *this;
        fitted.mWholeDigits += layout.scale;
        fitted.RoundTo(fitted.mWholeDigits + layout.maxDecimals);
        return fitted;
    }

    bool IsZero() const { return mDigits.find_first_not_of('0') == mDigits.npos; }
    int wholeDigits() const { return IsZero() ? 0 : mWholeDigits; }

    /// Place 0 is the units and place -1 the tenths.
    char DigitAt(int place) const
    {
        // Places outside the stored digits read as '0', which supplies leading zeros and the zeros
        // that rounding cut off.
        const int index = mWholeDigits - 1 - place;
        return index >= 0 && index < std::ssize(mDigits) ? mDigits[index] : '0';
    }

private:
    void RoundTo(int digitCount)
    {
        if (digitCount >= std::ssize(mDigits))
            return;
        // The count is negative when the value lies well below the last place kept; it then rounds
        // to zero. At exactly 0 the first digit still decides, so 0.5 without decimals becomes 1.
        const bool roundsUp = digitCount >= 0 && mDigits[digitCount] >= '5';
        mDigits.resize(std::max(digitCount, 0));
        if (!roundsUp)
            return;

        // Trailing nines would turn to zeros by the carry, so they are dropped and the digit
        // before them goes up. If only nines were kept, the number gains a whole digit: 9.99 with
        // one decimal keeps "99", which becomes "1" with two whole digits, or 10.0.
        mDigits.erase(mDigits.find_last_not_of('9') + 1);
        if (mDigits.empty())
        {
            mDigits = "1";
            ++mWholeDigits;
        }
        else
            ++mDigits.back();
    }

    std::string mDigits;
    int mWholeDigits = 0;
};

std::optional<Layout> ReadNamedPattern(std::string_view pattern)
{
    constexpr int kDefaultDecimals = 2;
    constexpr int kMostDecimals = 99;
    if (pattern.find_first_of("FNP") != 0)
        return std::nullopt;
    // A letter followed by something other than a number is no named pattern, and ReadSection then
    // takes it as literal text.
    const auto count = pattern.size() == 1 ? kDefaultDecimals : TryParseInt(pattern.substr(1));
    if (!count)
        return std::nullopt;

    const int decimals = std::clamp(*count, 0, kMostDecimals);
    const bool isPercentage = pattern[0] == 'P';
    return Layout{.isPercentage = isPercentage,
                  .minWholeDigits = 1,
                  .minDecimals = decimals,
                  .maxDecimals = decimals,
                  .scale = isPercentage ? 2 : 0,
                  .isGrouped = pattern[0] != 'F'};
}

// Traced for "#,##0.0#": the whole part is "#,##0" with one digit always written, the decimals
// number one to two, and the comma between digits turns grouping on. In "0,,.0M" the two commas
// before the point give a scale of -6 and "M" is the suffix, so 2500000 reads 2.5M.
Layout ReadSection(std::string_view section)
{
    if (const auto named = ReadNamedPattern(section))
        return *named;

    const size_t start = std::min(section.find_first_of("0#."), section.size());
    const size_t end = std::min(section.find_first_not_of("0#.,", start), section.size());
    const auto halves = Split(section.substr(start, end - start), '.');
    // Relies on npos + 1 being 0, so a whole part that is empty or all commas ends up empty. The
    // same holds for decimals without a '0' further down.
    const std::string_view whole = halves[0].substr(0, halves[0].find_last_not_of(',') + 1);
    const std::string_view decimals = halves.size() > 1 ? halves[1] : "";
    const std::string_view alwaysWritten = whole.substr(std::min(whole.find('0'), whole.size()));
    const auto divisions = static_cast<int>(halves[0].size() - whole.size());

    return {.prefix = section.substr(0, start),
            .suffix = section.substr(end),
            .minWholeDigits = static_cast<int>(alwaysWritten.size() - std::ranges::count(alwaysWritten, ',')),
            .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
            .maxDecimals = static_cast<int>(decimals.size()),
            .scale = (section.find('%') != section.npos ? 2 : 0) - kGroupSize * divisions,
            .isGrouped = whole.find(',') != whole.npos};
}

std::string Write(const Decimal& number, const Layout& layout)
{
    const NumberSymbols& symbols = Localisation::numberSymbols();
    std::string text;
    // A number below one may have a zero or negative count of whole digits, and then the pattern's
    // minimum alone decides.
    const int wholeDigits = std::max(number.wholeDigits(), layout.minWholeDigits);
    const bool isGrouped = layout.isGrouped && wholeDigits >= symbols.groupingFrom;
    for (int place = wholeDigits - 1; place >= 0; --place)
    {
        text += number.DigitAt(place);
        if (isGrouped && place > 0 && place % kGroupSize == 0)
            text += symbols.group;
    }

    int decimals = layout.maxDecimals;
    // Drops only optional zeros at the end: 2.5 by "0.0##" starts at three decimals and stops at
    // one.
    while (decimals > layout.minDecimals && number.DigitAt(-decimals) == '0')
        --decimals;
    if (decimals > 0)
        text += symbols.decimal;
    for (int place = 1; place <= decimals; ++place)
        text += number.DigitAt(-place);
    if (layout.isPercentage)
        text = symbols.Percentage(std::move(text));
    return std::string(layout.prefix).append(text).append(layout.suffix);
}

std::string Format(double value, int significantDigits, std::string_view pattern)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    const auto sections = Split(pattern, ';');
    // A section for negative values brings its own sign, or brackets, so no minus is added in
    // front of it.
    const bool hasOwnSign = value < 0 && sections.size() > 1;
    const Layout layout = ReadSection(sections[hasOwnSign ? 1 : 0]);
    const Decimal number = Decimal(value, significantDigits).FittedTo(layout);
    // Tested after rounding, so -0.001 by "0.0" gives "0.0" and not "-0.0". Without a third
    // section, zero goes by the first.
    if (number.IsZero())
        return Write(number, ReadSection(sections[sections.size() > 2 ? 2 : 0]));
    return (value < 0 && !hasOwnSign ? "-" : "") + Write(number, layout);
}

}

std::string FormatNumber(double value, std::string_view pattern)
{
    return Format(value, kDigitsOfDouble, pattern);
}

std::string FormatNumber(float value, std::string_view pattern)
{
    return Format(value, kDigitsOfFloat, pattern);
}

std::string FormatNumber(int value, std::string_view pattern)
{
    // An int has at most ten digits, so fifteen lose nothing.
    return Format(value, kDigitsOfDouble, pattern);
}

}
