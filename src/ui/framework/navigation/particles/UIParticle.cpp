/*
 * Flies one icon from its spawn point to a target, or until it has faded away. Setup takes the
 * shared description and shows the icon; Update then slows, steers, moves and fades it on each
 * frame, and OnComplete hides it and reports its end. A set mInfo marks an icon in flight. Update
 * reads it unchecked, so it may only run between Setup and OnComplete.
 */
#include "ui/framework/navigation/particles/UIParticle.h"

#include "foundation/util/Random.h"
#include "platform/core/FrameLoop.h"

#include <cmath>
#include <numbers>

namespace ui
{

using scene::Point;

namespace
{

/// A slow frame must not throw an icon past its target.
constexpr float kLongestStep = 1.0f / 30;
constexpr float kNoDistance = 1e-5f;

Point operator+(Point a, Point b)
{
    return {a.x + b.x, a.y + b.y};
}
Point operator-(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}
Point operator*(Point a, float factor)
{
    return {a.x * factor, a.y * factor};
}
float Length(Point a)
{
    return std::hypot(a.x, a.y);
}

Point RandomDirection()
{
    const float angle = RandomUtility::GetRandomRange(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

}

void UIParticle::OnCreate()
{
    SetActive(false);
    EveryFrame([this] { Update(); });
}

void UIParticle::Setup(std::shared_ptr<const TriggerInformation> info)
{
    mInfo = std::move(info);
    image.SetSprite(mInfo->particleSprite);
    image.SetColor(mInfo->spriteColor);
    mWaitTimeForAddingSpeed = mInfo->waitTimeForAddingSpeed;
    mWaitTimeForFadeOut = mInfo->waitTimeForFadingOut;

    const float speed = mInfo->randomInitialSpeed
                            ? RandomUtility::GetRandomRange(mInfo->minInitialSpeed, mInfo->initialSpeed)
                            : mInfo->initialSpeed;
    mSpeed = (mInfo->randomInitialDirection ? RandomDirection() : mInfo->initialDirection) * speed;
    mPosition = mInfo->spawnPoint.value_or(node.parent().canvasRect().center());
    mState = mInfo->fadeInTime > 0 ? State::FadeIn : State::None;

    node.SetScale(mInfo->scale);
    // The empty curve leaves the scale that was set just before.
    SetOpacity(mState == State::FadeIn ? 0 : 1, {}, 0);
    Place();
    SetActive(true);
}

void UIParticle::Update()
{
    const float deltaTime = std::min(FrameLoop::instance().frame().deltaTime, kLongestStep);
    const Point goal = mInfo->target.canvasRect().center();
    // The loss is applied per step: at 0.99 and a step of 1/30 the factor is 0.967, so a speed of
    // 150 drops to about 145.
    mSpeed = mSpeed * (1 - mInfo->speedLossOverTime * deltaTime);
    Steer(goal, deltaTime);
    mPosition = mPosition + mSpeed * deltaTime;
    Place();
    if (!Fade(deltaTime) || (mInfo->target && Length(goal - mPosition) < mInfo->destroyRange))
        OnComplete();
}

void UIParticle::Steer(Point goal, float deltaTime)
{
    // A wait of kNever does not run out, because taking a few hundredths from the largest float
    // leaves it unchanged.
    if (mWaitTimeForAddingSpeed > 0)
    {
        mWaitTimeForAddingSpeed -= deltaTime;
        return;
    }
    const float distance = Length(goal - mPosition);
    // Right on the goal there is no direction, and dividing by the distance would blow up. With
    // lockOnTarget the icon then stops.
    const Point direction = distance > kNoDistance ? (goal - mPosition) * (1 / distance) : Point();
    mSpeed = mSpeed + direction * (mInfo->speedOverTime * deltaTime);
    if (mInfo->lockOnTarget)
        mSpeed = direction * Length(mSpeed);
}

bool UIParticle::Fade(float deltaTime)
{
    if (mState == State::FadeOut)
    {
        const float opacity = mInfo->fadeOutTime > 0 ? mOpacity - deltaTime / mInfo->fadeOutTime : 0;
        SetOpacity(opacity, mInfo->fadeOutSizeOverTime, 1 - opacity);
        return opacity > 0;
    }
    if (mState == State::None)
        return true;

    if (mOpacity < 1)
    {
        // Setup chooses FadeIn only for a fadeInTime above 0, so this division is sound.
        const float opacity = mOpacity + deltaTime / mInfo->fadeInTime;
        SetOpacity(opacity, mInfo->fadeInSizeOverTime, opacity);
    }
    // The wait starts once the icon is fully opaque. A wait of 0 from the outset means no
    // fade-out, since the switch to FadeOut comes further down.
    if (mOpacity < 1 || mWaitTimeForFadeOut <= 0)
        return true;
    // Such an icon lives until it arrives. If it has no target it could not arrive, so it ends as
    // soon as it has faded in.
    if (mWaitTimeForFadeOut == TriggerInformation::kNever)
        return static_cast<bool>(mInfo->target);
    mWaitTimeForFadeOut -= deltaTime;
    if (mWaitTimeForFadeOut <= 0)
        mState = State::FadeOut;
    return true;
}

void UIParticle::SetOpacity(float opacity, const TriggerInformation::Curve& size, float progress)
{
    mOpacity = std::clamp(opacity, 0.0f, 1.0f);
    node.SetAlpha(mOpacity);
    if (size)
        node.SetScale(mInfo->scale * size(std::min(progress, 1.0f)));
}

void UIParticle::Place() const
{
    node.SetPosition(node.parent().FromCanvas(mPosition));
}

void UIParticle::OnComplete()
{
    // Clearing mInfo first makes a second call do nothing. It must also happen before the
    // callbacks: OnFinished returns the icon to the pool, and OnParticleDestroy may launch it
    // again, which sets a new mInfo. The local copy keeps the old description alive until then.
    const auto info = std::exchange(mInfo, nullptr);
    if (!info)
        return;
    SetActive(false);
    OnFinished();
    if (info->OnParticleDestroy)
        info->OnParticleDestroy();
}

}
