/*
 * Checks the marker that labels a ball with its result, the colour and shuffle helpers, and the
 * placing of a marker over a point of a 3D scene. The marker test takes real balls from a seeded
 * practice match and follows one marker through setup, entrance and clearing. The placement test
 * projects scene points through a camera into a parent rectangle and expects no result where a
 * marker cannot be shown.
 */
#include "engine/delivery/BallState.h"
#include "engine/match/PracticeMatch.h"
#include "presentation/match/ColorExtensions.h"
#include "presentation/match/UIIndicator.h"

#include <gmock/gmock.h>

namespace presentation
{
namespace
{

using enum engine::Outcome;

TEST(UIIndicator, TheMarkerSaysTheRunsOrWAndADotBallHasNone)
{
    const auto match = engine::PracticeSides{}.Play({.matchFormatType = engine::MatchFormatType::T20, .seed = 21});
    // Gives the first ball with the outcome, or null if the match has none, which the loop below
    // asserts against before using it.
    const auto first = [&](engine::Outcome outcome) {
        const auto balls =
            match->FindBallStates([&](const engine::BallState& ball) { return ball.outcome == outcome; });
        return balls.empty() ? nullptr : balls.front();
    };
    const struct
    {
        engine::Outcome outcome;
        const char* text;
        bool shown;
    } cases[] = {
        {FourRunsBoundary, "4", true}, {SixRunsBoundary, "6", true}, {SingleRun, "1", true},
        {WicketCaught, "W", true},     {WicketBowled, "W", true},    {DotBall, "0", false},
    };
    for (const auto& c : cases)
    {
        const engine::BallState* ball = first(c.outcome);
        ASSERT_NE(ball, nullptr) << ToIndex(c.outcome);
        UIIndicator marker;
        marker.Setup(ball);
        EXPECT_EQ(marker.text(), c.text);
        EXPECT_EQ(marker.isShown(), c.shown);
        // A hidden marker has no entrance to wait for, so it counts as animated at once.
        EXPECT_EQ(marker.HasAnimated(1), !c.shown) << "a marker that is shown has its entrance to play";
        marker.OnUpdate(UIIndicator::introDurationSec);
        EXPECT_TRUE(marker.HasAnimated(1));
        marker.Setup(nullptr);
        EXPECT_FALSE(marker.isShown());
    }
}

TEST(ColorExtensions, APastelIsHalfWayToWhite)
{
    // Each channel becomes the mean of itself and 1, alpha included: a clear black ends at 0.5
    // throughout.
    EXPECT_EQ(ColorExtensions::Pastel({0, 0, 0, 1}), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ColorExtensions::Pastel({1, 0, 0, 1}), (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_EQ(ColorExtensions::Pastel({0, 0, 0, 0}), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(ColorExtensions, AShuffleKeepsEveryElementAndALoneOneDrawsNothing)
{
    RandomUtility::rng() = Random(5);
    std::vector<int> one{7};
    // A copy of the generator's state. The number drawn after the shuffle equals the one drawn
    // from this copy only if the shuffle itself drew nothing.
    const Random before = RandomUtility::rng();
    ColorExtensions::Shuffle(one);
    const int next = RandomUtility::GetRandom(0, 1000);
    RandomUtility::rng() = before;
    EXPECT_EQ(next, RandomUtility::GetRandom(0, 1000));

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ColorExtensions::Shuffle(many);
    EXPECT_THAT(many, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}
}

#include "platform/scene/View3D.h"
#include "support/TestWindow.h"

namespace presentation
{
namespace
{

struct MarkerPlacement : TestWindow
{};

TEST_F(MarkerPlacement, AMarkerFloatsOverItsPointOfTheSceneWithinItsParent)
{
    window.Resize(1280, 720);
    scene::View3D view{window.canvas()};
    const scene::Camera3D camera = scene::Camera3D::Perspective(view.root(), 90);
    view.SetCamera(camera);
    camera.SetPosition({0, 0, -10});

    const scene::Rect parent{100, 100, 1000, 500};
    // The camera looks straight at the origin, which lands at the canvas's centre, (640, 360).
    // Less the parent's corner at (100, 100), that gives (540, 260).
    const auto centre = UIIndicator::PositionRectTransformOverWorldPosition(parent, {0, 0, 0}, &view);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 0.01f);
    EXPECT_NEAR(centre->y, 260, 0.01f);
    EXPECT_FALSE(UIIndicator::PositionRectTransformOverWorldPosition(parent, {0, 9.9f, 0}, &view)) << "above it";
    // The camera stands at z = -10 and looks towards the origin, so a point at -20 is behind it.
    EXPECT_FALSE(UIIndicator::PositionRectTransformOverWorldPosition(parent, {0, 0, -20}, &view)) << "behind";
    EXPECT_FALSE(UIIndicator::PositionRectTransformOverWorldPosition(parent, {0, 0, 0}, nullptr));
}

}
}
