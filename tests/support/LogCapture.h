#pragma once

#include "platform/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// Takes the log's entries, from every thread, for as long as it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts(LogType type) const;
    /// The failures that are not marked as handled: those that would open the error dialog.
    std::vector<std::string> Errors() const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<LogEntry> mEntries;
    Logger::Sink mFormerSink;
};
