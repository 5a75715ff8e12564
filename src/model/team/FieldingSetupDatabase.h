#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/team/Playstyle.h"
#include "model/team/TacticTypes.h"

#include <string>
#include <vector>

namespace model
{

/// One place in a fielding layout.
struct FieldData
{
    /// The entry of `FieldingUserData::order` that stands here.
    int index = 0;
    /// Across the ground, from the off-side boundary (0) to the leg-side boundary (1).
    float x = 0;
    /// Along the ground, from behind the bowler (0) to behind the striker (1).
    float y = 0;
    FieldingZone zone = FieldingZone::A;
    FieldingPosition position = FieldingPosition::Slip1st;

    RECORD(FieldData, index, x, y, zone, position);

    bool operator==(const FieldData&) const = default;

    /// Zones nest: a close catcher (A) can field anywhere, an outfielder (C) only in the deep.
    bool Suits(FieldingZone fieldersZone) const { return fieldersZone <= zone; }
};

/// A field that a captain can set: a place for everyone but the bowler and the keeper.
struct FieldingSetupDatabaseEntry
{
    /// Unique within the play style.
    int id = 0;
    std::string name;
    /// A number in the main text table; 0 for none.
    int nameID = 0;
    Playstyle playstyle = Playstyle::Guardplay;
    /// The match engine reads these by position, so each stands at its own `index`.
    std::vector<FieldData> fieldData;
    /// Only the developers' layout editor uses it.
    std::vector<int> initialOrder;
    AggressionTactic aggressiontactic = AggressionTactic::Conservative;

    RECORD(FieldingSetupDatabaseEntry, id, name, nameID, playstyle, fieldData, initialOrder, aggressiontactic);

    /// In the current language, when there is such a text.
    std::string GetName() const;
};

/// The fielding layouts of both play styles.
struct FieldingSetupDatabase
{
    using Playstyle = model::Playstyle;
    using FieldingSetupDatabaseEntry = model::FieldingSetupDatabaseEntry;

    std::vector<FieldingSetupDatabaseEntry> guardplayEntries;
    std::vector<FieldingSetupDatabaseEntry> powerplayEntries;

    RECORD(FieldingSetupDatabase, guardplayEntries, powerplayEntries);

    /// Empty for a value that is no play style.
    std::span<const FieldingSetupDatabaseEntry> GetEntries(Playstyle playstyle) const;
    /// Null for an unknown id.
    const FieldingSetupDatabaseEntry* GetEntry(Playstyle playstyle, int id) const;
    int GetEntryCount(Playstyle playstyle) const { return static_cast<int>(GetEntries(playstyle).size()); }
};

}
