#pragma once

#include "game/ports/Screen.h"

namespace ui
{

/// Opens the select-players screen on one trade challenge, named by its id. A challenge entry sends it when tapped.
struct SelectTradePlayers
{
    static constexpr game::Screen screen = game::Screen::Trade_SelectPlayersScreen;
    int challengeId = -1;
};

}
