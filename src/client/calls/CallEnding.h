#pragma once

#include "client/calls/HeldDialog.h"
#include "contract/BackendError.h"
#include "foundation/json/Json.h"

namespace client
{

using Action = std::function<void()>;
using ErrorHandler = std::function<void(const contract::BackendError&)>;

inline void RunIfSet(const Action& action)
{
    if (action)
        action();
}

struct CallOptions
{
    /// Hears a failure that sending again cannot mend. Without one the player sees the error, and the game reloads.
    ErrorHandler onError;
    /// Released when the call ends, whichever way, just before its handler runs.
    DialogHold hold;
};

/// What is done with a call's answer, whatever the type of its result.
struct CallEnding
{
    /// Reads the result, and gives what hands it to the caller. Throws `JsonError`. May be empty.
    std::function<Action(const Json&)> read;
    CallOptions options;
};

}
