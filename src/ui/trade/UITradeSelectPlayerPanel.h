#pragma once

#include "model/criteria/TradeChallengeEntry.h"
#include "model/team/CricketerList.h"
#include "platform/scene/Elements.h"
#include "ui/controls/GridList.h"
#include "ui/controls/SortToggles.h"
#include "ui/widgets/UIPlayerData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui
{

/// One card that may go into a slot, which the player picks with a tap; also the larger view of the card picked. It
/// marks the attributes that the challenge tests.
class UITradeSelectPlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using SelectAction = std::function<void(const std::string& uid)>;

    /// A cleared flag leaves the entry as it was: the panel puts every entry right once the page is drawn.
    void Setup(model::CricketerPtr card, bool selected, SelectAction onSelect,
               const std::vector<model::TradeFilterKind>& criteriaTypes);
    void OnClicked();
    void SetState(bool isOn);
    /// Shows the on or off look, and reports the card when it is on.
    void UpdateState();

    bool isOn() const { return m_IsOn; }
    std::string PlayerID() const { return mCard ? mCard->uid : std::string(); }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> m_PlayerData{this, "m_PlayerData"};
    scene::Button m_SelectButton{this, "m_SelectButton"};
    scene::Node m_UntoggledObjects{this, "m_UntoggledObjects"};
    scene::Node m_ToggledObjects{this, "m_ToggledObjects"};
    /// One marker a tested attribute, in the order of `model::TradeFilterKind`.
    scene::Node m_CriteriaTypesObjects{this, "m_CriteriaTypesObjects"};

    model::CricketerPtr mCard;
    SelectAction m_OnSelect;
    bool m_IsOn = false;
};

/// One slot of a challenge: the card placed in it, or an empty place to tap.
class UITradePlayerSlot : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// An empty uid, or one that has left the squad, leaves the slot empty.
    void Setup(const std::string& uid, std::function<void()> onSelectPlayer);
    void PlaySwapAnimation() const;
    void OnButtonClicked() const;

    const model::CricketerPtr& cricketer() const { return m_Cricketer; }

private:
    void OnCreate() override;

    scene::One<UIPlayerData> m_PlayerData{this, "m_PlayerData"};
    scene::Button m_Button{this, "m_Button"};
    scene::Node m_FilledObjects{this, "m_FilledObjects"};
    scene::Node m_EmptyObjects{this, "m_EmptyObjects"};
    scene::Animator m_SwapAnimator{this, "m_SwapAnimator"};

    model::CricketerPtr m_Cricketer;
    std::function<void()> m_OnSelectPlayer;
};

/// One requirement of a challenge with its progress, green once it is met. A tap narrows the list of cards to it.
class UITradeLogicRequirementEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(bool completed, const std::string& label, int progress, int target, std::function<void()> onToggle);
    void OnButtonClicked() const;

private:
    void OnCreate() override;

    scene::Label m_LogicText{this, "m_LogicText"};
    scene::Label m_ProgressText{this, "m_ProgressText"};
    scene::Node m_IncompleteObjects{this, "m_IncompleteObjects"};
    scene::Node m_CompleteObjects{this, "m_CompleteObjects"};
    scene::Button m_Button{this, "m_Button"};

    std::function<void()> m_OnToggle;
};

