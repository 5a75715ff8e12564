/*
 * Keeps one balance label in step with the wallet and animates its changes. Setup picks the
 * currency and shows the first balance of a game; later changes arrive through BeginGain, whose
 * function the landing icons call, or through OnMoneySpent, which counts down in a routine. Both
 * paths end in OnValueChange, which stores the number and redraws it with SetText, so a subclass
 * can hook in at either. The lifetime mLatestChange is renewed by each gain and spend, so an older
 * gain can no longer write its number.
 */
#include "ui/framework/navigation/currency/UICurrencyWidget.h"

#include "app/App.h"
#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/DialogRequests.h"
#include "model/design/GlobalDataBlocks.h"
#include "platform/core/FrameLoop.h"
#include "presentation/graphics/Art.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

#include <cmath>

namespace ui
{

using game::Game;
using game::Screen;

namespace
{

constexpr TextId kSeasonNumber = MainText(1737);

}

// The subtraction is done in double, so two ints that lie far apart do not overflow. LerpInt(1000,
// 400, 0.25f) gives 850, and LerpInt(0, 5, 0.5f) gives 2 rather than 3.
int UICurrencyWidget::LerpInt(int a, int b, float t)
{
    return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * t));
}

bool UICurrencyWidget::IsWalletReady()
{
    return Game::isActive() && Game::instance().financesManager.isReady();
}

void UICurrencyWidget::OnCreate()
{
    button.OnClick(lifetime, [this] { OnButtonClick(); });
}

// A widget that is hidden half-way through a count takes the wallet's balance, so that it does not
// come back with a number in between.
void UICurrencyWidget::OnDisable()
{
    if (IsWalletReady())
        OnFinanceDataModified();
}

void UICurrencyWidget::Setup(Currency currency)
{
    mCurrency = currency;
    icon.SetSprite(presentation::Art::CurrencyIcon(currency));
    // The first balance of this game and of each one made later: a career begun again has a wallet of its own.
    mFollowingGames.Renew();
    if (app::App::exists())
        app::App::instance().FollowGames(mFollowingGames, [this](Game& game) { ShowFirstBalance(game); });
    else if (Game::isActive())
        ShowFirstBalance(Game::instance());
}

// The signal is needed just once: its handler renews mAwaitingBalance, which ends the connection.
// The renewal at the top drops a wait for the wallet of an earlier game.
void UICurrencyWidget::ShowFirstBalance(Game& game)
{
    mAwaitingBalance.Renew();
    if (game.financesManager.isStarting())
        return OnFinanceDataModified();
    game.financesManager.OnFinanceDataModified.Connect(mAwaitingBalance, [this] {
        mAwaitingBalance.Renew();
        OnFinanceDataModified();
    });
}

void UICurrencyWidget::OnFinanceDataModified()
{
    OnValueChange(Game::instance().financesManager.GetCurrency(mCurrency));
}

void UICurrencyWidget::OnValueChange(int newValue)
{
    mCurrentValue = newValue;
    SetText();
}

void UICurrencyWidget::SetText()
{
    using enum GameUtility::CurrencyMode;
    const bool isScaled = mCurrency == Currency::Fans;
    valueLabel.SetText(GameUtility::GetAutoScaledCurrencyString(mCurrentValue, isScaled ? Thousands : Full, isScaled));
}

std::function<void(int)> UICurrencyWidget::BeginGain()
{
    mLatestChange.Renew();
    return mLatestChange.Guard([this](int value) { OnValueChange(value); });
}

void UICurrencyWidget::OnMoneySpent(int newValue)
{
    // Icons of an earlier gain may still be in the air, and their numbers would overwrite the
    // balance after the spend.
    mLatestChange.Renew();
    mCountDown.Stop();
    if (node.activeInHierarchy())
        mCountDown = routines.Start(CountDown(newValue));
    else
        OnValueChange(newValue);
}

Routine UICurrencyWidget::CountDown(int newValue)
{
    co_await NextFrame();
    while (animator.normalizedTime() > 0 && animator.normalizedTime() < 1)
        co_await NextFrame();

    mTimer = 0;
    const int startValue = mCurrentValue;
    UIManager::instance().navigation->particleWidget->TriggerMoneySpent(mCurrency,
                                                                        ParticleTarget().canvasRect().center());
    // CompletePending sets mTimer to the full second, so the next step lands on newValue and the
    // loop ends. A newValue at or above the shown one skips the loop and is set by the last line.
    while (newValue < mCurrentValue)
    {
        mTimer += FrameLoop::instance().frame().deltaTime;
        if (animator.normalizedTime() >= 1)
            animator.Play("OnMoneySpent");
        OnValueChange(LerpInt(startValue, newValue, std::min(mTimer / kCountDownSeconds, 1.0f)));
        co_await NextFrame();
    }
    OnValueChange(newValue);
}

void UICurrencyWidget::OnButtonClick() const
{
    // The Influence store is the one that opens without a running game.
    if (mCurrency != Currency::Influence && !Game::isActive())
        return;
    switch (mCurrency)
    {
    case Currency::Influence:
        return UITopBar::OpenStore(game::StoreMode::Currency);
    case Currency::Energy:
    case Currency::TeaBreak:
        return UITopBar::OpenStore(game::StoreMode::Consumable);
    case Currency::EventStoreToken:
        if (UIManager::exists())
            UIManager::instance().dialogBoxManager.Show(game::EventStore{});
        return;
    case Currency::SeasonalCurrency:
        return UITopBar::OpenScreen(
            model::SeasonGlobalData::instance()->AreStorePurchasesEnabled(client::TimeManager::UTCNow())
                ? Screen::SeasonStoreScreen
                : Screen::SeasonEndScreen);
    default:
        return;
    }
}

void UISeasonEndCurrencyWidget::OnValueChange(int newValue)
{
    UICurrencyWidget::OnValueChange(newValue);
    UpdateSeasonIteration();
}

void UISeasonEndCurrencyWidget::UpdateSeasonIteration() const
{
    const auto season = model::SeasonGlobalData::instance()->GetActiveSeason();
    m_SeasonIterationText.SetText(Localisation::Localise(kSeasonNumber, {.intValue1 = season ? season->iteration : 0}));
}

}
