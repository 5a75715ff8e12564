/*
 * Checks what a transfer market filter counts as active, the query it builds and the cards it lets
 * through. A helper fills in the whole filter; the tests then look at its query, at what a reset
 * leaves, and at its pack selection for every card variant.
 */
#include "model/cards/PlayerDatabase.h"
#include "model/market/TransferMarketSearchFilter.h"

#include <gtest/gtest.h>

using namespace model;

namespace
{

TransferMarketSearchFilter FilterOnEverything()
{
    TransferMarketSearchFilter filter;
    filter.packSelections = {PackSelection::Normal, PackSelection::TOTS};
    filter.position = Position::Batter;
    // `None` is a real choice here, as is player 0 below: both get a clause of their own in the
    // query.
    filter.zone = FieldingZone::None;
    filter.bowlTypes = {BowlType::OffBreak};
    filter.traitRarity = TraitRarity::Epic;
    filter.playerID = 0;
    // Only one end of each range is set. The query still names both, with 100000000 as the highest
    // price and 0 as the lowest rating.
    filter.priceMin = 500;
    filter.ratingMax = 80;
    // India is added twice but appears once in the query, in the place where it was first added.
    for (const Country country : {Country::India, Country::England, Country::India})
        filter.AddNationality(country);
    return filter;
}

TEST(SearchFilter, TheQueryHasAClauseForEachActivePart)
{
    EXPECT_TRUE(TransferMarketSearchFilter().IsDefault());
    EXPECT_EQ(TransferMarketSearchFilter().GetODataQuery(), "");

    // A range counts as one part, and so does a list of any length, which makes nine.
    EXPECT_EQ(FilterOnEverything().GetActiveFilterCount(), 9);
    EXPECT_EQ(FilterOnEverything().GetODataQuery(),
              " and contains(tags, 'Batter')"
              " and displayProperties/ovr ge 0 and displayProperties/ovr le 80"
              " and displayProperties/currentBid ge 500 and displayProperties/currentBid le 100000000"
              " and contains(tags, 'FieldingZoneNone')"
              " and (displayProperties/variant eq 'Base' or displayProperties/variant eq 'TOTS')"
              " and (displayProperties/bowlType eq 'OffBreak')"
              " and contains(tags, 'TraitRarityEpic')"
              " and displayProperties/playerID eq 0"
              " and (displayProperties/nationality eq 'India' or displayProperties/nationality eq 'England')");
}

TEST(SearchFilter, AResetKeepsPricesRatingsAndNationalities)
{
    TransferMarketSearchFilter filter = FilterOnEverything();
    filter.Reset();
    EXPECT_EQ(filter.GetActiveFilterCount(), 3);
    EXPECT_TRUE(filter.FilteringPrice() && filter.FilteringOVR() && filter.FilteringNationality());
    EXPECT_FALSE(filter.IsDefault());
}

TEST(SearchFilter, ACardOfNoKnownEditionPassesAnyPackSelection)
{
    for (const Variant variant : EnumValues<Variant>())
    {
        PlayerDatabaseEntry card;
        card.variant = variant;
        // `Normal` lets `Base` cards through and `TOTS` its own variant. `Invalid` matches neither
        // selection and passes all the same.
        EXPECT_EQ(FilterOnEverything().InPackSelection(card),
                  variant == Variant::Base || variant == Variant::TOTS || variant == Variant::Invalid);
    }
}

}
