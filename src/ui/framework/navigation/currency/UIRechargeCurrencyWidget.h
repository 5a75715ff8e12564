#pragma once

#include "contract/calls/DataCalls.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"

namespace ui
{

/// Energy: the balance out of what it recharges to, and the time until the next unit.
class UIRechargeCurrencyWidget : public UICurrencyWidget
{
public:
    using UICurrencyWidget::UICurrencyWidget;

    void OnValueChange(int newValue) override;

private:
    void OnCreate() override;
    void OnEnable() override { routines.Start(KeepTime()); }
    void SetText() override;
    void SetRechargeInfo() const;
    void RefreshIfRecharged();
    Routine KeepTime() const;

    scene::Node rechargeContainer{this, "rechargeContainer"};
    scene::Image barSlider{this, "barSlider"};
    scene::Label rechargeTime{this, "rechargeTime"};
    std::optional<contract::VirtualCurrencyRechargeTime> rechargeInfo;
};

}
