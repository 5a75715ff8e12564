/*
 * Presents one won item, to be equipped or left for later. SetKitItemID or SetBadgeItemID, called
 * directly or through OnRequest, has to come first: it stores the ID and the state that later
 * choose the container and the equip call. Both ways out end at the career road.
 */
#include "ui/club/ItemRevealScreen.h"

#include "game/Game.h"
#include "game/club/TeamCustomisationManager.h"
#include "model/databases/Databases.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void ItemRevealScreen::OnStart()
{
    UIScreen::OnStart();
    kitRevealButton.OnClick(lifetime, [this] { OnKitRevealButton(); });
    badgeRevealButton.OnClick(lifetime, [this] { OnBadgeRevealButton(); });
    completeButton.OnClick(lifetime, [this] { OnCompleteButton(); });
    equipButton.OnClick(lifetime, [this] { OnEquipButton(); });
}

void ItemRevealScreen::SetKitItemID(int inKitID)
{
    // At most one of the two IDs is set, so nothing carries over from an item shown before.
    mNewBadgeID = -1;
    mNewKitID = inKitID;
    mScreenState = InternalState::Kit;
    if (const model::TeamKitDatabaseEntry* kit = model::Databases::instance().teamKitDatabase().GetEntry(inKitID);
        kit && kitWidget)
        kitWidget->Setup(*kit, true);
    SetContainers();
}

void ItemRevealScreen::SetBadgeItemID(int inBadgeID)
{
    mNewKitID = -1;
    mNewBadgeID = inBadgeID;
    mScreenState = InternalState::Badge;
    if (emblemWidget)
        emblemWidget->Setup(model::Databases::instance().teamEmblemDatabase().GetEntry(inBadgeID));
    SetContainers();
}

void ItemRevealScreen::OnRequest(const game::ItemReveal& request)
{
    // Zero counts as an ID and a negative value as none. A kit goes before a badge when both are
    // given; with neither, the item already set stays.
    if (request.kitID >= 0)
        SetKitItemID(request.kitID);
    else if (request.badgeID >= 0)
        SetBadgeItemID(request.badgeID);
}

void ItemRevealScreen::SetContainers() const
{
    kitRevealContainer.SetActive(mScreenState == InternalState::Kit);
    badgeRevealContainer.SetActive(mScreenState == InternalState::Badge);
    playstyleRevealContainer.SetActive(mScreenState == InternalState::Playstyle);
    // Each new item starts unrevealed, so the way on is hidden again until Reveal shows it.
    completeButton.SetActive(false);
}

void ItemRevealScreen::Reveal(const scene::Animator& animator) const
{
    if (!animator)
        return;
    animator.Play(kOpenPack);
    completeButton.SetActive(true);
}

void ItemRevealScreen::OnCompleteButton() const
{
    UIManager::instance().ChangeScreen(game::Screen::CareerRoadScreen, true);
}

void ItemRevealScreen::OnEquipButton()
{
    game::TeamCustomisationManager& customisation = game::Game::instance().teamCustomisationManager;
    // Equipping leaves by the same route as the complete button, but only once the change is
    // answered.
    const auto onAnswer = lifetime.Guard([this] { OnCompleteButton(); });
    switch (mScreenState)
    {
    case InternalState::Kit:
        // The won kit is passed for both kits of the selection.
        customisation.SetNewKitSelection(mNewKitID, mNewKitID, onAnswer);
        break;
    case InternalState::Badge:
        customisation.SetNewEmblemSelection(mNewBadgeID, onAnswer);
        break;
    default:
        break;
    }
}

}
