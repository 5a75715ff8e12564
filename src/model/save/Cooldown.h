#pragma once

#include "platform/core/DateTime.h"

namespace model
{

/// What is left of a wait that ends at a time in Unix milliseconds. A time of 0 or less means that none is running.
inline TimeSpan CooldownLeft(int64_t endUnixMilliseconds, DateTime now)
{
    const DateTime nowToTheMillisecond = std::chrono::floor<std::chrono::milliseconds>(now);
    if (endUnixMilliseconds <= 0)
        return TimeSpan::zero();
    return std::max(FromUnixMilliseconds(endUnixMilliseconds) - nowToTheMillisecond, TimeSpan::zero());
}

}
