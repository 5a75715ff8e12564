/*
 * Answers whether a screen has an entry in the game's catalogue, from a set gathered once, on the
 * first call.
 */
#include "ui/home/BuiltScreens.h"

#include "ui/interface/GameCatalogue.h"

#include <set>

namespace ui
{

bool IsScreenBuilt(game::Screen screen)
{
    static const std::set<game::Screen> built = [] {
        std::set<game::Screen> screens;
        for (const auto& [type, entry] : GameCatalogue().screens)
            screens.insert(type);
        return screens;
    }();
    return built.contains(screen);
}

}