/// The cards that may fill one slot, a page at a time, sorted by rating. A tap puts a card in the slot at once;
/// confirm keeps it, close puts back the card the slot had, and clear empties it. The list holds only free reserves:
/// none of the eleven, none at auction or in training, and none placed in any challenge.
class UITradeSelectPlayerPanel : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void()>;
    using SelectAction = UITradeSelectPlayerEntry::SelectAction;

    /// The smallest number of cards that needs more than one page.
    int RequiredReservesToUsePages() const { return m_EntriesPerPage + 1; }

    void Setup(const model::TradeChallengeEntry& challenge, const std::string& uid, Action onConfirm,
               SelectAction onSelect, Action onHide, model::Criteria criteriaFilter);
    void Refresh();
    void Show();
    /// Also tells the owner.
    void Hide();

    void SetupPlayers(int challengeId, const std::string& selected, model::Criteria criteria);
    void SetupPage();
    void ChangePage(bool forward);
    void SetSelectedPlayer(const std::string& uid);
    void SetSelectedPlayerWidget();
    void ClearSelection();

    void OnConfirmClicked();
    /// The slot gets back the card it had when the panel opened, or is emptied when it had none.
    void CloseAndDiscardChanges();
    void OnClearSelectionClicked() { ClearSelection(); }
    void OnShowUnsellablesToggle(bool isOn);
    void OnOVRToggleChanged();
    void SetupFilters();
    void OnFilterButton();
    void OnClearFilterButton();
    void OnMarketButton();

    const model::CricketerList& candidates() const { return m_ReserveCricketers; }
    const std::string& selectedPlayer() const { return m_SelectedPlayer; }
    int currentPage() const { return m_CurrentPage; }
    int lastPage() const;
    int entriesPerPage() const { return m_EntriesPerPage; }
    bool descendingOrder() const { return m_DescendingOrder; }
    bool unsellablesOnly() const { return m_UnsellablesOnly; }
    const std::vector<UITradeSelectPlayerEntry*>& pageEntries() const { return m_PlayerEntries; }

private:
    void OnCreate() override;
    void SortCandidates();

    scene::Button m_MarketButton{this, "m_MarketButton"};
    scene::Button m_ConfirmButton{this, "m_ConfirmButton"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    scene::Button m_CloseButton{this, "m_CloseButton"};
    scene::Toggle m_ShowUnsellablesToggle{this, "m_ShowUnsellablesToggle"};
    scene::Node m_EmptyUnsellablesStateObjects{this, "m_EmptyUnsellablesStateObjects"};
    scene::ScrollView m_GridScroll{this, "m_GridScroll"};
    GridList<UITradeSelectPlayerEntry> m_PlayerList{this, "m_PlayerList"};
    scene::One<ToggleSortContainer> m_OVRToggle{this, "m_OVRToggle"};
    scene::One<UITradeSelectPlayerEntry> m_SelectedPlayerData{this, "m_SelectedPlayerData"};
    scene::Node m_NoPlayersObject{this, "m_NoPlayersObject"};
    scene::Label m_NoPlayersMarketText{this, "m_NoPlayersMarketText"};
    scene::Label m_NoPlayersUnsellablesText{this, "m_NoPlayersUnsellablesText"};
    scene::Button m_FilterButton{this, "m_FilterButton"};
    scene::Button m_ClearFilterButton{this, "m_ClearFilterButton"};
    scene::Label m_FiltersCountText{this, "m_FiltersCountText"};
    scene::Node m_FiltersONObjects{this, "m_FiltersONObjects"};
    scene::Node m_PlayerStatsHeading{this, "m_PlayerStatsHeading"};
    scene::Node m_PageObject{this, "m_PageObject"};
    scene::Button m_LeftButton{this, "m_LeftButton"};
    scene::Button m_RightButton{this, "m_RightButton"};
    scene::Label m_PageNumberText{this, "m_PageNumberText"};

    /// From the layout's `entriesPerPage`; at least one.
    int m_EntriesPerPage = 8;
    int m_CurrentPage = 0;
    model::CricketerList m_ReserveCricketers;
    std::string m_SelectedPlayer;
    std::string m_OriginalPlayerID;
    bool m_DescendingOrder = true;
    bool m_UnsellablesOnly = false;
    Action m_OnConfirm;
    SelectAction m_OnSelect;
    Action m_OnHide;
    const model::TradeChallengeEntry* m_ChallengeEntry = nullptr;
    model::Criteria m_CriteriaFilter = model::Criteria::Count;
    std::vector<UITradeSelectPlayerEntry*> m_PlayerEntries;
    std::vector<model::TradeFilterKind> m_ChallengeCriteriaTypes;
};

}
