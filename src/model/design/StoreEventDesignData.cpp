/*
 * Builds the built-in event stores and bundle events, and finds those that apply to a time or an
 * item. A `StoreTheme` holds what differs between event stores; `StoreOf` derives the windows and
 * art paths from it and takes the goods from `ItemsOf`. Bundle events derive their item ids from a
 * single event id. The lookups search the two lists that the constructor fills.
 */
#include "model/design/StoreEventDesignData.h"

#include "foundation/json/Json.h"
#include "foundation/text/Parsing.h"

#include <array>

namespace model
{
namespace
{

/// Tokens can no longer be earned on a store's last day.
constexpr TimeSpan kSpendOnlyTime = std::chrono::days(1);

/// What sets one built-in event store apart from the others.
struct StoreTheme
{
    // Its `eventID` is also the id of the pack that the store sells at 750, so changing one
    // changes the other.
    TimedEvent run;
    const char* nameID;
    Variant variant;
    /// Both from the dearest down.
    std::array<const char*, 4> players;
    std::array<const char*, 3> emblems;
    // Goes into three asset paths and need not resemble the event's id: the `snowbowl_event` store
    // uses `Winter`.
    std::string artName;
    const char* spriteID;
};

std::vector<EventStoreItem> ItemsOf(const StoreTheme& theme)
{
    // Takes the price before the purchase limit, while `EventStoreItem` is initialised with the
    // limit first. The gold pack, written as 30 and 5 below, is thus stored as 5 and then 30.
    const auto item = [](RewardItemType type, std::string id, int price, int maxPurchases) {
        return EventStoreItem{{type, std::move(id), 1}, maxPurchases, price};
    };
    return {
        item(RewardItemType::Player, theme.players[0], 9000, 0),
        item(RewardItemType::Player, theme.players[1], 3000, 0),
        item(RewardItemType::Player, theme.players[2], 1200, 0),
        item(RewardItemType::Player, theme.players[3], 400, 0),
        item(RewardItemType::Pack, theme.run.eventID, 750, 2),
        item(RewardItemType::Pack, "premiumgold", 75, 3),
        item(RewardItemType::Pack, "gold", 30, 5),
        item(RewardItemType::Pack, "silver", 10, -1),
        item(RewardItemType::Fitness, "fitness", 3, 0),
        item(RewardItemType::Emblem, theme.emblems[0], 500, 1),
        item(RewardItemType::Emblem, theme.emblems[1], 100, 1),
        item(RewardItemType::Emblem, theme.emblems[2], 25, 1),
    };
}

EventStore StoreOf(const StoreTheme& theme)
{
    // The store has to be built first, because the windows below are worked out from the dates
    // that it takes from `run`.
    EventStore store{theme.run, theme.nameID, theme.variant, ItemsOf(theme)};
    store.earningWindowStartUTC = store.spendingWindowStartUTC = store.startDateUTC;
    // Subtracts a plain count, so `TimeSpan` and the dates must use the same unit. A run of
    // fourteen days allows thirteen for earning and all fourteen for spending.
    store.earningWindowEndUTC = store.endDateUTC - kSpendOnlyTime.count();
    store.spendingWindowEndUTC = store.endDateUTC;
    store.currencyInfo = EventStoreCurrencyInfo{
        .loc_id = theme.nameID,
        .iconPath = "Assets/Art/UI/RQ_Navigation/Navigation_" + theme.artName + "Icon.png",
        .pileIconPath = "Assets/Art/UI/RQ_Special_PacksandCards/Currencies/PileOf_" + theme.artName + ".png",
        .widgetBackingPath = "Assets/Art/UI/RQ_Navigation/Event_Slice_" + theme.artName + ".png",
        .spriteID = theme.spriteID,
    };
    return store;
}

StoreBundleEvent WeekLongEvent(const std::string& id, int64_t start, int64_t end)
{
    // For `heroes` the items are `kvo_rq_pack_heroes` and `kvo_rq_bundle_heroes`, the latter also
    // with `_plus` and `_mega`. The closing id, `heroes_mega`, goes without the common prefix.
    const std::string bundle = "kvo_rq_bundle_" + id;
    return {{id, start, end}, {"kvo_rq_pack_" + id, bundle, bundle + "_plus", bundle + "_mega"}, id + "_mega"};
}

// Lists three items instead of four, since there is no plain bundle. The `_wk` in each id keeps
// them distinct from those of a week-long event with the same id.
StoreBundleEvent WeekendEvent(const std::string& id, int64_t start, int64_t end)
{
    const std::string bundle = "kvo_rq_bundle_" + id;
    return {{id, start, end}, {"kvo_rq_pack_" + id + "_wk", bundle + "_wk_plus", bundle + "_wk_mega"}, id + "_wk_mega"};
}

}

// Empty for an id made of words, such as that of the `gold` pack.
std::optional<int> EventStoreItem::NumberedID() const
{
    // Read as the backend reads it when it grants the item.
    return TryParseInt(itemID);
}

bool EventStore::CanEarnTokens(DateTime now) const
{
    // Both bounds belong to the window, so tokens can still be earned at its very last tick.
    return earningWindowStartUTC <= ToTicks(now) && ToTicks(now) <= earningWindowEndUTC;
}

bool StoreBundleEvent::ContainsItem(std::string_view itemID) const
{
    // Compares whole ids, so a bundle does not match its own `_plus` form.
    return std::ranges::find(itemIDs, itemID) != itemIDs.end();
}

StoreEventDesignData::StoreEventDesignData()
{
    timedStoreEvents = {
        StoreOf({.run = {"snowbowl_event", TicksAt(2025, 11, 27), TicksAt(2025, 12, 11)},
                 .nameID = "KVO_C_Loc_2076",
                 .variant = Variant::Snowbowl,
                 .players = {"967", "723", "73", "439"},
                 .emblems = {"72", "73", "74"},
                 .artName = "Winter",
                 .spriteID = "15"}),
        StoreOf({.run = {"celebration_event", TicksAt(2025, 12, 18), TicksAt(2026, 1, 8)},
                 .nameID = "KVO_C_Loc_2115",
                 .variant = Variant::Celebration,
                 .players = {"1060", "697", "1053", "271"},
                 .emblems = {"66", "67", "68"},
                 .artName = "Celebration",
                 .spriteID = "17"}),
    };
    storeBundleEvents = {
        WeekLongEvent("heatwave", TicksAt(2025, 9, 1), TicksAt(2025, 9, 8)),
        WeekLongEvent("heroes", TicksAt(2025, 9, 21), TicksAt(2025, 10, 1)),
        WeekLongEvent("festivalofcricket", TicksAt(2025, 10, 17, 9), TicksAt(2025, 10, 22, 9)),
        WeekLongEvent("supernatural", TicksAt(2025, 10, 29, 11), TicksAt(2025, 11, 5, 11)),
        WeekLongEvent("embers", TicksAt(2025, 11, 18, 11), TicksAt(2025, 11, 25, 11)),
        WeekLongEvent("snowbowl", TicksAt(2025, 12, 1, 11), TicksAt(2025, 12, 8, 11)),
        WeekLongEvent("celebration", TicksAt(2025, 12, 20, 11), TicksAt(2025, 12, 27, 11)),
        WeekLongEvent("newover", TicksAt(2026, 1, 1, 11), TicksAt(2026, 1, 8, 11)),
        WeekLongEvent("galaxystars", TicksAt(2026, 2, 1), TicksAt(2026, 2, 8)),
        WeekendEvent("all_rounder_elite", TicksAt(2025, 11, 7, 11), TicksAt(2025, 11, 10, 11)),
        WeekendEvent("prime_keepers", TicksAt(2025, 12, 5, 11), TicksAt(2025, 12, 8, 11)),
        WeekendEvent("super_sloggers", TicksAt(2025, 12, 19, 11), TicksAt(2025, 12, 22, 11)),
        WeekendEvent("bowling_titans", TicksAt(2026, 1, 2, 11), TicksAt(2026, 1, 5, 11)),
    };
}

void StoreEventDesignData::CheckRead() const
{
    // Stops at the first emblem or player whose id is not numeric. Other kinds, such as packs, may
    // have ids made of words and pass unchecked.
    for (const EventStore& store : timedStoreEvents)
        for (const EventStoreItem& item : store.items)
            if ((item.itemType == RewardItemType::Emblem || item.itemType == RewardItemType::Player) &&
                !item.NumberedID())
                throw JsonError("The event store " + store.eventID + " sells the " + EnumName(item.itemType) + " \"" +
                                item.itemID + "\", whose id is no whole number");
}

std::optional<EventStore> StoreEventDesignData::GetActiveEventStore(DateTime now) const
{
    // Yields one store at most. The two built-in runs have a gap between them, so they never
    // compete.
    return FirstScheduled(timedStoreEvents, [now](const EventStore& store) { return store.IsActive(now); });
}

// Gives a list because events can overlap: the built-in `prime_keepers` falls within the
// `snowbowl` week. The order is that of `storeBundleEvents`, not of the dates.
std::vector<StoreBundleEvent> StoreEventDesignData::GetActiveBundleEvents(DateTime now) const
{
    std::vector<StoreBundleEvent> active;
    for (const StoreBundleEvent& event : storeBundleEvents)
        if (event.IsActive(now))
            active.push_back(event);
    return active;
}

std::optional<StoreBundleEvent> StoreEventDesignData::TryGetBundleEventForItemID(std::string_view itemID) const
{
    // The test ignores the time, so an event that is over or has not begun can match as well.
    return FirstScheduled(storeBundleEvents, [itemID](const auto& event) { return event.ContainsItem(itemID); });
}

std::optional<StoreBundleEvent> StoreEventDesignData::GetNextUpsellBundleToShow(
    DateTime now, std::span<const std::string> upsellsSeen) const
{
    return FirstScheduled(storeBundleEvents, [&](const StoreBundleEvent& event) {
        // An event that is not upselling is passed over before the time and the upsells already
        // seen are considered.
        return event.IsUpselling() && event.IsDueForUpsell(now, upsellsSeen);
    });
}

}
