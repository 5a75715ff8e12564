#pragma once

#include "ui/framework/Catalogue.h"

namespace ui
{

/// Every screen and dialog of the game.
Catalogue GameCatalogue();

}
