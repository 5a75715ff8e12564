/*
 * Holds the parts of a screen for fielding layouts: a pager, a fielder's row, a layout card and
 * the list of cards. The list is given its database first, then builds cards for a playstyle and
 * sorts them by aggression. A card that is switched on reports its loadout's id to the list, which
 * stores it and tells its own listener.
 */
#include "ui/widgets/UIFieldingLoadouts.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetup.h"

namespace ui
{

using namespace model;

namespace
{

void ShowAggression(const scene::Many<scene::Node>& states, AggressionTactic aggression)
{
    // An aggression beyond the last node switches all of them off.
    for (int k = 0; k < states.size(); ++k)
        states[k].SetActive(k == ToIndex(aggression));
}

std::string Percent(int value)
{
    return GameUtility::LabelText::IntValueWithPercentage(value);
}

}

// The pager

void UIFieldingPager::ChangeLoadout(const FieldingSetupDatabaseEntry& loadout, int count)
{
    UIPipsPager::Setup(loadout.GetName(), loadout.id, count);
    ShowAggression(aggressionStates, loadout.aggressiontactic);
}

void UIFieldingPager::OnLeftButton()
{
    // The base handler runs first, so the listener gets `active` as it stands after the press.
    UIPipsPager::OnLeftButton();
    if (OnActiveChanged)
        OnActiveChanged(active);
}

void UIFieldingPager::OnRightButton()
{
    UIPipsPager::OnRightButton();
    if (OnActiveChanged)
        OnActiveChanged(active);
}

void UIFieldingPager::StartSwap()
{
    leftButton.SetInteractable(false);
    rightButton.SetInteractable(false);
}

// A fielder of the list

void UIFieldingSetupPlayerEntry::OnCreate()
{
    // The handlers read the callback and the slot at the time of the click. They can thus be
    // registered once, before OnStart and SetPlayer have supplied either.
    selectSwapButton.OnClick(lifetime, [this] {
        if (OnSelectSwap)
            OnSelectSwap(mPosIndex);
    });
    for (const scene::Button& confirm : confirmSwapButton)
        confirm.OnClick(lifetime, [this] {
            if (OnConfirmSwap)
                OnConfirmSwap(mPosIndex);
        });
}

void UIFieldingSetupPlayerEntry::OnStart(FieldingZone zone, OnSlot onSelectSwap, OnSlot onConfirmSwap)
{
    // The zone has to be in place before a player is set, because SetPlayer compares the two.
    mZone = zone;
    OnSelectSwap = std::move(onSelectSwap);
    OnConfirmSwap = std::move(onConfirmSwap);
}

void UIFieldingSetupPlayerEntry::SetPlayer(int index, CricketerPtr player, FieldingPosition fieldingPosition)
{
    mPosition = fieldingPosition;
    mPosIndex = index;
    posText.SetText(std::to_string(index + 1));
    position.SetText(Localisation::Localise(fieldingPosition));
    SetPlayer(std::move(player));
}

void UIFieldingSetupPlayerEntry::SetPlayer(CricketerPtr player)
{
    mPlayer = std::move(player);
    // Null clears the stored player but leaves the row's player view and its marker as they were.
    if (!mPlayer)
        return;
    if (playerData)
        playerData->Setup(mPlayer, KitMode::Count);
    SetActive(true);
    // Shown when the slot's zone comes before the player's own in the enum's order: slot 0 with a
    // player of zone 1 shows it, while equal zones do not.
    outOfPosition.SetActive(mZone < mPlayer->data().fieldingZone);
}

void UIFieldingSetupPlayerEntry::SetState(State state)
{
    mState = state;
    node.Set("state", static_cast<int>(state));
}

// A layout card

void UIFieldingLoadoutEntry::OnCreate()
{
    toggle.OnValueChanged(lifetime, [this](bool isOn) {
        // Switching a card off also raises this event, and ignoring that keeps a change of cards
        // to one report.
        if (isOn && OnChangeLoadout)
            OnChangeLoadout(mEntry.id);
    });
}

void UIFieldingLoadoutEntry::Setup(const FieldingSetupDatabaseEntry& loadout, const CricketerList& players,
                                   std::function<void(int)> callback)
{
    // The entry is copied, as the toggle reads its id long after this call.
    mEntry = loadout;
    OnChangeLoadout = std::move(callback);
    mIndex = loadout.id;
    id.SetText(std::to_string(loadout.id + 1));
    loadoutName.SetText(loadout.GetName());
    mMaxCohesion = FieldingSetup::AutoOrder(players, loadout.fieldData).cohesion;
    maxCohesionText.SetText(Percent(mMaxCohesion));
    ShowAggression(m_AggressionStates, loadout.aggressiontactic);
}

// The list of layout cards

void UIFieldingSetupLoadout::Setup(std::function<void()> onLoadoutChanged, const FieldingSetupDatabase* given)
{
    // Only the address is kept, so a given database must outlive its use here. Null selects the
    // shared one.
    database = given ? given : &Databases::instance().fieldingSetupDatabase();
    OnLoadoutChanged = std::move(onLoadoutChanged);
}

void UIFieldingSetupLoadout::LoadPlaystyle(model::Playstyle playstyle, CricketerList players)
{
    mPlaystyle = playstyle;
    mPlayers = std::move(players);
    // Cards from the last playstyle are hidden and the lists rewound, so that the loop below can
    // fill those cards again.
    for (GridList<UIFieldingLoadoutEntry>& list : aggressionLoadoutList)
    {
        list.HideAllEntries();
        list.ResetFromNextIndex();
    }
    // Emptied before the early return, so that no card of the earlier playstyle can still be
    // selected.
    loadouts.clear();
    if (!database)
        return;
    for (const FieldingSetupDatabaseEntry& loadout : database->GetEntries(playstyle))
    {
        if (!IsInListScope(aggressionLoadoutList, ToIndex(loadout.aggressiontactic)))
            continue;
        GridList<UIFieldingLoadoutEntry>& list = aggressionLoadoutList[ToIndex(loadout.aggressiontactic)];
        UIFieldingLoadoutEntry* card = list.GetOrCreateNextItem();
        if (!card)
            continue;
        card->Setup(loadout, mPlayers, [this](int id) { OnCardChosen(id); });
        card->SetActive(true);
        // ChangeLoadout and CurrentLoadout index this list by a loadout's id, so an id has to
        // equal the card's place in it.
        loadouts.push_back(card);
    }
}

void UIFieldingSetupLoadout::OnCardChosen(int id)
{
    if (!mIsChanging)
        ChangeLoadout(id);
}

void UIFieldingSetupLoadout::ChangeLoadout(int index)
{
    mLoadoutID = index;
    // The card's own event would change the loadout a second time.
    mIsChanging = true;
    // An index without a card is still stored and reported, and CurrentLoadout then returns null.
    if (IsInListScope(loadouts, index))
        loadouts[index]->SetIsOn(true);
    // Lowered before the listener runs, so that a card switched on by the listener is not ignored.
    mIsChanging = false;
    if (OnLoadoutChanged)
        OnLoadoutChanged();
}

const FieldingSetupDatabaseEntry* UIFieldingSetupLoadout::CurrentLoadout() const
{
    return IsInListScope(loadouts, mLoadoutID) ? &loadouts[mLoadoutID]->Loadout() : nullptr;
}

}
