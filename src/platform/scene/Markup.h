#pragma once

#include <string>
#include <string_view>

namespace scene
{

/// Turns the game's markup into the label's: <color=#rrggbb>, <b>, <i>, <u>, <size=120%> or <size=24>, <sprite=N> and
/// <link="name">. Everything else is escaped and shows as it stands.
std::string TranslateMarkup(std::string_view text, int fontSize);

}
