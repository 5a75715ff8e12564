#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"
#include "platform/core/DateTime.h"

#include <string>
#include <vector>

namespace model
{

/// Soft currency, hard currency, a pack or a player.
ENUM(FreeRewardType, SC, HC, Pack, Player, Count);

/// The login calendar and the store's rewards for adverts. Times are Unix milliseconds.
struct FreeRewardUserData
{
    using RewardType = FreeRewardType;

    /// Days 0 to this one can be claimed. Negative when there is no calendar.
    int dailyLoginCounter = 0;
    std::vector<int> claimedDailyLogin;
    std::vector<int> claimedDailyLoginAd;
    int totalDaysPlayedCounter = 0;
    int dailyStoreAdsWatched = 0;
    int64_t dailyStoreAdRefreshTimeUTC = 0;
    int64_t dailyStorePlayerAdRefreshTimeUTC = 0;
    std::string dailyStorePlayerLastPackID;

    RECORD(FreeRewardUserData, dailyLoginCounter, claimedDailyLogin, claimedDailyLoginAd, totalDaysPlayedCounter,
           dailyStoreAdsWatched, dailyStoreAdRefreshTimeUTC, dailyStorePlayerAdRefreshTimeUTC,
           dailyStorePlayerLastPackID);

    bool HasUnclaimFreeLoginReward() const { return GetUnclaimedFreeLoginRewardsAvailable() != 0; }
    int GetUnclaimedFreeLoginRewardsAvailable() const;

    /// The stored count until its refresh time has passed, and then 0.
    int GetDailyAdsWatched(DateTime now) const;
    bool CanClaimDailyAdWatch(DateTime now, int maxAdWatches) const { return GetDailyAdsWatched(now) < maxAdWatches; }

    bool CanClaimDailyAdPlayerReward(DateTime now) const;
    TimeSpan GetAdPlayerRewardCooldownDuration(DateTime now) const;
};

}
