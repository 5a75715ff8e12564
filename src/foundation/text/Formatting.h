#pragma once

#include "foundation/text/NumberPattern.h"
#include "platform/core/DateTime.h"

#include <string>
#include <string_view>

// How the game writes numbers, amounts and durations, with the marks of the current language: "1,750" and "0.5" in
// English are "1.750" and "0,5" in German. The short amounts keep their letters in every language: "1.5k", "1,5k".

namespace GameUtility
{

enum class CurrencyMode
{
    Billions,
    Millions,
    Thousands,
    Full,
};

/// "1st", "22nd". Above 100 the number stands alone.
std::string FormatPosition(int position);
std::string ConvertToNumberWithCommas(int value);
/// "+3", "-2" or "0".
std::string GetIntStringWithSign(float value);
/// From ten thousand up, in thousands ("k"), millions ("m") or billions ("b") by the pattern.
std::string GetScaledNumberString(double units, std::string_view pattern);

std::string_view GetFormattingForCurrencyMode(CurrencyMode mode);
/// "1.5k" with the suffix and "1,500" without. The amount chooses its own scale, unless it is not a number.
std::string GetAutoScaledCurrencyString(double units, CurrencyMode mode, bool appendSuffix);
/// "£1,234.50"
std::string GetCurrencyString(float units);

std::string GetXPIcon();
std::string GetXPText(int amount);
std::string GetXPChangeText(int amount);

/// "1d 5h" in shorthand, and otherwise the largest fitting unit in words.
std::string GetSimpleTimeSpanString(TimeSpan span, bool useShortHand);

/// Appends a grouped number, padded with zeros to a count of digits.
void Append(std::string& text, int value, int minDigits);
/// With "+" before a value above zero.
void AppendWithSign(std::string& text, int value, int minDigits);
/// With the same sign, and "%" after it.
void AppendWithPercent(std::string& text, int value, int minDigits);

/// What the label setters of the same names write.
namespace LabelText
{

/// "1,234"
std::string IntValue(int value);
/// "x3"
std::string IntValueMultiplier(int value);
/// "45%"
std::string IntValueWithPercentage(int value);
/// "+5%", "0%"
std::string IntValueWithSignPercentage(int value);
/// "+5", or "5+" with the sign as a suffix.
std::string IntValueWithSign(int value, bool appendSuffix);
/// "1,200/5,000"
std::string Fraction(int value, int max);
/// "21st". Nothing below 1, when the label keeps what it shows.
std::optional<std::string> Ordinal(int value);
/// "2.5", or "+2.5" with the sign, which zero gets too.
std::string FloatValue(float value, int decimalPlaces, bool appendSign);

}

}
