/*
 * Runs a price button from set-up through press to payment. Setup stores the action and costs,
 * writes the labels and follows the wallet; a press then either runs the stored action or, when
 * funds are short and the layout does not skip the check, goes to the dialog callbacks. The costs
 * and the interactable flag are shared state, so Setup has to come before a press means anything.
 * A press also leaves a mark that the next wallet change reads to decide whether to play the
 * completion animation. An advert offer runs beside this with its own one-time action.
 */
#include "ui/framework/navigation/UIFinancesButton.h"

#include "app/App.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

using game::FinancesManager;
using model::Currency;

namespace ui
{

namespace
{

constexpr TextId kWatchAdvert = MainText(21);
constexpr TextId kFree = MainText(113);
constexpr TextId kMoneyShort = MainText(712);
constexpr TextId kInfluenceShort = MainText(713);

// True only with a UI manager, a current screen and that screen being the store. The order
// matters: the instance is touched only once it is known to exist, and the screen only once it is
// not null.
bool IsOnStore()
{
    return UIManager::exists() && UIManager::instance().currentScreen() &&
           UIManager::instance().currentScreen()->ScreenType() == game::Screen::StoreScreen;
}

std::string CurrentScreenName()
{
    return UIManager::exists() && UIManager::instance().currentScreen()
               ? UIManager::instance().currentScreen()->node.name()
               : std::string();
}

}

void UIFinancesButton::OnCreate()
{
    // A property the layout does not have leaves the member at its default, so a plain button
    // checks funds and offers no advert.
    const auto setting = [this](const char* property, bool& field) {
        if (node.Has(property))
            field = node.GetBool(property);
    };
    setting("skipHasFundsCheck", skipHasFundsCheck);
    setting("isRewardVideoAllowed", isRewardVideoAllowed);
    setting("overrideVideoRewardText", m_OverrideVideoRewardText);
    if (node.Has("animationName"))
        animationName = node.GetString("animationName");

    button.OnClick(lifetime, [this] { OnClick(); });
    // The text is localised at the moment it is set, so it must be written again when the language
    // changes. A layout that overrides the text keeps its own and needs no subscription.
    if (videoRewardButton && !m_OverrideVideoRewardText && videoSkipButtonLabel)
    {
        mLanguageChanged = Localisation::OnLanguageChange().Connect([this] { SetVideoLabel(); });
        SetVideoLabel();
    }
}

void UIFinancesButton::SetVideoLabel() const
{
    videoSkipButtonLabel.SetText(Localisation::Localise(kWatchAdvert, {.stringValue1 = "1"}));
}

void UIFinancesButton::Setup(const std::string& locId, int currencyCost, int influenceCost,
                             const std::string& realMoneyCost, std::function<void()> onButtonAction,
                             std::function<void(bool watched)> onRushVideoAction, bool buttonInteractableByDefault,
                             bool watchedRushAd)
{
    OnButtonClick = std::move(onButtonAction);
    // Set before UpdateGraphics below, which reads it. OnFinanceDataModified goes back to this
    // value later, so it is the owner's wish and not a result of the balance.
    mInteractable = buttonInteractableByDefault;
    mCurrencyCost = currencyCost;
    mInfluenceCost = influenceCost;
    UpdateGraphics();
    // An empty id clears the label instead of being looked up.
    actionLabel.SetText(locId.empty() ? std::string() : Localisation::Localise(std::string_view(locId)));

    // Influence comes before money, and a zero cost is left out: influence 5 with money 0 gives
    // "<sprite=3>5 ".
    std::string price;
    if (influenceCost != 0)
        price += fmt::format("<sprite=3>{} ", influenceCost);
    if (currencyCost != 0)
        price +=
            fmt::format("<sprite=0>{} ",
                        GameUtility::GetAutoScaledCurrencyString(currencyCost, GameUtility::CurrencyMode::Full, false));
    // A real-money price replaces the others even when they are not zero. With no real price and
    // both costs at zero nothing is left to show, and the label says free.
    const std::string shown = !realMoneyCost.empty() ? realMoneyCost : price;
    currencyLabel.SetText(shown.empty() ? Localisation::Localise(kFree) : shown);

    // Setup may run many times on one button, so the lifetime is renewed before connecting;
    // otherwise wallet handlers would pile up with each new price.
    mWalletFollowed.Renew();
    if (app::App::exists())
        app::App::instance().FollowGames(mWalletFollowed, [this](game::Game& game) {
            game.financesManager.OnFinanceDataModified.Connect(mWalletFollowed, [this] { OnFinanceDataModified(); });
        });

    // Depends on the layout's permission and on whether the advert was already watched, not on
    // whether a callback was given.
    const bool offersVideo = CheckVideoRewardButtonAvailability(watchedRushAd);
    videoRewardContainer.SetActive(offersVideo);
    m_FinancesButtonContainer.SetActive(true);
    if (offersVideo)
    {
        mVideoOffer.Renew();
        videoRewardButton.OnClick(mVideoOffer, [this] { OnVideoButton(); });
        OnVideoButtonAction = std::move(onRushVideoAction);
    }
}

void UIFinancesButton::SetInteractable(bool state)
{
    mInteractable = state;
    UpdateGraphics();
}

bool UIFinancesButton::HasFunds() const
{
    // Without a running game there is no wallet to ask, so even a price of zero counts as not
    // affordable.
    if (!game::Game::isActive())
        return false;
    const FinancesManager& wallet = game::Game::instance().financesManager;
    return wallet.CanAffordTransaction(mCurrencyCost, Currency::Money) &&
           wallet.CanAffordTransaction(mInfluenceCost, Currency::Influence);
}

bool UIFinancesButton::IsInteractable() const
{
    // Stricter than what the button shows: UpdateGraphics looks at mInteractable alone, so a
    // button the player cannot afford still takes a press and can lead to OnFundsShort.
    return mInteractable && HasFunds();
}

bool UIFinancesButton::CheckVideoRewardButtonAvailability(bool watchedRushAd) const
{
    return isRewardVideoAllowed && !watchedRushAd;
}

void UIFinancesButton::PlayCompleteAnimation() const
{
    if (!onCompleteAnimation)
        return;
    if (animationName.empty())
        onCompleteAnimation.Rebind();
    else
        onCompleteAnimation.Play(animationName);
}

void UIFinancesButton::UpdateGraphics() const
{
    button.SetInteractable(mInteractable);
    button.SetInteractabilityState(mInteractable);
}

void UIFinancesButton::OnClick()
{
    if (!mInteractable || !game::Game::isActive())
        return;
    try
    {
        // Marked before the action runs, because the action may change the wallet at once and
        // OnFinanceDataModified would then find no press to celebrate.
        mHasClick = true;
        if (!HasFunds() && !skipHasFundsCheck)
            return OnFundsShort();
        if (OnButtonClick)
            OnButtonClick();
    }
    catch (...)
    {
        Debug::LogWarning("UIFinanceButton OnClick exception. Current Screen: " + CurrentScreenName() +
                          ". Path: " + button.GetPath());
        // The catch only adds the screen and path to the log; the exception still reaches the
        // caller.
        throw;
    }
}

void UIFinancesButton::OnFundsShort() const
{
    const FundsShortDialogs& dialogs = fundsShortDialogs;
    if (IsOnStore())
    {
        UIManager::instance().dialogBoxManager.CloseAll();
        const FinancesManager& wallet = game::Game::instance().financesManager;
        // Money is tested first and only one message is shown. With a price of 100 money and 5
        // influence and neither affordable, the player reads the money message and the store does
        // not scroll; only the influence case scrolls.
        if (!wallet.CanAffordTransaction(mCurrencyCost, Currency::Money))
        {
            if (dialogs.showSmallInfo)
                dialogs.showSmallInfo(Localisation::Localise(kMoneyShort));
        }
        else if (!wallet.CanAffordTransaction(mInfluenceCost, Currency::Influence))
        {
            if (dialogs.showSmallInfo)
                dialogs.showSmallInfo(Localisation::Localise(kInfluenceShort));
            if (dialogs.scrollStoreToCurrency)
                dialogs.scrollStoreToCurrency();
        }
        return;
    }
    // A press while the dialog is already open would otherwise buy what the player cannot afford.
    if (dialogs.isInsufficientFundsOpen && dialogs.isInsufficientFundsOpen())
        return;
    if (dialogs.showInsufficientFunds)
        dialogs.showInsufficientFunds(mCurrencyCost, mInfluenceCost);
}

void UIFinancesButton::OnVideoButton()
{
    // The guard ties the answer to the button's lifetime, as an advert can end after the button
    // has gone. The action is taken out of its member before it is called, so it runs at most once
    // per Setup, and a Setup made from inside it can store a new one without losing it.
    services::Services::instance().ads.RequestAdvert(videoRewardType, lifetime.Guard([this](bool wasWatched) {
        if (const auto action = std::exchange(OnVideoButtonAction, {}))
            action(wasWatched);
    }),
                                                     -1);
}

void UIFinancesButton::OnFinanceDataModified()
{
    // The button comes back as its owner last asked; a price turned off stays off.
    UpdateGraphics();
    if (mHasClick)
        PlayCompleteAnimation();
    // Cleared after the first change, so one press plays at most one animation, and wallet changes
    // with no press before them only refresh the graphics.
    mHasClick = false;
}

}
