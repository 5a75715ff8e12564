/*
 * Applies one set of search criteria in two ways: as a local test of cards and prices, and as
 * OData text. Both go by the same `Filtering...` checks, so a criterion that is off neither
 * rejects a card nor adds a clause. Price is tested apart from the card, through `AcceptsPrice`.
 */
#include "model/market/TransferMarketSearchFilter.h"

#include "foundation/util/Collections.h"
#include "foundation/util/FloatMath.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"

#include <algorithm>
#include <fmt/core.h>

namespace model
{

namespace
{

// Each line passes when its filter is off. Nationality is left to the two `Accepts` overloads,
// which get the country in different ways.
bool PassesAllButNationality(const TransferMarketSearchFilter& filter, const PlayerDatabaseEntry& entry)
{
    const auto isInRatingRange = [&] {
        // Rounds up before comparing: on a scale of 100, a rating of 0.745 counts as 75 and meets
        // a minimum of 75. Both limits are inclusive.
        const int rating = FloatMath::CeilToInt(entry.ovr01 * CricketPlayerStats::GetStatScale());
        return rating >= filter.ratingMin && rating <= filter.ratingMax;
    };
    return (!filter.FilteringName() || entry.id == filter.playerID) &&
           (!filter.FilteringPackVariant() || filter.InPackSelection(entry)) &&
           (!filter.FilteringPosition() || entry.position == filter.position) &&
           (!filter.FilteringFieldingZone() || entry.fieldingZone == filter.zone) &&
           (!filter.FilteringBowlType() || ContainsElement(filter.bowlTypes, entry.bowlType)) &&
           (!filter.FilteringTraitRarity() || entry.traitRarity == filter.traitRarity) &&
           (!filter.FilteringOVR() || isInRatingRange());
}

// `InPackSelection` casts a `Variant` straight to a `PackSelection`, so the two enums must keep
// the same order. This catches a member added to just one of them.
static_assert(ToIndex(PackSelection::Count) == ToIndex(Variant::Invalid));

std::string QueryName(PackSelection selection)
{
    return selection == PackSelection::Normal ? EnumName(Variant::Base) : EnumName(selection);
}

// For `PackSelection` the plain overload above is preferred to this template, so `AnyOfClause` can
// call one name for every enum.
std::string QueryName(NamedEnum auto value)
{
    return EnumName(value);
}

// The prefix joins the name inside the quotes: `FieldingZone` with `None` gives the tag
// 'FieldingZoneNone'.
std::string TagClause(std::string_view prefix, NamedEnum auto value)
{
    return fmt::format(" and contains(tags, '{}{}')", prefix, EnumName(value));
}

// For `ovr` and 70 to 85 this asks for `ovr ge 70` and `ovr le 85`, both ends included.
std::string RangeClause(std::string_view property, std::pair<int, int> range)
{
    return fmt::format(" and displayProperties/{0} ge {1} and displayProperties/{0} le {2}", property, range.first,
                       range.second);
}

// The parentheses keep the `or` tests together among the clauses joined by `and`. An empty list
// would leave nothing between them, so callers check the filter first.
template <class E>
std::string AnyOfClause(std::string_view property, const std::vector<E>& values)
{
    std::string tests;
    for (const E value : values)
        tests += fmt::format("{}displayProperties/{} eq '{}'", tests.empty() ? "" : " or ", property, QueryName(value));
    return " and (" + tests + ")";
}

}

// Each check adds 0 or 1, so a range counts once even with both ends set.
int TransferMarketSearchFilter::GetActiveFilterCount() const
{
    return FilteringOVR() + FilteringPrice() + FilteringPosition() + FilteringFieldingZone() + FilteringBowlType() +
           FilteringTraitRarity() + FilteringPackVariant() + FilteringName() + FilteringNationality();
}

bool TransferMarketSearchFilter::IsDefault() const
{
    // The raw values are compared too, because any negative number switches a filter off: a
    // `playerID` of -5 is inactive yet not the default.
    return GetActiveFilterCount() == 0 && priceMin == -1 && priceMax == -1 && playerID == -1;
}

bool TransferMarketSearchFilter::InPackSelection(const PlayerDatabaseEntry& entry) const
{
    // Runs before the cast, so that only a variant with a matching `PackSelection` is converted. A
    // `Base` card then passes only if `Normal` is among the selections.
    if (entry.variant < Variant::Base || entry.variant >= Variant::Invalid)
        return true;
    return std::ranges::count(packSelections, static_cast<PackSelection>(entry.variant)) > 0;
}

bool TransferMarketSearchFilter::Accepts(const Cricketer& card) const
{
    return PassesAllButNationality(*this, card.data()) &&
           (!FilteringNationality() || ContainsElement(nationalities, card.country()));
}

bool TransferMarketSearchFilter::Accepts(const PlayerDatabaseEntry& entry) const
{
    // The country comes with the card's looks, so a card is made only when it is asked for.
    return PassesAllButNationality(*this, entry) &&
           (!FilteringNationality() || ContainsElement(nationalities, Cricketer(entry).country()));
}

bool TransferMarketSearchFilter::AcceptsPrice(int price) const
{
    // An unset minimum stays -1, below any real price. With only a minimum of 200, the range is
    // 200 to `MAX_PRICE`.
    const auto [lowest, highest] = GetPriceRange();
    return !FilteringPrice() || (price >= lowest && price <= highest);
}

void TransferMarketSearchFilter::AddNationality(Country country)
{
    if (std::ranges::count(nationalities, country) == 0)
        nationalities.push_back(country);
}

void TransferMarketSearchFilter::Reset()
{
    // Empty lists, `Count` and -1 are the values that switch these filters off. `IsDefault` can
    // still be false afterwards, for instance when a minimum price remains.
    packSelections.clear();
    bowlTypes.clear();
    traitRarity = TraitRarity::Count;
    playerID = -1;
    position = Position::Count;
    zone = FieldingZone::Count;
}

std::string TransferMarketSearchFilter::GetODataQuery() const
{
    // Every clause begins with " and ", so the text is either empty or a continuation of an
    // earlier condition.
    std::string query;
    if (FilteringPosition())
        query += TagClause("", position);
    if (FilteringOVR())
        query += RangeClause("ovr", GetOVRRange());
    if (FilteringPrice())
        query += RangeClause("currentBid", GetPriceRange());
    if (FilteringFieldingZone())
        query += TagClause("FieldingZone", zone);
    if (FilteringPackVariant())
        query += AnyOfClause("variant", packSelections);
    if (FilteringBowlType())
        query += AnyOfClause("bowlType", bowlTypes);
    if (FilteringTraitRarity())
        query += TagClause("TraitRarity", traitRarity);
    if (FilteringName())
        query += fmt::format(" and displayProperties/playerID eq {}", playerID);
    if (FilteringNationality())
        query += AnyOfClause("nationality", nationalities);
    return query;
}

}
