#pragma once

#include "platform/scene/Elements.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace presentation
{

/// A speed over a normalised time, from its keys; between them it runs straight, and an empty one is 0.
struct EffectCurve
{
    std::vector<std::pair<float, float>> keys;

    float Evaluate(float time) const;
};

/// Gives an interface picture a special effect: a flag's wave, a glow or a pulse that runs across it. The picture's
/// layout draws the effect from the values this publishes: `effect`, and for the pulse `pulseTime`,
/// `animationLength`, `tailLength`, `timeScale` and `pulseDirection`.
class UIEffects : public scene::Behaviour
{
public:
    enum class EffectType
    {
        None,
        Flag,
        Glow,
        Pulse,
    };

    enum class PulseDirection
    {
        Radial,
        Vertical,
        Horizontal,
    };

    /// The shader that draws an effect and the values it is given.
    struct EffectMaterial
    {
        std::string shader;
        std::map<std::string, float, std::less<>> values;
        std::set<std::string, std::less<>> keywords;
        std::array<float, 4> atlasRect{0, 0, 1, 1};
    };

    using Behaviour::Behaviour;

    EffectCurve pulseTimeCurve;
    float pulseLifeTime = 1;
    PulseDirection pulseDirection = PulseDirection::Radial;
    float pulseTailLength = 0.2f;
    float timeScale = 1;
    EffectType selectedEffect = EffectType::None;

    void ApplyEffect(EffectType effect, bool force);
    const EffectMaterial* currentMaterial() const { return mCurrentMaterial ? &*mCurrentMaterial : nullptr; }
    /// How many materials it has made, for tests.
    int materialsMade() const { return mMaterialsMade; }
    float effectTime() const { return mEffectTime; }

private:
    void OnCreate() override;
    void ApplyPulseSettings();
    void PulseStep();
    void Publish() const;

    std::optional<EffectMaterial> mCurrentMaterial;
    float mEffectTime = 0;
    int mMaterialsMade = 0;
};

}
