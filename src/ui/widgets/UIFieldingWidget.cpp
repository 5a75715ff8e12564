/*
 * Lets the player arrange the fielders of one play style by paging through layouts, swapping
 * fielders and moving places. OnStart wires the pitch and the pager; OnEnter then copies the saved
 * orders and moved places into a working copy kept by layout id. In an order, the uid at position
 * k fields at the place whose index is k, and the lists, dots and swaps rely on that.
 * SyncingUserData compares the working copy with the saved data and hands changes to the running
 * match or to the squad service. OnExit discards the copy.
 */
#include "ui/widgets/UIFieldingWidget.h"

#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "engine/match/strategy/SimOrdersManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/career/SquadService.h"
#include "game/ports/Dialogs.h"
#include "model/databases/Databases.h"
#include "model/team/FieldingSetup.h"
#include "model/team/Team.h"
#include "presentation/graphics/UIColors.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace ui
{

namespace
{

using namespace model;

constexpr TextId kSaveFailedTitle = MainText(9619);
constexpr TextId kSaveFailedText = MainText(9620);
constexpr TextId kGuardplayName = MainText(9611);
constexpr TextId kPowerplayName = MainText(9612);
constexpr TextId kGuardplayOvers = MainText(9622);
constexpr TextId kPowerplayOvers = MainText(9621);

std::string Percent(int value)
{
    return GameUtility::LabelText::IntValueWithPercentage(value);
}

/// What the working copy holds for a layout, or null.
template <class Entries>
auto* Find(Entries& entries, int id)
{
    // The pointer goes into the container, so adding or erasing a layout can leave it dangling.
    // Look the layout up again after either.
    const auto found = std::ranges::find(entries, id, &std::ranges::range_value_t<Entries>::first);
    return found == std::end(entries) ? nullptr : &found->second;
}

}

void UIFieldingWidget::OnCreate()
{
    autoOrderButton.OnClick(lifetime, [this] { OnAutoOrderButton(); });
}

void UIFieldingWidget::OnStart()
{
    if (fieldingPitch)
        fieldingPitch->Setup([this] { RefreshPlayersOnPitch(); }, [this](int index) { OnDotSelected(index); });
    if (fieldingPager)
        fieldingPager->Setup([this](int page) { OnLoadoutChanged(page); });
    for (GridList<UIFieldingSetupPlayerEntry>& list : ringLists)
        list.HideAllEntries();
}

const engine::SimTeam* UIFieldingWidget::GetMatchSide() const
{
    // Null outside a match. The getters below use it to choose between the match's data and the
    // club's.
    return mMatch ? &mMatch->GetPlayerTeam() : nullptr;
}

const Team& UIFieldingWidget::GetPlayerTeam() const
{
    if (const engine::SimTeam* side = GetMatchSide())
        return side->team;
    return game::Game::instance().team();
}

int UIFieldingWidget::GetGuardPlayID() const
{
    if (const engine::SimTeam* side = GetMatchSide())
        return side->strategy.targetData.activeGuardplay;
    const auto& squad = GetPlayerTeam().squadUserData();
    // A team without a squad record counts as having layout 0 active.
    return squad ? squad->activeGuardplay : 0;
}

int UIFieldingWidget::GetPowerPlayID() const
{
    if (const engine::SimTeam* side = GetMatchSide())
        return side->strategy.targetData.activePowerplay;
    const auto& squad = GetPlayerTeam().squadUserData();
    return squad ? squad->activePowerplay : 0;
}

int UIFieldingWidget::GetActiveLoadoutID() const
{
    return mPlaystyle == Playstyle::Powerplay ? GetPowerPlayID() : GetGuardPlayID();
}

const std::vector<FieldingUserData>& UIFieldingWidget::SavedOrders() const
{
    // Static, so that a reference can still be returned when there is no record.
    static const std::vector<FieldingUserData> kNone;
    const auto& squad = GetPlayerTeam().squadUserData();
    if (!squad)
        return kNone;
    return mPlaystyle == Playstyle::Powerplay ? squad->powerplayFieldingData : squad->guardplayFieldingData;
}

// The uids of the layout on show, by place index. Empty while that layout has no order in the
// working copy.
const std::vector<std::string>& UIFieldingWidget::shownOrder() const
{
    static const std::vector<std::string> kNone;
    const auto found = std::ranges::find(mCurrentFieldingOrder, mCurrentFieldingIndex,
                                         &std::pair<int, std::vector<std::string>>::first);
    return found == mCurrentFieldingOrder.end() ? kNone : found->second;
}

// Uids that the team does not know are left out, so the result can be shorter than the order, and
// a position in it need not be a place index.
CricketerList UIFieldingWidget::PlayersOf(const std::vector<std::string>& order) const
{
    CricketerList players;
    for (const std::string& uid : order)
        if (CricketerPtr player = GetPlayerTeam().GetPlayer(uid))
            players.push_back(std::move(player));
    return players;
}

void UIFieldingWidget::OnEnter(Playstyle playstyle, std::shared_ptr<engine::SimData> match)
{
    // The play style and, further down, mMatch have to be set before GetActiveLoadoutID and
    // SavedOrders are called: the style picks the list, and the match decides whose data is read.
    mPlaystyle = playstyle;
    // Each of the two field settings keeps its own layout, so the panel says which one it shows.
    const bool powerplay = playstyle == Playstyle::Powerplay;
    for (const scene::Label& label : playstyleLabel)
        label.SetTextFromID((powerplay ? kPowerplayName : kGuardplayName).ToString());
    for (const scene::Label& label : playstyleOversLabel)
        label.SetTextFromID((powerplay ? kPowerplayOvers : kGuardplayOvers).ToString());
    mMatch = std::move(match);
    mSimMode = mMatch != nullptr;
    // A new visit may try to save again after an earlier failure.
    mSaveFailed = false;
    mEntryCount = Databases::instance().fieldingSetupDatabase().GetEntryCount(playstyle);
    mCurrentFieldingOrder.clear();
    mCurrentPlaces.clear();
    // Without this, the KeepShownPlaces call in OnLoadoutChanged would take the places still on
    // the pitch from the last visit and file them under the new layout.
    mCurrentFielding.reset();
    mCurrentFieldingIndex = GetActiveLoadoutID();
    // If an id is saved twice, the first record counts. Places are copied when there are some; no
    // entry in mCurrentPlaces means that the layout stands as the database has it.
    for (const FieldingUserData& saved : SavedOrders())
        if (!Find(mCurrentFieldingOrder, saved.id))
        {
            mCurrentFieldingOrder.emplace_back(saved.id, saved.order);
            if (!saved.fieldData.empty())
                mCurrentPlaces.emplace_back(saved.id, saved.fieldData);
        }
    OnLoadoutChanged(mCurrentFieldingIndex);
}

void UIFieldingWidget::OnExit()
{
    // Closes an open swap without EndSwap, which would also touch the pager and compute the
    // cohesion again.
    if (mIsSwapping)
    {
        mIsSwapping = false;
        mSwappingIndex = -1;
        for (UIFieldingSetupPlayerEntry* entry : mPlayers)
            entry->FinishSwapping();
        if (fieldingPitch)
            fieldingPitch->SelectDot(-1);
    }
    // Drops the pointers; the entries themselves belong to ringLists.
    mPlayers.clear();
    // Changes that SyncingUserData has not handed on by now are lost.
    mCurrentFieldingOrder.clear();
    mCurrentPlaces.clear();
    mCurrentFielding.reset();
    mMatch.reset();
    mSimMode = false;
}

void UIFieldingWidget::OnLoadoutChanged(int id)
{
    // An id that the database does not have for this style leaves the present layout on show.
    const FieldingSetupDatabaseEntry* loadout = Databases::instance().fieldingSetupDatabase().GetEntry(mPlaystyle, id);
    if (!loadout)
        return;
    // Has to run first, while mCurrentFieldingIndex and the pitch still describe the layout that
    // is being left.
    KeepShownPlaces();
    mCurrentFieldingIndex = id;
    mCurrentFielding = *loadout;
    if (const std::vector<FieldData> moved = MovedPlaces(id); FieldingUserData::AreMovedPlaces(moved, *loadout))
        mCurrentFielding->fieldData = moved;
    // A layout that the club has never set gets its fielders in their automatic order.
    if (!Find(mCurrentFieldingOrder, id))
        mCurrentFieldingOrder.emplace_back(id, FieldingUserData::CreateDefault(mPlaystyle, id, GetPlayerTeam()).order);
    // Works on the order and on mCurrentFielding's places, so both have to be in place by now.
    AutoOrderSim();
    if (fieldingPager)
        fieldingPager->ChangeLoadout(*mCurrentFielding, mEntryCount);
    // RefreshPlayersOnPitch asks the pitch for its places, so the pitch has to be loaded before
    // it.
    if (fieldingPitch)
        fieldingPitch->LoadFieldData(*mCurrentFielding);
    RefreshPlayersOnPitch();
    // In a match, paging to a layout is enough to order it; no separate save is needed.
    if (mSimMode)
        SyncingUserData({});
}

// In a match, the layout that is active in the squad record takes its saved order again, and
// another layout is ordered automatically for its places. This happens each time a layout is
// shown, so a swap made during a match does not outlast paging away and back.
void UIFieldingWidget::AutoOrderSim()
{
    if (!mSimMode)
        return;
    const auto& squad = GetPlayerTeam().squadUserData();
    // Read from the squad record and not through GetActiveLoadoutID, which in a match gives the
    // layout that the match has been ordered to use. -1 stands for no record.
    const int savedActive = !squad                               ? -1
                            : mPlaystyle == Playstyle::Powerplay ? squad->activePowerplay
                                                                 : squad->activeGuardplay;
    std::vector<std::string>* order = Find(mCurrentFieldingOrder, mCurrentFieldingIndex);
    if (!order)
        return;
    if (savedActive == mCurrentFieldingIndex)
    {
        if (const FieldingUserData* saved = squad->GetFieldingData(mPlaystyle, mCurrentFieldingIndex))
            *order = saved->order;
        return;
    }
    *order = FieldingSetup::AutoOrder(PlayersOf(*order), mCurrentFielding->fieldData).order;
}

void UIFieldingWidget::RefreshPlayersOnPitch()
{
    Debug::Log("RefreshPlayersOnPitch");
    // The lists are rewound as well as hidden, so that the loop below fills them from the start
    // again.
    for (GridList<UIFieldingSetupPlayerEntry>& list : ringLists)
    {
        list.HideAllEntries();
        list.ResetFromNextIndex();
    }
    mPlayers.clear();
    if (!fieldingPitch)
        return;
    const std::vector<std::string>& order = shownOrder();
    for (int k = 0; k < static_cast<int>(order.size()); ++k)
    {
        // Looked up by index, since the pitch's list may hold its places in another order.
        const FieldData* slot = fieldingPitch->GetSlot(k);
        CricketerPtr player = GetPlayerTeam().GetPlayer(order[k]);
        // A uid that the team does not know ends the refresh here, before the cohesion is
        // computed; a missing place merely skips its fielder.
        if (!player)
            return Debug::LogError("Player not found: " + order[k]);
        if (!slot)
            continue;
        // The place's zone picks the list, so a dot dragged into another ring takes its fielder to
        // another list.
        UIFieldingSetupPlayerEntry* entry = ringLists[ToIndex(slot->zone)].GetOrCreateNextItem();
        if (!entry)
            continue;
        entry->OnStart(
            slot->zone, [this](int index) { OnSwapPlayer(index); }, [this](int index) { OnConfirmSwapPlayer(index); });
        entry->SetPlayer(slot->index, player, slot->position);
        fieldingPitch->SetPlayerData(slot->index, *player);
        // Skipped fielders leave no gap, so a position in mPlayers can differ from the place
        // index. Search by Index() instead.
        mPlayers.push_back(entry);
    }
    RefreshCohesion();
}

void UIFieldingWidget::RefreshCohesion()
{
    if (!fieldingPitch)
        return;
    const std::vector<std::string>& order = shownOrder();
    const std::vector<FieldData>& slots = fieldingPitch->GetCurrentFieldData();
    CricketerList players;
    int outOfPosition = 0;
    for (int k = 0; k < static_cast<int>(order.size()); ++k)
    {
        CricketerPtr player = GetPlayerTeam().GetPlayer(order[k]);
        const FieldData* slot = fieldingPitch->GetSlot(k);
        if (!player)
            continue;
        // The same test that marks a dot on the pitch: the place's zone comes before the fielder's
        // own.
        if (slot && slot->zone < player->data().fieldingZone)
            ++outOfPosition;
        players.push_back(std::move(player));
    }
    mCohesion = FieldingSetup::GetCohesion(outOfPosition);
    for (const scene::Label& text : cohesion)
        text.SetText(Percent(mCohesion));
    for (const scene::Slider& bar : cohesionBar)
        bar.SetNormalizedValue(mCohesion / 100.f);

    std::vector<FieldData> sorted = slots;
    // What these fielders would reach in these places if ordered automatically. Only the figure is
    // used; the order on show stays as it is.
    mBestCohesion = FieldingSetup::AutoOrder(players, sorted).cohesion;
    for (const scene::Label& text : maxCohesion)
        text.SetText(Percent(mBestCohesion));
    // This bar shows what is out of reach, not what is reached: a best cohesion of 90 sets it to
    // 0.1, while a current cohesion of 75 sets the other bar to 0.75.
    for (const scene::Slider& bar : maxCohesionBar)
        bar.SetNormalizedValue((100 - mBestCohesion) / 100.f);

    const FieldingCohesionLevel level = FieldingSetup::GetFieldingCohesionLevel(outOfPosition);
    const std::string levelName = Localisation::Localise(level);
    for (const scene::Label& text : cohesionStatus)
        text.SetText(levelName);
    const auto& colours = presentation::UIColors::instance().fieldingCohesionLevelColors;
    // A level with no colour in the list leaves the backing as it was.
    if (IsInListScope(colours, ToIndex(level)))
        for (const scene::Image& backing : cohesionStatusBacking)
            backing.SetColor(colours[ToIndex(level)]);

    m_OutOfPositionNotification.SetActive(outOfPosition > 0);
    // Compares the two figures and not the orders, so the button rests when another order would
    // give the same cohesion.
    autoOrderButton.SetInteractable(mCohesion != mBestCohesion);
}

// Sends the working copy if it differs from what is saved. True means that an order was given to
// the match or that a request is running. The callback is run when a request started by this very
// call ends; on the other ways out it is dropped, so a caller that gets false has to go on by
// itself.
bool UIFieldingWidget::SyncingUserData(Action callback)
{
    if (mPlaystyle != Playstyle::Guardplay && mPlaystyle != Playstyle::Powerplay)
        return mSyncingUserData;

    // The dots on show may have been dragged since the layout was loaded, so their places are
    // gathered before comparing.
    KeepShownPlaces();
    // Three things count as a change: another active layout, moved places, and a saved order whose
    // fielders differ.
    bool changed = mCurrentFieldingIndex != GetActiveLoadoutID();
    // A layout whose fielders have been moved on the ground is a change, as much as one whose fielders swapped places.
    for (const auto& [id, order] : mCurrentFieldingOrder)
    {
        const auto saved = std::ranges::find(SavedOrders(), id, &FieldingUserData::id);
        changed |= MovedPlaces(id) != (saved != SavedOrders().end() ? saved->fieldData : std::vector<FieldData>());
    }
    for (const FieldingUserData& saved : SavedOrders())
    {
        if (changed)
            break;
        const std::vector<std::string>* working = Find(mCurrentFieldingOrder, saved.id);
        if (working && *working != saved.order)
        {
            changed = true;
            const bool isPower = mPlaystyle == Playstyle::Powerplay;
            Debug::Log(fmt::format("{}[{}]", isPower ? "Set power:" : "Set normal:", fmt::join(*working, ", ")));
            Debug::Log(
                fmt::format("{}[{}]", isPower ? "Current power:" : "Current normal:", fmt::join(saved.order, ", ")));
        }
    }
    // After a failed save nothing more is sent until the next OnEnter clears the flag.
    if (!changed || mSaveFailed)
        return mSyncingUserData;

    // In a match the layout is an order of that match; the club's record stays as it is.
    if (mMatch)
    {
        // The match gets the layout on show, not the whole working copy.
        engine::SimOrdersManager::ChangeFielding(*mMatch, mPlaystyle,
                                                 WorkingField(mCurrentFieldingIndex, shownOrder()));
        return true;
    }
    // One request at a time. Edits made while it runs stay in the working copy for a later call.
    if (mSyncingUserData)
        return true;

    mSyncingUserData = true;
    // The whole working copy goes out, including layouts that were merely paged through and got
    // their automatic order on the way.
    std::vector<FieldingUserData> orders;
    for (const auto& [id, order] : mCurrentFieldingOrder)
        orders.push_back(WorkingField(id, order));
    // The id and the orders are copied into the callback, because the player may change the
    // working copy before the answer comes and OnSaveEnded has to compare with what was sent.
    const int sentID = mCurrentFieldingIndex;
    game::Game::instance().squadService.RequestSetFieldingSetup(
        mPlaystyle, sentID, orders, lifetime.Guard([this, orders, sentID, callback = std::move(callback)] {
            OnSaveEnded(orders, sentID, callback);
        }));
    return true;
}

// Files the places on the pitch under the layout on show. It does nothing before a layout is
// current, and nothing in a match, where mCurrentPlaces stays as OnEnter filled it.
void UIFieldingWidget::KeepShownPlaces()
{
    if (!fieldingPitch || !mCurrentFielding || mSimMode)
        return;
    const FieldingSetupDatabaseEntry* own =
        Databases::instance().fieldingSetupDatabase().GetEntry(mPlaystyle, mCurrentFieldingIndex);
    if (!own)
        return;
    // In the layout's own order, whatever order the pitch keeps its places in.
    std::vector<FieldData> places;
    for (const FieldData& slot : own->fieldData)
        places.push_back(fieldingPitch->GetSlot(slot.index) ? *fieldingPitch->GetSlot(slot.index) : slot);
    // Erased first, so that an id has one entry at most and a layout whose places are back where
    // the database has them ends with none.
    std::erase_if(mCurrentPlaces, [this](const auto& entry) { return entry.first == mCurrentFieldingIndex; });
    if (places != own->fieldData)
        mCurrentPlaces.emplace_back(mCurrentFieldingIndex, std::move(places));
}

std::vector<FieldData> UIFieldingWidget::MovedPlaces(int id) const
{
    const std::vector<FieldData>* places = Find(mCurrentPlaces, id);
    // Empty means not moved, the same sense that an empty fieldData has in a saved record.
    return places ? *places : std::vector<FieldData>();
}

FieldingUserData UIFieldingWidget::WorkingField(int id, const std::vector<std::string>& order) const
{
    return {id, order, MovedPlaces(id)};
}

void UIFieldingWidget::OnSaveEnded(const std::vector<FieldingUserData>& sent, int sentID, const Action& callback)
{
    // Cleared before the callback, so that a callback which calls SyncingUserData again finds the
    // request finished.
    mSyncingUserData = false;
    // An answer that could not be read, or a refusal, leaves the record as it was. Sending the same again would only
    // loop, so the player is told and the screen may be left.
    const bool isSaved = GetActiveLoadoutID() == sentID && std::ranges::all_of(sent, [this](const auto& order) {
                             const auto& saved = SavedOrders();
                             const auto found = std::ranges::find(saved, order.id, &FieldingUserData::id);
                             return found != saved.end() && *found == order;
                         });
    if (!isSaved)
    {
        // Also set before the callback, since it is what stops a repeated SyncingUserData from
        // sending the refused orders again.
        mSaveFailed = true;
        game::Game::instance().dialogs.ShowBlock(Localisation::Localise(kSaveFailedTitle),
                                                 Localisation::Localise(kSaveFailedText));
    }
    if (callback)
        callback();
}

void UIFieldingWidget::OnDotSelected(int index)
{
    // The pitch reports -1 when its selection ends, which closes the swap. With a swap open, any
    // other index is the second pick; otherwise it is the first and opens one.
    if (index < 0 || mIsSwapping)
        return OnConfirmSwapPlayer(index);
    OnSwapPlayer(index);
    SnapToPlayer(index);
}

void UIFieldingWidget::OnSwapPlayer(int index)
{
    // Reached from a list button or from a dot; both leave the picked index here until a partner
    // is chosen or the swap is dropped.
    mSwappingIndex = index;
    mIsSwapping = true;
    for (int k = 0; k < static_cast<int>(mPlayers.size()); ++k)
    {
        if (mPlayers[k]->Index() == index)
            mPlayers[k]->SetSelected();
        else
            mPlayers[k]->SetSwapping();
    }
    // Paging now would put another layout's order under the picked index.
    if (fieldingPager)
        fieldingPager->StartSwap();
    // SelectDot and not SetSelection: a report would come back to OnDotSelected with mIsSwapping
    // already set, and end the swap that has just begun.
    if (fieldingPitch)
        fieldingPitch->SelectDot(index);
}

void UIFieldingWidget::OnConfirmSwapPlayer(int index)
{
    // The picked fielder again, or -1, cancels: nothing is swapped and the swap is closed all the
    // same.
    if (mIsSwapping && index >= 0 && index != mSwappingIndex)
        SwapPlayer(mSwappingIndex, index);
    EndSwap();
}

// Has to bear being called with no swap open. After a tap on a second dot it runs twice, once for
// the pick and once for the -1 that follows.
void UIFieldingWidget::EndSwap()
{
    mIsSwapping = false;
    mSwappingIndex = -1;
    for (UIFieldingSetupPlayerEntry* entry : mPlayers)
        entry->FinishSwapping();
    if (fieldingPager)
        fieldingPager->FinishSwap();
    if (fieldingPitch)
        fieldingPitch->SelectDot(-1);
    // SwapPlayer changes the order and the cards but not the figures, so they are computed here.
    RefreshCohesion();
}

void UIFieldingWidget::SwapPlayer(int outIndex, int inIndex)
{
    std::vector<std::string>* order = Find(mCurrentFieldingOrder, mCurrentFieldingIndex);
    // Both indexes and both fielders are checked before anything is changed, so a swap happens
    // whole or not at all.
    if (!order || !IsInListScope(*order, outIndex) || !IsInListScope(*order, inIndex))
        return;
    CricketerPtr a = GetPlayerTeam().GetPlayer((*order)[outIndex]);
    CricketerPtr b = GetPlayerTeam().GetPlayer((*order)[inIndex]);
    if (!a || !b)
        return;
    // The entries stay at their places and trade cards. Swapping 0 and 2 turns the order p, q, r
    // into r, q, p, and the entry for place 0 now shows r. No place changes zone, so the lists
    // need no rebuilding.
    for (UIFieldingSetupPlayerEntry* entry : mPlayers)
    {
        if (entry->Index() == outIndex)
            entry->SetPlayer(b);
        else if (entry->Index() == inIndex)
            entry->SetPlayer(a);
    }
    std::swap((*order)[outIndex], (*order)[inIndex]);
    if (fieldingPitch)
    {
        // The out-of-position mark depends on fielder and place together, so both dots are judged
        // again.
        fieldingPitch->SetPlayerData(outIndex, *b);
        fieldingPitch->SetPlayerData(inIndex, *a);
    }
}

void UIFieldingWidget::SnapToPlayer(int index)
{
    // A place without an entry in the lists is not an error; nothing scrolls.
    const auto picked = std::ranges::find(mPlayers, index, &UIFieldingSetupPlayerEntry::Index);
    if (picked == mPlayers.end())
        return;
    m_PlayersToggle.SetIsOn(true);
    m_ListScroll.SetOffset(m_ListScroll.OffsetToShow((*picked)->node, {0, 0}));
}

void UIFieldingWidget::OnSwapPosition(int index)
{
    mSwappingIndex = index;
    mIsSwapping = true;
    for (UIFieldingSetupPlayerEntry* entry : mPlayers)
    {
        if (entry->Index() == index)
            entry->SetSelected();
        else
            entry->SetSwapping();
    }
    if (fieldingPitch)
        fieldingPitch->SelectDot(index);
    SnapToPlayer(index);
}

void UIFieldingWidget::OnConfirmSwapPosition(int index)
{
    if (mIsSwapping && index >= 0 && index != mSwappingIndex)
        SwapPosition(mSwappingIndex, index);
    mIsSwapping = false;
    mSwappingIndex = -1;
    for (UIFieldingSetupPlayerEntry* entry : mPlayers)
        entry->FinishSwapping();
    if (fieldingPitch)
        fieldingPitch->SelectDot(-1);
    RefreshPlayersOnPitch();
}

void UIFieldingWidget::SwapPosition(int a, int b)
{
    if (fieldingPitch)
        fieldingPitch->Swap(a, b);
}

void UIFieldingWidget::OnAutoOrderButton()
{
    std::vector<std::string>* order = Find(mCurrentFieldingOrder, mCurrentFieldingIndex);
    // Needs an order to sort and a layout to fall back on when the pitch has no places.
    if (!order || !mCurrentFielding)
        return;
    // The places as they stand on the ground, moved or not.
    const std::vector<FieldData>& places = fieldingPitch && !fieldingPitch->GetCurrentFieldData().empty()
                                               ? fieldingPitch->GetCurrentFieldData()
                                               : mCurrentFielding->fieldData;
    *order = FieldingSetup::AutoOrder(PlayersOf(*order), places).order;
    // The new order can move any of the fielders, so the lists are rebuilt as a whole, which
    // brings the cohesion up to date too.
    RefreshPlayersOnPitch();
}

void UIFieldingWidget::EnableEvents(bool value)
{
    // Reaches the pitch alone; the list's swap buttons and the pager are not affected.
    if (fieldingPitch)
        fieldingPitch->EnableEvents(value);
}

void UIFieldingWidget::SetCanvasGroupsInteractable(bool value) const
{
    node.SetInteractable(value);
    if (fieldingPitch)
        fieldingPitch->SetCanvasGroupsInteractable(value);
}

}
