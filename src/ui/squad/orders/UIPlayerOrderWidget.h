#pragma once

#include "ui/controls/GridList.h"
#include "ui/squad/orders/UIPlayerOrderEntries.h"

namespace ui
{

/// The editor of the batting and the bowling order of the eleven. It works on copies of the saved orders, which its
/// owner reads when it decides to save, and shows one order at a time.
class UIPlayerOrderWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using PlayerOrder = model::PlayerOrder;
    using OrderSource = std::function<model::CricketerList(PlayerOrder)>;
    using Action = std::function<void()>;

    /// Once. The source gives the saved list of each order.
    void OnStart(OrderSource getPlayers, Action onConfirm);
    /// Fresh copies of both saved orders, and the order to show.
    void Setup(PlayerOrder order);
    void Show(PlayerOrder order);
    void Hide();
    /// Neither copy has an over without a bowler.
    bool IsValid() const;
    void ActivateHeaderContainer(bool value) const;
    void SetCanvasGroupInteractable(bool value) const;

    void OnToggleOrder(bool isOn, PlayerOrder order);
    void OnAutoOrderButton();
    void OnBattingSwapButton(int index);
    void OnBattingSelectSwap(int index);
    void OnEditBowlingOrderButton(const model::CricketerPtr& bowler);
    void OnClearBowler(const model::CricketerPtr& bowler);
    void OnClearBowlingOrder();
    void OnAutoFillBowlingOrderButton();
    void OnBowlingConfirmSwap();
    void OnConfirmButton();

    PlayerOrder playerOrder() const { return mPlayerOrder; }
    const model::CricketerList& currentBattingOrder() const { return mCurrentBattingOrder; }
    const model::CricketerList& currentBowlingOrder() const { return mCurrentBowlingOrder; }
    UIPlayerOrderScreenSelectBowlerWidget* popup() const { return selectBowlerWidget.get(); }
    const std::vector<UIPlayerOrderScreenBattingEntry*>& battingRows() const { return mBattingRows; }
    /// The bowler rows in view.
    std::vector<UIPlayerOrderScreenBowlingEntry*> bowlingRows() const;

private:
    void OnCreate() override;
    void SetPlayers();
    void RefreshAutoOrderButton() const;
    /// The starters who may bowl, best bowler first.
    static model::CricketerList BowlingCandidates();

    scene::Many<UIPlayerOrderScreenBattingEntry> battingOrderEntries{this, "battingOrderEntries"};
    GridList<UIPlayerOrderScreenBowlingEntry> bowlingEntryList{this, "bowlingEntryList"};
    /// By order.
    scene::Node stateContainers{this, "stateContainers"};
    scene::One<UIPlayerOrderScreenSelectBowlerWidget> selectBowlerWidget{this, "selectBowlerWidget"};
    scene::Toggle battingOrderToggle{this, "battingOrderToggle"};
    scene::Toggle bowlingOrderToggle{this, "bowlingOrderToggle"};
    scene::Button autoOrderButton{this, "autoOrderButton"};
    scene::Button clearBowlingOrderButton{this, "clearBowlingOrderButton"};
    scene::Button confirmButton{this, "confirmButton"};
    scene::Node headerContainer{this, "headerContainer"};
    scene::Node canvasGroup{this, "canvasGroup"};
    scene::Button autoFillButton{this, "autoFillButton"};
    scene::Node autoFillContainer{this, "autoFillContainer"};
    scene::Label autoFillOvers{this, "autoFillOvers"};

    std::vector<UIPlayerOrderScreenBattingEntry*> mBattingRows;
    model::CricketerList mCurrentBattingOrder;
    model::CricketerList mCurrentBowlingOrder;
    int mSwappingIndex = -1;
    PlayerOrder mPlayerOrder = PlayerOrder::Batting;
    OrderSource mGetPlayers;
    Action OnConfirm;
};

}
