/*
 * Marks the element as cooling down after a click, writes the seconds left, and then clears the
 * mark.
 */
#include "ui/controls/UICooldownButton.h"

#include "foundation/util/FloatMath.h"
#include "platform/core/FrameLoop.h"

namespace ui
{

void UICooldownButton::OnCreate()
{
    button.OnClick(lifetime, [this] { mCountdown.Start(CoolDown()); });
}

Routine UICooldownButton::CoolDown()
{
    node.Set("inCooldown", true);
    // Held by reference, so that each pass after a wait reads the time of the current frame.
    const FrameTime& frame = FrameLoop::instance().frame();
    const double endsAt = frame.time + node.GetFloat("cooldownSeconds");
    for (int seconds = 1; seconds > 0;)
    {
        seconds = std::max(FloatMath::RoundToInt(endsAt - frame.time), 0);
        cooldownText.SetText(std::to_string(seconds));
        co_await WaitForRealSeconds(1);
    }
    node.Set("inCooldown", false);
}

}
