#pragma once

#include "model/save/Currency.h"
#include "platform/scene/Elements.h"

namespace game
{
class Game;
}

namespace ui
{

/// One balance in the top bar. It counts down after a spend, is where reward particles land, and leads to the place
/// where more can be had.
class UICurrencyWidget : public scene::Behaviour
{
public:
    using Currency = model::Currency;
    using Behaviour::Behaviour;

    /// Halves go to the even neighbour.
    static int LerpInt(int a, int b, float t);

    /// Shows the wallet's balance, as soon as there is a wallet.
    virtual void Setup(Currency currency);
    virtual void OnValueChange(int newValue);
    virtual void OnMoneySpent(int newValue);
    /// A running count-down ends on its next step.
    void CompletePending() { mTimer = kCountDownSeconds; }
    void SetInteractable(bool value) const { interactionContainers.SetActive(value); }

    /// For the particles of one gain. It does nothing after a later gain or spend, whose balance is the newer one.
    std::function<void(int value)> BeginGain();
    scene::Node ParticleTarget() const { return valueLabel ? scene::Node(valueLabel) : node; }

    const scene::Animator animator{this, "animator"};

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void SetText();
    void OnFinanceDataModified();
    static bool IsWalletReady();

    scene::Label valueLabel{this, "valueLabel"};
    scene::Image icon{this, "icon"};
    int mCurrentValue = -1;
    Currency mCurrency = Currency::Money;

private:
    static constexpr float kCountDownSeconds = 1;

    Routine CountDown(int newValue);
    void OnButtonClick() const;
    void ShowFirstBalance(game::Game& game);

    scene::Node interactionContainers{this, "interactionContainer"};
    scene::Button button{this, "button"};
    float mTimer = 0;
    RoutineHandle mCountDown;
    Lifetime mFollowingGames;
    Lifetime mAwaitingBalance;
    Lifetime mLatestChange;
};

/// Fans never count down.
class UIFansWidget : public UICurrencyWidget
{
public:
    using UICurrencyWidget::UICurrencyWidget;

    void OnMoneySpent(int newValue) override { OnValueChange(newValue); }
};

/// The seasonal currency, over the season's number.
class UISeasonEndCurrencyWidget : public UICurrencyWidget
{
public:
    using UICurrencyWidget::UICurrencyWidget;

    void OnValueChange(int newValue) override;

private:
    void OnEnable() override { UpdateSeasonIteration(); }
    void UpdateSeasonIteration() const;

    scene::Label m_SeasonIterationText{this, "seasonIterationText"};
};

}
