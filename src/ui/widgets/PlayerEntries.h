#pragma once

#include "model/cards/Cricketer.h"
#include "platform/scene/Elements.h"

namespace engine
{
class SimPlayer;
}

// The small views that cards and match panels place: a stat, a player's fitness and his trait.
namespace ui
{

/// One of the ten stats: its name, its number on the stat scale, its quality colour and a bar that eases to it.
class UIPlayerStatEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Stat = model::Stat;

    void Setup(Stat stat, const model::Cricketer& player, bool useFullStatName);

    /// The number takes the quality colour too, not only the backing. A layout may set it.
    bool colorStatValueWithBackingColor = false;

private:
    void OnCreate() override;
    void RefreshView(bool useFullStatName);

    scene::Node statContainers{this, "statContainers"};
    scene::Label statName{this, "statName"};
    scene::Label statValue{this, "statValue"};
    scene::Image statBacking{this, "statBacking"};
    scene::Slider slider{this, "slider"};
    float mCurrentStat01 = 0;
    /// The name last written, which only this entry writes.
    std::string mShownName;
    const model::Cricketer* mPlayer = nullptr;
    Stat mStat = Stat::Count;
};

/// A player's fitness as a bar in the colour of his state, with the percentage, or the state's name when he is fit.
class UIPlayerFitnessEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::Cricketer* player);

private:
    scene::Node fitnessContainers{this, "fitnessContainers"};
    scene::Slider fitnessBar{this, "fitnessBar"};
    scene::Image fitnessFill{this, "fitnessFill"};
    scene::Label fitnessText{this, "fitnessText"};
};

/// A player's trait: its icon on the colour of its rarity, its name, and a description filled in for the player.
class UITraitEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::TraitData& trait, const engine::SimPlayer* simPlayer);
    /// Whether the entry writes the trait's description, the one text that reads the player as a match has him.
    bool HasDescription() const { return static_cast<bool>(descriptionLabels); }

    /// The category that a trait which rewards a player's own trade speaks of.
    static model::StatCategory CategoryOf(const engine::SimPlayer& simPlayer);

private:
    scene::Image traitIcon{this, "traitIcon"};
    scene::Image traitBacking{this, "traitBacking"};
    scene::Label traitRarityLabel{this, "traitRarityLabel"};
    scene::Label nameLabel{this, "nameLabel"};
    scene::Label descriptionLabels{this, "descriptionLabels"};
    scene::Node activeContainers{this, "activeContainers"};
    scene::Node disableContainers{this, "disableContainers"};
};

}
