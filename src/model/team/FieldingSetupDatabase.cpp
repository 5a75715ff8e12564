/*
 * Answers lookups in the database of fielding layouts. Each play style has its own list, and a
 * search by id goes through the list of one style only.
 */
#include "model/team/FieldingSetupDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"

namespace model
{

DEFINE_DATABASE(FieldingSetupDatabase, fieldingSetupDatabase, "Databases/FieldingSetupDatabase");

std::string FieldingSetupDatabaseEntry::GetName() const
{
    // The stored name serves when there is no text number or the text table lacks it.
    return nameID != 0 && Localisation::HasID(MainText(nameID)) ? Localisation::Localise(MainText(nameID)) : name;
}

std::span<const FieldingSetupDatabaseEntry> FieldingSetupDatabase::GetEntries(Playstyle playstyle) const
{
    // The span views the database's own list without copying it, so it must not outlive the
    // database.
    if (playstyle == Playstyle::Guardplay)
        return guardplayEntries;
    if (playstyle == Playstyle::Powerplay)
        return powerplayEntries;
    return {};
}

const FieldingSetupDatabaseEntry* FieldingSetupDatabase::GetEntry(Playstyle playstyle, int id) const
{
    // Ids may repeat between the styles, so an id means nothing without its play style.
    const auto entries = GetEntries(playstyle);
    return Find(entries, [id](const FieldingSetupDatabaseEntry& entry) { return entry.id == id; });
}

}
