#pragma once

#include "model/cards/CricketVocabulary.h"
#include "model/cards/RewardItemData.h"
#include "model/design/TimedEvent.h"
#include "model/design/TitleData.h"

namespace model
{

/// Something that an event store sells for its currency.
struct EventStoreItem : RewardItemData
{
    /// In one run of the event. Less than 1 means no limit.
    int maxPurchases = 0;
    int price = 0;

    /// Names the item in a purchase and in the user's purchase records: "Pack_premiumgold".
    std::string uid() const { return EnumName(itemType) + "_" + itemID; }
    /// An emblem's or a player card's id, which names its entry by number. Null for an id that is no whole number.
    std::optional<int> NumberedID() const;

    DERIVED_RECORD(EventStoreItem, RewardItemData, maxPurchases, price);
};

/// How an event's currency is named and drawn.
struct EventStoreCurrencyInfo
{
    std::string loc_id;
    std::string iconPath;
    std::string pileIconPath;
    std::string widgetBackingPath;
    /// The number of the currency's glyph in text: "<sprite=15>".
    std::string spriteID;

    RECORD(EventStoreCurrencyInfo, loc_id, iconPath, pileIconPath, widgetBackingPath, spriteID);
};

/// For some weeks, the player earns an event currency and spends it in a small shop.
struct EventStore : TimedEvent
{
    std::string name_loc_id;
    /// The variant of the players on sale.
    Variant eventTheme = Variant::Base;
    std::vector<EventStoreItem> items;
    // In ticks, both ends included. A window that is left out is never open.
    int64_t earningWindowStartUTC = -1;
    int64_t earningWindowEndUTC = -1;
    int64_t spendingWindowStartUTC = -1;
    int64_t spendingWindowEndUTC = -1;
    int adWatchReward = 3;
    std::optional<EventStoreCurrencyInfo> currencyInfo;

    bool CanEarnTokens(DateTime now) const;

    DERIVED_RECORD(EventStore, TimedEvent, name_loc_id, eventTheme, items, earningWindowStartUTC, earningWindowEndUTC,
                   spendingWindowStartUTC, spendingWindowEndUTC, adWatchReward, currencyInfo);
};

/// For about a week, the store shows a set of bundles.
struct StoreBundleEvent : TimedEvent
{
    /// In display order. The upsell dialog leads to the last.
    std::vector<std::string> itemIDs;
    std::string upsellPackID;

    bool ContainsItem(std::string_view itemID) const;
    bool IsUpselling() const { return !upsellPackID.empty(); }

    DERIVED_RECORD(StoreBundleEvent, TimedEvent, itemIDs, upsellPackID);
};

/// The schedule of event stores and bundle events. Where two overlap, the earlier in its list wins.
struct StoreEventDesignData : TitleData
{
    static constexpr TitleBlock kBlock = TitleBlock::StoreEventDesignData;
    static auto instance() { return GetInstance<StoreEventDesignData>(); }

    StoreEventDesignData();

    std::vector<EventStore> timedStoreEvents;
    std::vector<StoreBundleEvent> storeBundleEvents;

    std::optional<EventStore> GetActiveEventStore(DateTime now) const;
    std::vector<StoreBundleEvent> GetActiveBundleEvents(DateTime now) const;
    /// Running or not.
    std::optional<StoreBundleEvent> TryGetBundleEventForItemID(std::string_view itemID) const;
    std::optional<StoreBundleEvent> GetNextUpsellBundleToShow(DateTime now,
                                                              std::span<const std::string> upsellsSeen) const;
    /// Refuses a delivered schedule whose emblems or player cards are not named by number. Throws `JsonError`.
    void CheckRead() const;

    RECORD(StoreEventDesignData, timedStoreEvents, storeBundleEvents);
};

}
