/*
 * Checks when the pacer lets a frame start, on time points made up by the tests, so nothing here
 * waits for a real clock. A caller asks TryStart and, when refused, moves on by UntilDue before
 * asking again.
 */
#include "platform/scene/FramePacer.h"

#include <gtest/gtest.h>

namespace
{

using scene::FramePacer;
using namespace std::chrono_literals;

/// Runs frames that each take `work` for one second, as the window's timer would, and counts them.
int FramesInASecond(int framesPerSecond, FramePacer::Clock::duration work)
{
    FramePacer pacer;
    const FramePacer::Clock::time_point start{1h};
    int frames = 0;
    for (auto now = start; now < start + 1s;)
        if (pacer.TryStart(now, framesPerSecond))
        {
            ++frames;
            now += work;
        }
        else
        {
            EXPECT_GT(pacer.UntilDue(now), 0ns);
            // After a refusal this wait is all that moves time on, so it has to be above zero.
            now += pacer.UntilDue(now);
        }
    return frames;
}

TEST(FramePacer, HoldsQuickFramesToTheRate)
{
    EXPECT_EQ(FramesInASecond(60, 2ms), 60);
    EXPECT_EQ(FramesInASecond(30, 2ms), 30);
    // A beat at 60 is about 16.67 ms, which leaves a 16 ms frame just under it.
    EXPECT_EQ(FramesInASecond(60, 16ms), 60) << "A frame nearly a beat long still keeps the beat";
}

TEST(FramePacer, NeverHoldsBackSlowFramesNorBurstsAfterThem)
{
    EXPECT_EQ(FramesInASecond(60, 40ms), 25);
    FramePacer pacer;
    const FramePacer::Clock::time_point start{1h};
    ASSERT_TRUE(pacer.TryStart(start, 60));
    EXPECT_TRUE(pacer.TryStart(start + 500ms, 60)) << "Half a second late";
    // Counted from the late frame, the next beat falls at about 516.67 ms: 501 is too soon and 517
    // is due.
    EXPECT_FALSE(pacer.TryStart(start + 501ms, 60)) << "The late frame starts a new beat";
    EXPECT_TRUE(pacer.TryStart(start + 517ms, 60));
}

TEST(FramePacer, NoRateMeansNoLimit)
{
    FramePacer pacer;
    const FramePacer::Clock::time_point start{1h};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pacer.TryStart(start, 0));
    EXPECT_EQ(pacer.UntilDue(start), 0ns);
}

}
