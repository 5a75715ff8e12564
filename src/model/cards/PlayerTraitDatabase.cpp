/*
 * Finds trait rows by id or by type, and joins a row with a rarity into the trait that a card
 * holds. The strength is picked from the row once, when the `TraitData` is built, and later
 * formatted as points or as a percentage.
 */
#include "model/cards/PlayerTraitDatabase.h"

#include "foundation/text/Formatting.h"
#include "foundation/util/FloatMath.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

DEFINE_DATABASE(PlayerTraitDatabase, playerTraitDatabase, "Databases/PlayerTraitDatabase");

// The rarity's value is the index into the row's strengths, so these must be listed in the order
// of `TraitRarity`. `at` checks the range.
TraitData::TraitData(int traitID, const PlayerTraitDatabaseEntry& entry, TraitRarity heldAt)
    : id(traitID), type(entry.type), name(entry.name), nameID(entry.nameID), description(entry.description),
      icon(entry.icon), rarity(heldAt), parameter1(entry.parameters1.at(static_cast<size_t>(heldAt))),
      parameterType(entry.parameterType)
{}

int TraitData::GetTraitBonus() const
{
    // A strength of 0.05 gives 5. Rounding keeps a product just below a whole number from losing a
    // point.
    return FloatMath::RoundToInt(parameter1 * 100.0f);
}

std::string TraitData::GetTraitBonusString() const
{
    std::string text;
    if (parameterType == PlayerTraitDatabaseEntry::ParameterType::Percentage)
        GameUtility::AppendWithPercent(text, GetTraitBonus(), 1);
    else
        GameUtility::AppendWithSign(text, GetTraitBonus(), 1);
    return text;
}

const PlayerTraitDatabaseEntry* PlayerTraitDatabase::GetDatabaseEntry(int id) const
{
    return FindRow(databaseEntries, &PlayerTraitDatabaseEntry::id, id);
}

const PlayerTraitDatabaseEntry* PlayerTraitDatabase::GetDatabaseEntry(Trait trait) const
{
    return FindRow(databaseEntries, &PlayerTraitDatabaseEntry::type, trait);
}

std::optional<TraitData> PlayerTraitDatabase::CreateTraitData(int id, TraitRarity rarity) const
{
    if (const PlayerTraitDatabaseEntry* row = GetDatabaseEntry(id))
        return TraitData(id, *row, rarity);
    return std::nullopt;
}

}
