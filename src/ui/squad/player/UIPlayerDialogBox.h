#pragma once

#include <array>

#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/squad/UISquadScreenWidgets.h"
#include "ui/squad/player/PlayerCardState.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// The squad screen's popup of one of its cards, on three tabs: its stats, how it improves and its career figures.
/// Beside them it rests a tired card for a tea break, or hands a watched advert to the screen, offers a reserve for
/// sale, counts down a listing and marks the captain.
class UIPlayerDialogBox : public UISquadScreenPopup
{
public:
    using UISquadScreenPopup::UISquadScreenPopup;
    NESTED_ENUM(State, Stats, Improve, History);

    void OnStart();
    void Show(model::CricketerPtr inPlayer);
    /// Shows the card again as the squad now holds it.
    void Refresh();
    void Hide() override;
    void RefreshTimers();

    const model::CricketerPtr& player() const { return mPlayer; }
    State state() const { return mState; }
    const PlayerCardTimers& timers() const { return mTimers; }

    Signal<> OnClose;
    /// Raised with true once a recovery advert has been watched to the end.
    Signal<bool> OnRecoverFitness;
    Signal<> OnSellButton;
    Signal<> OnRecoverInjury;
    Signal<> OnTrainingButton;

private:
    using UISquadScreenPopup::Show;

    void OnToggled(State inState, bool isOn);
    void OnRecoverFitnessWatchAd();
    void OnVideoComplete(bool inWatchedAd);
    void SetupFitness(const model::Cricketer& card);
    void SetupHistory(const model::Cricketer& card);
    void SetupMarket(const model::Cricketer& card);

    scene::Many<scene::Toggle> stateToggles{this, "stateToggles"};
    /// Named apart from the card views' own states, which they hold inside them.
    scene::Node stateContainers{this, "statePages"};
    scene::Many<UIPlayerData> playerWidgets{this, "playerWidgets"};
    scene::Toggle captainButton{this, "captainButton"};
    scene::Node captainContainers{this, "captainContainers"};
    scene::Label sellReturn{this, "sellReturn"};
    scene::Button sellButton{this, "sellButton"};
    scene::Node sellContainers{this, "sellContainers"};
    scene::Node transferListContainers{this, "transferListContainers"};
    scene::Label transferListRemainingTime{this, "transferListRemainingTime"};
    /// To the player's listings; hidden while the game has no screen of them.
    scene::Button m_ViewMarketplaceButtons{this, "m_ViewMarketplaceButtons"};
    scene::Node recoverFitnessContainers{this, "recoverFitnessContainers"};
    scene::Label recoverFitnessTimeAmount{this, "recoverFitnessTimeAmount"};
    scene::Label recoverFitnessTimers{this, "recoverFitnessTimers"};
    scene::Node recoverFitnessWatchAdContainer{this, "recoverFitnessWatchAdContainer"};
    scene::Label recoverFitnessWatchAdAmount{this, "recoverFitnessWatchAdAmount"};
    scene::Button recoverFitnessWatchAdButton{this, "recoverFitnessWatchAdButton"};
    scene::Button recoverFitnessTeaButton{this, "recoverFitnessTeaButton"};
    scene::Node m_UnfitNotification{this, "m_UnfitNotification"};
    /// One a fitness state, in its order.
    std::array<scene::Node, 4> unfitStates{scene::Node{this, "unfitFit"}, scene::Node{this, "unfitNormal"},
                                           scene::Node{this, "unfitTired"}, scene::Node{this, "unfitExhausted"}};
    scene::One<UICurrencyWidget> teabreakWidget{this, "teabreakWidget"};
    /// One a `HistoryStat`.
    scene::Label matchHistories{this, "matchHistories"};
    scene::Node notFoundContainers{this, "notFoundContainers"};

    model::CricketerPtr mPlayer;
    State mState = State::Stats;
    PlayerCardTimers mTimers;
};

}
