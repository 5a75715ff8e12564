/*
 * Keeps an editor's rows and buttons in step with two lists of cards, one for batting and one for
 * bowling. OnStart stores the callback that supplies the lists, Setup reads both through it, and
 * the editing handlers then change the lists in memory. Most edits end in SetPlayers, which
 * redraws the whole view, while a batting swap redraws only the two rows it touched. Handlers
 * shared by both orders pick their list by mPlayerOrder. Nothing here writes a list back: the
 * confirm callback runs, and the lists stay readable through the getters.
 */
#include "ui/squad/orders/UIPlayerOrderWidget.h"

#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "model/team/PlayerOrders.h"
#include "model/team/Team.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{

using model::CricketerList;
using model::CricketerPtr;
using model::PlayerOrder;
using model::Position;

namespace
{

// An empty list has no empty entry, so IsValid accepts it.
bool HasEmptyEntry(const CricketerList& order)
{
    return std::ranges::find(order, nullptr) != order.end();
}

/// The same card at every place.
bool IsSameOrder(const CricketerList& a, const CricketerList& b)
{
    // Cards are matched by uid, since two lists may hold different objects of one card. An empty
    // place matches only another empty place, and lists of different length differ: {A, null} is
    // not the same as {A}.
    return std::ranges::equal(
        a, b, [](const CricketerPtr& x, const CricketerPtr& y) { return x && y ? x->uid == y->uid : !x && !y; });
}

}

void UIPlayerOrderWidget::OnCreate()
{
    // Missing rows are left out and the rest close up, so a row's index is its position in
    // mBattingRows, which may differ from its position in the layout.
    for (UIPlayerOrderScreenBattingEntry* row : battingOrderEntries)
        if (row)
            mBattingRows.push_back(row);
    battingOrderToggle.OnValueChanged(lifetime, [this](bool isOn) { OnToggleOrder(isOn, PlayerOrder::Batting); });
    bowlingOrderToggle.OnValueChanged(lifetime, [this](bool isOn) { OnToggleOrder(isOn, PlayerOrder::Bowling); });
    autoOrderButton.OnClick(lifetime, [this] { OnAutoOrderButton(); });
    autoFillButton.OnClick(lifetime, [this] { OnAutoFillBowlingOrderButton(); });
    clearBowlingOrderButton.OnClick(lifetime, [this] { OnClearBowlingOrder(); });
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
    // Checked every frame because many handlers change the lists and none of them updates this
    // button.
    EveryFrame([this] {
        if (game::Game::isActive())
            confirmButton.SetInteractable(IsValid());
    });
}

void UIPlayerOrderWidget::OnStart(OrderSource getPlayers, Action onConfirm)
{
    // Each row hands back the index it gets here, which is also its place in the batting order.
    // OnCreate must have gathered the rows by now.
    for (int i = 0; i < std::ssize(mBattingRows); ++i)
        mBattingRows[i]->OnStart(
            i, [this](int index) { OnBattingSwapButton(index); }, [this](int index) { OnBattingSelectSwap(index); });
    bowlingEntryList.HidePrefab();
    mGetPlayers = std::move(getPlayers);
    OnConfirm = std::move(onConfirm);
    // An owner that takes no confirm leaves the editor by its own way.
    confirmButton.SetActive(static_cast<bool>(OnConfirm));
    if (selectBowlerWidget)
        selectBowlerWidget->OnStart([this] { OnBowlingConfirmSwap(); });
    Hide();
}

void UIPlayerOrderWidget::Setup(PlayerOrder order)
{
    // Both lists are read whichever is shown: the toggles switch between them without reading
    // again, and IsValid tests both.
    mCurrentBattingOrder = mGetPlayers ? mGetPlayers(PlayerOrder::Batting) : CricketerList();
    mCurrentBowlingOrder = mGetPlayers ? mGetPlayers(PlayerOrder::Bowling) : CricketerList();
    // A pick left from an earlier visit would otherwise swap with the next row selected.
    mSwappingIndex = -1;
    if (selectBowlerWidget)
        selectBowlerWidget->Hide();
    if (order != PlayerOrder::Batting && order != PlayerOrder::Bowling)
        return;
    const scene::Toggle& toggle = order == PlayerOrder::Batting ? battingOrderToggle : bowlingOrderToggle;
    // A change reported by the toggle already runs Show through OnToggleOrder. The call below then
    // only redraws the same lists.
    if (toggle && !toggle.isOn())
        toggle.SetIsOn(true);
    // A toggle that was on already, or none in the layout, gives no change to listen to.
    Show(order);
}

