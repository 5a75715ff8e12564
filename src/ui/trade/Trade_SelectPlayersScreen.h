#pragma once

#include "game/economy/TradeChallengeManager.h"
#include "ui/framework/UIScreen.h"
#include "ui/trade/TradeRequests.h"
#include "ui/trade/UITradeSelectPlayerPanel.h"
#include "ui/widgets/UIRewardItem.h"
#include "ui/widgets/filter/UICricketerFilter.h"

#include <optional>
#include <tuple>

namespace ui
{

/// The work on one trade challenge: a slot for each card it asks for, its requirements with their progress, and its
/// reward. A slot's tap opens the panel of free reserves; the cards can also be picked automatically. Finishing
/// trades the slotted cards for the reward. Leaving by the back button sends the slots when they have changed.
class Trade_SelectPlayersScreen : public UIScreen
{
public:
    NESTED_ENUM(State, Core, SelectPlayer, Filter, Count);
    using CriteriaTypes = model::TradeFilterKind;
    using FilterParameter = game::TradeChallengeManager::FilterParameter;
    using Progress = model::TradeChallengeProgress;
    using Requests = std::tuple<SelectTradePlayers>;
    using UIScreen::UIScreen;

    void OnRequest(const SelectTradePlayers& request);
    /// Nothing for a null challenge. Otherwise the challenge is started, if it was not, and its slots are kept to
    /// compare with on the way out.
    void SetChallenge(const model::TradeChallengeEntry* entry);

    void OnStart() override;
    void OnEnter() override;
    NavigationResult OnBackButton() override;

    void Setup();
    void SetState(State state);
    void ValidateAndRefreshPlayers();
    void CreateRequirementEntries();
    void OpenSelectPlayerPanel(int slotIndex, const std::string& uid, model::Criteria filter);
    void OnSelectPlayerSelected(const std::string& uid, int slotIndex);
    void OnConfirmUpdateCardSlot(int slotIndex);
    void OnHideSelectPlayerPanel() { SetState(State::Core); }
    void OnCriteriaToggleActive(model::Criteria criteria, FilterParameter parameter);
    void OnAutoPickClicked();
    void OnClearClicked();
    void OnFinishChallengeClicked();
    void OnFilterSearch();
    void ClearFilter();
    void OnFilterBackButtonClicked() { SetState(State::SelectPlayer); }

    State state() const { return m_State; }
    bool claiming() const { return m_Claiming; }
    const model::TradeChallengeEntry* challenge() const { return m_TradeEntry; }
    /// The user's live record of the challenge's slots; null without a challenge.
    Progress* progress() const;
    UITradeSelectPlayerPanel* selectPlayerPanel() const { return m_SelectPlayerPanel.get(); }
    UICricketerFilter* filterPanel() const { return m_CricketerFilter.get(); }

private:
    void OnCreate() override;

    scene::Label m_HeaderText{this, "m_HeaderText"};
    scene::Label m_RequirementsCountText{this, "m_RequirementsCountText"};
    scene::Label m_CurrentFilterCountText{this, "m_CurrentFilterCountText"};
    scene::Button m_ConfirmButton{this, "m_ConfirmButton"};
    scene::Button m_ClearButton{this, "m_ClearButton"};
    scene::Button m_AutoPickButton{this, "m_AutoPickButton"};
    scene::Button m_FilterBackButton{this, "m_FilterBackButton"};
    GridList<UITradeLogicRequirementEntry> m_RequirementsTextGrid{this, "m_RequirementsTextGrid"};
    scene::Node m_RequirementsCanvasGroup{this, "m_RequirementsCanvasGroup"};
    scene::Many<UITradePlayerSlot> m_PlayerSlots{this, "m_PlayerSlots"};
    /// Sizes the slots to the number that the challenge asks for.
    scene::Node m_SlotsLayout{this, "m_SlotsLayout"};
    scene::One<UITradeSelectPlayerPanel> m_SelectPlayerPanel{this, "m_SelectPlayerPanel"};
    scene::One<UIRewardItem> m_RewardWidget{this, "m_RewardWidget"};
    scene::One<UICricketerFilter> m_CricketerFilter{this, "m_CricketerFilter"};
    scene::Node m_StateObjects{this, "m_StateObjects"};

    const model::TradeChallengeEntry* m_TradeEntry = nullptr;
    /// The slots as they were when the challenge was set. The live record is asked for by the challenge's id each
    /// time, as the user's record is replaced by every answer that brings it.
    std::optional<Progress> m_ProgressCopy;
    bool m_Claiming = false;
    State m_State = State::Core;
};

}
