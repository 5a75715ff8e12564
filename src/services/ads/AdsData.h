#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

#include <optional>
#include <string>

namespace services
{

/// Where an advert is asked for. `MatchInterstitial` is an interstitial; all others are rewarded videos.
ENUM(AdPlacementType, DailyVideoRewards, MatchInterstitial, DailyLogin, RushTimer, RecoverFitness, TeamBoost,
     QuickMatch, SkipOpponent, PackBonusPlayer, Count);

/// The advert that an event is about.
struct YeltraAdInfo
{
    std::string AdUnitId;
    std::string RequestId;
    std::string MediationName;
    std::string NetworkName;
    std::string PlacementId;
    std::string EntryPointId;

    RECORD(YeltraAdInfo, AdUnitId, RequestId, MediationName, NetworkName, PlacementId, EntryPointId);
};

/// The revenue of one impression.
struct ImpressionData
{
    std::optional<double> RevenueAmount;
    std::string RevenueCurrency;
    std::string AdUnit;
    std::string MediationName;

    RECORD(ImpressionData, RevenueAmount, RevenueCurrency, AdUnit, MediationName);
};

struct AdsData
{
    YeltraAdInfo adInfo;
    ImpressionData impressionData;

    RECORD(AdsData, adInfo, impressionData);
};

}
