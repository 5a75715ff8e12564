#pragma once

#include "model/databases/store/CatalogItem.h"
#include "platform/core/DateTime.h"

// What the game and the backend must agree on about the store's products.

namespace model
{

struct PlayerProfile;
struct StoreUserData;

/// The catalogue tags that say what kind of product an item is.
namespace StoreTag
{
constexpr std::string_view kBundle = "pack_bundle";
constexpr std::string_view kInfluence = "influence_purchase";
constexpr std::string_view kMoney = "money_purchase";
constexpr std::string_view kEnergy = "energy_purchase";
constexpr std::string_view kTeaBreak = "teabreak_purchase";
constexpr std::string_view kConsumable = "consumable_purchase";
constexpr std::string_view kBadge = "badge_purchase";
constexpr std::string_view kPack = "pack_purchase";
constexpr std::string_view kKit = "kit_purchase";
constexpr std::string_view kOfficialBundle = "officialBundle_purchase";
constexpr std::string_view kLimitedTime = "limitedtime_purchase";
constexpr std::string_view kNoEventActive = "no_event_active";
constexpr std::string_view kDailyRotation = "daily_rotation";
}

/// 0 for a code that is not among them.
int AmountOf(const CurrencyAmounts& amounts, std::string_view code);
bool CostsRealMoney(const CatalogItem& item);

/// A limited-time product is offered only by an event that lists it, and some others step aside for any event.
bool IsOfferedByEvents(const CatalogItem& item, DateTime now);

/// What kind of customer the player is, for the products' requirement expressions.
struct Cohort
{
    /// From the account's creation to its last login.
    int installDay = 0;
    /// The same as `installDay` for a player who has never paid.
    int daysSincePurchase = 0;
    /// In US dollars.
    int totalRevenue = 0;

    /// Either record may be null.
    static Cohort Of(const PlayerProfile* profile, const StoreUserData* store, DateTime now);
};

}
