#pragma once

#include "platform/core/Lifetime.h"

#include <functional>

/// The developer's commands.
namespace game::ConsoleCommands
{

/// Asks the backend for new fixed-price listings at once. The caller fetches them.
void RefreshMarketplace(const Lifetime& owner, std::function<void()> callback = {});

}
