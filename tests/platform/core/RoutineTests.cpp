/*
 * Runs coroutines on a device whose frames the test advances by hand. A routine runs inside Start
 * until its first real wait, and later frames resume it. Steps leave a letter in `steps`, so a
 * comparison shows both what ran and in which order. Exceptions that no routine catches end up in
 * the log, and routines stop when their owner is destroyed.
 */
#include "platform/core/Routine.h"

#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Routines : testing::Test
{
    TestPlatform device;
    std::string steps;
    // Declared last, so it is destroyed first and stops its routines while `steps` and the device
    // still exist.
    RoutineOwner owner;

    Routine Step(Wait wait, char name)
    {
        co_await wait;
        steps += name;
    }

    // Never ends by itself. The callback is taken by value, so it lives in the coroutine and is
    // freed with it.
    Routine Count(std::function<void()> eachFrame = [] {})
    {
        for (;;)
        {
            eachFrame();
            steps += '.';
            co_await NextFrame();
        }
    }

    Routine Fail()
    {
        // Waits first, so that the exception is thrown in a later frame and not inside Start.
        co_await NextFrame();
        throw std::runtime_error("dropped catch");
    }

    Routine Innings()
    {
        steps += 'a';
        // The condition holds at once, so this step does not give up the frame and "ab" is there
        // when Start returns.
        co_await Step(WaitUntil([] { return true; }), 'b');
        co_await Step(NextFrame(), 'c');
        try
        {
            co_await Fail();
        }
        catch (const std::runtime_error&)
        {
            steps += 'd';
        }
        // Nothing catches this one: it ends the routine before 'e' and goes to the log.
        co_await Fail();
        steps += 'e';
    }
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndPassFailuresToTheirCaller)
{
    const RoutineHandle innings = owner.Start(Innings());
    EXPECT_EQ(steps, "ab");
    device.RunFrames();
    EXPECT_EQ(steps, "abc");
    device.RunFrames(5);
    EXPECT_EQ(steps, "abcd");
    EXPECT_FALSE(innings.IsRunning());
    EXPECT_THAT(device.log.Errors(), ElementsAre("dropped catch"));
}

TEST_F(Routines, AFrameRunsItsPhasesInOrderWhateverThrows)
{
    FrameLoop& loop = device->loop;
    owner.Start(Step(NextFrame(), 'r'));
    loop.mainThread()->Post([&] { steps += 'p'; });
    // Connected in the reverse of the order in which the phases run, so the result can't come from
    // the order of connecting.
    const Connection connections[] = {
        loop.endOfFrame.Connect([&] { steps += 'z'; }),
        loop.lateUpdate.Connect([&] { steps += 'l'; }),
        loop.update.Connect([] { throw std::runtime_error("no ball"); }),
        loop.update.Connect([&] {
            steps += 'u';
            owner.Start(Step(EndOfFrame(), 'e'));
            owner.Start(Step(NextFrame(), 'n'));
        }),
    };
    device.RunFrames();
    // Posted work comes first, then update, waiting routines, late update, routines waiting for
    // the end of the frame, and its listeners. The throwing listener doesn't stop the next one.
    // 'n' began to wait during this frame and is not resumed in it.
    EXPECT_EQ(steps, "purlez");
    EXPECT_THAT(device.log.Errors(), ElementsAre("no ball"));
}

TEST_F(Routines, GameTimeFollowsTheScaleAndSkipsAStallWhileRealTimeDoesNot)
{
    device->loop.timeScale = 0.5f;
    owner.Start(Step(WaitForSeconds(1), 'g'));
    owner.Start(Step(WaitForRealSeconds(1), 'r'));
    // One frame of an hour ends the real wait, but adds well under a second of game time.
    device.RunFrames(1, 1h);
    EXPECT_EQ(steps, "r");
    // At half speed this adds 0.8 seconds of game time; with what the long frame gave, the wait is
    // still just short of one second.
    device.RunFor(1600ms);
    EXPECT_EQ(steps, "r");
    device.RunFor(100ms);
    EXPECT_EQ(steps, "rg");
}

TEST_F(Routines, StopWithTheirOwnerEvenWhenTheyDestroyItThemselves)
{
    auto banner = std::make_unique<RoutineOwner>();
    const auto held = std::make_shared<int>();
    banner->Start(Count([&, held] {
        // Two dots are there after both starts, so the first routine destroys the owner in the
        // next frame. It still finishes its step and adds the third dot, and then neither routine
        // runs again.
        if (steps.size() == 2)
            banner.reset();
    }));
    banner->Start(Count());
    device.RunFrames(5);
    EXPECT_EQ(steps, "...");
    // The routine's copy of `held` is gone, so the coroutine itself was freed and not merely left
    // waiting.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, OneThatDestroysItsOwnerNeverTestsItsNextCondition)
{
    auto banner = std::make_unique<RoutineOwner>();
    // Kept in a variable, because a lambda coroutine uses its captures through the lambda, which
    // must outlive it.
    const auto close = [&]() -> Routine {
        banner.reset();
        // If the condition were tested, it would leave its mark in `steps` and then let the
        // routine go on.
        co_await WaitUntil([&] { return !steps.append("tested").empty(); });
        steps += " and went on";
    };
    banner->Start(close());
    device.RunFrames(2);
    EXPECT_EQ(steps, "");
}

TEST_F(Routines, AConditionThatThrowsEndsItsRoutine)
{
    bool isBroken = false;
    // The first condition is false inside Start and throws in a later frame; the second one below
    // throws at its very first test. Both must end their routine and be logged.
    owner.Start(Step(WaitUntil([&] { return isBroken ? throw std::runtime_error("gone") : false; }), 'x'));
    isBroken = true;
    device.RunFrames(3);
    owner.Start(Step(WaitUntil([]() -> bool { throw std::runtime_error("never there"); }), 'y'));
    EXPECT_EQ(steps, "");
    EXPECT_THAT(device.log.Errors(), ElementsAre("gone", "never there"));
}

}
