/*
 * Checks on every frame whether the stored win rate has moved away from the one on display, and if
 * so redraws the slider and both labels and plays the reveal.
 */
#include "ui/match/live/UIWinRateWidget.h"

#include "foundation/text/Formatting.h"

#include <cmath>

namespace ui
{

namespace
{

/// A rate from 0 to 1 as a whole percentage: "62%".
std::string Percent(float rate)
{
    return GameUtility::LabelText::IntValueWithPercentage(static_cast<int>(std::lround(rate * 100)));
}

}

void UIWinRateWidget::OnCreate()
{
    EveryFrame([this] { Step(); });
}

void UIWinRateWidget::Step()
{
    // The comparison is with the rate last shown, not last given, so small steps add up: from
    // 0.50, a rate of 0.505 is held back and 0.52 is shown.
    if (std::abs(mPlayerCurrentWinRate - mPreviousWinRateShowToPlayer) <= 0.01f)
        return;
    mPreviousWinRateShowToPlayer = mPlayerCurrentWinRate;
    slider.SetNormalizedValue(mPlayerCurrentWinRate);
    playerWinRate.SetText(Percent(mPlayerCurrentWinRate));
    opponentWinRate.SetText(Percent(1 - mPlayerCurrentWinRate));
    animator.Play("Reveal", 0);
}

}
