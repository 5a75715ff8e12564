#include "model/market/TransferMarketSearchFilter.h"

#include "model/cards/PlayerDatabase.h"

#include <algorithm>
#include <fmt/core.h>

namespace model
{

namespace
{

static_assert(ToIndex(PackSelection::Count) == ToIndex(Variant::Invalid));

std::string QueryName(PackSelection selection)
{
    return selection == PackSelection::Normal ? EnumName(Variant::Base) : EnumName(selection);
}

std::string QueryName(NamedEnum auto value)
{
    return EnumName(value);
}

std::string TagClause(std::string_view prefix, NamedEnum auto value)
{
    return fmt::format(" and contains(tags, '{}{}')", prefix, EnumName(value));
}

std::string RangeClause(std::string_view property, std::pair<int, int> range)
{
    return fmt::format(" and displayProperties/{0} ge {1} and displayProperties/{0} le {2}", property, range.first,
                       range.second);
}

template <class E>
std::string AnyOfClause(std::string_view property, const std::vector<E>& values)
{
    std::string tests;
    for (const E value : values)
        tests += fmt::format("{}displayProperties/{} eq '{}'", tests.empty() ? "" : " or ", property, QueryName(value));
    return " and (" + tests + ")";
}

}

int TransferMarketSearchFilter::GetActiveFilterCount() const
{
    return FilteringOVR() + FilteringPrice() + FilteringPosition() + FilteringFieldingZone() + FilteringBowlType() +
           FilteringTraitRarity() + FilteringPackVariant() + FilteringName() + FilteringNationality();
}

bool TransferMarketSearchFilter::IsDefault() const
{
    return GetActiveFilterCount() == 0 && priceMin == -1 && priceMax == -1 && playerID == -1;
}

bool TransferMarketSearchFilter::InPackSelection(const PlayerDatabaseEntry& entry) const
{
    if (entry.variant < Variant::Base || entry.variant >= Variant::Invalid)
        return true;
    return std::ranges::count(packSelections, static_cast<PackSelection>(entry.variant)) > 0;
}

void TransferMarketSearchFilter::AddNationality(Country country)
{
    if (std::ranges::count(nationalities, country) == 0)
        nationalities.push_back(country);
}

void TransferMarketSearchFilter::Reset()
{
    packSelections.clear();
    bowlTypes.clear();
    traitRarity = TraitRarity::Count;
    playerID = -1;
    position = Position::Count;
    zone = FieldingZone::Count;
}

std::string TransferMarketSearchFilter::GetODataQuery() const
{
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
