/*
 * Ties one emblem to a toggle and shows whether it is locked or new. Setup stores the emblem, the
 * callback and the previews before it sets the toggle, because a change of the toggle runs
 * OnValueChanged, which sends the emblem's id to the previews and then to the callback. The locked
 * and new marks are read from the running game, and without one neither shows. The two free
 * functions at the top serve the kit entries as well.
 */
#include "ui/club/UIEmblemSelectionEntry.h"

#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/club/TeamCustomisationManager.h"
#include "model/save/TeamCustomisationUserData.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

namespace
{

constexpr TextId kItemNumber = FrontendText(10001413);

}

std::string ItemNumberText(int id)
{
    return Localisation::Localise(kItemNumber) + " " + std::to_string(id);
}

bool IsAnyCornerVisible(const scene::Node& body, scene::Rect visible)
{
    // Only the four corners are tested, which suits a body smaller than the visible area. A body
    // from x 90 to 130 in an area from 0 to 100 still counts by its left corners, if their height
    // fits too.
    const scene::Rect rect = body.canvasRect();
    const scene::Point corners[] = {{rect.x, rect.y},
                                    {rect.x + rect.width, rect.y},
                                    {rect.x, rect.y + rect.height},
                                    {rect.x + rect.width, rect.y + rect.height}};
    return std::ranges::any_of(corners, [&](scene::Point corner) { return visible.Contains(corner); });
}

void UIEmblemSelectionEntry::OnCreate()
{
    selectionToggle.OnValueChanged(lifetime, [this](bool isOn) { OnValueChanged(isOn); });
}

void UIEmblemSelectionEntry::Setup(const model::TeamEmblemDatabaseEntry& inDataEntry, bool isSelected, bool,
                                   OnSelect onSelect, UITeamEmblemWidget* inEmblemWidgetToUpdate,
                                   UITeamEmblemWidget* inKitEmblemWidgetToUpdate, int)
{
    mEntry = &inDataEntry;
    mOnSelect = std::move(onSelect);
    mEmblemID = inDataEntry.ID;
    mIsSelected = isSelected;
    // Picks at once when this turns the toggle on, with this set-up's previews.
    emblemWidgetToUpdate = inEmblemWidgetToUpdate;
    kitEmblemWidgetToUpdate = inKitEmblemWidgetToUpdate;
    selectionToggle.SetIsOn(isSelected);

    if (emblemWidget)
        emblemWidget->Setup(inDataEntry);
    emblemIDLabel.SetText(ItemNumberText(mEmblemID));

    // The lambda reads the game only after isActive has passed. A club without a customisation
    // record has no locked emblems.
    const bool isLocked = game::Game::isActive() && [&] {
        const auto& record = game::Game::instance().team().teamCustomisationUserData();
        return record && inDataEntry.isEntryLocked(*record);
    }();
    selectionToggle.SetInteractable(!isLocked);
    lockedContainer.SetActive(isLocked);
    UpdateNewContainer();
    SetActive(true);
}

void UIEmblemSelectionEntry::OnValueChanged(bool isOn)
{
    // Turning off clears the flag alone: the previews keep this emblem until another pick redraws
    // them.
    if (!isOn)
    {
        mIsSelected = false;
        return;
    }
    if (emblemWidgetToUpdate)
        emblemWidgetToUpdate->UpdateWidgetShape(mEmblemID);
    if (kitEmblemWidgetToUpdate)
        kitEmblemWidgetToUpdate->UpdateWidgetShape(mEmblemID);
    UpdateNewContainer();
    mIsSelected = true;
    // Comes last, so that the callback finds the previews redrawn and IsSelected already true.
    if (mOnSelect)
        mOnSelect(mEmblemID);
}

void UIEmblemSelectionEntry::UpdateNewContainer() const
{
    const bool isNew = game::Game::isActive() && [&] {
        const game::TeamCustomisationManager& customisation = game::Game::instance().teamCustomisationManager;
        return customisation.HasNewBadge() && customisation.GetNewBadgeID() == mEmblemID;
    }();
    newContainer.SetActive(isNew);
}

void UIEmblemSelectionEntry::UpdateVisibility(scene::Rect visible) const
{
    if (innerContainer)
        innerContainer.SetActive(IsAnyCornerVisible(innerContainer, visible));
}

}
