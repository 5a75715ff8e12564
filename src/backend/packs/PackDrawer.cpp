/*
 * Turns a pack's drop tables into lists of eligible players and draws cards from them. The
 * constructor does the filtering, so a drawer can be used for many draws without searching the
 * player database again. Each draw first picks a band by its chance and then a player evenly
 * within that band.
 */
#include "backend/packs/PackDrawer.h"

#include "foundation/util/Collections.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"

namespace backend
{

using namespace model;

namespace
{

/// A card that is in the pack already is drawn again this often. The band stays, so its chance is as advertised.
constexpr int kRedrawsOfDuplicate = 8;

// Chances are weights and need not add up to 1. With weights 1 and 3 and a random 0.5, the roll is
// 2, then 1, then -2, so the second is picked. The last option catches rounding errors, and at()
// throws if there are none.
template <class Option>
const Option& PickByChance(const std::vector<Option>& options, Random& random)
{
    double roll = random.NextDouble() * Sum(options, &Option::chance);
    for (const Option& option : options)
        if ((roll -= option.chance) < 0)
            return option;
    return options.at(options.size() - 1);
}

// An exclusion wins over an inclusion. A player with flags needs to be listed by the pack; one
// without needs no listing.
bool MayHold(const PackDatabaseEntry& pack, const PlayerDatabaseEntry& player)
{
    if (ContainsElement(pack.exclusions, player.id))
        return false;
    return player.flags.empty() || ContainsElement(pack.inclusions, player.id);
}

}

PackDrawer::PackDrawer(const PackDatabaseEntry& pack)
    : mPack(pack), mMain(TableOf(pack.mainDropTable, Variant::Base)), mBonus(TableOf(pack.adDropTable, Variant::Base))
{
    const PremiumDropTable& premium = pack.premiumDropTable;
    for (const VariantData& edition : premium.variantData)
        mPremium.push_back({edition.chanceData.prob, TableOf(premium, edition.variant)});
    // Without editions the base variant is the only choice, so PickByChance has something to pick.
    if (mPremium.empty())
        mPremium.push_back({1, TableOf(premium, Variant::Base)});
}

PackDrawer::Table PackDrawer::TableOf(const PackDropTable& dropTable, Variant variant) const
{
    Table table;
    for (const FloatRangeProbData& ratings : dropTable.ovrBands)
    {
        Band& band = table.emplace_back(Band{ratings.prob});
        for (const PlayerDatabaseEntry& player : Databases::instance().playerDatabase().GetPlayerList(variant))
            if (player.ovr01 >= ratings.min && player.ovr01 <= ratings.max && MayHold(mPack, player))
                band.players.push_back(&player);
        // Failing here keeps DrawCard from indexing an empty list.
        if (band.players.empty())
            throw std::invalid_argument("The pack " + mPack.id + " has a band without players");
    }
    return table;
}

PackDrawer::Contents PackDrawer::Draw(Random& random) const
{
    const PremiumDropTable& premium = mPack.premiumDropTable;
    // Adding 1 makes max itself possible. The loop stops at cardCount even if this is larger.
    const int bestCount = premium.ovrBands.empty() ? 0 : random.Next(premium.min, premium.max + 1);

    Contents contents;
    for (int card = 0; card < mPack.cardCount; ++card)
        if (card < bestCount)
            contents.best.push_back(DrawCard(PickByChance(mPremium, random).table, contents, random));
        else
            contents.others.push_back(DrawCard(mMain, contents, random));
    return contents;
}

PackDrawer::Card PackDrawer::DrawBonus(Random& random) const
{
    return mBonus.empty() ? nullptr : DrawCard(mBonus, {}, random);
}

PackDrawer::Card PackDrawer::DrawCard(const Table& table, const Contents& soFar, Random& random)
{
    const std::vector<Card>& players = PickByChance(table, random).players;
    // After eight redraws the ninth card is taken even if it is a duplicate, so a band with few
    // players cannot loop forever.
    for (int redraws = kRedrawsOfDuplicate;; --redraws)
    {
        const Card card = players[random.Next(static_cast<int>(players.size()))];
        if (redraws == 0 || (!ContainsElement(soFar.best, card) && !ContainsElement(soFar.others, card)))
            return card;
    }
}

}
