#pragma once

#include "platform/core/Platform.h"

inline namespace platform
{

/// The developer's tools are offered: the setting `DEVELOPER` is 1, as `--developer` on the command line sets it.
/// A player's game never has it.
inline bool IsDeveloperGame()
{
    return Platform::exists() && Platform::instance().settings.Get("DEVELOPER") == "1";
}

}
