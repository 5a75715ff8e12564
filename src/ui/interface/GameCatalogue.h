#pragma once

#include "ui/framework/Catalogue.h"

namespace ui
{

/// Every screen and dialog of the game.
Catalogue GameCatalogue();

/// The members of `game::Screen` that the game has no screen for: nothing opens them.
const std::set<game::Screen>& UnusedScreens();

}
