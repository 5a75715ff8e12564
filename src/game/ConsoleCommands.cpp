/*
 * Hides the developer menu and asks the backend for a marketplace tick; the caller's callback, if
 * there is one, runs when the result arrives.
 */
#include "game/ConsoleCommands.h"

#include "client/calls/Calls.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"

namespace game::ConsoleCommands
{

void RefreshMarketplace(const Lifetime& owner, std::function<void()> callback)
{
    Game::instance().dialogs.Hide<DeveloperMenu>();
    client::Execute<contract::AzureFunction::MarketplaceTick>({{}, true}, owner,
                                                              [callback] { client::RunIfSet(callback); });
}

}
