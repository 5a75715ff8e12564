#pragma once

#include "model/cards/PlayerDatabase.h"
#include "platform/scene/Elements.h"
#include "presentation/graphics/UIColors.h"

#include <map>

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
    void Publish(const char* property, scene::Tint colour);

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
    /// What was last told, so that a card of the same colours filled again as a list scrolls tells its elements
    /// nothing.
    std::map<std::string, scene::Tint, std::less<>> mPublished;
};

}
