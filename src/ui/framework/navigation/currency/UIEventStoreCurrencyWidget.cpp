/*
 * Fills the widget with the names and pictures of the running store event and counts its remaining
 * time down once a second until the widget hides itself.
 */
#include "ui/framework/navigation/currency/UIEventStoreCurrencyWidget.h"

#include "client/data/TimeManager.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "model/design/StoreEventDesignData.h"
#include "presentation/graphics/Art.h"

namespace ui
{

using client::TimeManager;

void UIEventStoreCurrencyWidget::ShowActiveEvent()
{
    const DateTime now = TimeManager::UTCNow();
    const auto event = model::StoreEventDesignData::instance()->GetActiveEventStore(now);
    if (!event)
        return;

    eventName.SetText(Localisation::Localise(event->name_loc_id));
    if (const auto& token = event->currencyInfo)
    {
        tokenName.SetText(Localisation::Localise(token->loc_id));
        icon.SetSprite(presentation::Art::Picture(token->iconPath));
        eventBacking.SetSprite(presentation::Art::Picture(token->widgetBackingPath));
    }
    // A count-down left from an earlier call would hide the widget at the end of its own event, so
    // it is stopped first.
    mCountdownRoutine.Stop();
    mCountdownRoutine = routines.Start(CountTimeDown(now + event->GetTimeRemaining(now)));
}

Routine UIEventStoreCurrencyWidget::CountTimeDown(DateTime end) const
{
    // The end is a fixed point in time, so a late wake-up does not add up over the seconds.
    while (TimeManager::UTCNow() < end)
    {
        remainingTime.SetText(GameUtility::GetSimpleTimeSpanString(end - TimeManager::UTCNow(), true));
        co_await WaitForRealSeconds(1);
    }
    SetActive(false);
}

}
