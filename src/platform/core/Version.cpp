/*
 * Exposes the version and revision fixed at build time, and parses dotted versions into number
 * lists.
 */
#include "platform/core/Version.h"

#include <charconv>

inline namespace platform
{

std::string_view ApplicationVersion()
{
    return ZEMBROLT_VERSION;
}

std::string_view SourceRevision()
{
    return ZEMBROLT_REVISION;
}

std::optional<std::vector<int>> ParseVersion(std::string_view version)
{
    std::vector<int> numbers;
    for (const char* next = version.begin();; ++next)
    {
        int number = 0;
        const auto [end, failure] = std::from_chars(next, version.end(), number);
        // An empty part fails in from_chars, so "", "1..2" and "1." give nothing.
        if (failure != std::errc() || number < 0 || (end != version.end() && *end != '.'))
            return std::nullopt;
        numbers.push_back(number);
        // Leaves next on the dot, which the loop's increment then skips. "0.0" ends as an empty
        // list.
        if ((next = end) == version.end())
            break;
    }
    // 2025.5 and 2025.5.0 are the same version.
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

}
