/*
 * Adds a recharge record to the balance. Each new value is drawn at once with the record at hand;
 * then a record is requested, and its arrival redraws the text, the bar and the time left. In
 * between, KeepTime refreshes the time every second, and a check on every frame starts a new round
 * when the recharge time has passed.
 */
#include "ui/framework/navigation/currency/UIRechargeCurrencyWidget.h"

#include "client/Client.h"
#include "foundation/text/Formatting.h"

namespace ui
{

using client::Client;
using client::TimeManager;

void UIRechargeCurrencyWidget::OnCreate()
{
    UICurrencyWidget::OnCreate();
    EveryFrame([this] { RefreshIfRecharged(); });
}

void UIRechargeCurrencyWidget::OnValueChange(int newValue)
{
    UICurrencyWidget::OnValueChange(newValue);
    Client::instance().userDataManager.GetVirtualCurrencyRechargeTime(mCurrency, lifetime, [this](auto record) {
        rechargeInfo = record;
        SetText();
        SetRechargeInfo();
    });
}

void UIRechargeCurrencyWidget::SetText()
{
    // Without a record the maximum is 0, which gives a plain number and an empty bar and avoids a
    // division by zero. A balance of 3 out of 5 fills 0.6 of the bar.
    const int max = rechargeInfo ? rechargeInfo->RechargeMax : 0;
    valueLabel.SetText(max > 0 ? GameUtility::LabelText::Fraction(mCurrentValue, max)
                               : GameUtility::LabelText::IntValue(mCurrentValue));
    barSlider.SetFillAmount(max > 0 ? static_cast<float>(mCurrentValue) / max : 0);
}

void UIRechargeCurrencyWidget::SetRechargeInfo() const
{
    rechargeContainer.SetActive(rechargeInfo && mCurrentValue < rechargeInfo->RechargeMax);
    if (!rechargeInfo || !Client::exists() || !Client::instance().time.isReady())
        return;
    // The time may already be past while the next record is on its way, hence the floor at zero.
    const TimeSpan left = std::max(rechargeInfo->RechargeTime - TimeManager::UTCNow(), TimeSpan::zero());
    rechargeTime.SetText(GameUtility::GetSimpleTimeSpanString(left, true));
}

void UIRechargeCurrencyWidget::RefreshIfRecharged()
{
    if (rechargeInfo && IsWalletReady() && Client::instance().userDataManager.isReady() &&
        rechargeInfo->RechargeTime < TimeManager::UTCNow())
        OnFinanceDataModified();
}

Routine UIRechargeCurrencyWidget::KeepTime() const
{
    for (;;)
    {
        SetRechargeInfo();
        co_await WaitForRealSeconds(1);
    }
}

}
