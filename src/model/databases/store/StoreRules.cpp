/*
 * Decides whether a product is on offer and sorts the player into a cohort, from catalogue tags,
 * active events and the player's records. The functions keep no state, and time comes in as `now`.
 */
#include "model/databases/store/StoreRules.h"

#include "foundation/util/Collections.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/Currency.h"
#include "model/save/StoreUserData.h"
#include "model/team/PlayerProfile.h"

namespace model
{

namespace
{

int WholeDays(TimeSpan span)
{
    // Rounds down, not towards zero: 47 hours give 1 day, and an hour below zero gives -1.
    return static_cast<int>(std::chrono::floor<std::chrono::days>(span).count());
}

}

int AmountOf(const CurrencyAmounts& amounts, std::string_view code)
{
    // Amounts are unsigned, so one above the `int` range is capped: 3,000,000,000 becomes
    // 2,147,483,647 instead of turning negative.
    constexpr uint32_t kLargest = std::numeric_limits<int>::max();
    return amounts.contains(code) ? static_cast<int>(std::min(amounts.at(code), kLargest)) : 0;
}

bool CostsRealMoney(const CatalogItem& item)
{
    return AmountOf(item.VirtualCurrencyPrices, kRealMoneyKey) != 0;
}

bool IsOfferedByEvents(const CatalogItem& item, DateTime now)
{
    const std::vector<StoreBundleEvent> events = StoreEventDesignData::instance()->GetActiveBundleEvents(now);
    const bool isLimited = ContainsElement(item.Tags, StoreTag::kLimitedTime);
    const bool isListed =
        std::ranges::any_of(events, [&](const auto& event) { return event.ContainsItem(item.ItemId); });
    // Being listed is not enough by itself. A listed product with neither tag goes on to the rule
    // below.
    if (isListed && (isLimited || ContainsElement(item.Tags, StoreTag::kBundle)))
        return true;
    return ContainsElement(item.Tags, StoreTag::kNoEventActive) ? events.empty() : !isLimited;
}

Cohort Cohort::Of(const PlayerProfile* profile, const StoreUserData* store, DateTime now)
{
    Cohort cohort;
    if (profile && profile->Created && profile->LastLogin)
        cohort.installDay = WholeDays(*profile->LastLogin - *profile->Created);
    const bool hasPaid = store && store->lastPurchaseTimeUTC != 0;
    // Reads `installDay`, so it has to come after the block that sets it.
    cohort.daysSincePurchase = hasPaid ? WholeDays(now - FromTicks(store->lastPurchaseTimeUTC)) : cohort.installDay;
    cohort.totalRevenue = profile ? profile->TotalValueToDateInUSD.value_or(0) : 0;
    return cohort;
}

}
