/*
 * Drives a UIEffects component attached to a badge node of a loaded window, and checks both the
 * material it holds and the values that reach the node. The first test covers when a material is
 * made, kept or replaced; the second runs frames so that the pulse's clock moves by its curve and
 * lifetime. The fixture builds the node and the component anew for each test.
 */
#include "presentation/graphics/UIEffects.h"
#include "support/TestWindow.h"

namespace
{

using namespace presentation;
using Effect = UIEffects::EffectType;

struct Effects : TestWindow
{
    scene::Node badge = window.Load("EffectTest", window.canvas()).Find("badge");
    UIEffects* effects = scene::Attach<UIEffects>(badge);
};

TEST_F(Effects, AnEffectMakesItsMaterialOnceAndNoneKeepsIt)
{
    EXPECT_EQ(effects->currentMaterial(), nullptr);
    effects->ApplyEffect(Effect::Pulse, false);
    ASSERT_NE(effects->currentMaterial(), nullptr);
    EXPECT_EQ(effects->currentMaterial()->shader, "UI/Pulse");
    EXPECT_TRUE(effects->currentMaterial()->keywords.contains("_DIRECTION_RADIAL"));
    EXPECT_EQ(effects->currentMaterial()->values.at("_TailLength"), 0.2f);
    EXPECT_EQ(badge.GetString("effect"), "UI/Pulse");

    // The new direction does not reach the material already made: neither call below rebuilds it,
    // so its radial keyword stays.
    effects->pulseDirection = UIEffects::PulseDirection::Vertical;
    effects->ApplyEffect(Effect::Pulse, false);
    effects->ApplyEffect(Effect::Pulse, true);
    EXPECT_EQ(effects->materialsMade(), 1) << "The same shader is not made again, even when forced";
    EXPECT_TRUE(effects->currentMaterial()->keywords.contains("_DIRECTION_RADIAL"));

    effects->ApplyEffect(Effect::None, false);
    EXPECT_EQ(effects->currentMaterial()->shader, "UI/Pulse") << "None keeps what the picture had";
    EXPECT_EQ(badge.GetString("effect"), "UI/Pulse");
    effects->ApplyEffect(Effect::Glow, false);
    EXPECT_EQ(effects->currentMaterial()->shader, "UI/Glow");
    EXPECT_EQ(effects->materialsMade(), 2);
}

TEST_F(Effects, APulseRunsByItsCurveAndStartsAgain)
{
    effects->ApplyEffect(Effect::Pulse, false);
    machine.RunFrames(30);
    EXPECT_EQ(effects->effectTime(), 0) << "An empty curve holds it still";

    // A flat curve at 2 doubles the clock's speed: 15 frames are a quarter of a second, which
    // gives 0.5. The next 15 bring it to the lifetime of 1, where it wraps to near zero.
    effects->pulseTimeCurve.keys = {{0, 2}, {1, 2}};
    effects->pulseLifeTime = 1;
    machine.RunFrames(15);
    EXPECT_NEAR(effects->effectTime(), 0.5f, 0.02f) << "Twice as fast";
    EXPECT_NEAR(badge.GetFloat("pulseTime"), effects->effectTime(), 1e-4f);
    machine.RunFrames(15);
    EXPECT_LT(effects->effectTime(), 0.1f) << "Round again after its lifetime";
    EXPECT_EQ(effects->currentMaterial()->values.at("_AnimationLength"), 1);
    machine.RunFrames(10);
    Shoot("effect-pulse");
    effects->ApplyEffect(Effect::Glow, false);
    machine.RunFrames(20);
    Shoot("effect-glow");
}

}
