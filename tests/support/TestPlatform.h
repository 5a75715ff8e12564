#pragma once

#include "platform/core/Platform.h"
#include "support/LogCapture.h"

/// A folder that is removed again with all that is in it.
class TemporaryFolder : public Folder
{
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();
};

/// The platform on a virtual clock and an empty data folder, with the log captured.
class TestPlatform
{
public:
    static constexpr TimeSpan kFrame = std::chrono::microseconds(16'667);

    TestPlatform() { Restart(); }

    Platform* operator->() { return &*mPlatform; }

    /// A new process on the same device: the folder, the clock and the settings stay.
    void Restart();

    void RunFrames(int count = 1, TimeSpan frame = kFrame);
    void RunFor(TimeSpan span, TimeSpan frame = kFrame);
    /// Runs frames until the condition holds. False when the limit of virtual time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, TimeSpan limit = std::chrono::minutes(1));
    /// Runs frames, with the clock standing still, until every HTTP request has been completed.
    void FinishHttp();

    LogCapture log;
    TemporaryFolder folder;
    /// Starts at noon on Monday, 2 March 2026.
    VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};

private:
    std::optional<Platform> mPlatform;
};
