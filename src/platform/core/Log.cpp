/*
 * Hands each entry to one replaceable sink under a mutex, then raises a signal for entries written
 * on the main thread.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>

inline namespace platform
{
namespace
{

// Set during static initialisation, so the thread that starts the program counts as the main one.
const std::thread::id kMainThread = std::this_thread::get_id();

void WriteToStandardError(const LogEntry& entry)
{
    if (entry.type == LogType::Log)
        return;
    std::fprintf(stderr, "%s: %s\n", entry.IsFailure() ? "error" : "warning", entry.condition.c_str());
    if (!entry.stackTrace.empty())
        std::fprintf(stderr, "    %s\n", entry.stackTrace.c_str());
}

struct Output
{
    std::mutex mutex;
    Logger::Sink sink = WriteToStandardError;
};

Output& TheOutput()
{
    static Output output;
    return output;
}

}

void Logger::Write(LogType type, std::string condition, std::string stackTrace)
{
    const LogEntry entry{type, std::move(condition), std::move(stackTrace)};
    {
        // The lock covers the sink alone. Listeners run after it is released, so they can log
        // without a deadlock.
        const std::scoped_lock lock(TheOutput().mutex);
        TheOutput().sink(entry);
    }

    // Entries that a listener writes, or an exception it throws, reach the sink but stop here, or
    // they would raise the signal without end. The thread is tested first, so only the main thread
    // touches the flag.
    static bool isRaising = false;
    if (std::this_thread::get_id() != kMainThread || isRaising)
        return;
    isRaising = true;
    RunAndLogExceptions([&] { OnMainThreadEntry()(entry); });
    isRaising = false;
}

Logger::Sink Logger::SetSink(Sink sink)
{
    const std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}

Signal<const LogEntry&>& Logger::OnMainThreadEntry()
{
    static Signal<const LogEntry&> signal;
    return signal;
}

void RunAndLogExceptions(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& exception)
    {
        Logger::Write(LogType::Exception, exception.what());
    }
}

}
