#pragma once

#include "foundation/util/Debug.h"

namespace services
{

/// Runs an action and logs its failure as handled, under a text of its own if one is given. The services never stop
/// the game.
template <class Action>
void Handled(const Action& action, std::string_view text = {})
{
    try
    {
        action();
    }
    catch (const std::exception& exception)
    {
        if (text.empty())
            DebugUtility::LogExceptionSilent(exception);
        else
            DebugUtility::LogExceptionSilent(text, exception);
    }
}

}
