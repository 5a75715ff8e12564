#pragma once

#include "foundation/util/Enum.h"

namespace model
{

/// Why the player was given a pack or a card.
ENUM(RewardSource, None, PlayerCompensation, DailyLoginReward, FreeRewardsAd, FreeRewardsPlayer, LeagueReward,
     LeagueEnd, CupReward, QuickMatchReward, MissionReward, CareerXpReward, TradeChallengeReward, EndSeasonPurchasePack,
     EndSeasonMissionsReward, StorePurchasePack, StorePurchaseInternal, StorePurchaseSeasonItem, StoreTutorialReward,
     EventStorePurchase, UpgradePackUserData, DebugOpenPack, Count);

}
