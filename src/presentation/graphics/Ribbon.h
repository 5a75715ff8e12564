#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/View3D.h"

#include <vector>

namespace presentation
{

/// A chain of joints that hangs under gravity, simulated as points with the links' lengths as limits.
class RibbonInstance
{
public:
    /// The joints are moved under the parent, keeping where they are, and settled by 120 steps of the warm-up.
    RibbonInstance(std::vector<scene::Object3D> joints, std::vector<float> weights, const scene::Object3D& parent,
                   float collisionRadius, scene::Vec3 warmUpGravity, scene::Vec3 warmUpWind);

    void Update(scene::Vec3 wind, scene::Vec3 gravity);
    const std::vector<scene::Vec3>& positions() const { return mPositions; }

private:
    /// Turns a joint that looks along its link into the way the ribbon's joints are made.
    static inline const scene::Quat mRotationOffset = scene::Quat::Euler(90, 90, 0);

    void UpdateJoints(scene::Vec3 gravity, scene::Vec3 wind);
    void UpdateVisuals() const;

    std::vector<scene::Object3D> mJoints;
    std::vector<float> mWeights;
    std::vector<float> mDistanceContraints;
    std::vector<scene::Vec3> mPositions;
    std::vector<scene::Quat> mRotations;
    float mCollisionRadius = 0;
};

/// A ribbon or banner that sways in a wind, on the game clock.
class Ribbon
{
public:
    float gravityAmount = 1;
    float windStrength = 10;
    /// From the root, which never moves.
    std::vector<scene::Object3D> jointsA;
    /// How far the wind moves each joint. A list of the wrong length counts as all 1.
    std::vector<float> weights;
    float collisionRadius = 1;
    scene::Object3D windDirection;
    scene::Object3D self;

    /// At its first frame.
    void Start();
    /// Each frame.
    void Update();
    const RibbonInstance* simulation() const { return mRibbonInstance ? &*mRibbonInstance : nullptr; }

private:
    std::optional<RibbonInstance> mRibbonInstance;
};

/// The frame time and rate, smoothed, for testing on a device.
class FPSDisplay
{
public:
    float deltaTime = 0;

    void Update(float unscaledDeltaTime) { deltaTime += (unscaledDeltaTime - deltaTime) * 0.1f; }
    /// "16.7 ms (60 fps)".
    std::string Text() const;
    static float GetFPS();
};

/// Shows the frame time and rate on its label, across the top left of the screen, for testing on a device.
class FPSDisplayLabel : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    const FPSDisplay& display() const { return mDisplay; }

private:
    void OnCreate() override;

    FPSDisplay mDisplay;
};

}
