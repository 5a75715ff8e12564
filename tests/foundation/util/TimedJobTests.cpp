/*
 * Checks a job's progress, rush price and remaining time at chosen distances from one fixed
 * finish. The clock is passed into each call, so no test waits.
 */
#include "foundation/util/TimedJob.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

const DateTime kFinish = MakeDateTime(2026, 3, 2, 12);

TimedJob RunningJob(float hours)
{
    // Any start but zero marks the job as running. Progress follows from the finish and the
    // length: with one of two hours left it is 0.5.
    return {
        .timeToCompleteInHours = hours, .timeStarted = 1, .timeCompleted = ToTicks(kFinish), .originalRushCost = 12};
}

}

TEST(TimedJob, RushingGetsCheaperUntilTheJobIsDone)
{
    // The price is rounded up: 36 seconds of two hours is 0.5%, and 12 * 0.005 = 0.06 costs 1. At
    // exactly zero left the job is free but not yet complete.
    const struct
    {
        TimeSpan left;
        float progress;
        int cost;
        bool isComplete;
    } cases[] = {
        {3h, 0, 12, false}, {1h, 0.5f, 6, false},       {36s, 0.995f, 1, false},
        {0s, 1, 0, false},  {TimeSpan(-1), 1, 0, true}, {-5h, 1, 0, true},
    };
    const TimedJob job = RunningJob(2);
    for (const auto& c : cases)
    {
        const DateTime now = kFinish - c.left;
        EXPECT_FLOAT_EQ(job.GetProgress01(now), c.progress);
        EXPECT_EQ(job.GetRushCost(now), c.cost);
        EXPECT_EQ(job.IsComplete(now), c.isComplete);
        EXPECT_EQ(job.GetTimeTillCompleted(now), c.left);
    }
    // A job of no length must not divide by zero.
    EXPECT_EQ(RunningJob(0).GetProgress01(kFinish), 1);
}

TEST(TimedJob, BeforeItsStartItShowsWholeHoursAndTheFullPrice)
{
    // Halves go to the even hour: 0.5 shows 0, while 1.5 and 2.5 both show 2.
    for (const auto& [hours, shown] : {std::pair{0.5f, 0h}, {1.5f, 2h}, {2.5f, 2h}})
    {
        const TimedJob job{.timeToCompleteInHours = hours, .originalRushCost = 12};
        EXPECT_EQ(job.GetTimeTillCompleted(kFinish), shown);
        EXPECT_EQ(job.GetRushCost(kFinish), 12);
        EXPECT_FALSE(job.IsComplete(kFinish));
    }
}

TEST(TimedJob, VideosStopAtTheCapWhenThereIsOne)
{
    TimedJob job{.currentVideoWatch = 3, .maximumVideoWatch = 3};
    EXPECT_TRUE(job.AllowWatchVideo());
    job.hasVideoWatchCap = true;
    EXPECT_FALSE(job.AllowWatchVideo());
    job.currentVideoWatch = 2;
    EXPECT_TRUE(job.AllowWatchVideo());
}
