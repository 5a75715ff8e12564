/*
 * Decides what a ball's marker says, runs its intro and places it on the canvas. Setup chooses the
 * text, OnUpdate moves the intro on, and HasAnimated answers whoever waits for it.
 */
#include "presentation/match/UIIndicator.h"

#include "engine/delivery/BallState.h"
#include "platform/scene/View3D.h"

namespace presentation
{

namespace
{

bool IsWicket(engine::Outcome outcome)
{
    using enum engine::Outcome;
    return outcome >= WicketBowled && outcome <= WicketStumped;
}

}

void UIIndicator::OnEnter(const BallTrail& trail)
{
    mTrail = &trail;
    mAnimate = false;
    mShown = false;
}

// Null hides the marker and leaves HasAnimated false until a ball is set. A dot ball is hidden
// too, but counts as animated at once; a wicket shows W in place of its runs.
void UIIndicator::Setup(const engine::BallState* ball)
{
    mAnimate = true;
    mIntroTime = 0;
    if (!ball)
    {
        mShown = false;
        return;
    }
    mText = ball->runs < 0 ? std::string() : std::to_string(ball->runs);
    if (IsWicket(ball->outcome))
        mText = "W";
    if (ball->outcome == engine::Outcome::DotBall)
        mAnimate = false;
    mShown = mAnimate;
}

void UIIndicator::OnUpdate(float deltaTime)
{
    if (mShown && mIntroTime < introDurationSec)
        mIntroTime = std::min(mIntroTime + deltaTime, introDurationSec);
}

bool UIIndicator::HasAnimated(float normalizedTime) const
{
    return !mAnimate || (mShown && introProgress() >= normalizedTime);
}

std::optional<scene::Point> UIIndicator::PositionRectTransformOverWorldPosition(const scene::Rect& parent,
                                                                                Vector3 worldPosition,
                                                                                const scene::View3D* view)
{
    if (!view)
        return std::nullopt;
    const auto onCanvas = view->ToCanvas({worldPosition.x, worldPosition.y, worldPosition.z});
    if (!onCanvas || !parent.Contains(*onCanvas))
        return std::nullopt;
    // Relative to the parent's corner: a canvas point at (320, 200) in a parent at (300, 150)
    // gives (20, 50).
    return scene::Point{onCanvas->x - parent.x, onCanvas->y - parent.y};
}

}
