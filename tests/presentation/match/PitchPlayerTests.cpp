/*
 * Feeds a PitchPlayer made-up recordings and fixed frame times, then reads back its position,
 * heading and layers. The fixture supplies a match whose players the figure binds to; a test calls
 * Setup, sets a starting pose where it matters, hands over a recording with PlayFrames and steps
 * time with OnUpdate. The last test draws animation variants without a figure.
 */
#include "engine/match/PracticeMatch.h"
#include "presentation/match/PitchPlayer.h"

#include <gmock/gmock.h>

namespace presentation
{
namespace
{

/// One player turning from one heading to another over a recording, and walking along x.
struct FigureTest : testing::Test
{
    FigureTest() { match->SetState(engine::MatchState::CoinFlip); }

    const engine::SimPlayer& player() const { return *match->teams()[0]->players[0]; }

    // Frame i stands at x = i, so 121 frames end at x = 120. Frame 0 alone holds fromYaw, which
    // puts the whole turn between the first two frames.
    engine::DeliveryFrameCollection Turning(int frames, float fromYaw, float toYaw) const
    {
        engine::DeliveryFrameCollection recording;
        recording.playersData.push_back({.player = &player()});
        for (int i = 0; i < frames; ++i)
        {
            recording.playersData[0].frames.push_back(
                {.position = {static_cast<float>(i), 0, 0}, .rotationY = i == 0 ? fromYaw : toYaw});
            recording.ballData.frames.push_back({});
        }
        return recording;
    }

    std::unique_ptr<engine::SimData> match = engine::PracticeSides{}.Begin(engine::MatchFormatType::T10);
    PitchPlayer figure;
};

TEST_F(FigureTest, AtFourTimesTheSpeedAHundredAndTwentyStepsTakeASecond)
{
    const auto recording = Turning(121, 0, 0);
    figure.Setup(player(), 0);
    figure.PlayFrames(recording);
    int frames = 0;
    // 120 steps in 60 updates are two steps an update at speed 4. The cap of 200 turns a figure
    // that never finishes into a failure instead of a hang.
    for (; frames < 200 && !figure.HasFinishedFrames(); ++frames)
        figure.OnUpdate(1.0f / 60, 4);
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_GT(figure.position().x, 110) << "it eases half way to its last pose";
}

TEST_F(FigureTest, AFrameTimeShorterThanAStepMovesNothing)
{
    const auto recording = Turning(10, 0, 0);
    figure.Setup(player(), 0);
    figure.SetInstantPosition({-5, 0, 0});
    figure.PlayFrames(recording);
    figure.OnUpdate(0.01f, 1);
    figure.OnUpdate(0.01f, 1);
    EXPECT_EQ(figure.position().x, -5);
    // The first two updates add up to 0.02 s without a step. This one brings the sum to 0.04 s and
    // moves the figure, so unused time has to carry over.
    figure.OnUpdate(0.02f, 1);
    EXPECT_NE(figure.position().x, -5);
}

TEST_F(FigureTest, AFigureTurnsTheShortWayRound)
{
    const struct
    {
        // The first two cross zero, 90 to 269 is 179 degrees, just under the half turn where
        // neither way is shorter, and 0 to 0 must not turn.
        float from, to;
    } turns[] = {{350, 10}, {10, 350}, {90, 270 - 1}, {0, 0}};
    for (const auto& turn : turns)
    {
        const auto recording = Turning(30, turn.from, turn.to);
        figure.Setup(player(), 0);
        figure.SetInstantRotation(turn.from);
        figure.PlayFrames(recording);
        float furthest = 0;
        while (!figure.HasFinishedFrames())
        {
            figure.OnUpdate(1.0f / 60, 1);
            // Signed angle from the start: for 350 to 10, 10 - 350 + 540 = 200, less 180 gives 20.
            // Adding 540 keeps the input of fmod positive.
            const float off = std::fmod(figure.rotationY() - turn.from + 540.0f, 360.0f) - 180.0f;
            furthest = std::max(furthest, std::abs(off));
        }
        const float shortest = std::abs(std::fmod(turn.to - turn.from + 540.0f, 360.0f) - 180.0f);
        EXPECT_LE(furthest, shortest + 0.01f) << turn.from << " to " << turn.to;
        EXPECT_NEAR(std::fmod(figure.rotationY() - turn.to + 540.0f, 360.0f) - 180.0f, 0, 1) << turn.from;
    }
}

TEST_F(FigureTest, AFigureWearsItsSidesColourAndAnOutlineForTheUser)
{
    const engine::SimPlayer& ours = player();
    const engine::SimPlayer& theirs = *match->teams()[1]->players[0];
    figure.Setup(ours, 3);
    EXPECT_TRUE(figure.isShown());
    EXPECT_EQ(figure.backingColor(), ours.team.GetColor());
    EXPECT_TRUE(figure.outlineShown());
    EXPECT_EQ(figure.shirtLabel(), std::to_string(ours.shirtNumber));
    // Layers follow 3020 + 2 * order: 3 gives 3026 and -1 gives 3018, with the outline one above.
    EXPECT_EQ(figure.backingSortOrder(), 3026);
    EXPECT_EQ(figure.outlineSortOrder(), 3027);

    figure.Setup(theirs, -1);
    EXPECT_FALSE(figure.outlineShown());
    EXPECT_EQ(figure.backingColor(), theirs.team.GetColor());
    EXPECT_EQ(figure.backingSortOrder(), 3018);
}

TEST(AnimationVariants, EachHookDrawsAWholeNumberBelowItsCount)
{
    for (const auto& hook : {AnimationVariants::CatchAnimations, AnimationVariants::CheerAnimations})
        for (int draw = 0; draw < 50; ++draw)
        {
            const float value = AnimationVariants::OnStateEnter(hook);
            EXPECT_EQ(value, std::floor(value));
            EXPECT_GE(value, 0);
            EXPECT_LT(value, static_cast<float>(hook.variants));
        }
}

}
}
