#pragma once

#include "model/cards/Nationality.h"
#include "model/cards/RewardItemData.h"
#include "model/design/TitleData.h"
#include "model/save/Currency.h"
#include "platform/core/DateTime.h"

#include <optional>
#include <vector>

namespace model
{

/// The kind and size of a reward, which also picks its icon. Cash is `Money` and a token is `Influence`.
ENUM(DailyLoginRewardType, Pack, SmallCash, LargeCash, SmallToken, LargeToken, MediumCash, MediumToken, PackSingle,
     SmallEnergy, LargeEnergy, SmallTeaBreak, LargeTeaBreak, Emblem, Count);

struct DailyLoginRewardData
{
    DailyLoginRewardType rewardType = DailyLoginRewardType::Count;
    /// For the kinds of pack.
    std::string itemID;
    /// For an emblem, its id.
    int amount = -1;

    RECORD(DailyLoginRewardData, rewardType, itemID, amount);
};

/// One day of the login calendar. Its two lists are claimed separately.
struct DailyLoginRewardEntry
{
    std::vector<DailyLoginRewardData> freeRewards;
    std::vector<DailyLoginRewardData> adRewards;

    RECORD(DailyLoginRewardEntry, freeRewards, adRewards);
};

/// What one of the day's store adverts pays.
struct DailyStoreAdRewardData
{
    std::optional<RewardItemData> reward;
    std::optional<RewardItemData> eventReward;

    /// The event reward, where there is one, while an event store's tokens can be earned.
    std::optional<RewardItemData> GetReward(DateTime now) const;

    RECORD(DailyStoreAdRewardData, reward, eventReward);
};

struct LoginReward
{
    int loginCounter = 0;
    std::vector<RewardItemData> rewards;

    RECORD(LoginReward, loginCounter, rewards);
};

struct CountrySpecificLoginReward
{
    CountryCode countryCode{};
    std::vector<LoginReward> rewards;

    RECORD(CountrySpecificLoginReward, countryCode, rewards);
};

struct CountrySpecificReward
{
    CountryCode countryCode{};
    std::vector<RewardItemData> rewards;

    RECORD(CountrySpecificReward, countryCode, rewards);
};

/// Everything that the player gets for free, and how often.
struct FreeRewardDesignData : TitleData
{
    struct CurrencyEntry
    {
        Currency currencyType = Currency::Money;
        int amount = 0;

        RECORD(CurrencyEntry, currencyType, amount);
    };

    static constexpr TitleBlock kBlock = TitleBlock::FreeRewardDesignData;
    static auto instance() { return GetInstance<FreeRewardDesignData>(); }

    FreeRewardDesignData();

    int matchCashCooldownHours = 4;
    int matchCashAmount = 3750;
    int maxMatchCashBonusPerSession = 4;
    int maxDailyLoginCounter = 6;
    int maxDailyPrizeShotCounter = 7;
    int facebookInfluenceReward = 25;
    int migrationDeniedInfluenceReward = 150;
    int freeAdRewardMaxAdWatches = 4;
    int freeAdRewardCooldownHours = 12;
    int freeAdRewardPlayerCooldownHours = 24;
    std::string dailyRewardPackID = "gold";
    std::string dailyStoreAdRewardPackID = "silver";
    std::string dailyStoreAdRewardPackSingleID = "silversingle";
    std::string dailyStoreAdRewardPlayerPackID = "adsilversingle";
    std::vector<CountrySpecificLoginReward> countrySpecificLoginRewards;
    std::vector<LoginReward> loginRewards;
    CurrencyEntry softUpdateReward{Currency::Money, 1000};
    /// From the first day on.
    std::vector<DailyLoginRewardEntry> dailyLoginRewards;
    /// From the day's first advert on.
    std::vector<DailyStoreAdRewardData> dailyStoreAdRewards;

    RECORD(FreeRewardDesignData, matchCashCooldownHours, matchCashAmount, maxMatchCashBonusPerSession,
           maxDailyLoginCounter, maxDailyPrizeShotCounter, facebookInfluenceReward, migrationDeniedInfluenceReward,
           freeAdRewardMaxAdWatches, freeAdRewardCooldownHours, freeAdRewardPlayerCooldownHours, dailyRewardPackID,
           dailyStoreAdRewardPackID, dailyStoreAdRewardPackSingleID, dailyStoreAdRewardPlayerPackID,
           countrySpecificLoginRewards, loginRewards, softUpdateReward, dailyLoginRewards, dailyStoreAdRewards);
};

}
