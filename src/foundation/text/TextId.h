#pragma once

#include <string>
#include <string_view>

inline namespace foundation
{

/// Names one row of the localisation sheet: a table's prefix and a number in it.
struct TextId
{
    std::string_view prefix;
    int number = 0;

    /// The id as the sheet spells it.
    std::string ToString() const { return std::string(prefix) + std::to_string(number); }
    bool operator==(const TextId&) const = default;
};

constexpr TextId MainText(int number)
{
    return {"KVO_C_Loc_", number};
}

constexpr TextId FrontendText(int number)
{
    return {"KVO_F_Frontend_", number};
}

}
