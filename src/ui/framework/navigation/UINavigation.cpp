/*
 * Joins the top bar, the bottom bar and the particle widget, and passes screen options and wallet
 * events on to them. OnStart starts the bars before it hides them and subscribes to the wallet
 * last, so events find widgets that are ready. After that, ApplyOptions sets the mode for each
 * screen and lets the visible bars arrange their parts, while wallet signals go to the particles
 * or to the widget of the currency concerned.
 */
#include "ui/framework/navigation/UINavigation.h"

#include "app/App.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "ui/framework/UIManager.h"

namespace ui
{

using game::FinancesManager;
using model::Currency;

namespace
{

bool CanBePressed(const scene::Button& button)
{
    // Both are needed: a button can keep its interactable flag while it or a parent is hidden.
    return button.GetBool("interactable") && button.activeInHierarchy();
}

}

void UINavigation::OnStart()
{
    // A second call returns here; running on would connect each wallet handler twice and double
    // the particles.
    if (std::exchange(mHasStarted, true))
        return;
    SetActive(true);
    topBar->OnStart();
    bottomBar->OnStart();
    // mMode begins as None, so Hidden counts as a change and both bars really are switched off.
    SetMode(Mode::Hidden);
    CallWidgets(&UIBase::OnStart);
    particleWidget->OnStart();
    FollowWallet();
}

void UINavigation::FollowWallet()
{
    if (!app::App::exists())
        return;
    app::App::instance().FollowGames(lifetime, [this](game::Game& game) {
        FinancesManager& wallet = game.financesManager;
        wallet.OnCompletePending.Connect(lifetime, [this] {
            CompletePending();
            particleWidget->CompletePending();
        });
        wallet.OnGain.Connect(lifetime, [this](Currency currency, int amount, std::optional<Vector2> from) {
            GainOptions options;
            // Without a position the options keep their default spawn point.
            if (from)
                options.spawnPoint = scene::Point{from->x, from->y};
            if (currency == Currency::Money || currency == Currency::Influence)
                particleWidget->TriggerMoney(amount, currency, options);
            else
                particleWidget->TriggerPowerup(amount, currency, options);
        });
        wallet.OnMoneySpent.Connect(lifetime,
                                    [this](Currency currency, int balance) { OnMoneySpent(currency, balance); });
    });
}

void UINavigation::CallWidgets(void (UIBase::*hook)())
{
    for (UIBase* widget : widgets)
        (widget->*hook)();
}

void UINavigation::SetMode(Mode mode)
{
    // The new mode is stored even when the method returns early. None is recorded without touching
    // the bars, so whichever mode follows it is applied in full, even the one in force before.
    if (std::exchange(mMode, mode) == mode || mode == Mode::None)
        return;
    topBar->topBar.SetActive(mode == Mode::ShowBoth || mode == Mode::ShowTopBar);
    bottomBar->bottomBar.SetActive(mode == Mode::ShowBoth || mode == Mode::ShowBottomBar);
}

void UINavigation::ApplyOptions(const UINavigationScreenOptions& options)
{
    UIManager& manager = UIManager::instance();
    if (options.clearBackNavigationOnEnter)
        manager.ClearNavigationStack();
    SetMode(options.mode);
    // Only Hidden skips the bars; ShowTopBar still passes the options to the bottom bar, and the
    // other way round.
    if (options.mode != Mode::Hidden)
    {
        topBar->ApplyOptions(options);
        bottomBar->ApplyOptions(options);
    }
    manager.SetBackgroundType(options.backgroundType);
}

void UINavigation::SetContinueButtonActive(bool value) const
{
    topBar->SetConfirmButtonActive(value);
    bottomBar->SetContinueButtonActive(value);
}

void UINavigation::SetContinueButtonInteractable(bool value) const
{
    topBar->SetConfirmButtonInteractable(value);
    bottomBar->SetContinueButtonInteractable(value);
}

bool UINavigation::IsContinueButtonInteractable() const
{
    // One hidden button is enough to make this false, even if the other can be pressed.
    return CanBePressed(bottomBar->buttonContinue) && CanBePressed(topBar->confirmButton);
}

bool UINavigation::IsBackButtonInteractable() const
{
    return CanBePressed(bottomBar->backButton);
}

void UINavigation::CompletePending() const
{
    topBar->financesWidget->CompletePending();
    topBar->influenceWidget->CompletePending();
}

void UINavigation::OnMoneySpent(Currency currency, int newValue) const
{
    // Currencies that have no widget in the top bar give null and are ignored.
    if (UICurrencyWidget* widget = GetFinanceWidget(currency))
        widget->OnMoneySpent(newValue);
}

UICurrencyWidget* UINavigation::GetFinanceWidget(Currency currency) const
{
    switch (currency)
    {
    case Currency::Money:
        return topBar->financesWidget.get();
    case Currency::Fans:
        return topBar->fansWidget.get();
    case Currency::Influence:
        return topBar->influenceWidget.get();
    case Currency::Energy:
        return topBar->energyWidget.get();
    case Currency::TeaBreak:
        return topBar->teabreakWidget.get();
    case Currency::SeasonalCurrency:
        return topBar->seasonEndWidget.get();
    case Currency::EventStoreToken:
        return topBar->eventStoreWidget.get();
    default:
        return nullptr;
    }
}

}
