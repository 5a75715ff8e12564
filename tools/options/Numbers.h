#pragma once

#include <CLI/CLI.hpp>

#include <regex>

// The tools read a number only as it is written in decimal, so that a slip is refused rather than read as another
// value: an empty text is no 0, "0x10" is no 16, and "nan" or "inf" is no number at all.

namespace numbers
{

inline CLI::Validator Matching(const char* pattern, const char* what)
{
    return CLI::Validator(
        [pattern = std::regex(pattern), what](std::string& text) {
            return std::regex_match(text, pattern) ? std::string() : "'" + text + "' is not " + what;
        },
        "", what);
}

/// Such as 12 or -7.
inline const CLI::Validator kWholeNumber = Matching("[+-]?[0-9]+", "a whole number");
/// Such as 0.25, 3 or 1e-3.
inline const CLI::Validator kDecimal =
    Matching("[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?", "a decimal number");

}
