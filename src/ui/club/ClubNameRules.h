#pragma once

#include <optional>
#include <string>

namespace ui
{

/// What the player reads when a club's or a manager's name breaks the rules: the heading and the reason. Nothing for
/// a name that passes. The club's founding and its editing both check names with it.
std::optional<std::string> NameRefusal(const std::string& name);

}
