#pragma once

#include "platform/core/Signal.h"

#include <functional>
#include <string>

inline namespace platform
{

enum class LogType
{
    Error,
    Assert,
    Warning,
    Log,
    Exception,
};

struct LogEntry
{
    LogType type = LogType::Log;
    std::string condition;
    std::string stackTrace;

    /// An error, a failed assertion or an exception.
    bool IsFailure() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The process's log. Any thread may write to it. Game code writes through `Debug`.
namespace Logger
{

using Sink = std::function<void(const LogEntry&)>;

void Write(LogType type, std::string condition, std::string stackTrace = {});

/// Chooses where entries go and returns the former choice. At first, warnings and failures go to standard error.
/// The sink is called by one thread at a time and must not log.
Sink SetSink(Sink sink);

/// Raised, within the logging call, for each entry written on the main thread. What a listener logs is not raised.
Signal<const LogEntry&>& OnMainThreadEntry();

}

/// Runs an action and logs an exception that escapes it, so that one failure does not take the frame with it.
void RunAndLogExceptions(const std::function<void()>& action);

}
