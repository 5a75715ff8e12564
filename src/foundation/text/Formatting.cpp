/*
 * Turns numbers, money and durations into display text. Grouped whole numbers go through Append,
 * which takes its marks from the current language, and the signed, percent and LabelText variants
 * build on it. Scaled and decimal amounts choose a pattern here and leave the digits to
 * FormatNumber. Ordinal suffixes and the wording of durations are localised texts, so the same
 * value can read differently after a change of language.
 */
#include "foundation/text/Formatting.h"

#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "foundation/util/FloatMath.h"

namespace GameUtility
{
namespace
{

constexpr TextId kSuffixOfFirst = MainText(572);
constexpr TextId kSuffixOfSecond = MainText(573);
constexpr TextId kSuffixOfThird = MainText(574);
constexpr TextId kSuffixOfOthers = MainText(575);

constexpr TextId kShortDaysAndHours = MainText(950);
constexpr TextId kShortHoursAndMinutes = MainText(569);
constexpr TextId kShortMinutesAndSeconds = MainText(570);
constexpr TextId kShortSeconds = MainText(571);
constexpr TextId kLongDays = MainText(10001644);
constexpr TextId kLongHours = MainText(10001645);
constexpr TextId kLongMinutes = MainText(10001646);
constexpr TextId kLongSeconds = MainText(10001519);

constexpr int kLastPositionWithSuffix = 100;
constexpr double kThousand = 1e3;
constexpr double kMillion = 1e6;
constexpr double kBillion = 1e9;

std::string OrdinalSuffix(int number)
{
    constexpr TextId kByLastDigit[] = {kSuffixOfFirst, kSuffixOfSecond, kSuffixOfThird};
    const int lastDigit = number % 10;
    // The tens digit decides before the last one: 12 and 112 both have a 1 there and take the
    // common suffix, while 22 takes the second. Zero and negative numbers fail the range test and
    // take the common suffix too.
    const bool isTeen = number % 100 / 10 == 1;
    return Localisation::Localise(lastDigit >= 1 && lastDigit <= 3 && !isTeen ? kByLastDigit[lastDigit - 1]
                                                                              : kSuffixOfOthers);
}

struct Scale
{
    std::string_view pattern;
    std::string_view suffix;
};

// Each comma just before the decimal point divides by a thousand, so these patterns expect the
// full amount: 1,500 through "0,.#" reads 1.5, and the suffix is added separately.
Scale ScaleOf(CurrencyMode mode)
{
    switch (mode)
    {
    case CurrencyMode::Billions:
        return {"#,##0,,,.#", "b"};
    case CurrencyMode::Millions:
        return {"#,##0,,.#", "m"};
    case CurrencyMode::Thousands:
        return {"0,.#", "k"};
    default:
        return {"#,#", ""};
    }
}

// A debt is never shown in billions.
CurrencyMode ModeFor(double units)
{
    // This test alone keeps the sign, so -2,500,000,000 falls to the next one and reads as
    // "-2,500m".
    if (units >= kBillion)
        return CurrencyMode::Billions;
    if (std::abs(units) >= kMillion)
        return CurrencyMode::Millions;
    return std::abs(units) >= kThousand ? CurrencyMode::Thousands : CurrencyMode::Full;
}

std::string InOneUnit(TextId text, double count)
{
    // The fraction is cut, not rounded: 47 hours is about 1.96 days and is passed on as 1.
    return Localisation::Localise(text, {.intValue1 = FloatMath::TruncateToInt(count)});
}

std::string InTwoUnits(TextId text, int larger, int smaller)
{
    return Localisation::Localise(text, {.intValue1 = larger, .intValue2 = smaller});
}

std::string ShortDuration(TimeSpan span)
{
    const SpanComponents parts = ComponentsOf(span);
    if (span < TimeSpan::zero())
        return "-";
    // The largest unit that is not zero leads, with only the next one beside it: 1 day, 5 hours
    // and 59 minutes shows 1 and 5. An empty span reaches the last line as zero seconds.
    if (parts.days > 0)
        return InTwoUnits(kShortDaysAndHours, parts.days, parts.hours);
    if (parts.hours > 0)
        return InTwoUnits(kShortHoursAndMinutes, parts.hours, parts.minutes);
    if (parts.minutes > 0)
        return InTwoUnits(kShortMinutesAndSeconds, parts.minutes, parts.seconds);
    return InOneUnit(kShortSeconds, parts.seconds);
}

// A unit takes over only some way past its first whole, so that a little over an hour still reads in minutes.
std::string LongDuration(TimeSpan span)
{
    // For example, 75 minutes is 1.25 hours and stays at 75 minutes, while 90 minutes is 1.5 hours
    // and becomes 1 hour.
    if (TotalDays(span) >= 1.5)
        return InOneUnit(kLongDays, TotalDays(span));
    if (TotalHours(span) >= 1.5)
        return InOneUnit(kLongHours, TotalHours(span));
    if (TotalMinutes(span) >= 1.2f)
        return InOneUnit(kLongMinutes, TotalMinutes(span));
    return InOneUnit(kLongSeconds, TotalSeconds(span));
}

}

std::string FormatPosition(int position)
{
    return std::to_string(position) + (position > kLastPositionWithSuffix ? "" : OrdinalSuffix(position));
}

std::string ConvertToNumberWithCommas(int value)
{
    return LabelText::IntValue(value);
}

std::string GetIntStringWithSign(float value)
{
    // The three sections serve values above zero, below zero and zero, in that order.
    return FormatNumber(value, "+#;-#;0");
}

std::string GetScaledNumberString(double units, std::string_view pattern)
{
    // The amount is divided here, so the pattern must not hold scaling commas of its own, or it
    // would be divided twice. Below 10,000 the pattern is ignored: 9,999 gives "9999". Negative
    // amounts fail all three tests and are written in full.
    if (units >= kBillion)
        return FormatNumber(units / kBillion, pattern) + "b";
    if (units >= kMillion)
        return FormatNumber(units / kMillion, pattern) + "m";
    if (units >= 10 * kThousand)
        return FormatNumber(units / kThousand, pattern) + "k";
    return FormatNumber(units, "0");
}

std::string_view GetFormattingForCurrencyMode(CurrencyMode mode)
{
    return ScaleOf(mode).pattern;
}

std::string GetAutoScaledCurrencyString(double units, CurrencyMode mode, bool appendSuffix)
{
    // Zero is answered early because the "#,#" pattern has no compulsory digit to write for it.
    if (units == 0)
        return "0";
    // Comparisons with a NaN are all false, so ModeFor could not choose a scale; the caller's mode
    // stands only in that case.
    if (!std::isnan(units))
        mode = ModeFor(units);
    // Without a suffix a shortened amount would mislead, so the full pattern is used whatever the
    // size.
    const Scale scale = ScaleOf(appendSuffix ? mode : CurrencyMode::Full);
    return FormatNumber(units, scale.pattern).append(scale.suffix);
}

std::string GetCurrencyString(float units)
{
    return FormatNumber(units, "£#,##0.00");
}

std::string GetXPIcon()
{
    return "<sprite=2>";
}

std::string GetXPText(int amount)
{
    return GetXPIcon() + std::to_string(amount);
}

std::string GetXPChangeText(int amount)
{
    // A negative number brings its own minus. Zero gets a plus here, "+0", unlike in
    // AppendWithSign.
    return GetXPIcon() + (amount < 0 ? "" : "+") + std::to_string(amount);
}

std::string GetSimpleTimeSpanString(TimeSpan span, bool useShortHand)
{
    return useShortHand ? ShortDuration(span) : LongDuration(span);
}

void Append(std::string& text, int value, int minDigits)
{
    // With no minimum of digits, zero adds nothing at all; callers that want "0" pass at least 1,
    // as IntValue does.
    if (value == 0 && minDigits <= 0)
        return;
    if (value < 0)
        text += '-';

    const NumberSymbols& symbols = Localisation::numberSymbols();
    // Widened first, because the lowest int has no positive counterpart in 32 bits.
    const std::string digits = std::to_string(std::abs(int64_t{value}));
    const auto digitCount = static_cast<int>(digits.size());
    const int places = std::max(digitCount, minDigits);
    // Places count down from the left, with 0 as the units, and those beyond the real digits
    // become zeros. 1234 with six digits asked for gives "001", a group mark at place 3, then
    // "234". Padding counts towards the length at which the language starts grouping; the minus
    // sign does not.
    for (int place = places - 1; place >= 0; --place)
    {
        text += place < digitCount ? digits[digitCount - 1 - place] : '0';
        if (places >= symbols.groupingFrom && place > 0 && place % 3 == 0)
            text += symbols.group;
    }
}

void AppendWithSign(std::string& text, int value, int minDigits)
{
    if (value > 0)
        text += '+';
    Append(text, value, minDigits);
}

void AppendWithPercent(std::string& text, int value, int minDigits)
{
    // Built apart from the text, so that Percentage gets this number alone and not what was
    // already there.
    std::string number;
    AppendWithSign(number, value, minDigits);
    text += Localisation::numberSymbols().Percentage(std::move(number));
}

namespace LabelText
{

std::string IntValue(int value)
{
    std::string text;
    Append(text, value, 1);
    return text;
}

std::string IntValueMultiplier(int value)
{
    return "x" + IntValue(value);
}

std::string IntValueWithPercentage(int value)
{
    return Localisation::numberSymbols().Percentage(IntValue(value));
}

std::string IntValueWithSignPercentage(int value)
{
    return Localisation::numberSymbols().Percentage(IntValueWithSign(value, false));
}

std::string IntValueWithSign(int value, bool appendSuffix)
{
    // Zero and negative values never get a plus, on either side.
    if (value <= 0)
        return IntValue(value);
    return appendSuffix ? IntValue(value) + "+" : "+" + IntValue(value);
}

std::string Fraction(int value, int max)
{
    return IntValue(value) + "/" + IntValue(max);
}

std::optional<std::string> Ordinal(int value)
{
    if (value < 1)
        return std::nullopt;
    // Unlike FormatPosition, this groups the digits and keeps the suffix above 100, as in
    // "1,021st" in English.
    return IntValue(value) + OrdinalSuffix(value);
}

std::string FloatValue(float value, int decimalPlaces, bool appendSign)
{
    const std::string pattern = "F" + std::to_string(std::max(decimalPlaces, 0));
    if (!appendSign)
        return FormatNumber(value, pattern);
    // The sign comes from the value before rounding, and the magnitude is formatted without it so
    // that no second minus appears: -0.04 to one place gives "-0.0".
    return (value < 0 ? "-" : "+") + FormatNumber(std::abs(value), pattern);
}

}

}
