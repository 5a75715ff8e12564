/*
 * Fills a popup from one card and passes on what the user does there. OnStart wires the controls
 * once, and Show then sets every part again for the card it is given. A tea break is requested
 * directly through PlayerCardState, while a sale or a watched advert only raises a signal. Once
 * the tea break is answered, Refresh fetches the squad's current object of the card and runs Show
 * on it.
 */
#include "ui/squad/player/UIPlayerDialogBox.h"

#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/design/DesignData.h"
#include "model/team/CricketerHistoryUserData.h"
#include "model/team/Team.h"
#include "ui/framework/BuiltScreens.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void UIPlayerDialogBox::OnStart()
{
    // The index serves as the State, so the toggles must stand in the order of that enum.
    for (int index = 0; index < stateToggles.size(); ++index)
        stateToggles[index].OnValueChanged(lifetime,
                                           [this, index](bool isOn) { OnToggled(static_cast<State>(index), isOn); });
    sellButton.OnClick(lifetime, [this] {
        // The button of a starter only looks unavailable: the eleven are not for sale.
        if (mPlayer && !mPlayer->IsStarter())
            OnSellButton();
    });
    // These amounts are the same for every card, so they are set once here and not in Show.
    if (const auto design = model::DesignData::instance())
    {
        recoverFitnessTimeAmount.SetText(PlayerCardState::SignedWhole(design->fitnessRecoveredPerHour));
        recoverFitnessWatchAdAmount.SetText(PlayerCardState::SignedWhole(design->fitnessRecoveredWatchAd));
    }
    m_ViewMarketplaceButtons.SetActive(IsScreenBuilt(game::Screen::TransferStatusScreen));
    // To the running listings, where this card's is.
    m_ViewMarketplaceButtons.OnClick(lifetime, [] {
        UIManager::instance().Open(game::TransferStatusSection{game::TransferStatusSection::kActive});
    });
    recoverFitnessTeaButton.OnClick(lifetime, [this] { OnRecoverFitnessWatchAd(); });
    recoverFitnessWatchAdButton.OnClick(lifetime, [this] {
        PlayerCardState::PlayRecoveryAdvert(lifetime, [this](bool watched) { OnVideoComplete(watched); });
    });
    if (teabreakWidget)
        teabreakWidget->Setup(model::Currency::TeaBreak);
}

void UIPlayerDialogBox::OnToggled(State inState, bool isOn)
{
    if (!isOn)
        return;
    mState = inState;
    stateContainers.SetActive(true, ToIndex(inState));
}

void UIPlayerDialogBox::Show(model::CricketerPtr inPlayer)
{
    if (!inPlayer)
        return;
    UISquadScreenPopup::Show();
    // Each Show starts on the first tab, and so does a Refresh.
    mState = State::Stats;
    if (!stateToggles.empty())
        stateToggles[0].SetIsOn(true);
    mPlayer = std::move(inPlayer);
    for (UIPlayerData* view : playerWidgets)
        view->Setup(mPlayer, model::KitMode::Count);
    // A card without a recovery time or a listing never counts down the previous card's.
    mTimers.Forget();
    // SetupFitness and SetupMarket may store times in mTimers, so they belong between Forget and
    // RefreshTimers.
    SetupFitness(*mPlayer);
    SetupHistory(*mPlayer);
    SetupMarket(*mPlayer);
    RefreshTimers();
    sellReturn.SetText(PlayerCardState::QuickSellText(*mPlayer));
    const bool isCaptain = PlayerCardState::IsCaptain(*mPlayer);
    // A mark only: the captain is chosen on the captain's screen, so the switch takes no press here.
    captainButton.SetIsOn(isCaptain);
    captainButton.SetInteractable(false);
    captainContainers.SetActive(mPlayer->IsStarter());
    notFoundContainers.SetActive(!mPlayer->isOwnedByPlayer());
    // If the first toggle was on already, it reports no change, so the page is switched here
    // directly.
    OnToggled(mState, true);
}

