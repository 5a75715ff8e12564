/*
 * Prefixes each message with the client's tag and passes it to the game's log if the flag for its
 * level is on. Verbose goes through Info, so it needs both ShowVerboseLogs and LogInfo.
 */
#include "services/events/TarnwickLogger.h"

#include "foundation/util/Debug.h"

namespace services
{

namespace
{

std::string Tagged(std::string_view text)
{
    return "Tarnwick: " + std::string(text);
}

}

void TarnwickLogger::Error(std::string_view text) const
{
    if (LogErrors)
        DebugUtility::LogExceptionSilent(Tagged(text));
}

void TarnwickLogger::Warning(std::string_view text) const
{
    if (LogWarnings)
        Debug::LogWarning(Tagged(text));
}

void TarnwickLogger::Info(std::string_view text) const
{
    if (LogInfo)
        Debug::Log(Tagged(text));
}

void TarnwickLogger::Verbose(std::string_view text) const
{
    if (ShowVerboseLogs)
        Info(text);
}

}
