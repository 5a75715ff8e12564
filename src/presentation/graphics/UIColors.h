#pragma once

#include "model/team/TacticsDatabase.h"
#include "presentation/graphics/Art.h"
#include "presentation/graphics/ColorGradient.h"

#include <vector>

namespace engine
{
enum class SimPlayerEventType : int32_t;
}

namespace model
{
class Person;
enum class PackSelection : int32_t;
struct TeamUserData;
}

namespace presentation
{

/// The colours of one style of card.
struct CardColors
{
    Color cardOutlineColor = kWhite;
    /// The plate that holds the name.
    Color cardInsertColor = kWhite;
    Color cardGlowColor = kWhite;
    Color cardPatternColor = kWhite;
    Color cardBackingColor = kWhite;
    /// Icons and text on the plate.
    Color cardImageColor = kWhite;
    Color cardTextColor = kWhite;
    /// Text and icons on the foil.
    Color cardOVRTextColor = kWhite;
    Color cardOVRImageColor = kWhite;
    Color cardCohesionArrowColor = kWhite;
    ColorGradient cardGradients;
    /// The rarity's name on a dark ground.
    Color cardRevealRarityTextColor = kWhite;
};

struct PackColors
{
    scene::Sprite packSprite;
    scene::Sprite packBasicSprite;
    /// Both are for a dark ground.
    Color packHeaderTextColor = kWhite;
    Color packTextColor = kWhite;
};

struct TeamFocusColors
{
    float valueMax = 0;
    Color color;
};

struct TeamOVRColors
{
    float ovr01Max = 0;
    ColorGradient gradient;
};

/// The colours that carry a meaning in the game, and the pictures that are picked by a value. The colours of the
/// interface itself are the theme's. A look-up throws `std::out_of_range` for a value that has no entry.
struct UIColors
{
    using Colors = std::vector<Color>;
    using Sprite = scene::Sprite;
    using Sprites = std::vector<Sprite>;

    static const UIColors& instance();

    Colors AITeamColors;
    /// The swatches from which a club picks its colours.
    Colors kitColors;

    Color statPositiveColor, statNegativeColor, statNeutralColor;
    Color tacticsPositiveColour, tacticsNeutralColour, tacticsNegativeColour;
    Color greenColour, yellowColour, redColour;

    Colors footballerPositionColors;    ///< By `Position`.
    Colors positionPipColors;           ///< From the best fit to the worst.
    Colors fieldingCohesionLevelColors; ///< By `FieldingCohesionLevel`.
    Colors fitnessColors;               ///< By `Fitness`.
    Colors traitRarityColors;           ///< By `TraitRarity`.
    Colors leagueTierColors;            ///< By a league's id plus one.
    Colors leagueBracketColors;         ///< By `PointZone`.
    Colors leaguePlayoffColors;         ///< By `PlayoffState`.
    Colors fanApprovalColours;          ///< By `FanApproval`.
    Colors matchPreparationColors;      ///< By preparation level.
    /// By `Rarity`, with `Count` for the special editions.
    Colors rarityGradientDarkColor, rarityGradientLightColor;

    /// Both in ascending order.
    std::vector<TeamOVRColors> teamOVRColors;
    std::vector<TeamFocusColors> teamFocusColors;

    ColorGradient statisticQualityGradient, confidenceGradient;
    ColorGradient duckGradientColor, goldenDuckGradientColor, royalDuckGradientColor;

    std::vector<CardColors> cardColors;        ///< Of base cards, by `Rarity`.
    std::vector<CardColors> editionCardColors; ///< By `Variant`, from `PP`.
    std::vector<PackColors> packColors;        ///< By `PackType`.

    Sprite tutorialProfile, unknowFootballerSprite, unknowBadgeSprite, xpSprite;
    /// The managers of the computer's clubs.
    Sprites portraits;

    Sprite vipFlashSprite;
    Color vipFlashColor;

    /// Black or white, whichever can be read on the background.
    static Color GetLightOrDarkColor(Color background);

    /// One of `AITeamColors`.
    Color GetRandomColor() const;
    Color GetColorForPositionPip(float result01) const;
    Color GetLeagueTierColor(int id) const;
    /// For a place in a league table, counted from 0.
    Color GetColorForPosition(int position) const;
    Color GetColorForPlayoffState(int position) const;
    Color GetTacticsColour(model::TacticTraits::Colour colour) const;
    const ColorGradient& GetDuckGradient(engine::SimPlayerEventType eventType) const;
    /// The band with the smallest bound above the value, or else the last.
    const TeamFocusColors& GetTeamFocusColor(float value) const;
    const TeamOVRColors& GetTeamOVRColor(float ovr01) const;

    const CardColors& GetCardColors(model::Variant variant, model::Rarity rarity) const;
    Color GetCardTextColor(model::Variant variant, model::Rarity rarity) const;
    const PackColors& GetPackColors(model::PackType type) const;

    Sprite GetCardSprite(model::Rarity rarity) const;
    Sprite GetCardBacking(model::Variant variant, model::Rarity rarity) const;
    Sprite GetCardBacking(model::PackSelection selection) const;
    Sprite GetCardBacking_Sliced(model::Variant variant, model::Rarity rarity) const;
    Sprite GetVariantBacking(model::Variant variant) const;
    Sprite GetCurrencySprite(model::Currency currency) const;
    Sprite GetCurrencyPileSprite(model::Currency currency) const;

    /// The avatar of a club's owner. People, and one bot in ten, have the placeholder.
    Sprite GetProfilePicture(const std::string& backendID, bool isBot, const std::string& userBackendID) const;
    /// Fixed by the manager's name.
    Sprite GetRandomProfilePicture(const model::TeamUserData& userData) const;
    /// Fixed by the person's name and age.
    Sprite GetPortrait(const model::Person& person) const;
};

}
