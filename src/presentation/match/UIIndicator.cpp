#include "presentation/match/UIIndicator.h"

#include "engine/delivery/BallState.h"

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

}
