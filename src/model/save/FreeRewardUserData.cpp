/*
 * Works out which login and advert rewards are open from stored counters and times, with the
 * caller supplying the current time.
 */
#include "model/save/FreeRewardUserData.h"

#include "model/save/Cooldown.h"

namespace model
{

int FreeRewardUserData::GetUnclaimedFreeLoginRewardsAvailable() const
{
    if (dailyLoginCounter < 0)
        return 0;
    // Days start at 0, so a counter of 4 means five days; with three claimed, two remain. The sum
    // is widened first so that adding 1 cannot overflow.
    return static_cast<int>(int64_t{dailyLoginCounter} + 1 - std::ssize(claimedDailyLogin));
}

int FreeRewardUserData::GetDailyAdsWatched(DateTime now) const
{
    // At the exact refresh millisecond the stored count still applies.
    return ToUnixMilliseconds(now) > dailyStoreAdRefreshTimeUTC ? 0 : dailyStoreAdsWatched;
}

bool FreeRewardUserData::CanClaimDailyAdPlayerReward(DateTime now) const
{
    return GetAdPlayerRewardCooldownDuration(now) == TimeSpan::zero();
}

TimeSpan FreeRewardUserData::GetAdPlayerRewardCooldownDuration(DateTime now) const
{
    return CooldownLeft(dailyStorePlayerAdRefreshTimeUTC, now);
}

}
