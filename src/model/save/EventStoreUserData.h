#pragma once

#include "foundation/json/Record.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace model
{

/// The player's dealings with one run of an event store.
struct EventStoreUserData
{
    struct ItemPurchaseRecord
    {
        std::string itemID;
        int purchases = 0;

        RECORD(ItemPurchaseRecord, itemID, purchases);
    };

    /// The event's unique id, which tells one run of it from another.
    std::string currentEventID;
    /// When the advert for tokens can be watched again, in ticks.
    int64_t adResetUTC = 0;
    std::vector<ItemPurchaseRecord> purchaseRecords;

    RECORD(EventStoreUserData, currentEventID, adResetUTC, purchaseRecords);

    int GetPurchaseTimes(std::string_view itemUID) const
    {
        const auto found = std::ranges::find(purchaseRecords, itemUID, &ItemPurchaseRecord::itemID);
        return found != purchaseRecords.end() ? found->purchases : 0;
    }
};

}
