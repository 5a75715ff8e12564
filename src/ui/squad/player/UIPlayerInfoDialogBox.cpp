/*
 * Fills a dialog with one card's state and turns its buttons into recovery, sale and captain
 * signals. Show stores the card and sets the view from it; SetupFitness and SetupMarket hand end
 * times to mTimers, which RefreshTimers writes to the labels. The recovery and sell buttons go
 * through the dialog's own signals, which OnStart connects back to RecoverFitness and
 * OpenSellDialog. After a recovery, Refresh looks the card up again and repeats Show. Hide drops
 * the card, so handlers that may run later test mPlayer first.
 */
#include "ui/squad/player/UIPlayerInfoDialogBox.h"

#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/design/DesignData.h"
#include "model/text/Icons.h"
#include "ui/framework/UIManager.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"

namespace ui
{

namespace
{

constexpr const char* kPaidRecoveryLabel = "KVO_C_Loc_405";
constexpr int kPaidRecoveryInfluence = 1;

/// The server takes one of the club's tea breaks while it has any, and Influence only after the last.
bool PaysWithATeaBreak()
{
    // Without a running game this is false, and the paid button then shows the Influence price.
    return game::Game::isActive() &&
           game::Game::instance().financesManager.CanAffordTransaction(1, model::Currency::TeaBreak);
}

}

void UIPlayerInfoDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    captainButton.OnValueChanged(lifetime, [this](bool isOn) { OnCaptainButton(isOn); });
    marketButton.OnClick(lifetime, [this] {
        Hide();
        UIManager::instance().Open(game::TransferStatusSection{game::TransferStatusSection::kActive});
    });
    sellButton.OnClick(lifetime, [this] { OnSellButton(); });
    // These amounts are the same for every card, so they are set once here and not in Show.
    if (const auto design = model::DesignData::instance())
    {
        recoverFitnessTimeAmount.SetText(PlayerCardState::SignedWhole(design->fitnessRecoveredPerHour));
        recoverFitnessWatchAdAmount.SetText(PlayerCardState::SignedWhole(design->fitnessRecoveredWatchAd));
    }
    recoverFitnessWatchAdButton.OnClick(lifetime, [this] { OnRecoverFitnessWatchAd(); });
    if (teabreakWidget)
        teabreakWidget->Setup(model::Currency::TeaBreak);
    // Whoever opens the dialog only shows a card: the dialog itself rests and sells it.
    OnRecoverFitness.Connect(lifetime, [this](bool watchedAd) { RecoverFitness(watchedAd); });
    OnSellButton.Connect(lifetime, [this] { OpenSellDialog(); });
}

void UIPlayerInfoDialogBox::Show(model::CricketerPtr inPlayer, KitMode kitMode)
{
    // A null card changes nothing: a dialog already open keeps its present card.
    if (!inPlayer)
        return;
    UIDialogBox::Show();
    mPlayer = std::move(inPlayer);
    for (UIPlayerData* view : playerWidgets)
        view->Setup(mPlayer, kitMode);
    // A card without a recovery time or a listing never counts down the previous card's.
    mTimers.Forget();
    SetupFitness(*mPlayer);
    // Only the club's own cards can be sold.
    sellContainers.SetActive(mPlayer->isOwnedByPlayer());
    sellButton.SetInteractable(!mPlayer->IsStarter());
    // Must follow the sellContainers line above, because it hides them again for a card that is
    // already listed.
    SetupMarket(*mPlayer);
    RefreshTimers();
    sellReturn.SetText(PlayerCardState::QuickSellText(*mPlayer));
    const bool isCaptain = PlayerCardState::IsCaptain(*mPlayer);
    captainButton.SetIsOn(isCaptain);
    captainButton.SetInteractable(!isCaptain);
    captainContainers.SetActive(false);
    notFoundContainers.SetActive(!mPlayer->isOwnedByPlayer());
}

