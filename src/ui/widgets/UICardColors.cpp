/*
 * Picks a colour set for a card and paints the card with it. The overload that takes a database
 * entry chooses the set, by rarity for a base card and by edition for the others, and hands it to
 * the overload that paints. Painting also tells the layout the inks that creation found it to
 * carry, so creation has to come first for those to follow.
 */
#include "ui/widgets/UICardColors.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/databases/Databases.h"

#include <fmt/format.h>

using model::Rarity;
using model::Variant;
using presentation::CardColors;
using presentation::UIColors;

namespace ui
{

namespace
{

constexpr TextId kOverallShort = MainText(89);

std::string EntryText(const model::PlayerDatabaseEntry& entry)
{
    return fmt::format("{} {} {}", entry.id, EnumName(entry.variant), EnumName(entry.rarity));
}

}

void UICardColors::OnCreate()
{
    // The pointers lead into a static constant table, so they stay valid for as long as the card
    // lives.
    for (const Ink& ink : kInks)
        if (node.Has(ink.name))
            mInks.push_back(&ink);
}

void UICardColors::Setup(const model::PlayerDatabaseEntry& entry, bool hideRange)
{
    const UIColors& table = UIColors::instance();
    if (entry.variant == Variant::Base)
    {
        const int rarity = ToIndex(entry.rarity);
        // A rarity without a colour set is logged and leaves the colours as they were, but the
        // groups and the range text below are still updated.
        if (rarity >= 0 && rarity < std::ssize(table.cardColors))
            Setup(table.cardColors[rarity], rarity);
        else
            Debug::LogError("No CardColors setup for tier: " + EntryText(entry));
        for (int index = 0; const scene::Node& group : containersToEnable.Each())
            group.SetActive(index++ == rarity);
        // A hidden range is written as an empty text, so that a card used again does not keep the
        // range of its last player.
        if (ovrRangeLabels)
            ovrRangeLabels.SetText(hideRange ? std::string() : GetOVRRange(rarity, false));
        return;
    }
    // Editions count from PP: PP itself takes set 0, and the variant two places after it takes set
    // 2. A variant before PP gives a negative number and is logged.
    const int edition = ToIndex(entry.variant) - ToIndex(Variant::PP);
    if (entry.variant == Variant::Invalid || edition < 0 || edition >= std::ssize(table.editionCardColors))
        return Debug::LogError("No CardColors setup for variant: " + EntryText(entry));
    // An edition is painted without a rarity, and Count stands in for it.
    Setup(table.editionCardColors[edition], ToIndex(Rarity::Count));
}

void UICardColors::Setup(const CardColors& colors, int rarity)
{
    cardOutlineColor.SetColor(colors.cardOutlineColor);
    cardInsertColor.SetColor(colors.cardInsertColor);
    cardGlowColor.SetColor(colors.cardGlowColor);
    cardPatternColor.SetColor(colors.cardPatternColor);
    cardBackingColor.SetColor(colors.cardBackingColor);
    cardImageColor.SetColor(colors.cardImageColor);
    cardTextColor.SetColor(colors.cardTextColor);
    cardOVRTextColor.SetColor(colors.cardOVRTextColor);
    cardOVRImageColor.SetColor(colors.cardOVRImageColor);
    cardCohesionArrowColor.SetColor(colors.cardCohesionArrowColor);
    // The gradient's ends are worked out, not looked up, so only for a layout that has it.
    if (cardGradients)
        cardGradients.SetGradient(colors.cardGradients.top(), colors.cardGradients.bottom());

    // A label takes one colour: the light end, for text that lies on the dark part of the card.
    const UIColors& table = UIColors::instance();
    // A rarity beyond the table leaves this label's colour as it was.
    if (OVRTextGradientColor && rarity < std::ssize(table.rarityGradientLightColor))
        OVRTextGradientColor.SetColor(table.rarityGradientLightColor.at(rarity));
    m_RaritySprites.SetActive(true, rarity);

    const scene::Inks inks(node);
    // Each ink names a member of the colour set, which is read here from the set being painted.
    for (const Ink* ink : mInks)
        inks.Tell(ink->name, colors.*ink->colour);
}

std::string UICardColors::GetOVRRange(int tier, bool fromDatabase)
{
    const float scale = model::CricketPlayerStats::GetStatScale();
    float low = 0, high = scale;
    if (fromDatabase)
    {
        // The range starts inverted, so that the first matching player sets both ends. With a
        // scale of 100, players at 0.5 and 0.75 give 50-75.
        low = 1, high = 0;
        for (const model::PlayerDatabaseEntry& entry : model::Databases::instance().playerDatabase().basePlayers)
            if (ToIndex(entry.rarity) == tier)
            {
                low = std::min(low, entry.ovr01);
                high = std::max(high, entry.ovr01);
            }
        low *= scale;
        high *= scale;
    }
    return fmt::format("{} {}-{}", Localisation::Localise(kOverallShort), low, high);
}

}
