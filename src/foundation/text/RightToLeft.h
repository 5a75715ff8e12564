#pragma once

#include <string>
#include <string_view>

inline namespace foundation
{

/// Joins Arabic letters into their contextual forms and puts the text in the order in which it is drawn.
std::string ShapeRightToLeft(std::string_view text);

}
