/*
 * Sets speeds and pauses from several sources on a SimTimeManager and checks which is in force. A
 * source's request outlasts a stronger one, so withdrawing the stronger with NotSet brings back
 * the next below it. Pauses add up instead, and time runs again once no source holds one.
 */
#include "engine/playout/DeliveryFrameCollection.h"
#include "engine/playout/SimTimeManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

using enum SimSpeed;
using Source = SimTimeManager::SpeedSource;
using PauseSource = SimTimeManager::PauseSource;

TEST(SimTimeManager, TheGameOverrulesTheDeveloperWhoOverrulesThePlayer)
{
    const struct
    {
        Source source;
        SimSpeed asked, inForce;
        int multiplier;
    } steps[] = {
        {Source::Player, Fast, Fast, 8},
        {Source::DebugOverride, ExtremeFast, ExtremeFast, 20},
        {Source::Game, Slow, Slow, 2},
        {Source::Game, NotSet, ExtremeFast, 20},
        {Source::DebugOverride, NotSet, Fast, 8},
        {Source::Player, NotSet, NotSet, 1},
    };
    SimTimeManager time;
    time.OnStart();
    for (const auto& step : steps)
    {
        time.SetSpeed(step.asked, step.source);
        EXPECT_EQ(time.speed(), step.inForce);
        EXPECT_EQ(time.speedMultiplier(), step.multiplier);
    }

    // Withdrawing a request that is already gone must leave no log entry.
    LogCapture log;
    time.SetSpeed(NotSet, Source::Player);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(SimTimeManager, AReplayStartsAtTheMultiplierOfNormalSpeed)
{
    SimTimeManager time;
    time.OnStart();
    time.SetDefaultSpeed(model::MatchMode::Live_Replay, Source::Player);
    EXPECT_EQ(time.speed(), Normal);
    EXPECT_EQ(time.speedMultiplier(), 4);
    // 30 frames at multiplier 4 take 0.25, which is 30 / (4 * 30).
    EXPECT_FLOAT_EQ(DeliveryFrameCollection::GetFrameElapsedTime(30, time.speedMultiplier()), 0.25f);
}

TEST(SimTimeManager, StaysPausedUntilEverySourceLetsGo)
{
    SimTimeManager time;
    time.Pause(PauseSource::UI);
    time.Pause(PauseSource::Tutorial);
    time.UnPause(PauseSource::UI);
    // OnStart runs while a pause is held and must not clear it.
    time.OnStart();
    EXPECT_TRUE(time.IsPaused());
    time.UnPause(PauseSource::Tutorial);
    EXPECT_FALSE(time.IsPaused());
}

}
}
