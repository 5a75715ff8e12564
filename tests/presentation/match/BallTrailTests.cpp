/*
 * Plays made-up recordings through a BallTrail and checks what comes out: its position, frame
 * index, fired events, line points, colours and sort orders. A recording is handed over with
 * PlayFrames, then OnUpdate moves the trail through it by elapsed time and a speed multiplier,
 * calling the event callback as frames are passed. The fixture's callback notes the index at which
 * each event fired, so tests can check both count and order.
 */
#include "presentation/match/BallTrail.h"
#include "presentation/match/ColorExtensions.h"

#include <gmock/gmock.h>

namespace presentation
{
namespace
{

using engine::FrameEvent;
using engine::FrameEventType;

// A 30th of a second as a float, the length of one recorded frame at a multiplier of 1. Tests pass
// fractions of it to land short of a frame or just past one.
constexpr float kStep = 0.033333335f;

/// A ball that rolls one unit along x each frame, with an event on every frame.
engine::DeliveryFrameCollection Rolling(int frames, std::vector<int> keyFrames = {})
{
    engine::DeliveryFrameCollection recording;
    // One event on each frame makes the number of events fired equal to the number of frames
    // passed.
    for (int i = 0; i < frames; ++i)
        recording.ballData.frames.push_back(
            {.position = {static_cast<float>(i), 1, 0}, .events = {{FrameEventType::SwitchBatters}}});
    recording.ballData.keyFrames = std::move(keyFrames);
    return recording;
}

struct TrailTest : testing::Test
{
    std::vector<int> firedAtFrame;
    // One entry is noted for each event, even when several arrive in one span. The vector is
    // declared before the trail, so it exists before the callback that writes to it and outlives
    // it.
    BallTrail trail{[this](std::span<const FrameEvent> events) {
        for (size_t i = 0; i < events.size(); ++i)
            firedAtFrame.push_back(trail.currentFrameIndex());
    }};
};

TEST_F(TrailTest, FramesFasterThanTheRecordingMoveNothingUntilAStepIsComplete)
{
    const auto recording = Rolling(40);
    trail.PlayFrames(recording);
    trail.OnUpdate(kStep * 0.4f, 1);
    EXPECT_EQ(trail.currentFrameIndex(), 0);
    EXPECT_TRUE(firedAtFrame.empty()) << "the first frame's events wait for the first step";
    EXPECT_EQ(trail.position(), Vector3{});

    // The parts add up: 0.4 and 0.7 make 1.1 steps, which completes one frame.
    trail.OnUpdate(kStep * 0.7f, 1);
    EXPECT_EQ(trail.currentFrameIndex(), 1);
    EXPECT_EQ(firedAtFrame.size(), 2u) << "frames 0 and 1, once each";
    const Vector3 moved = trail.position();
    EXPECT_GT(moved.x, 0);

    // The 0.1 left over and this 0.5 make 0.6 of a step, so neither position nor events may
    // change.
    trail.OnUpdate(kStep * 0.5f, 1);
    EXPECT_EQ(trail.position(), moved);
    EXPECT_EQ(firedAtFrame.size(), 2u);
}

TEST_F(TrailTest, EveryFramesEventsFireOnceInOrderAtEverySpeed)
{
    for (const int multiplier : {1, 4, 20})
    {
        firedAtFrame.clear();
        const auto recording = Rolling(90, {30, 60});
        trail.PlayFrames(recording);
        // The limit makes a trail that never finishes fail the test instead of hanging it. At a
        // multiplier of 1 an update covers half a recorded frame, so 90 frames need about 180
        // updates.
        for (int frame = 0; frame < 2000 && !trail.HasFinishedFrames(); ++frame)
            trail.OnUpdate(1.0f / 60, multiplier);
        EXPECT_TRUE(trail.HasFinishedFrames());
        EXPECT_EQ(firedAtFrame.size(), 90u) << multiplier;
        // Equal neighbours pass as sorted, so it is the count above that catches a missing or an
        // extra event.
        EXPECT_TRUE(std::ranges::is_sorted(firedAtFrame));
        // It eases half way each rendered frame, so a fast ball ends a little short of its last frame.
        EXPECT_GT(trail.position().x, 75);
    }
}

TEST_F(TrailTest, TheBallHurriesToAKeyFrameAheadAndLingersAfterOne)
{
    // Frames of a 30th of a second, at the speed of 1: three steps in the first update puts the ball at frame 3.
    const auto playTo = [&](const engine::DeliveryFrameCollection& recording) {
        // The three runs share one trail, so each starts from the origin again and only the key
        // frame differs.
        trail.MoveToPosition({});
        trail.PlayFrames(recording);
        trail.OnUpdate(kStep * 3.5f, 1);
        return trail.position().x;
    };
    const float plain = playTo(Rolling(40));
    const float ahead = playTo(Rolling(40, {6}));
    const float behind = playTo(Rolling(40, {0}));
    EXPECT_GT(ahead, plain) << "aims at the key frame's position";
    EXPECT_LT(behind, plain) << "starts back from the key frame's position";
}

TEST_F(TrailTest, ATrailFinishesOnItsLastFrameAndForgetsItsRecording)
{
    const auto recording = Rolling(3);
    trail.PlayFrames(recording);
    // With the next update this makes 2.2 steps, which reaches index 2, the last of three frames.
    trail.OnUpdate(kStep * 1.2f, 1);
    EXPECT_FALSE(trail.HasFinishedFrames());
    trail.OnUpdate(kStep, 1);
    EXPECT_EQ(trail.currentFrameIndex(), 2);
    EXPECT_TRUE(trail.HasFinishedFrames());
    const Vector3 end = trail.position();
    trail.OnUpdate(kStep, 1);
    EXPECT_EQ(trail.position(), end) << "a finished trail stays put";

    // Without a recording the index is -1 and the trail does not count as finished, unlike one
    // that has played to its end.
    trail.ClearFrames();
    EXPECT_FALSE(trail.HasFinishedFrames());
    EXPECT_EQ(trail.currentFrameIndex(), -1);
}

TEST_F(TrailTest, OnlyAnEmittingTrailLeavesPointsAndItsShadowLiesOnTheGrass)
{
    const auto recording = Rolling(20);
    // The first ten steps use up about half of the recording, so the ball still has frames to move
    // through once the renderers emit.
    trail.PlayFrames(recording);
    for (int frame = 0; frame < 10; ++frame)
        trail.OnUpdate(kStep, 1);
    EXPECT_TRUE(trail.colouredRenderer.points.empty());

    trail.ToggleTrailRenderers(true);
    for (int frame = 0; frame < 10; ++frame)
        trail.OnUpdate(kStep, 1);
    ASSERT_FALSE(trail.colouredRenderer.points.empty());
    EXPECT_EQ(trail.shadowRenderer.points.size(), trail.colouredRenderer.points.size());
    EXPECT_EQ(trail.shadowRenderer.points.back().y, BallTrail::shadowHeight);
    EXPECT_EQ(trail.shadowPosition().x, trail.position().x);

    trail.UpdateRenderers(true);
    EXPECT_TRUE(trail.colouredRenderer.points.empty());
    EXPECT_TRUE(trail.isActive());
    trail.MoveToPosition({});
    trail.UpdateRenderers(false);
    EXPECT_FALSE(trail.isActive()) << "a trail at the origin is put away";
}

TEST_F(TrailTest, AGreyedTrailGetsItsOwnColourBack)
{
    const Color six = ColorExtensions::Pastel({0, 1, 0, 1});
    trail.UpdateColor(six, true);
    EXPECT_EQ(trail.indicator.color(), six);
    // Hiding twice must not store the white of the first call as the colour to bring back.
    trail.HideColor();
    trail.HideColor();
    EXPECT_EQ(trail.colouredRenderer.startColor, BallTrail::white);
    trail.ShowColor();
    EXPECT_EQ(trail.colouredRenderer.startColor, six) << "the first colour it had";
    trail.ShowColor();
    EXPECT_EQ(trail.colouredRenderer.endColor, six);

    trail.SetSortOrder(true);
    EXPECT_EQ(trail.colouredRenderer.sortOrder, 3131);
    EXPECT_GT(trail.backingSortOrder, trail.colouredRenderer.sortOrder);
    EXPECT_GT(trail.colouredRenderer.sortOrder, trail.shadowRenderer.sortOrder);
    trail.SetSortOrder(false);
    EXPECT_EQ(trail.shadowRenderer.sortOrder, 3010);
}

}
}
