/*
 * Asks the UIManager whether a screen is built, false without one.
 */
#include "ui/framework/BuiltScreens.h"

#include "ui/framework/UIManager.h"

namespace ui
{

bool IsScreenBuilt(game::Screen screen)
{
    return UIManager::exists() && UIManager::instance().IsScreenBuilt(screen);
}

}
