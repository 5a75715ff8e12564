/*
 * Derives a job's progress, remaining time and rush price from its stored finish time and the time
 * passed in.
 */
#include "foundation/util/TimedJob.h"

#include "foundation/util/FloatMath.h"

inline namespace foundation
{

float TimedJob::GetProgress01(DateTime now) const
{
    const auto hoursLeft = static_cast<float>(TotalHours(GetFinishTimeDateTime() - now));
    // Also keeps a job of no length from dividing zero by zero.
    if (hoursLeft <= 0)
        return 1;
    return FloatMath::Clamp01(1 - hoursLeft / timeToCompleteInHours);
}

TimeSpan TimedJob::GetTimeTillCompleted(DateTime now) const
{
    constexpr double kSecondsPerHour = 3600;
    if (HasStarted())
        return GetFinishTimeDateTime() - now;
    // Halves round to even, so both 1.5 and 2.5 hours give 2.
    return SpanOfSeconds(FloatMath::RoundToInt(timeToCompleteInHours) * kSecondsPerHour);
}

int TimedJob::GetRushCost(DateTime now) const
{
    if (!HasStarted())
        return originalRushCost;
    // With 2 of 8 hours left, progress is 0.75, and a price of 10 becomes 2.5, rounded up to 3.
    return FloatMath::CeilToInt((1 - GetProgress01(now)) * static_cast<float>(originalRushCost));
}

}