void UIPlayerOrderWidget::Show(PlayerOrder order)
{
    // Set before SetPlayers, which chooses the rows and the list by it.
    mPlayerOrder = order;
    stateContainers.SetActive(true, ToIndex(order));
    SetPlayers();
    SetActive(true);
}

void UIPlayerOrderWidget::Hide()
{
    SetActive(false);
}

void UIPlayerOrderWidget::OnConfirmButton()
{
    if (OnConfirm)
        OnConfirm();
    Hide();
}

bool UIPlayerOrderWidget::IsValid() const
{
    // A gap in the order out of view blocks the confirm button too.
    return !HasEmptyEntry(mCurrentBattingOrder) && !HasEmptyEntry(mCurrentBowlingOrder);
}

void UIPlayerOrderWidget::ActivateHeaderContainer(bool value) const
{
    if (headerContainer)
        headerContainer.SetActive(value);
}

void UIPlayerOrderWidget::SetCanvasGroupInteractable(bool value) const
{
    if (canvasGroup)
        canvasGroup.SetInteractable(value);
}

void UIPlayerOrderWidget::OnToggleOrder(bool isOn, PlayerOrder order)
{
    // The toggle being switched off reports as well; only the one switched on picks the order.
    if (isOn)
        Show(order);
}

CricketerList UIPlayerOrderWidget::BowlingCandidates()
{
    CricketerList candidates = Where(OrderSquad().starters(), [](const CricketerPtr& card) {
        return card->data().position != Position::WicketKeeper;
    });
    // Sorts from high to low. Equal bowlers keep their order among the starters: 0.7, 0.9, 0.7
    // becomes 0.9, then the first 0.7, then the second.
    std::ranges::stable_sort(candidates, std::greater(),
                             [](const CricketerPtr& card) { return card->GetStat01(model::StatCategory::Bowling); });
    return candidates;
}

std::vector<UIPlayerOrderScreenBowlingEntry*> UIPlayerOrderWidget::bowlingRows() const
{
    std::vector<UIPlayerOrderScreenBowlingEntry*> shown;
    // Hidden rows stay in the list for reuse, so only active ones count.
    for (int k = 0; k < bowlingEntryList.itemCount(); ++k)
        if (UIPlayerOrderScreenBowlingEntry* row = bowlingEntryList.Get(k); row && row->node.activeSelf())
            shown.push_back(row);
    return shown;
}

void UIPlayerOrderWidget::SetPlayers()
{
    if (mPlayerOrder == PlayerOrder::Batting)
    {
        // The bowling's clear and fill have no part in the batting.
        autoOrderButton.SetActive(true);
        clearBowlingOrderButton.SetActive(false);
        autoFillContainer.SetActive(false);
        for (int i = 0; i < std::ssize(mBattingRows); ++i)
        {
            // Rows past the end of the order are hidden: with 11 rows and 10 entries, the row at
            // index 10 goes.
            const bool hasPlace = i < std::ssize(mCurrentBattingOrder);
            if (hasPlace)
                mBattingRows[i]->SetPlayer(mCurrentBattingOrder[i]);
            mBattingRows[i]->SetActive(hasPlace);
        }
    }
    else if (mPlayerOrder == PlayerOrder::Bowling)
    {
        // Rows left from a longer list of candidates would otherwise stay in view.
        bowlingEntryList.HideAllEntries();
        const std::vector<std::string> order = model::UidsOf(mCurrentBowlingOrder);
        const CricketerList candidates = BowlingCandidates();
        for (int k = 0; k < std::ssize(candidates); ++k)
        {
            UIPlayerOrderScreenBowlingEntry* row = bowlingEntryList.GetOrCreateItem(k);
            if (!row)
                break;
            row->OnStart([this](const CricketerPtr& bowler) { OnEditBowlingOrderButton(bowler); },
                         [this](const CricketerPtr& bowler) { OnClearBowler(bowler); }, {});
            row->SetPlayer(candidates[k], order);
            row->SetActive(true);
        }

        // Overs are counted from 1 for display: {A, null, B, null} gives "2, 4".
        std::vector<int> emptyOvers;
        for (int over = 0; over < std::ssize(mCurrentBowlingOrder); ++over)
            if (!mCurrentBowlingOrder[over])
                emptyOvers.push_back(over + 1);
        const bool hasEmptyOver = !emptyOvers.empty();
        // A complete order offers the automatic order and the clear; one with gaps offers the fill
        // instead.
        autoOrderButton.SetActive(!hasEmptyOver);
        clearBowlingOrderButton.SetActive(!hasEmptyOver);
        if (hasEmptyOver)
            autoFillOvers.SetText(fmt::format("{}", fmt::join(emptyOvers, ", ")));
        autoFillContainer.SetActive(hasEmptyOver);
    }
    RefreshAutoOrderButton();
}

