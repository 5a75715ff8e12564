#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/Nationality.h"

#include <string>
#include <utility>
#include <vector>

namespace model
{

class Cricketer;
struct PlayerDatabaseEntry;

/// A card's edition as the filter names it. The members have the numbers of `Variant`'s.
ENUM(PackSelection, Normal, PP, TOTS, Heatwave, Heroes, FestivalOfCricket, Celebration, NewOver, GalaxyStars,
     Supernatural, Snowbowl, TradeChallenge, Embers, AllRounderElite, PrimeKeepers, SuperSloggers, BowlingTitans,
     Count);

/// What the player is looking for, on the market or among the reserves. A new filter lets everything through.
struct TransferMarketSearchFilter
{
    using PackSelection = model::PackSelection;

    static constexpr int MIN_OVR = 0;
    static constexpr int MAX_OVR = 100;
    static constexpr int MAX_PRICE = 100'000'000;

    std::vector<PackSelection> packSelections;
    Position position = Position::Count;
    /// `None` is a zone that can be asked for.
    FieldingZone zone = FieldingZone::Count;
    std::vector<BowlType> bowlTypes;
    TraitRarity traitRarity = TraitRarity::Count;
    int playerID = -1;
    int priceMin = -1;
    int priceMax = -1;
    int ratingMin = MIN_OVR;
    int ratingMax = MAX_OVR;
    /// In the order in which they were chosen, each once.
    std::vector<Country> nationalities;
    /// Set by the filtering when some listing was of the player asked for.
    bool playerExistsByName = false;
    bool searchGlobally = true;
    bool searchLatest = false;

    RECORD(TransferMarketSearchFilter, packSelections, position, zone, bowlTypes, traitRarity, playerID, priceMin,
           priceMax, ratingMin, ratingMax, nationalities, playerExistsByName, searchGlobally, searchLatest);

    bool FilteringOVR() const { return ratingMin != MIN_OVR || ratingMax != MAX_OVR; }
    bool FilteringPrice() const { return priceMin >= 0 || priceMax >= 0; }
    bool FilteringPosition() const { return position < Position::Count; }
    bool FilteringFieldingZone() const { return zone < FieldingZone::Count; }
    bool FilteringBowlType() const { return !bowlTypes.empty(); }
    bool FilteringTraitRarity() const { return traitRarity < TraitRarity::Count; }
    bool FilteringPackVariant() const { return !packSelections.empty(); }
    bool FilteringName() const { return playerID >= 0; }
    bool FilteringNationality() const { return !nationalities.empty(); }

    int GetActiveFilterCount() const;
    bool IsDefault() const;

    std::pair<int, int> GetOVRRange() const { return {ratingMin, ratingMax}; }
    std::pair<int, int> GetPriceRange() const { return {priceMin, priceMax == -1 ? MAX_PRICE : priceMax}; }
    /// Also true for a card of no known edition.
    bool InPackSelection(const PlayerDatabaseEntry& entry) const;

    // Whether a card passes every part of the filter but the price.
    bool Accepts(const Cricketer& card) const;
    bool Accepts(const PlayerDatabaseEntry& entry) const;
    bool AcceptsPrice(int price) const;

    /// Does nothing for a country that is already chosen.
    void AddNationality(Country country);
    /// Leaves the prices, the ratings and the nationalities as they are.
    void Reset();

    /// A text that is the same for two filters when they ask for the same. It keys the cache of searches.
    std::string GetODataQuery() const;
};

}
