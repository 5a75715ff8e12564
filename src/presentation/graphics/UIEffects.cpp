/*
 * Gives a picture a shader material for its chosen effect and passes the state on to its node.
 * `ApplyEffect` builds the material from a table of defaults; after creation, each frame advances
 * the pulse if it is selected and then publishes. The material outlives the selection: choosing an
 * effect without an entry stops the pulse's clock but leaves the last shader in place.
 */
#include "presentation/graphics/UIEffects.h"

#include "platform/core/FrameLoop.h"

namespace presentation
{

namespace
{

struct EffectEntry
{
    UIEffects::EffectType effect;
    const char* shader;
    /// The values that the effect's own material starts from.
    std::initializer_list<std::pair<const char*, float>> defaults;
};

const EffectEntry kEffects[] = {
    {UIEffects::EffectType::Flag, "UI/Flag", {{"_WaveSpeed", 2}, {"_WaveHeight", 0.05f}}},
    {UIEffects::EffectType::Glow, "UI/Glow", {{"_GlowStrength", 0.6f}, {"_GlowSpeed", 1.5f}}},
    {UIEffects::EffectType::Pulse, "UI/Pulse", {{"_TailLength", 0.2f}, {"_TimeScale", 1}}},
};

// Indexed by the value of `pulseDirection`, so the order here must follow that enumeration.
constexpr const char* kDirectionKeywords[] = {"_DIRECTION_RADIAL", "_DIRECTION_VERTICAL", "_DIRECTION_HORIZONTAL"};

const EffectEntry* EntryOf(UIEffects::EffectType effect)
{
    for (const EffectEntry& entry : kEffects)
        if (entry.effect == effect)
            return &entry;
    return nullptr;
}

}

float EffectCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    if (time <= keys.front().first)
        return keys.front().second;
    // Keys must be in ascending order of time, as the first one not before `time` closes the
    // segment. Between (0, 0) and (1, 2), a time of 0.25 gives 0.5.
    for (size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].first)
        {
            const auto [t0, v0] = keys[i - 1];
            const auto [t1, v1] = keys[i];
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    return keys.back().second;
}

void UIEffects::OnCreate()
{
    // Forced, because the effect passed is already the selected one and the call would otherwise
    // return before making a material.
    ApplyEffect(selectedEffect, true);
    EveryFrame([this] {
        if (selectedEffect == EffectType::Pulse)
            PulseStep();
        Publish();
    });
}

void UIEffects::ApplyEffect(EffectType effect, bool force)
{
    if (effect == selectedEffect && !force)
        return;
    selectedEffect = effect;
    // Without an effect the picture keeps the material it has.
    const EffectEntry* entry = EntryOf(effect);
    if (!entry)
        return Publish();
    // A material with the right shader is reused with its present values, not reset to the
    // defaults.
    if (mCurrentMaterial && mCurrentMaterial->shader == entry->shader)
        return Publish();
    mCurrentMaterial = EffectMaterial{.shader = entry->shader};
    ++mMaterialsMade;
    for (const auto& [name, value] : entry->defaults)
        mCurrentMaterial->values[name] = value;
    // Has to follow the defaults, since it replaces the tail length and time scale they set.
    if (effect == EffectType::Pulse)
        ApplyPulseSettings();
    Publish();
}

void UIEffects::ApplyPulseSettings()
{
    // Needs a material to exist; `ApplyEffect` makes one just before the call.
    mCurrentMaterial->values["_Direction"] = static_cast<float>(pulseDirection);
    // All directions are cleared first so that only one keyword is left set.
    for (const char* keyword : kDirectionKeywords)
        mCurrentMaterial->keywords.erase(keyword);
    mCurrentMaterial->keywords.insert(kDirectionKeywords[static_cast<size_t>(pulseDirection)]);
    mCurrentMaterial->values["_TailLength"] = pulseTailLength;
    mCurrentMaterial->values["_TimeScale"] = timeScale;
}

void UIEffects::PulseStep()
{
    if (!mCurrentMaterial)
        return;
    // Whole pictures: the atlas rectangle is all of it.
    mCurrentMaterial->atlasRect = {0, 0, 1, 1};
    // The curve acts as a speed, not a position. With a lifetime of 2, a time of 1 and a curve
    // worth 0.5 at the halfway point, a step of 0.02 moves the time to 1.01.
    const float dt = FrameLoop::instance().frame().deltaTime;
    // A picture always has a curve, empty unless it was given one, and an empty curve holds the pulse still.
    if (pulseLifeTime > 0)
        mEffectTime += dt * pulseTimeCurve.Evaluate(mEffectTime / pulseLifeTime);
    else
        mEffectTime += dt;
    // The overshoot is dropped, so each round starts at exactly 0. A lifetime of 0 keeps the time
    // at 0.
    if (mEffectTime >= pulseLifeTime)
        mEffectTime = 0;
    mCurrentMaterial->values["_PulseTime"] = mEffectTime;
    mCurrentMaterial->values["_AnimationLength"] = pulseLifeTime;
}

void UIEffects::Publish() const
{
    // Properties the node doesn't have are skipped, so nodes need not declare them all.
    const auto publish = [&](const char* property, const scene::Node::Value& value) {
        if (node.Has(property))
            node.Set(property, value);
    };
    // A picture whose effect is taken away keeps the material it had.
    publish("effect", mCurrentMaterial ? mCurrentMaterial->shader : std::string());
    // Goes by the shader in use, not by `selectedEffect`, so a deselected pulse still publishes
    // its settings.
    if (!mCurrentMaterial || mCurrentMaterial->shader != "UI/Pulse")
        return;
    publish("pulseTime", mEffectTime);
    publish("animationLength", pulseLifeTime);
    publish("tailLength", pulseTailLength);
    publish("timeScale", timeScale);
    publish("pulseDirection", static_cast<int>(pulseDirection));
}

}
