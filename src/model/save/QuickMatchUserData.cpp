/*
 * Decides whether an advert may pay for a quick match, from the watches left and the time until
 * their refill.
 */
#include "model/save/QuickMatchUserData.h"

#include "model/save/Cooldown.h"

namespace model
{

QuickMatchUserData QuickMatchUserData::CreateDefault(int quickMatchAdsPerDay)
{
    QuickMatchUserData record;
    record.adWatches = quickMatchAdsPerDay;
    return record;
}

bool QuickMatchUserData::CanWatchPlayAdvert(DateTime now) const
{
    // With no watches left, a finished cooldown is enough, even while adWatches still reads 0.
    return adWatches > 0 || GetWatchPlayAdvertTimeCooldownDuration(now) == TimeSpan::zero();
}

TimeSpan QuickMatchUserData::GetWatchPlayAdvertTimeCooldownDuration(DateTime now) const
{
    return CooldownLeft(adWatchesRefreshTimeUTCMS, now);
}

}
