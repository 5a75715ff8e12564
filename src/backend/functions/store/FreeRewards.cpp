// The login calendar, and what the store gives for watching adverts.

#include "backend/functions/Family.h"
#include "backend/packs/PackOpening.h"
#include "model/design/FreeRewardDesignData.h"

namespace backend
{

using namespace contract;
using namespace model;

namespace
{

// Translates a calendar entry into the general reward that GrantAndReveal takes. The small, medium
// and large kinds differ only in name here, since the size comes from the entry's amount. An entry
// without a reward gives nullopt, which the caller passes over.
std::optional<RewardItemData> RewardOf(const DailyLoginRewardData& data)
{
    using enum DailyLoginRewardType;
    switch (data.rewardType)
    {
    case SmallCash:
    case MediumCash:
    case LargeCash:
        return RewardItemData{RewardItemType::SC, "", data.amount};
    case SmallToken:
    case MediumToken:
    case LargeToken:
        return RewardItemData{RewardItemType::HC, "", data.amount};
    case SmallEnergy:
    case LargeEnergy:
        return RewardItemData{RewardItemType::Energy, "", data.amount};
    case SmallTeaBreak:
    case LargeTeaBreak:
        return RewardItemData{RewardItemType::Fitness, "", data.amount};
    case Pack:
        return RewardItemData{RewardItemType::Pack, data.itemID, data.amount};
    // A single pack ignores the entry's amount, unlike the case above, which grants that many.
    case PackSingle:
        return RewardItemData{RewardItemType::Pack, data.itemID, 1};
    // For an emblem the amount is its id and not a quantity: an amount of 12 grants one emblem
    // with the id 12.
    case Emblem:
        return RewardItemData{RewardItemType::Emblem, std::to_string(data.amount), 1};
    case Count:
        break;
    }
    return std::nullopt;
}

// Cooldowns run from the moment of the call, not from the start of a day. The result is in Unix
// milliseconds, so 4 hours add 14,400,000; compare it only with times in the same unit, not with
// ticks.
int64_t HoursFromNow(Career& career, int hours)
{
    return ToUnixMilliseconds(career.now() + std::chrono::hours(hours));
}

// Claims one day's free reward or its advert reward. The two are recorded in separate lists, so
// each can be claimed once for the same day, in either order.
Refusal ClaimCalendarDay(Career& career, int day, bool isForAdvert)
{
    const auto design = FreeRewardDesignData::instance();
    const FreeRewardUserData& record = career.Read<FreeRewardUserData>();
    // The day is an index into the design's list and may not exceed the login counter. With a
    // counter of 3, days 0 to 3 can be claimed, including earlier ones that were missed, while day
    // 4 is refused.
    if (!IsInListScope(design->dailyLoginRewards, day) || day > record.dailyLoginCounter)
        return "The day has not come";
    // A pointer to member picks the list once, so the test for a repeated claim and the later
    // push_back cannot end up using different lists.
    const auto claimed =
        isForAdvert ? &FreeRewardUserData::claimedDailyLoginAd : &FreeRewardUserData::claimedDailyLogin;
    if (ContainsElement(record.*claimed, day))
        return "The reward has been claimed";
    const DailyLoginRewardEntry& entry = design->dailyLoginRewards[day];
    // This is tested before the day is recorded, so asking for an advert reward that does not
    // exist does not use up the day.
    if (isForAdvert && entry.adRewards.empty())
        return "The day has no reward for an advert";

    (career.Edit<FreeRewardUserData>().*claimed).push_back(day);
    for (const DailyLoginRewardData& data : isForAdvert ? entry.adRewards : entry.freeRewards)
        if (const auto reward = RewardOf(data))
            GrantAndReveal(career, *reward, RewardSource::DailyLoginReward);
    // Only the advert claim counts as a watched advert; the free claim leaves that statistic
    // alone.
    if (isForAdvert)
        career.stats().Add(PlayerStatsEnum::AdWatched);
    return std::nullopt;
}

DailyLoginRewardResult ClaimLoginReward(Career& career, const RequestDailyLoginReward& request)
{
    if (!career.isResend())
        if (const auto refusal = ClaimCalendarDay(career, request.day, request.watchAd))
            return Refused<DailyLoginRewardResult>(*refusal);
    // The rewards can touch money, energy, packs or emblems, so the answer carries each record
    // that the client may have to refresh, whichever kind was granted.
    return {
        .financeResult = career.wallet().Result(),
        .rewardUserData = career.Share<FreeRewardUserData>(),
        .playerUserData = career.Share<PlayerUserData>(),
        .missionUserData = career.Share<MissionUserData>(),
        .openPackResult = OpeningOfThisCall(career),
        .customisationUserData = career.Share<TeamCustomisationUserData>(),
    };
}

// Starts a new round: the count returns to 0 and the cooldown begins now. Both must change
// together, or an old refresh time would apply to the new count.
void RestartAdvertTiers(Career& career)
{
    FreeRewardUserData& record = career.Edit<FreeRewardUserData>();
    record.dailyStoreAdsWatched = 0;
    record.dailyStoreAdRefreshTimeUTC =
        HoursFromNow(career, FreeRewardDesignData::instance()->freeAdRewardCooldownHours);
}

/// The request gives the count as it is stored, also when that has run out.
Refusal ClaimAdvertTier(Career& career, int storedCount)
{
    const auto design = FreeRewardDesignData::instance();
    const FreeRewardUserData& record = career.Read<FreeRewardUserData>();
    // Comparing with the stored count stops one advert from being claimed twice: after a claim for
    // count 1 the record holds 2, and another request for 1 is refused.
    if (storedCount != record.dailyStoreAdsWatched)
        return "That is not the next reward";
    // The tier is the count that still holds at this time, which can differ from the stored one.
    // If 3 is stored but has run out, the request says 3 and the tier is 0.
    const int tier = record.GetDailyAdsWatched(career.now());
    if (tier >= design->freeAdRewardMaxAdWatches || !IsInListScope(design->dailyStoreAdRewards, tier))
        return "Every reward has been claimed for now";

    // The first tier starts the cooldown, and later tiers leave it alone, so a round is timed from
    // its first advert. In the example of a stored 3 that has run out, the count goes to 0 here
    // and to 1 on the next step, and tier 0's reward is granted.
    if (tier == 0)
        RestartAdvertTiers(career);
    ++career.Edit<FreeRewardUserData>().dailyStoreAdsWatched;
    // A tier without a reward at this time still counts as claimed, so the player can go on to the
    // next one.
    if (const auto reward = design->dailyStoreAdRewards[tier].GetReward(career.now()))
        GrantAndReveal(career, *reward, RewardSource::FreeRewardsAd);
    career.stats().Add(PlayerStatsEnum::AdWatched);
    return std::nullopt;
}

UserStoreAdsUpdateResponse ClaimAdvertReward(Career& career, const RequestDailyAdReward& request)
{
    if (!career.isResend())
        if (const auto refusal = ClaimAdvertTier(career, request.index))
            return Refused<UserStoreAdsUpdateResponse>(*refusal);

    // The opening is kept in a local because the answer uses it twice, once whole and once for its
    // pack's id. Rewards other than packs may leave it empty.
    const std::optional<OpenPackResult> opening = OpeningOfThisCall(career);
    return {
        .financeResult = career.wallet().Result(),
        .rewardUserData = career.Share<FreeRewardUserData>(),
        .packResult = opening,
        .playerUserData = career.Share<PlayerUserData>(),
        .missionUserData = career.Share<MissionUserData>(),
        .packID = opening ? opening->packResult->packID : "",
    };
}

/// The store's widget asks again whenever the refresh time has passed, so the answer always holds a later one.
FreeRewardUserData ResetAdvertTiers(Career& career)
{
    if (ToUnixMilliseconds(career.now()) > career.Read<FreeRewardUserData>().dailyStoreAdRefreshTimeUTC)
        RestartAdvertTiers(career);
    return career.Read<FreeRewardUserData>();
}

FreeRewardPlayerResponse ClaimFreePlayer(Career& career)
{
    if (!career.isResend())
    {
        // This offer has its own refresh time and does not depend on the advert tiers, so claiming
        // one does not delay the other.
        if (!career.Read<FreeRewardUserData>().CanClaimDailyAdPlayerReward(career.now()))
            return Refused<FreeRewardPlayerResponse>("The free player has been claimed");

        const auto design = FreeRewardDesignData::instance();
        FreeRewardUserData& record = career.Edit<FreeRewardUserData>();
        record.dailyStorePlayerAdRefreshTimeUTC = HoursFromNow(career, design->freeAdRewardPlayerCooldownHours);
        // The pack's id is stored before the opening and then read back from the record, so what
        // is opened and what the client is told are the same pack.
        record.dailyStorePlayerLastPackID = design->dailyStoreAdRewardPlayerPackID;
        OpenPack(career, record.dailyStorePlayerLastPackID, RewardSource::FreeRewardsPlayer);
        career.stats().Add(PlayerStatsEnum::AdWatched);
    }
    return {career.Share<FreeRewardUserData>(), OpeningOfThisCall(career), career.Share<PlayerUserData>()};
}

}

void RegisterFreeRewards(Handlers& handlers)
{
    handlers.Add<AzureFunction::GetFreeRewardUserData>(ReadRecord<FreeRewardUserData>);
    handlers.Add<AzureFunction::RequestDailyLoginReward>(ClaimLoginReward);
    handlers.Add<AzureFunction::GetDailyAdReward>(ClaimAdvertReward);
    handlers.Add<AzureFunction::ResetDailyAdReward>(ResetAdvertTiers);
    handlers.Add<AzureFunction::ClaimDailyAdPlayerReward>(ClaimFreePlayer);
}

}
