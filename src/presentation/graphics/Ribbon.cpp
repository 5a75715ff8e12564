/*
 * Simulates hanging ribbons and shows the frame rate. Ribbon::Start builds a RibbonInstance and
 * lets it settle; each Ribbon::Update then turns gravity and wind into a shift for that frame,
 * which moves the points, limits the links and poses the joints. No velocities are kept, so a
 * ribbon follows the current wind without momentum.
 */
#include "presentation/graphics/Ribbon.h"

#include "platform/core/FrameLoop.h"

#include <fmt/format.h>

namespace presentation
{

using scene::Quat;
using scene::Vec3;

namespace
{

constexpr int kWarmUpSteps = 120;

Vec3 WorldDown()
{
    return -Vec3::Up();
}

Vec3 DefaultWind()
{
    return (Vec3::Right() + Vec3::Forward()).Normalized();
}

/// A gust that rises and falls with the game clock.
float Gust()
{
    // Maps the sine from -1..1 to 0..1, so the wind drops to nothing but never reverses. Ribbons
    // share the clock and so gust together.
    return (std::sin(static_cast<float>(FrameLoop::instance().frame().time)) + 1) / 2;
}

}

RibbonInstance::RibbonInstance(std::vector<scene::Object3D> joints, std::vector<float> weights,
                               const scene::Object3D& parent, float collisionRadius, Vec3 warmUpGravity,
                               Vec3 warmUpWind)
    : mJoints(std::move(joints)), mWeights(std::move(weights)), mCollisionRadius(collisionRadius)
{
    const size_t count = mJoints.size();
    mPositions.assign(count, {});
    mRotations.assign(count, {});
    // Measures the links while the joints still stand as they were made; these lengths are the
    // limits from then on.
    for (size_t i = 0; i + 1 < count; ++i)
        mDistanceContraints.push_back((mJoints[i + 1].worldPosition() - mJoints[i].worldPosition()).Length());
    for (size_t i = 0; i < count; ++i)
    {
        const Vec3 at = mJoints[i].worldPosition();
        const Quat turn = mJoints[i].worldRotation();
        if (i + 1 < count)
        {
            mPositions[i] = at;
            mRotations[i] = turn;
        }
        mJoints[i].SetParent(parent);
        mJoints[i].SetWorldPosition(at);
        mJoints[i].SetRotation(parent.worldRotation().Inverse() * turn);
    }
    for (int step = 0; step < kWarmUpSteps; ++step)
        UpdateJoints(warmUpGravity, warmUpWind);
}

// Both vectors are shifts for this step, already scaled by time. UpdateJoints takes them in the
// opposite order, and the compiler cannot notice a swap.
void RibbonInstance::Update(Vec3 wind, Vec3 gravity)
{
    UpdateJoints(gravity, wind);
    UpdateVisuals();
}

void RibbonInstance::UpdateJoints(Vec3 gravity, Vec3 wind)
{
    const size_t count = mPositions.size();
    // Stops before joint 0, which stays fixed as the root. Joints beyond the weights count as 1.
    for (size_t i = count; i-- > 1;)
        mPositions[i] += gravity + wind * (i < mWeights.size() ? mWeights[i] : 1);
    // Runs from the root down, so each point is measured from one already corrected. With a limit
    // of 0.5, a link of 0.8 is pulled back to 0.5 along its direction; a shorter one is left
    // slack.
    for (size_t i = 0; i + 1 < count; ++i)
    {
        const Vec3 link = mPositions[i + 1] - mPositions[i];
        if (link.Length() > mDistanceContraints[i])
            mPositions[i + 1] = mPositions[i] + link.Normalized() * mDistanceContraints[i];
    }
    for (size_t i = 0; i + 1 < count; ++i)
        mRotations[i] =
            Quat::LookRotation((mPositions[i + 1] - mPositions[i]).Normalized(), Vec3::Up()) * mRotationOffset;
    // The last joint has no link of its own to look along.
    if (count >= 2)
        mRotations[count - 1] = mRotations[count - 2];
}

void RibbonInstance::UpdateVisuals() const
{
    for (size_t i = 0; i < mJoints.size(); ++i)
    {
        const scene::Object3D above = mJoints[i].parent();
        mJoints[i].SetRotation(above ? above.worldRotation().Inverse() * mRotations[i] : mRotations[i]);
    }
    // Positions follow in a second pass, after all the turning is done.
    for (size_t i = 0; i < mJoints.size(); ++i)
        mJoints[i].SetWorldPosition(mPositions[i]);
}

void Ribbon::Start()
{
    if (!weights.empty() && weights.size() != jointsA.size())
        weights.assign(jointsA.size(), 1);
    // Each warm-up step stands for 1/30 of a second, so the 120 steps make four. The gust is
    // sampled once and stays constant throughout.
    mRibbonInstance.emplace(jointsA, weights, self, collisionRadius, WorldDown() * gravityAmount / 30,
                            DefaultWind() * Gust() * windStrength / 30);
}

void Ribbon::Update()
{
    if (!mRibbonInstance)
        return;
    const float dt = FrameLoop::instance().frame().deltaTime;
    // With the default settings at 60 frames a second, gravity shifts a point by about 0.017 and a
    // half-strength gust by about 0.083.
    const Vec3 gravity = WorldDown() * gravityAmount * dt;
    const Vec3 direction = windDirection ? windDirection.forward().Normalized() : DefaultWind();
    mRibbonInstance->Update(direction * Gust() * windStrength * dt, gravity);
}

std::string FPSDisplay::Text() const
{
    // Empty until a frame has been measured, which also avoids dividing by zero.
    return deltaTime > 0 ? fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime) : "";
}

float FPSDisplay::GetFPS()
{
    const float frame = FrameLoop::instance().frame().unscaledDeltaTime;
    return frame > 0 ? 1 / frame : 0;
}

void FPSDisplayLabel::OnCreate()
{
    constexpr int kFontSize = 24;
    constexpr scene::Tint kColour{0, 1, 0.5f, 1};
    node.Set("size", kFontSize);
    node.Set("color", kColour);
    EveryFrame([this] {
        // Unscaled time keeps the reading independent of the game clock's speed.
        mDisplay.Update(FrameLoop::instance().frame().unscaledDeltaTime);
        node.Set("value", mDisplay.Text());
    });
}

}
