#pragma once

#include "platform/core/DateTime.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"

namespace ui
{

/// The running event's tokens and the time that it has left. It hides itself when the event ends.
class UIEventStoreCurrencyWidget : public UICurrencyWidget
{
public:
    using UICurrencyWidget::UICurrencyWidget;

    /// Takes the names, the pictures and the end of the event that is running. Without one nothing changes.
    void ShowActiveEvent();

private:
    Routine CountTimeDown(DateTime end) const;

    scene::Label eventName{this, "eventName"};
    scene::Image eventBacking{this, "eventBacking"};
    scene::Label tokenName{this, "tokenName"};
    scene::Label remainingTime{this, "remainingTime"};
    RoutineHandle mCountdownRoutine;
};

}
