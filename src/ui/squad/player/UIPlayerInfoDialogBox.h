#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/squad/player/PlayerCardState.h"
#include "ui/widgets/UIPlayerData.h"

namespace ui
{

/// The one dialog that every card's information button opens: the card, its rest, its listing, what a quick sale
/// brings, and ways to rest or sell it. A card of another club shows only its views.
class UIPlayerInfoDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::PlayerInfo>;
    using UIDialogBox::UIDialogBox;
    using KitMode = model::KitMode;

    void OnRequest(const game::PlayerInfo& request) { Show(request.player, request.kitMode); }

    void OnStart() override;
    void Show(model::CricketerPtr inPlayer, KitMode kitMode);
    /// Shows the card again as the squad now holds it.
    void Refresh();
    void Hide() override;
    void RefreshTimers();

    const model::CricketerPtr& player() const { return mPlayer; }
    const PlayerCardTimers& timers() const { return mTimers; }

    Signal<> OnClose;
    /// True after a watched advert, false from the paid button.
    Signal<bool> OnRecoverFitness;
    Signal<> OnSellButton;
    Signal<> OnSelectCaptain;

private:
    using UIDialogBox::Show;

    void OnCaptainButton(bool inIsOn);
    void OnRecoverFitnessWatchAd();
    void OnVideoComplete(bool inWatchedAd);
    void RecoverFitness(bool watchedAd);
    void OpenSellDialog();
    void SetupFitness(const model::Cricketer& card);
    void SetupMarket(const model::Cricketer& card);

    scene::Many<UIPlayerData> playerWidgets{this, "playerWidgets"};
    scene::Toggle captainButton{this, "captainButton"};
    scene::Node captainContainers{this, "captainContainers"};
    scene::Label sellReturn{this, "sellReturn"};
    scene::Button sellButton{this, "sellButton"};
    scene::Node sellContainers{this, "sellContainers"};
    scene::Node transferListContainers{this, "transferListContainers"};
    scene::Label transferListRemainingTime{this, "transferListRemainingTime"};
    scene::Button marketButton{this, "marketButton"};
    scene::Node recoverFitnessContainers{this, "recoverFitnessContainers"};
    scene::Label recoverFitnessTimeAmount{this, "recoverFitnessTimeAmount"};
    scene::Label recoverFitnessTimers{this, "recoverFitnessTimers"};
    scene::Node recoverFitnessWatchAdContainer{this, "recoverFitnessWatchAdContainer"};
    scene::Label recoverFitnessWatchAdAmount{this, "recoverFitnessWatchAdAmount"};
    scene::Button recoverFitnessWatchAdButton{this, "recoverFitnessWatchAdButton"};
    scene::One<UIFinancesButton> recoverFitnessHCButton{this, "recoverFitnessHCButton"};
    scene::One<UICurrencyWidget> teabreakWidget{this, "teabreakWidget"};
    scene::Node notFoundContainers{this, "notFoundContainers"};

    model::CricketerPtr mPlayer;
    PlayerCardTimers mTimers;
};

}
