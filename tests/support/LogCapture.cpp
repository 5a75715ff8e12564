/*
 * Collects log entries by putting its own sink in the logger and restoring the former one at the
 * end. Entries copies the list under the mutex, and the other readers work on that copy, so they
 * must not lock the mutex themselves.
 */
#include "support/LogCapture.h"

#include <algorithm>

LogCapture::LogCapture()
{
    mFormerSink = Logger::SetSink([this](const LogEntry& entry) {
        const std::scoped_lock lock(mMutex);
        mEntries.push_back(entry);
    });
}

LogCapture::~LogCapture()
{
    // Captures that overlap must end in reverse order, or an ended one's sink is put back.
    Logger::SetSink(std::move(mFormerSink));
}

std::vector<LogEntry> LogCapture::Entries() const
{
    const std::scoped_lock lock(mMutex);
    return mEntries;
}

std::vector<std::string> LogCapture::Texts(LogType type) const
{
    std::vector<std::string> texts;
    for (const LogEntry& entry : Entries())
        if (entry.type == type)
            texts.push_back(entry.condition);
    return texts;
}

std::vector<std::string> LogCapture::Errors() const
{
    std::vector<std::string> texts;
    for (const LogEntry& entry : Entries())
        if (entry.IsFailure() && entry.condition.find("[handled]") == std::string::npos)
            texts.push_back(entry.condition);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const
{
    return std::ranges::any_of(Entries(), [&](const LogEntry& e) { return e.condition.find(text) != text.npos; });
}

void LogCapture::Clear()
{
    const std::scoped_lock lock(mMutex);
    mEntries.clear();
}
