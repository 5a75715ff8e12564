/*
 * Draws a kit either as one finished picture or as layers tinted in the kit's colours. Both Setup
 * overloads end in Show, which picks the container, loads its art, and then calls SetupKitColors
 * for the tints and the maker's mark. The base art's name is kept in mBaseSprite and the colours
 * in their own fields, so the base can be tinted again without the kit entry.
 */
#include "ui/widgets/UIKitMakerWidget.h"

#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "presentation/graphics/Art.h"

using model::TeamCustomisationUserData;
using model::TeamKitDatabaseEntry;

namespace ui
{

void UIKitMakerWidget::Setup(const TeamCustomisationUserData* record, bool isHome, bool isVip)
{
    const model::TeamKitDatabase& kits = model::Databases::instance().teamKitDatabase();
    // A club with no record, or whose chosen kit id is not in the table, leaves this null and gets
    // the table's first kit below.
    const TeamKitDatabaseEntry* kit =
        record ? kits.GetEntry(isHome ? record->selectedKitStyleID : record->selectedAwayKitStyleID) : nullptr;
    if (kit)
        return Show(*kit, record, isVip, true);
    // The fallback kit never carries the VIP badge, whatever isVip says. The table must have at
    // least one kit, as at(0) throws on an empty one.
    Show(kits.data.at(0), record, false, true);
}

void UIKitMakerWidget::Setup(const TeamKitDatabaseEntry& kit, bool setupBadge)
{
    Show(kit, nullptr, false, setupBadge);
}

void UIKitMakerWidget::Show(const TeamKitDatabaseEntry& kit, const TeamCustomisationUserData* record, bool isVip,
                            bool setupBadge)
{
    mKitID = kit.ID;
    commonElementContainers.SetActive(kit.showCommonElements);
    premiumkitContainers.SetActive(kit.isSingleImageKit);
    customKitContainers.SetActive(!kit.isSingleImageKit);
    if (kit.isSingleImageKit)
        premiumKitSprite.SetSprite(kit.GetSingleImageSprite());
    else
    {
        // Must be set before SetupKitColors, which tints whatever mBaseSprite names at that
        // moment.
        mBaseSprite = kit.GetBaseColourSprite();
        overlay.SetSprite(kit.GetOverlaySprite());
    }
    SetupKitColors(kit.primaryColour, kit.secondaryColour, kit.tertiaryColour, kTrimColour, kit.manufacturerComponent);

    // With setupBadge false, the emblem already on the shirt stays. The badge image itself is
    // optional.
    if (setupBadge && badge)
    {
        // Without a record, the emblem is that of the player's own club, and the unknown emblem
        // when no game is active or the club has no customisation data.
        const TeamCustomisationUserData* emblemOf = record;
        if (!emblemOf && game::Game::isActive())
            emblemOf = game::Game::instance().team().teamCustomisationUserData().get();
        badge.SetSprite(emblemOf ? presentation::Art::Emblem(emblemOf->selectedEmblemID)
                                 : presentation::Art::UnknownEmblem());
    }
    vipBadge.SetActive(isVip);
}

void UIKitMakerWidget::ShowBadge(int emblemID) const
{
    badge.SetSprite(presentation::Art::Emblem(emblemID));
}

void UIKitMakerWidget::ResetReferences()
{
    premiumKitSprite.SetSprite({});
    baseColors.SetSprite({});
    overlay.SetSprite({});
    // Clearing the name too keeps a later ApplyColoursToRenderMaterial from bringing the old base
    // back before another kit is shown.
    mBaseSprite.clear();
}

void UIKitMakerWidget::SetupKitColors(Tint primary, Tint secondary, Tint tertiary, Tint quaternary,
                                      const model::TeamKitComponent& manufacturer)
{
    mPrimaryColor = primary;
    mSecondaryColor = secondary;
    mTertiaryColor = tertiary;
    mQuaternaryColor = quaternary;
    ApplyColoursToRenderMaterial();

    // The mark is art in one colour, so a gradient gives it its first stop.
    if (manufacturer.useComponentGradient && !manufacturer.componentGradient.empty())
        supplier.SetSprite(scene::Sprite("Kits/Maker", {manufacturer.componentGradient.front()}));
    else
        supplier.SetSprite(scene::Sprite("Kits/Maker", {manufacturer.componentColour}));
}

void UIKitMakerWidget::ApplyColoursToRenderMaterial()
{
    // The art's three marked colours take the kit's; the trim is drawn as it stands in the art.
    if (!mBaseSprite.empty())
        baseColors.SetSprite(scene::Sprite(mBaseSprite, {mPrimaryColor, mSecondaryColor, mTertiaryColor}));
}

}
