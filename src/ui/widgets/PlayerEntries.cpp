/*
 * Fills three small views from a player or a trait: a stat with its number and easing bar, a
 * fitness bar with its text, and a trait badge. The stat entry first stores the player, the stat
 * and its value from 0 to 1, then draws from those fields. The fitness and trait entries keep
 * nothing between calls and write straight into their scene elements.
 */
#include "ui/widgets/PlayerEntries.h"

#include "engine/match/SimPlayer.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/FloatMath.h"
#include "presentation/graphics/UIColors.h"
#include "ui/controls/Timers.h"

using model::Cricketer;
using model::StatCategory;
using presentation::UIColors;

namespace ui
{

namespace
{

/// Each group of three stats has its marker; fielding has none.
int GroupOf(model::Stat stat)
{
    // Index 4 gives 4 / 3 = 1, the second marker. The -1 of fielding matches no marker, so all of
    // them are switched off.
    const int index = ToIndex(stat);
    return index < ToIndex(model::Stat::Fielding) ? index / 3 : -1;
}

/// Points below every threshold, as a player driven past empty has, count as exhausted.
model::Fitness StateOf(const Cricketer& player)
{
    // The result indexes the colour table, so a state outside the enum's range must not get
    // through.
    const model::Fitness state = player.fitness();
    return state >= model::Fitness{} && state < model::Fitness::Count ? state : model::Fitness::Exhausted;
}

}

void UIPlayerStatEntry::OnCreate()
{
    if (node.Has("colorStatValueWithBackingColor"))
        colorStatValueWithBackingColor = node.GetBool("colorStatValueWithBackingColor");
}

void UIPlayerStatEntry::Setup(Stat stat, const Cricketer& player, bool useFullStatName)
{
    // These fields must be set before the refresh, which reads the stat and the player from them.
    mPlayer = &player;
    mStat = stat;
    mCurrentStat01 = player.GetStat01(stat);
    RefreshView(useFullStatName);
}

void UIPlayerStatEntry::RefreshView(bool useFullStatName)
{
    // A card's fielding figure is given the same name on every fill, so the name is written only when it changes.
    std::string name = useFullStatName ? Localisation::Localise(mStat)
                                       : std::string(model::CricketerExtension::GetAbbreviation(mStat));
    if (name != mShownName)
    {
        statName.SetText(name);
        mShownName = std::move(name);
    }
    const scene::Tint quality = UIColors::instance().statisticQualityGradient.Evaluate(mCurrentStat01);
    for (int group = 0; const scene::Node& marker : statContainers.Each())
        marker.SetActive(group++ == GroupOf(mStat));
    statBacking.SetColor(quality);
    if (colorStatValueWithBackingColor)
        statValue.SetColor(quality);
    statValue.SetText(std::to_string(mPlayer->stats().GetStatForUI(mStat)));
    if (slider)
    {
        // The range of 0 to 1 puts the bar on the same scale as the stored value. The bar eases
        // from where it stands, so a refill moves on from the figure shown before.
        slider.SetRange(0, 1);
        slider.SetActive(true);
        GameUtility::LerpSlider(EasingUtility::Easing::OutCubic, slider.normalizedValue(), mCurrentStat01, slider, 1);
    }
}

void UIPlayerFitnessEntry::Setup(const Cricketer* player)
{
    // Null leaves the view as it was. A player without a team hides the containers, and the rest
    // is not written.
    if (!player)
        return;
    fitnessContainers.SetActive(player->team() != nullptr);
    if (!player->team())
        return;

    // Points of 45 out of 60 give 0.75, and -5 gives 0. The divisor is at least 1, so a maximum of
    // 0 cannot divide by zero.
    const float fraction =
        static_cast<float>(std::max(0, player->fitnessNum())) / static_cast<float>(std::max(1, player->fitnessMax()));
    // The test compares the points, not the rounded percentage: 299 of 300 still shows 100 as a
    // percentage, and 300 shows the state's name.
    fitnessText.SetText(player->fitnessNum() >= player->fitnessMax()
                            ? Localisation::Localise(StateOf(*player))
                            : GameUtility::LabelText::IntValueWithPercentage(FloatMath::RoundToInt(fraction * 100)));
    const scene::Tint colour = UIColors::instance().fitnessColors.at(ToIndex(StateOf(*player)));
    fitnessFill.SetFillAmount(fraction);
    fitnessFill.SetColor(colour);
    fitnessBar.SetNormalizedValue(fraction);
    fitnessBar.SetColor(colour);
}

StatCategory UITraitEntry::CategoryOf(const engine::SimPlayer& simPlayer)
{
    switch (simPlayer.data().position)
    {
    case model::Position::WicketKeeper:
        return StatCategory::WicketKeeping;
    case model::Position::Batter:
        return StatCategory::Batting;
    case model::Position::Bowler:
        return StatCategory::Bowling;
    default:
        // The comparison is strict, so a player with equal batting and bowling counts as a bowler.
        return simPlayer.stats.GetStat01(StatCategory::Batting) > simPlayer.stats.GetStat01(StatCategory::Bowling)
                   ? StatCategory::Batting
                   : StatCategory::Bowling;
    }
}

void UITraitEntry::Setup(const model::TraitData& trait, const engine::SimPlayer* simPlayer)
{
    traitIcon.SetSprite(presentation::Art::TraitIcon(trait.type));
    traitBacking.SetColor(UIColors::instance().traitRarityColors.at(ToIndex(trait.rarity)));
    // A badge that shows only the icon, as a long list's cards do, looks up no texts.
    if (traitRarityLabel)
        traitRarityLabel.SetText(Localisation::Localise(trait.rarity));
    if (nameLabel)
        nameLabel.SetText(Localisation::Localise(trait.nameID));
    if (descriptionLabels)
    {
        // Two traits need the player's category in their text. Without a match player, or for
        // another trait, that value stays empty.
        const bool speaksOfTrade = trait.type == model::Trait::EyesOnThePrize || trait.type == model::Trait::UnderDog;
        descriptionLabels.SetText(Localisation::Localise(
            trait.description,
            {.stringValue1 = trait.GetTraitBonusString(),
             .stringValue2 =
                 speaksOfTrade && simPlayer ? Localisation::Localise(CategoryOf(*simPlayer)) : std::string()}));
    }

    activeContainers.SetActive(false);
    disableContainers.SetActive(true);
}

}
