#pragma once

#include "game/ports/Screen.h"

namespace ui
{

/// Whether the game has the screen itself, rather than the stand-in that says it is coming. A way to a stand-in is
/// left out, so that nothing leads to a screen that is not there yet.
bool IsScreenBuilt(game::Screen screen);

}
