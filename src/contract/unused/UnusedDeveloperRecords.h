/*
 * Describes commands that adjust match timers, XP, career progress, fitness, statistics, ad
 * watches or packs, one small record per command. Apart from one reply and one command that
 * extends another, they derive straight from RequestBase and carry a few plain values.
 */
#pragma once

#include "contract/RequestBase.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/PlayerStats.h"

#include <cstdint>
#include <memory>
#include <string>

// The records of the functions that adjust a test account. The game calls none of them.

namespace contract
{

struct DebugSetDailyMatchLive : RequestBase
{
    int hours = 0;
    int minutes = 0;

    DERIVED_RECORD(DebugSetDailyMatchLive, RequestBase, hours, minutes);
};

// Hours and minutes are inherited, so the macro names DebugSetDailyMatchLive as base and lists
// just the offset.
struct DebugSetDailyMatchInterval : DebugSetDailyMatchLive
{
    int64_t localtimeOffset = 0;

    DERIVED_RECORD(DebugSetDailyMatchInterval, DebugSetDailyMatchLive, localtimeOffset);
};

struct Debug_ModifyXP : RequestBase
{
    // Signed, so it can also carry a decrease such as -50.
    int change = 0;

    DERIVED_RECORD(Debug_ModifyXP, RequestBase, change);
};

struct RequestCompleteCareerRoadDebug : RequestBase
{
    int targetLevelClaimed = 0;
    bool overridePackTier = false;

    DERIVED_RECORD(RequestCompleteCareerRoadDebug, RequestBase, targetLevelClaimed, overridePackTier);
};

struct CompleteCareerRoadDebugResult
{
    std::shared_ptr<model::CareerXPUserData> careerXPUserData;

    RECORD(CompleteCareerRoadDebugResult, careerXPUserData);
};

struct DebugRequestGenerateSuperLeagueCupMatch : RequestBase
{
    bool biased = false;
    bool win = false;

    DERIVED_RECORD(DebugRequestGenerateSuperLeagueCupMatch, RequestBase, biased, win);
};

struct DebugRequestUpdateFitness : RequestBase
{
    int change = 0;

    DERIVED_RECORD(DebugRequestUpdateFitness, RequestBase, change);
};

struct DebugIncrementStatRequest : RequestBase
{
    int valueToAdd = 0;
    model::PlayerStatsEnum stat{};

    DERIVED_RECORD(DebugIncrementStatRequest, RequestBase, valueToAdd, stat);
};

struct DebugRequestSetQuickMatchAdWatch : RequestBase
{
    // The two flags say which value is meant, since 0 is also the default of both values: setTime
    // true with setWatchAds false marks just the time.
    bool setTime = false;
    bool setWatchAds = false;
    // Needs 64 bits: a 32-bit count of milliseconds runs out after about 24.8 days.
    int64_t timeUTCMS = 0;
    int adWatches = 0;

    DERIVED_RECORD(DebugRequestSetQuickMatchAdWatch, RequestBase, setTime, setWatchAds, timeUTCMS, adWatches);
};

struct DebugStartEventStoreRequest : RequestBase
{
    std::string eventID;

    DERIVED_RECORD(DebugStartEventStoreRequest, RequestBase, eventID);
};

struct DebugOpenPack : RequestBase
{
    std::string key;

    DERIVED_RECORD(DebugOpenPack, RequestBase, key);
};

}
