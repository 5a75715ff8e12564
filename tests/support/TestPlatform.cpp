/*
 * Runs a platform on a virtual clock: a frame moves the clock on first and then runs the loop
 * once, and the timed runs are built from that step. FinishHttp alone leaves the clock where it
 * is.
 */
#include "support/TestPlatform.h"

#include "platform/core/Guid.h"

#include <thread>

TemporaryFolder::TemporaryFolder() : Folder(std::filesystem::temp_directory_path() / ("zembrolt-test-" + NewGuid()))
{
    std::filesystem::create_directories(root());
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(root(), ignored);
}

void TestPlatform::Restart()
{
    // Taken out before `emplace`, which destroys the old platform and its settings with it.
    Settings settings = mPlatform ? mPlatform->settings : Settings();
    mPlatform.emplace(clock, folder.root(), std::move(settings));
}

void TestPlatform::RunFrames(int count, TimeSpan frame)
{
    for (int i = 0; i < count; ++i)
    {
        clock.Advance(frame);
        mPlatform->loop.RunFrame();
    }
}

void TestPlatform::RunFor(TimeSpan span, TimeSpan frame)
{
    // The last frame is cut to what is left: 40 ms gives two frames of 16.667 ms and one of 6.666.
    for (; span > TimeSpan::zero(); span -= frame)
        RunFrames(1, std::min(span, frame));
}

bool TestPlatform::RunUntil(const std::function<bool()>& condition, TimeSpan limit)
{
    const TimeSpan end = clock.RealTime() + limit;
    while (!condition())
    {
        if (clock.RealTime() >= end)
            return false;
        RunFrames();
    }
    return true;
}

void TestPlatform::FinishHttp()
{
    while (!mPlatform->http.IsIdle())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mPlatform->loop.RunFrame();
    }
}
