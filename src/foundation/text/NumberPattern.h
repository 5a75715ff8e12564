#pragma once

#include <string>
#include <string_view>

inline namespace foundation
{

/// Writes a number by a pattern, with halves rounded away from zero.
///
/// "0" is a digit that is always written and "#" one that is written when it matters. A "," between digits groups them
/// in threes; each one just before the point divides by a thousand. "%" multiplies by a hundred. ";" separates the
/// patterns for positive, negative and zero values, and anything else stands as it is. "F2" means two decimals, "N2"
/// the same with groups, and "P0" a whole percentage. The marks between groups and before decimals, and the way a
/// "P" percentage is written, are those of the current language.
std::string FormatNumber(double value, std::string_view pattern);
/// Goes by the seven digits that a float holds, so 0.35f with one decimal is 0.4.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);

}