void UIPlayerInfoDialogBox::SetupFitness(const model::Cricketer& card)
{
    // Leaving here gives mTimers no fitness time, and Show has just cleared the old one.
    if (!card.isOwnedByPlayer() || !card.CanRecoverFitness())
    {
        recoverFitnessContainers.SetActive(false);
        return;
    }
    recoverFitnessContainers.SetActive(true);
    recoverFitnessWatchAdContainer.SetActive(PlayerCardState::OffersAdvertRecovery(card));
    if (recoverFitnessHCButton)
    {
        // A price given as text is shown as it is and asks the wallet for nothing: the tea break is on the club.
        const bool teaBreak = PaysWithATeaBreak();
        // With a tea break the price is 0 and the text is the icon followed by 1; without one the
        // price is 1 and the text is empty. The choice is made while the card is set up, so a
        // changed wallet shows only after the next Show.
        recoverFitnessHCButton->Setup(kPaidRecoveryLabel, 0, teaBreak ? 0 : kPaidRecoveryInfluence,
                                      teaBreak ? GameUtility::GetCurrencyIcon(model::Currency::TeaBreak) + "1" : "",
                                      lifetime.Guard([this] { OnRecoverFitness(false); }));
    }
    if (card.fitnessUTC() != 0)
        mTimers.RememberFitness(card.fitnessUTC());
}

void UIPlayerInfoDialogBox::SetupMarket(const model::Cricketer& card)
{
    const model::AuctionUserData::Listing listing = PlayerCardState::Listing(card);
    // An expired listing does not count, so the sell controls of an owned card stay as Show left
    // them.
    const bool isListed = listing.state == model::AuctionState::Active && listing.item;
    transferListContainers.SetActive(isListed);
    if (isListed)
    {
        sellContainers.SetActive(false);
        mTimers.RememberListing(listing.item->endTimeUTC);
    }
}

void UIPlayerInfoDialogBox::RefreshTimers()
{
    if (IsShown())
        mTimers.Refresh(transferListRemainingTime, recoverFitnessTimers);
}

void UIPlayerInfoDialogBox::Refresh()
{
    if (model::CricketerPtr fresh = PlayerCardState::AsTheSquadHoldsIt(mPlayer))
        Show(std::move(fresh), KitMode::Count);
}

void UIPlayerInfoDialogBox::Hide()
{
    UIDialogBox::Hide();
    // Cleared before OnClose is raised, so a listener that reads player() gets null.
    mPlayer = nullptr;
    OnClose();
}

void UIPlayerInfoDialogBox::OnCaptainButton(bool inIsOn)
{
    if (!inIsOn)
        return;
    OnSelectCaptain();
    // Locks the toggle as Show does for a card that is captain already, so the choice cannot be
    // switched off here.
    captainButton.SetInteractable(false);
}

void UIPlayerInfoDialogBox::OnRecoverFitnessWatchAd()
{
    PlayerCardState::PlayRecoveryAdvert(lifetime, [this](bool watched) { OnVideoComplete(watched); });
}

void UIPlayerInfoDialogBox::OnVideoComplete(bool inWatchedAd)
{
    if (inWatchedAd)
        OnRecoverFitness(true);
}

void UIPlayerInfoDialogBox::RecoverFitness(bool watchedAd)
{
    // Hide may have cleared the card while an advert was playing.
    if (!mPlayer)
        return;
    PlayerCardState::RequestRecovery(*mPlayer, watchedAd, lifetime.Guard([this] { Refresh(); }));
}

// This dialog stays open while the other one is used. Its Hide is passed as onSold, which runs
// after a successful quick sale, listing or withdrawal alike.
void UIPlayerInfoDialogBox::OpenSellDialog()
{
    // The button of a starter only looks unavailable: the eleven are not for sale.
    if (mPlayer && !mPlayer->IsStarter() && mPlayer->isOwnedByPlayer() && UIManager::exists())
        UISellPlayerDialogBox::OpenFor(mPlayer, UIManager::instance().dialogBoxManager, [this] { Hide(); });
}

}
