#pragma once

#include <string_view>

namespace services
{

/// The events client's log, which the game switches off once the client is set up.
struct TarnwickLogger
{
    bool LogErrors = true;
    bool LogWarnings = true;
    bool LogInfo = true;
    bool ShowVerboseLogs = false;

    /// Logged as handled: analytics never stops the game.
    void Error(std::string_view text) const;
    void Warning(std::string_view text) const;
    void Info(std::string_view text) const;
    void Verbose(std::string_view text) const;
};

}
