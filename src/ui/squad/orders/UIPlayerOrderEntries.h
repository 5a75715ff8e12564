#pragma once

#include "model/cards/Cricketer.h"
#include "ui/framework/UIScreenPopup.h"
#include "ui/widgets/UIPlayerData.h"

#include <functional>

namespace model
{
class SquadManager;
}

namespace ui
{

/// The squad of the player's club, whose orders these screens edit.
const model::SquadManager& OrderSquad();
/// Whether the bowler with this uid already holds as many overs of the order as one bowler may bowl.
bool HasMaxOvers(const std::vector<std::string>& order, const std::string& uid);

/// One place of the batting order: the place, its batter, the button that picks him for a swap and those that bring
/// the picked batter here.
class UIPlayerOrderScreenBattingEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using IndexAction = std::function<void(int index)>;

    enum class State
    {
        Normal,
        /// This row is picked.
        Selected,
        /// Another row is picked, and this one may take its batter.
        Swapping,
    };

    void OnStart(int index, IndexAction onSelectSwap, IndexAction onConfirmSwap);
    void OnSelectSwapButton();
    void SetPlayer(model::CricketerPtr player);
    void SetState(State state);
    void SetSwapping() { SetState(State::Swapping); }
    void FinishSwapping() { SetState(State::Normal); }
    void PlayChange() const;

    int index() const { return mIndex; }
    State state() const { return mCurrentState; }
    const model::CricketerPtr& player() const { return mPlayer; }

private:
    void OnCreate() override;

    scene::Button selectSwapButton{this, "selectSwapButton"};
    scene::Button confirmSwapButton{this, "confirmSwapButton"};
    scene::Label orderText{this, "orderText"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Animator animator{this, "animator"};
    /// By state.
    scene::Node stateContainers{this, "stateContainers"};
    scene::Button infoButton{this, "infoButton"};

    int mIndex = 0;
    model::CricketerPtr mPlayer;
    State mCurrentState = State::Normal;
    IndexAction OnSelectSwap;
    IndexAction OnConfirmSwap;
};

/// A bowler and the overs he holds. The editor lists one for each bowler; the over popup uses one as its header, where
/// each held over can be taken away.
class UIPlayerOrderScreenBowlingEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using PlayerAction = std::function<void(const model::CricketerPtr&)>;
    using IndexAction = std::function<void(int overIndex)>;

    enum class State
    {
        Empty,
        Filled,
    };

    void OnStart(PlayerAction onSelect, PlayerAction onClear, IndexAction onUnassign);
    void SetState(State state);
    /// The order gives a uid an over, and an empty text for an over without a bowler.
    void SetPlayer(model::CricketerPtr player, const std::vector<std::string>& order);

    const model::CricketerPtr& player() const { return mPlayer; }
    const std::vector<int>& AllocatedOvers() const { return allocatedOvers; }
    State state() const { return mState; }

private:
    void OnCreate() override;

    scene::Button swapButtons{this, "swapButtons"};
    scene::Button clearButton{this, "clearButton"};
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::Node stateContainers{this, "stateContainers"};
    scene::Node allocationContainers{this, "allocationContainers"};
    scene::Label allocationTexts{this, "allocationTexts"};
    scene::Button unassignButtons{this, "unassignButtons"};
    scene::Button infoButton{this, "infoButton"};

    model::CricketerPtr mPlayer;
    State mState = State::Empty;
    /// Zero-based, ascending.
    std::vector<int> allocatedOvers;
    PlayerAction OnSelect;
    PlayerAction OnClear;
    IndexAction OnUnassign;
};

/// One over in the over popup, judged for the bowler being edited: free for him, held by a bowler, or closed to him
/// because he has his four overs or bowls next to it.
class UIBowlingOrderOverEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using IndexAction = std::function<void(int overIndex)>;

    enum class State
    {
        /// He may take it.
        Empty,
        /// It has a bowler.
        Selected,
        /// It is free, but not for him.
        Unavailable,
    };

    void OnStart(int index, IndexAction onAssign, IndexAction onUnassign);
    void SetPlayer(const model::CricketerPtr& selecting, const std::vector<std::string>& order);

    int overIndex() const { return mOverIndex; }
    State state() const { return mState; }
    bool IsMaxOvers() const { return isMaxOvers; }
    bool IsSelf() const { return isSelf; }
    bool IsConsecutiveOver() const { return isConsecutiveOver; }
    bool CanAssign() const { return canAssign; }
    bool CanUnassign() const { return canUnassign; }

private:
    void OnCreate() override;
    void SetState(State state);

    scene::Node stateContainers{this, "stateContainers"};
    scene::Button assignButton{this, "assignButton"};
    scene::Button unassignButton{this, "unassignButton"};
    scene::Label overTexts{this, "overTexts"};
    scene::Many<UIPlayerData> playerData{this, "playerData"};
    scene::Node isMaxOversContainers{this, "isMaxOversContainers"};
    scene::Node isConsecutiveOverContainers{this, "isConsecutiveOverContainers"};
    scene::Node isSelectedContainers{this, "isSelectedContainers"};

    int mOverIndex = -1;
    std::string mPlayerID;
    model::CricketerPtr mPlayer;
    State mState = State::Empty;
    IndexAction OnAssign;
    IndexAction OnUnassign;
    bool isMaxOvers = false;
    bool isSelf = false;
    bool isConsecutiveOver = false;
    bool canAssign = false;
    bool canUnassign = false;
};

/// The overs of one bowler, given and taken one at a time on a copy of the bowling order. Only a confirm hands the
/// copy back to the editor.
class UIPlayerOrderScreenSelectBowlerWidget : public UIScreenPopup
{
public:
    using UIScreenPopup::UIScreenPopup;
    using Action = std::function<void()>;

    void OnStart(Action onConfirm);
    void Show(model::CricketerPtr bowler, const model::CricketerList& order);
    void OnAssignPlayer(int overIndex);
    void OnUnassignPlayer(int overIndex);
    void OnRevertButton();
    void OnConfirmButton();
    /// As the close button does.
    void Close() { OnCloseButton(); }

    const std::vector<std::string>& CurrentOrder() const { return mCurrentOrder; }
    const model::CricketerPtr& bowler() const { return mPlayer; }
    const scene::Many<UIBowlingOrderOverEntry>& OverEntries() const { return overEntries; }

protected:
    void OnCloseButton() override;

private:
    void OnCreate() override;
    void Refresh();

    scene::Button confirmButtons{this, "confirmButtons"};
    scene::Button revertButton{this, "revertButton"};
    scene::One<UIPlayerOrderScreenBowlingEntry> currentBowler{this, "currentBowler"};
    /// One for each over of the order.
    scene::Many<UIBowlingOrderOverEntry> overEntries{this, "overEntries"};
    scene::Node maxOverContainers{this, "maxOverContainers"};

    model::CricketerPtr mPlayer;
    std::vector<std::string> mOriginalOrder;
    std::vector<std::string> mCurrentOrder;
    Action OnConfirmSwap;
};

}
