/*
 * Answers questions about sales and badges by searching the lists of `StoreDesignData` at a time
 * given by the caller.
 */
#include "model/design/StoreDesignData.h"

#include "model/design/TimedEvent.h"

namespace model
{

bool StoreDesignData::IsTokenSaleActive(DateTime now) const
{
    return std::ranges::any_of(storeSaleItems, [now](const StoreSaleItem& sale) {
        // Matches part of the id, so `kvo_rq_bundle_influence_three` counts. The comparison is
        // case-sensitive.
        return sale.itemID.find("influence") != std::string::npos && sale.IsActive(now);
    });
}

std::optional<StoreSaleItem> StoreDesignData::GetSaleItem(std::string_view itemID, DateTime now) const
{
    return FirstScheduled(storeSaleItems,
                          [&](const auto& sale) { return sale.itemID == itemID && sale.IsActive(now); });
}

bool StoreDesignData::HasTag(std::string_view itemID, std::string_view tag) const
{
    const auto isIn = [itemID](const auto& itemIDs) { return std::ranges::find(itemIDs, itemID) != itemIDs.end(); };
    // A tag other than these two fails both halves and gives false.
    return (tag == kMostPopularTag && isIn(mostPopular)) || (tag == kBestValueTag && isIn(bestValue));
}

}
