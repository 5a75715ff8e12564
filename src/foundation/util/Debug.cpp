/*
 * Turns the game's log calls into writes to the platform logger at matching levels, and reports
 * dealt-with failures twice, as plain text and as a marked exception.
 */
#include "foundation/util/Debug.h"

#include "platform/core/Log.h"

inline namespace foundation
{
namespace
{

// Goes straight to the logger, as Debug has no call for the exception level.
void LogHandled(std::string_view text, std::string detail)
{
    Logger::Write(LogType::Exception, fmt::format("{} {}", DebugUtility::kHandledMark, text), std::move(detail));
}

}

void Debug::Log(std::string_view message)
{
    Logger::Write(LogType::Log, std::string(message));
}

void Debug::LogWarning(std::string_view message)
{
    Logger::Write(LogType::Warning, std::string(message));
}

void Debug::LogError(std::string_view message)
{
    Logger::Write(LogType::Error, std::string(message));
}

void DebugUtility::LogExceptionSilent(std::string_view text)
{
    Debug::Log(text);
    LogHandled(text, {});
}

void DebugUtility::LogExceptionSilent(std::string_view text, const std::exception& cause)
{
    Debug::Log(text);
    LogHandled(text, cause.what());
}

// The exception's message becomes the text itself, so the detail stays empty.
void DebugUtility::LogExceptionSilent(const std::exception& exception)
{
    LogExceptionSilent(exception.what());
}

}

void GameUtility::Assert(bool expression)
{
    if (!expression)
        Debug::LogError("Assertion failed");
}
