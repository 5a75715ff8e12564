#pragma once

#include "foundation/util/Random.h"
#include "model/cards/PackDatabase.h"

#include <vector>

namespace model
{
struct PlayerDatabaseEntry;
}

namespace backend
{

/// Draws the cards of one kind of pack from its drop tables: first an edition, then a band of ratings, then any player
/// of that band. Players that are kept for trade challenges and events come only when the pack includes them by name.
class PackDrawer
{
public:
    using Card = const model::PlayerDatabaseEntry*;

    struct Contents
    {
        /// From the premium table.
        std::vector<Card> best;
        /// From the main table.
        std::vector<Card> others;
    };

    /// Throws `std::invalid_argument` for a pack with a band that nobody fits.
    explicit PackDrawer(const model::PackDatabaseEntry& pack);

    Contents Draw(Random& random) const;
    /// The base card that an advert would add; null when the pack offers none.
    Card DrawBonus(Random& random) const;

private:
    struct Band
    {
        float chance = 0;
        std::vector<Card> players;
    };
    using Table = std::vector<Band>;

    struct Edition
    {
        float chance = 0;
        Table table;
    };

    Table TableOf(const model::PackDropTable& dropTable, model::Variant variant) const;
    static Card DrawCard(const Table& table, const Contents& soFar, Random& random);

    const model::PackDatabaseEntry& mPack;
    std::vector<Edition> mPremium;
    Table mMain;
    Table mBonus;
};

}
