/*
 * Holds the rows of the order editor and the popup that hands out the overs of one bowler. Rows
 * keep an index or a card and report clicks through functions that their owner passes to OnStart,
 * so that call has to come before the rows can act. The popup edits a list of uids, one for each
 * over with an empty text for a free one, and after each change passes the whole list to its
 * header and over rows, which work out their state from it anew. Nothing reaches the popup's owner
 * until the confirm button calls back.
 */
#include "ui/squad/orders/UIPlayerOrderEntries.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/ports/DialogRequests.h"
#include "model/team/PlayerOrders.h"
#include "ui/controls/Shell.h"

#include <algorithm>
#include <fmt/format.h>

namespace ui
{

using model::CricketerPtr;
using model::KitMode;

namespace
{

void ShowInfo(const CricketerPtr& player)
{
    if (player && Shell::exists())
        Shell::instance().ShowDialogRequest(game::PlayerInfo{player, KitMode::Count});
}

std::string OrdinalText(int number)
{
    // Falls back to the plain number when there is no ordinal text for it.
    return GameUtility::LabelText::Ordinal(number).value_or(std::to_string(number));
}

CricketerPtr CricketerOf(const std::string& uid)
{
    return uid.empty() ? nullptr : OrderSquad().GetCricketer(uid);
}

std::string InitialName(const CricketerPtr& player)
{
    // Gives an empty text for a missing or unknown card, and the bowler row then leaves its button
    // tags as they are.
    return player && !player->isUnknown() ? player->visualData().initialNameAccessor() : std::string();
}

}

const model::SquadManager& OrderSquad()
{
    return game::Game::instance().team().squadManager;
}

bool HasMaxOvers(const std::vector<std::string>& order, const std::string& uid)
{
    // The empty uid is ruled out first. Free overs are stored as empty texts, so counting them
    // would make "no bowler" look like one who has reached the limit.
    return !uid.empty() && std::ranges::count(order, uid) >= model::PlayerOrders::kMaxOversPerBowler;
}

// A place of the batting order

void UIPlayerOrderScreenBattingEntry::OnCreate()
{
    // The buttons are bound once here, while the owner's functions arrive later in OnStart. The
    // handlers therefore test that a function is set before calling it.
    selectSwapButton.OnClick(lifetime, [this] { OnSelectSwapButton(); });
    confirmSwapButton.OnClick(lifetime, [this] {
        if (OnConfirmSwap)
            OnConfirmSwap(mIndex);
    });
    infoButton.OnClick(lifetime, [this] { ShowInfo(mPlayer); });
}

void UIPlayerOrderScreenBattingEntry::OnStart(int index, IndexAction onSelectSwap, IndexAction onConfirmSwap)
{
    mIndex = index;
    OnSelectSwap = std::move(onSelectSwap);
    OnConfirmSwap = std::move(onConfirmSwap);
    // The index counts from zero: row 0 shows the ordinal of 1 and carries the tags "batting 1"
    // and "bat 1".
    orderText.SetText(OrdinalText(index + 1));
    // Named by the place, for the scripts that reorder the batting.
    selectSwapButton.Set("tag", fmt::format("batting {}", index + 1));
    confirmSwapButton.Set("tag", fmt::format("bat {}", index + 1));
    SetState(State::Normal);
}

void UIPlayerOrderScreenBattingEntry::OnSelectSwapButton()
{
    // The owner is told first and the state set afterwards, so this row ends up as the picked one
    // even if the owner changes the state of all rows in its handler.
    if (OnSelectSwap)
        OnSelectSwap(mIndex);
    SetState(State::Selected);
}

void UIPlayerOrderScreenBattingEntry::SetPlayer(CricketerPtr player)
{
    mPlayer = std::move(player);
    if (playerData && mPlayer)
        playerData->Setup(mPlayer, KitMode::Count);
    // In the language of the moment.
    orderText.SetText(OrdinalText(mIndex + 1));
    SetState(State::Normal);
}

void UIPlayerOrderScreenBattingEntry::SetState(State state)
{
    mCurrentState = state;
    // The state's index picks the container to show, so the sequence of the enum must match that
    // of the containers in the layout.
    stateContainers.SetActive(true, ToIndex(state));
}

void UIPlayerOrderScreenBattingEntry::PlayChange() const
{
    if (animator.HasState("PlayerOrderChange"))
        animator.Play("PlayerOrderChange");
}

// A bowler and his overs

void UIPlayerOrderScreenBowlingEntry::OnCreate()
{
    swapButtons.OnClick(lifetime, [this] {
        if (OnSelect && mPlayer)
            OnSelect(mPlayer);
    });
    clearButton.OnClick(lifetime, [this] {
        if (OnClear && mPlayer)
            OnClear(mPlayer);
    });
    const std::vector<scene::Node> buttons = unassignButtons.Each();
    // Button k stands for the k-th over that the bowler holds, not for over k. If he holds the
    // zero-based overs 2 and 6, button 1 frees over 6. The list is read at the click, so the
    // binding stays right after the overs change, and a button beyond its end does nothing.
    for (int k = 0; k < std::ssize(buttons); ++k)
        scene::Button(buttons[k]).OnClick(lifetime, [this, k] {
            if (OnUnassign && k < std::ssize(allocatedOvers))
                OnUnassign(allocatedOvers[k]);
        });
    infoButton.OnClick(lifetime, [this] { ShowInfo(mPlayer); });
}

void UIPlayerOrderScreenBowlingEntry::OnStart(PlayerAction onSelect, PlayerAction onClear, IndexAction onUnassign)
{
    OnSelect = std::move(onSelect);
    OnClear = std::move(onClear);
    OnUnassign = std::move(onUnassign);
    // A row offers only what its owner acts on.
    swapButtons.SetActive(static_cast<bool>(OnSelect));
    clearButton.SetActive(static_cast<bool>(OnClear));
    unassignButtons.SetActive(static_cast<bool>(OnUnassign));
}

void UIPlayerOrderScreenBowlingEntry::SetState(State state)
{
    mState = state;
    stateContainers.SetActive(true, ToIndex(state));
}

void UIPlayerOrderScreenBowlingEntry::SetPlayer(CricketerPtr player, const std::vector<std::string>& order)
{
    mPlayer = std::move(player);
    // Cleared before the early return, so that a row without a bowler reports no overs.
    allocatedOvers.clear();
    if (!mPlayer)
        return SetState(State::Empty);

    if (playerData)
        playerData->Setup(mPlayer, KitMode::Count);
    // For an order of A, B, A and a free over, bowler A gets 0 and 2, which the labels show as the
    // ordinals of 1 and 3. Walking the order from its start keeps the list ascending.
    for (int over = 0; over < std::ssize(order); ++over)
        if (!order[over].empty() && order[over] == mPlayer->uid)
            allocatedOvers.push_back(over);

    const std::vector<scene::Node> containers = allocationContainers.Each();
    const std::vector<scene::Node> texts = allocationTexts.Each();
    // All are hidden first, because the bowler may now hold fewer overs than at the last call.
    // Overs beyond the number of containers stay in the list but are not displayed.
    for (const scene::Node& container : containers)
        container.SetActive(false);
    for (int k = 0; k < std::ssize(allocatedOvers) && k < std::ssize(containers); ++k)
    {
        containers[k].SetActive(true);
        if (k < std::ssize(texts))
            scene::Label(texts[k]).SetText(OrdinalText(allocatedOvers[k] + 1));
    }
    // There is nothing to clear for a bowler without overs.
    clearButton.SetInteractable(!allocatedOvers.empty());
    if (const std::string name = InitialName(mPlayer); !name.empty())
    {
        swapButtons.Set("tag", "bowler " + name);
        clearButton.Set("tag", "clear " + name);
    }
    SetState(State::Filled);
}

// An over of the popup

void UIBowlingOrderOverEntry::OnCreate()
{
    assignButton.OnClick(lifetime, [this] {
        if (OnAssign)
            OnAssign(mOverIndex);
    });
    unassignButton.OnClick(lifetime, [this] {
        if (OnUnassign)
            OnUnassign(mOverIndex);
    });
}

void UIBowlingOrderOverEntry::OnStart(int index, IndexAction onAssign, IndexAction onUnassign)
{
    // SetPlayer looks up its over with this index, so OnStart has to run first. The initial -1
    // matches no over.
    mOverIndex = index;
    OnAssign = std::move(onAssign);
    OnUnassign = std::move(onUnassign);
    overTexts.SetText(OrdinalText(index + 1));
    assignButton.Set("tag", fmt::format("over {}", index + 1));
    unassignButton.Set("tag", fmt::format("free over {}", index + 1));
}

void UIBowlingOrderOverEntry::SetState(State state)
{
    mState = state;
    stateContainers.SetActive(true, ToIndex(state));
}

void UIBowlingOrderOverEntry::SetPlayer(const CricketerPtr& selecting, const std::vector<std::string>& order)
{
    overTexts.SetText(OrdinalText(mOverIndex + 1));
    // This is -1 for an empty order, so every index then falls outside it.
    const int last = static_cast<int>(order.size()) - 1;
    const std::string selectingID = selecting ? selecting->uid : std::string();
    // A row past the end of a short order reads as a free over instead of reaching outside the
    // list.
    mPlayerID = mOverIndex >= 0 && mOverIndex <= last ? order[mOverIndex] : std::string();
    mPlayer = CricketerOf(mPlayerID);
    if (mPlayer)
        for (UIPlayerData* view : playerData)
            if (view)
            {
                view->Setup(mPlayer, KitMode::Count);
                view->SetActive(true);
            }

    isSelectedContainers.SetActive(!selectingID.empty() && selectingID == mPlayerID);
    isMaxOvers = HasMaxOvers(order, selectingID);
    isSelf = !mPlayerID.empty() && mPlayerID == selectingID;
    // True when the bowler being edited holds the over just before or just after this one. If he
    // holds zero-based over 3, rows 2 and 4 are closed to him. Each side has its own bounds: the
    // row right after the last over may still look back, but only rows before the last may look
    // ahead.
    isConsecutiveOver =
        !selectingID.empty() && ((mOverIndex > 0 && mOverIndex <= last + 1 && order[mOverIndex - 1] == selectingID) ||
                                 (mOverIndex >= 0 && mOverIndex < last && order[mOverIndex + 1] == selectingID));
    // The over must be free. As its uid is then empty, the comparison with the selecting uid also
    // demands that a bowler is being edited.
    canAssign = mPlayerID.empty() && selectingID != mPlayerID && !isMaxOvers && !isConsecutiveOver;
    canUnassign = !mPlayerID.empty();

    // A uid for which no card is found still counts as held, so that over is shown as taken and
    // not as free.
    if (canAssign)
        SetState(State::Empty);
    else if (mPlayer || !mPlayerID.empty())
        SetState(State::Selected);
    else
    {
        SetState(State::Unavailable);
        // Both reasons can show together, for a bowler at his limit who also bowls next to this
        // over. Neither shows when no bowler is being edited.
        isMaxOversContainers.SetActive(isMaxOvers);
        isConsecutiveOverContainers.SetActive(isConsecutiveOver);
    }
}

// The over popup

void UIPlayerOrderScreenSelectBowlerWidget::OnCreate()
{
    UIScreenPopup::OnCreate();
    confirmButtons.OnClick(lifetime, [this] { OnConfirmButton(); });
    revertButton.OnClick(lifetime, [this] { OnRevertButton(); });
}

void UIPlayerOrderScreenSelectBowlerWidget::OnStart(Action onConfirm)
{
    OnConfirmSwap = std::move(onConfirm);
    // The header gets no select or clear function, which hides those two buttons and leaves only
    // the ones that take an over away. It reports the over's index in the order, the same as the
    // over rows do.
    if (currentBowler)
        currentBowler->OnStart({}, {}, [this](int over) { OnUnassignPlayer(over); });
    for (int i = 0; i < overEntries.size(); ++i)
        if (UIBowlingOrderOverEntry* entry = overEntries[i])
            entry->OnStart(
                i, [this](int over) { OnAssignPlayer(over); }, [this](int over) { OnUnassignPlayer(over); });
    Hide();
}

void UIPlayerOrderScreenSelectBowlerWidget::Show(CricketerPtr bowler, const model::CricketerList& order)
{
    mPlayer = std::move(bowler);
    // Keeps the order as it was on opening, for revert to return to, next to the copy that is
    // edited. The rows are refreshed before the popup appears, so it opens with this bowler's
    // overs.
    mOriginalOrder = model::UidsOf(order);
    mCurrentOrder = mOriginalOrder;
    Refresh();
    UIScreenPopup::Show();
}

void UIPlayerOrderScreenSelectBowlerWidget::OnAssignPlayer(int overIndex)
{
    // Only the bowler and the index are checked here. The limit of overs and the ban on
    // neighbouring ones are judged by the over rows, so another caller should ask CanAssign first.
    if (!mPlayer || overIndex < 0 || overIndex >= std::ssize(mCurrentOrder))
        return;
    mCurrentOrder[overIndex] = mPlayer->uid;
    Refresh();
}

void UIPlayerOrderScreenSelectBowlerWidget::OnUnassignPlayer(int overIndex)
{
    if (overIndex < 0 || overIndex >= std::ssize(mCurrentOrder))
        return;
    // Frees the over whoever holds it, so an over of another bowler can be taken away and then
    // given to this one.
    mCurrentOrder[overIndex].clear();
    Refresh();
}

void UIPlayerOrderScreenSelectBowlerWidget::OnRevertButton()
{
    // Goes back to the order at opening in one step, not just before the last change.
    mCurrentOrder = mOriginalOrder;
    Refresh();
}

void UIPlayerOrderScreenSelectBowlerWidget::OnConfirmButton()
{
    // The function carries no order, so its receiver has to fetch the result from CurrentOrder. It
    // is called while the popup is still open.
    if (OnConfirmSwap)
        OnConfirmSwap();
    Hide();
}

void UIPlayerOrderScreenSelectBowlerWidget::OnCloseButton()
{
    // Leaves without calling the confirm function, so the edited copy goes no further.
    UIScreenPopup::OnCloseButton();
}

void UIPlayerOrderScreenSelectBowlerWidget::Refresh()
{
    if (currentBowler)
        currentBowler->SetPlayer(mPlayer, mCurrentOrder);
    // Every row is judged again, because one change reaches beyond its own over: giving over 3
    // closes overs 2 and 4 to the bowler, and his last permitted over closes all the free ones.
    for (int i = 0; i < overEntries.size(); ++i)
        if (UIBowlingOrderOverEntry* entry = overEntries[i])
        {
            // The layout has the overs of a full innings; an order of fewer shows only its own.
            entry->SetActive(i < std::ssize(mCurrentOrder));
            entry->SetPlayer(mPlayer, mCurrentOrder);
        }
    maxOverContainers.SetActive(mPlayer && HasMaxOvers(mCurrentOrder, mPlayer->uid));
    // Compares the contents, so giving an over and taking it away again disables the button once
    // more.
    revertButton.SetInteractable(mCurrentOrder != mOriginalOrder);
}

}
