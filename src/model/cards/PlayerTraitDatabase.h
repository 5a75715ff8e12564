#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <optional>
#include <string>
#include <vector>

namespace model
{

struct PlayerTraitDatabaseEntry
{
    /// Whether a trait's strength is shown as stat points or as a percentage.
    NESTED_ENUM(ParameterType, Stats, Percentage);

    int id = 0;
    Trait type = Trait::Batting_Opener;
    std::string name;
    std::string description;
    /// An image key.
    std::string icon;
    /// The strength at each `TraitRarity`.
    std::vector<float> parameters1;
    ParameterType parameterType = ParameterType::Stats;
    std::string nameID;

    RECORD(PlayerTraitDatabaseEntry, id, type, name, description, icon, parameters1, parameterType, nameID);
};

/// A trait as one card holds it, at one rarity.
struct TraitData
{
    /// Throws `std::out_of_range` when the row has no strength for the rarity.
    TraitData(int traitID, const PlayerTraitDatabaseEntry& entry, TraitRarity heldAt);

    int id;
    Trait type;
    std::string name;
    std::string nameID;
    std::string description;
    std::string icon;
    TraitRarity rarity;
    float parameter1;
    PlayerTraitDatabaseEntry::ParameterType parameterType;

    float GetTraitBonus01() const { return parameter1; }
    /// The strength in hundredths.
    int GetTraitBonus() const;
    /// "+5" or "+5%".
    std::string GetTraitBonusString() const;
};

struct PlayerTraitDatabase
{
    std::vector<PlayerTraitDatabaseEntry> databaseEntries;

    RECORD(PlayerTraitDatabase, databaseEntries);

    // Each gives nothing when there is no such row.
    const PlayerTraitDatabaseEntry* GetDatabaseEntry(int id) const;
    const PlayerTraitDatabaseEntry* GetDatabaseEntry(Trait trait) const;
    std::optional<TraitData> CreateTraitData(int id, TraitRarity rarity) const;
};

}
