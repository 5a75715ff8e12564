#pragma once

#include "foundation/util/Easing.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Elements.h"

// Work that spans frames on behalf of the interface. It outlives the screen that started it, until the game reloads.
namespace GameUtility
{

using TimeFormatter = std::function<std::string(TimeSpan remaining)>;

/// Counts down in the labels once a second, and calls back at zero, or with `waitAtEnd` a second later. It ends
/// without calling back when none of the labels is shown.
RoutineHandle AutoUpdateTimer(TimeSpan time, std::function<void()> onTimerReachZero, TimeFormatter format,
                              scene::Label labels, bool waitAtEnd = true);

/// Eases a slider's normalised value, in place of any such movement that it has. Its progress starts at `timer` and
/// grows by `speed` a second. The callback runs even when the slider has gone, so guard it with a `Lifetime`.
void LerpSlider(EasingUtility::Easing easing, float start, float target, scene::Slider slider, float speed,
                float timer = 0, std::function<void()> callback = {});

}
