#pragma once

#include "model/cards/CricketVocabulary.h"
#include "model/save/Currency.h"
#include "ui/framework/Ambience.h"
#include "ui/framework/navigation/particles/UIParticle.h"

namespace ui
{

/// What a caller may add to a gain.
struct GainOptions
{
    /// On the canvas. Without one, icons start in its middle.
    std::optional<scene::Point> spawnPoint;
    /// How many more gains follow, over which the cashing sound and the widget's bulge go on.
    int multipleRequestCount = 0;
    /// Runs when the last icon has landed.
    std::function<void()> onComplete;
    /// Added to the value from which the widget counts.
    int currentValueOffset = 0;
};

/// The icons that burst out of a gain and fly to its widget, which counts up as they land, and those that a spend
/// throws out. While it is hidden a trigger does nothing.
class UIParticleWidget : public scene::Behaviour
{
public:
    using TriggerInformation = ui::TriggerInformation;
    using Currency = model::Currency;
    using Behaviour::Behaviour;

    void OnStart();

    // These two count from the wallet's balance, so call them before it changes.

    /// 10, 25 or 50 icons, by the size of the gain.
    void TriggerMoney(int amount, Currency currency, GainOptions options = {});
    /// An icon for each unit, all at once.
    void TriggerPowerup(int amount, Currency powerup, GainOptions options = {});
    /// After the career's record has changed.
    void TriggerXP(int xpDelta, GainOptions options = {});
    void TriggerCards(int particleCount, model::Rarity rarity, const scene::Node& target, TriggerInformation info,
                      GainOptions options = {}, bool playAudio = true);
    void TriggerNonCurrencyParticles(int amountToAdd, int currentValue, const scene::Sprite& sprite,
                                     const scene::Node& target, const scene::Label& textLabel,
                                     GainOptions options = {});
    void TriggerMoneySpent(Currency currency, std::optional<scene::Point> spawnPoint);
    void TriggerParticlesGained(const scene::Node& target, std::optional<scene::Point> spawnPoint,
                                std::function<void()> onParticleDestroy, const scene::Sprite& sprite,
                                int particleCount);
    void Trigger(TriggerInformation info);

    /// Lands the icons that appear one by one, within two frames. Those of a burst fly on.
    void CompletePending() { ++mCompletions; }

private:
    /// What the icons of one gain do as they land.
    struct Gain
    {
        int from = 0;
        int amount = 0;
        int iconCount = 1;
        std::function<void(int value)> show;
        scene::Animator animator;
        std::optional<RewardSound> cashingSound = RewardSound::MoneyCashed;
    };

    void TriggerGain(TriggerInformation info, Gain gain, GainOptions options);
    void OnIconLanded(const Gain& gain, int landed);
    Routine TriggerParticles(std::shared_ptr<const TriggerInformation> info);
    UIParticle& Launch(const std::shared_ptr<const TriggerInformation>& info);
    void GrowPool();

    scene::Template prefab{this, "prefab"};
    std::vector<UIParticle*> mParticlePool;
    int mMultipleRequestCount = 0;
    int mCompletions = 0;
};

}
