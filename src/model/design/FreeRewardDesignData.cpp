/*
 * Supplies the built-in free rewards: a login calendar, store advert tiers and login gifts of a
 * kit and an emblem, general or by country. The constructor fills the lists, and `GetReward` later
 * picks between an advert's two rewards according to the event store of the moment.
 */
#include "model/design/FreeRewardDesignData.h"

#include "model/design/StoreEventDesignData.h"

namespace model
{
namespace
{

// Seven days, at indexes 0 to 6. The last has no advert rewards, so `adRewards` can be empty.
std::vector<DailyLoginRewardEntry> LoginCalendar()
{
    using enum DailyLoginRewardType;
    return {
        {.freeRewards = {{SmallCash, "", 200}}, .adRewards = {{SmallCash, "", 1000}}},
        {.freeRewards = {{SmallCash, "", 300}}, .adRewards = {{SmallToken, "", 5}}},
        {.freeRewards = {{SmallToken, "", 2}}, .adRewards = {{MediumCash, "", 2000}}},
        {.freeRewards = {{SmallCash, "", 500}}, .adRewards = {{SmallToken, "", 5}}},
        {.freeRewards = {{SmallToken, "", 2}}, .adRewards = {{MediumCash, "", 3000}}},
        {.freeRewards = {{LargeCash, "", 500}}, .adRewards = {{SmallToken, "", 5}}},
        {.freeRewards = {{MediumCash, "", 5000}, {LargeToken, "", 10}, {Pack, "gold", 1}}},
    };
}

std::vector<DailyStoreAdRewardData> StoreAdTiers()
{
    using enum RewardItemType;
    return {
        {.reward = RewardItemData{SC, "", 200}},
        {.reward = RewardItemData{SC, "", 300}},
        {.reward = RewardItemData{Pack, "silversingle", 1}},
        {.reward = RewardItemData{HC, "", 5}, .eventReward = RewardItemData{EventStoreToken, "", 10}},
    };
}

LoginReward KitAndEmblem(int loginCounter, const char* kitID, const char* emblemID)
{
    return {loginCounter, {{RewardItemType::Kit, kitID}, {RewardItemType::Emblem, emblemID}}};
}

}

std::optional<RewardItemData> DailyStoreAdRewardData::GetReward(DateTime now) const
{
    // Tiers without an event reward, here the first three, never need the store lookup.
    if (!eventReward)
        return reward;
    const auto store = StoreEventDesignData::instance()->GetActiveEventStore(now);
    // An active store is not enough, because its earning window can close before its run does. The
    // fourth tier then pays 5 HC instead of 10 tokens.
    return store && store->CanEarnTokens(now) ? eventReward : reward;
}

FreeRewardDesignData::FreeRewardDesignData() : dailyLoginRewards(LoginCalendar()), dailyStoreAdRewards(StoreAdTiers())
{
    loginRewards = {KitAndEmblem(0, "294", "69")};
    countrySpecificLoginRewards = {
        {CountryCode::BR, {KitAndEmblem(0, "218", "61")}},
        {CountryCode::GB, {KitAndEmblem(0, "62", "70")}},
        {CountryCode::IN, {KitAndEmblem(1, "44", "93")}},
    };
}

}
