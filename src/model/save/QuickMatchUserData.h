#pragma once

#include "model/competitions/MatchData.h"
#include "platform/core/DateTime.h"

namespace model
{

/// The pending quick match, the past ones, and the allowance of matches paid for by an advert.
struct QuickMatchUserData
{
    int energyAmmount = 0;
    int lossesInRow = 0;
    int totalMatches = 0;
    /// A match has been paid for and its result has not been posted.
    bool startedMatch = false;
    std::optional<QuickmatchData> matchData;
    std::vector<QuickmatchData> matchHistory;
    /// How many more matches an advert may pay for.
    int adWatches = 0;
    /// When that allowance is refilled; 0 or less when no refill is pending.
    int64_t adWatchesRefreshTimeUTCMS = -1;

    RECORD(QuickMatchUserData, energyAmmount, lossesInRow, totalMatches, startedMatch, matchData, matchHistory,
           adWatches, adWatchesRefreshTimeUTCMS);

    static QuickMatchUserData CreateDefault(int quickMatchAdsPerDay);

    bool CanWatchPlayAdvert(DateTime now) const;
    TimeSpan GetWatchPlayAdvertTimeCooldownDuration(DateTime now) const;
};

}
