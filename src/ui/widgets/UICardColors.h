#pragma once

#include "model/cards/PlayerDatabase.h"
#include "platform/scene/Elements.h"
#include "presentation/graphics/UIColors.h"

namespace ui
{

/// Colours a card's frame and the text on it by the card's rarity, or by its edition.
///
/// Besides its own elements it tells the layout `textColor`, `ovrTextColor`, `imageColor` and `ovrImageColor`, for the
/// card's other elements to follow.
class UICardColors : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::PlayerDatabaseEntry& entry, bool hideRange);
    void Setup(const presentation::CardColors& colors, int rarity);
    /// "OVR 0-100" without the database; with it, the range of the base players of that rarity.
    static std::string GetOVRRange(int tier, bool fromDatabase);

private:
    /// A colour that the layout is told, for its other elements to follow.
    struct Ink
    {
        const char* name;
        Color presentation::CardColors::*colour;
    };
    static constexpr Ink kInks[] = {{"textColor", &presentation::CardColors::cardTextColor},
                                    {"ovrTextColor", &presentation::CardColors::cardOVRTextColor},
                                    {"imageColor", &presentation::CardColors::cardImageColor},
                                    {"ovrImageColor", &presentation::CardColors::cardOVRImageColor}};

    void OnCreate() override;

    scene::Image cardOutlineColor{this, "cardOutlineColor"};
    scene::Image cardInsertColor{this, "cardInsertColor"};
    scene::Image cardGlowColor{this, "cardGlowColor"};
    scene::Image cardPatternColor{this, "cardPatternColor"};
    scene::Image cardBackingColor{this, "cardBackingColor"};
    scene::Image cardImageColor{this, "cardImageColor"};
    scene::Image cardOVRImageColor{this, "cardOVRImageColor"};
    scene::Image cardCohesionArrowColor{this, "cardCohesionArrowColor"};
    scene::Label cardTextColor{this, "cardTextColor"};
    scene::Label cardOVRTextColor{this, "cardOVRTextColor"};
    scene::Label OVRTextGradientColor{this, "OVRTextGradientColor"};
    scene::Label ovrRangeLabels{this, "ovrRangeLabels"};
    scene::Image cardGradients{this, "cardGradients"};
    /// One group a rarity.
    scene::Node containersToEnable{this, "containersToEnable"};
    scene::Node m_RaritySprites{this, "m_RaritySprites"};
    /// Which of the colours it tells the layout carries, found once: a list's card tells them on every fill.
    std::vector<const Ink*> mInks;
};

}
