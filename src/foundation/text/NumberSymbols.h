#pragma once

#include <string>
#include <string_view>

inline namespace foundation
{

/// How a language writes numbers: the marks between groups and before decimals, how few digits a number may have
/// before it is grouped, and what stands around a percentage. They come from the language's own rules in ICU.
struct NumberSymbols
{
    std::string group = ",";
    std::string decimal = ".";
    /// A whole part of fewer digits than this stands ungrouped.
    int groupingFrom = 4;
    std::string percentPrefix;
    std::string percentSuffix = "%";

    /// By an ISO 639-1 code such as "de". An unknown code gives the rules of the root locale.
    static NumberSymbols Of(std::string_view languageCode);

    std::string Percentage(std::string number) const { return percentPrefix + std::move(number) + percentSuffix; }

    bool operator==(const NumberSymbols&) const = default;
};

}
