#pragma once

#include "foundation/util/Enum.h"

inline namespace foundation
{

/// The curves of the interface's animations. They play no part in a match.
namespace EasingUtility
{

/// Ten families, each in the same four forms.
ENUM(Easing, Linear, InQuad, OutQuad, InOutQuad, OutInQuad, InCubic, OutCubic, InOutCubic, OutInCubic, InQuart,
     OutQuart, InOutQuart, OutInQuart, InQuint, OutQuint, InOutQuint, OutInQuint, InSin, OutSin, InOutSin, OutInSin,
     InExp, OutExp, InOutExp, OutInExp, InCirc, OutCirc, InOutCirc, OutInCirc, InElastic, OutElastic, InOutElastic,
     OutInElastic, InBounce, OutBounce, InOutBounce, OutInBounce, InBack, OutBack, InOutBack, OutInBack);

/// The value at a progress from 0 to 1; a progress beyond those carries the curve on. An unknown curve gives 0.
/// The exponential and elastic curves miss their ends by up to a thousandth of the way.
float EaseUnclamped(Easing easing, float start, float end, float t);

/// The same with the progress held between 0 and 1.
float EaseByType(Easing easing, float start, float end, float t);

}

}