void UIPlayerDialogBox::SetupFitness(const model::Cricketer& card)
{
    if (!card.isOwnedByPlayer())
        return recoverFitnessContainers.SetActive(false);
    const bool isTired = card.CanRecoverFitness();
    recoverFitnessContainers.SetActive(isTired);
    m_UnfitNotification.SetActive(isTired);
    // At most one mark is on, the one for the card's fitness state; a card that cannot recover
    // shows none.
    for (int level = 0; level < std::ssize(unfitStates); ++level)
        unfitStates[level].SetActive(isTired && level == ToIndex(card.fitness()));
    if (isTired)
    {
        recoverFitnessWatchAdContainer.SetActive(PlayerCardState::OffersAdvertRecovery(card));
        // A zero time is not stored, as the timers read zero as no countdown.
        if (card.fitnessUTC() != 0)
            mTimers.RememberFitness(card.fitnessUTC());
    }
    // One tea break is the price; without a game the button stays disabled.
    recoverFitnessTeaButton.SetInteractable(
        game::Game::isActive() &&
        game::Game::instance().financesManager.CanAffordTransaction(1, model::Currency::TeaBreak));
}

void UIPlayerDialogBox::SetupHistory(const model::Cricketer& card)
{
    const model::CricketerStatContainer history =
        game::Game::isActive() ? game::Game::instance().team().squadManager.GetCricketerHistory(card.uid)
                               : model::CricketerStatContainer{};
    const std::vector<scene::Node> labels = matchHistories.Each();
    // Stops at the shorter of the two: with 6 labels and 4 figures, the last 2 labels keep their
    // text.
    for (size_t index = 0; index < labels.size() && index < static_cast<size_t>(ToIndex(model::HistoryStat::Count));
         ++index)
        scene::Label(labels[index])
            .SetText(PlayerCardState::HistoryValue(history.GetStat(static_cast<model::HistoryStat>(index))));
}

void UIPlayerDialogBox::SetupMarket(const model::Cricketer& card)
{
    const model::AuctionUserData::Listing listing = PlayerCardState::Listing(card);
    // The item is tested as well, because its end time is read below.
    const bool isListed = listing.state == model::AuctionState::Active && listing.item;
    transferListContainers.SetActive(isListed);
    // An unlisted reserve gets the sale, a listed card its listing, and an unlisted starter
    // neither.
    sellContainers.SetActive(!isListed && !card.IsStarter());
    if (isListed)
        mTimers.RememberListing(listing.item->endTimeUTC);
}

void UIPlayerDialogBox::RefreshTimers()
{
    mTimers.Refresh(transferListRemainingTime, recoverFitnessTimers);
}

void UIPlayerDialogBox::Refresh()
{
    // Does nothing if the squad no longer holds the card. After Hide there is no card either, so a
    // late answer cannot open the popup again.
    if (model::CricketerPtr fresh = PlayerCardState::AsTheSquadHoldsIt(mPlayer))
        Show(std::move(fresh));
}

void UIPlayerDialogBox::Hide()
{
    UISquadScreenPopup::Hide();
    // Cleared before OnClose, so its listeners find no card and an inactive popup.
    mPlayer = nullptr;
    SetActive(false);
    OnClose();
}

void UIPlayerDialogBox::OnRecoverFitnessWatchAd()
{
    if (!mPlayer)
        return;
    // Run by the tea break button: false says that no advert was watched. The answer may come
    // later, so Refresh is tied to the popup's lifetime.
    PlayerCardState::RequestRecovery(*mPlayer, false, lifetime.Guard([this] { Refresh(); }));
}

void UIPlayerDialogBox::OnVideoComplete(bool inWatchedAd)
{
    // An advert broken off changes nothing. A watched one is only announced; unlike the tea break,
    // no recovery is requested here.
    if (inWatchedAd)
        OnRecoverFitness(true);
}

}
