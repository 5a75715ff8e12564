#pragma once

#include "platform/scene/Elements.h"

#include <limits>
#include <optional>

namespace ui
{

/// How the icons of one burst look and move. Lengths are canvas units and times are seconds. The defaults are those of
/// a gain of money.
struct TriggerInformation
{
    static constexpr float kNever = std::numeric_limits<float>::max();
    using Curve = std::function<float(float)>;

    scene::Sprite particleSprite;
    float scale = 0.5f;
    /// Icons that appear at once, and those that follow one by one.
    int burstParticleCount = 0;
    int timeParticleCount = 0;
    float particleSpawnRate = 0.015f;
    bool randomInitialDirection = true;
    bool randomInitialSpeed = true;
    float minInitialSpeed = 40;
    float initialSpeed = 150;
    /// The share of its speed that an icon loses in a second.
    float speedLossOverTime = 0.99f;
    /// The pull towards the target.
    float speedOverTime = 1300;
    /// An icon that does not fade in does not fade out either.
    float fadeInTime = 0.5f;
    Curve fadeInSizeOverTime;
    float fadeOutTime = 0;
    Curve fadeOutSizeOverTime;
    float waitTimeForAddingSpeed = 0.7f;
    float waitTimeForFadingOut = kNever;
    /// An icon has arrived when it is closer than this to the target.
    float destroyRange = 30;
    /// Turns the whole of the speed towards the target, once the pull has begun.
    bool lockOnTarget = false;
    scene::Point initialDirection;
    /// On the canvas. Without one, icons start in its middle.
    std::optional<scene::Point> spawnPoint;
    scene::Node target;
    scene::Tint spriteColor;
    /// Called once for each icon that arrives or fades away.
    std::function<void()> OnParticleDestroy;
};

/// One flying icon. It is hidden while it waits in the pool.
class UIParticle : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(std::shared_ptr<const TriggerInformation> info);
    bool IsFlyingFor(const TriggerInformation& info) const { return mInfo.get() == &info; }
    void OnComplete();

    /// The icon is free again.
    Signal<> OnFinished;

private:
    enum class State
    {
        None,
        FadeIn,
        FadeOut,
    };

    void OnCreate() override;
    void Update();
    void Steer(scene::Point goal, float deltaTime);
    /// False when the icon has had its time.
    bool Fade(float deltaTime);
    void SetOpacity(float opacity, const TriggerInformation::Curve& size, float progress);
    void Place() const;

    scene::Image image{this, "image"};
    std::shared_ptr<const TriggerInformation> mInfo;
    scene::Point mPosition;
    scene::Point mSpeed;
    float mOpacity = 1;
    float mWaitTimeForAddingSpeed = 0;
    float mWaitTimeForFadeOut = 0;
    State mState = State::None;
};

}