void UIPlayerOrderWidget::RefreshAutoOrderButton() const
{
    // The button is usable only while the automatic order differs from the list in view, so every
    // edit has to end here.
    const CricketerList automatic = OrderSquad().AutoOrder(mPlayerOrder);
    const CricketerList& shown = mPlayerOrder == PlayerOrder::Batting ? mCurrentBattingOrder : mCurrentBowlingOrder;
    autoOrderButton.SetInteractable(!IsSameOrder(shown, automatic));
}

void UIPlayerOrderWidget::OnAutoOrderButton()
{
    const CricketerList automatic = OrderSquad().AutoOrder(mPlayerOrder);
    // An empty answer leaves the current order as it is.
    if (automatic.empty())
        return;
    (mPlayerOrder == PlayerOrder::Batting ? mCurrentBattingOrder : mCurrentBowlingOrder) = automatic;
    SetPlayers();
}

void UIPlayerOrderWidget::OnBattingSwapButton(int index)
{
    // First half of a swap: the place is remembered, and OnBattingSelectSwap gets the second one.
    mSwappingIndex = index;
    for (UIPlayerOrderScreenBattingEntry* row : mBattingRows)
        row->SetSwapping();
}

void UIPlayerOrderWidget::OnBattingSelectSwap(int index)
{
    // The pick is cleared whatever follows, so a repeated select finds -1 and swaps nothing.
    const int picked = std::exchange(mSwappingIndex, -1);
    const int count = static_cast<int>(mCurrentBattingOrder.size());
    // The same row, a place out of range or the bowling view only ends the swapping.
    if (mPlayerOrder == PlayerOrder::Batting && picked >= 0 && index != picked && picked < count && index >= 0 &&
        index < count)
    {
        std::swap(mCurrentBattingOrder[picked], mCurrentBattingOrder[index]);
        for (const int place : {picked, index})
            if (place < std::ssize(mBattingRows))
            {
                mBattingRows[place]->PlayChange();
                mBattingRows[place]->SetPlayer(mCurrentBattingOrder[place]);
            }
    }
    // Every row leaves the swapping state, even if nothing was swapped.
    for (UIPlayerOrderScreenBattingEntry* row : mBattingRows)
        row->FinishSwapping();
    RefreshAutoOrderButton();
}

void UIPlayerOrderWidget::OnEditBowlingOrderButton(const CricketerPtr& bowler)
{
    if (selectBowlerWidget && bowler)
        selectBowlerWidget->Show(bowler, mCurrentBowlingOrder);
}

void UIPlayerOrderWidget::OnClearBowler(const CricketerPtr& bowler)
{
    if (!bowler)
        return;
    // Clears each over of this bowler but keeps the places: clearing A in {A, B, A} gives {null,
    // B, null}.
    for (CricketerPtr& over : mCurrentBowlingOrder)
        if (over && over->uid == bowler->uid)
            over = nullptr;
    SetPlayers();
}

void UIPlayerOrderWidget::OnClearBowlingOrder()
{
    // Overwrites the entries and keeps the length, which the automatic fill later passes on as the
    // number of overs.
    std::ranges::fill(mCurrentBowlingOrder, nullptr);
    SetPlayers();
}

void UIPlayerOrderWidget::OnAutoFillBowlingOrderButton()
{
    CricketerList candidates = BowlingCandidates();
    const std::vector<std::string> order = model::UidsOf(mCurrentBowlingOrder);
    // Bowlers for whom HasMaxOvers holds in the current order are dropped before the gaps are
    // filled.
    std::erase_if(candidates, [&](const CricketerPtr& card) { return HasMaxOvers(order, card->uid); });
    model::PlayerOrders::AutoFillBowlingOrder(candidates, mCurrentBowlingOrder,
                                              static_cast<int>(mCurrentBowlingOrder.size()));
    SetPlayers();
}

void UIPlayerOrderWidget::OnBowlingConfirmSwap()
{
    if (!selectBowlerWidget)
        return;
    CricketerList edited;
    // An empty uid becomes a null entry, so the overs after a gap keep their index.
    for (const std::string& uid : selectBowlerWidget->CurrentOrder())
        edited.push_back(uid.empty() ? nullptr : OrderSquad().GetCricketer(uid));
    if (IsSameOrder(edited, mCurrentBowlingOrder))
        return;
    mCurrentBowlingOrder = std::move(edited);
    SetPlayers();
}

}
