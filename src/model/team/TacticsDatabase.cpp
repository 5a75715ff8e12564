/*
 * Looks up how each tactic is shown: its traits and icon come from the rows of the loaded
 * database, its pitch diagram and short header from the fixed table `kDiagrams`. Both are searched
 * by `TacticsEnum`, and a tactic that is not found gives null, an empty value or a fallback text.
 */
#include "model/team/TacticsDatabase.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"

namespace model
{
namespace
{

struct Diagram
{
    TacticsEnum tactic;
    TextId shortHeader;
    // By option: for `BowlLength`, option 0 is `BallShort`, 1 is `BallAll` and 2 is `BallLong`.
    std::array<FieldSection, 3> sections;
};

using enum FieldSection;

constexpr Diagram kDiagrams[] = {
    {TacticsEnum::ShotPreference, MainText(1235), {AreaLeft, AreaAll, AreaRight}},
    {TacticsEnum::BatterStance, MainText(1236), {AreaDown, AreaAll, AreaUp}},
    {TacticsEnum::BowlSidePreference, MainText(1237), {AreaLeft, AreaAll, AreaRight}},
    {TacticsEnum::BowlLength, MainText(1238), {BallShort, BallAll, BallLong}},
};

const Diagram* DiagramOf(TacticsEnum tactic)
{
    return Find(kDiagrams, [tactic](const Diagram& diagram) { return diagram.tactic == tactic; });
}

}

DEFINE_DATABASE(TacticsDatabase, tacticsDatabase, "Databases/TacticsDatabase");

// "W" and any unknown code, the empty one included, count as neutral.
TacticTraits::Colour TacticTraits::GetColour(std::string_view code)
{
    return code == "G" ? Colour::Positive : code == "R" ? Colour::Negative : Colour::Neutral;
}

const TacticDatabaseEntry* TacticsDatabase::GetTacticData(TacticsEnum tactic) const
{
    return Find(data, [tactic](const TacticDatabaseEntry& entry) { return entry.tacticName == tactic; });
}

// The rows are returned as copies, so changing them leaves the database as it was.
std::vector<TacticDatabaseEntry> TacticsDatabase::GetTacticData(PlayerOrder side) const
{
    return Where(data, [side](const TacticDatabaseEntry& entry) { return entry.playerOrder == side; });
}

std::optional<TacticType> TacticsDatabase::GetSubTacticType(TacticsEnum tactic) const
{
    // Asking for the text of option 0 tests whether the row's type has options at all. A row whose
    // type fails, such as `TacticType::Count`, is passed over and the search goes on.
    for (const TacticDatabaseEntry& entry : data)
        if (entry.tacticName == tactic && LocalisationIDOf(entry.tacticType, 0))
            return entry.tacticType;
    return std::nullopt;
}

const TacticTraits* TacticsDatabase::GetTraits(TacticsEnum tactic, int option) const
{
    const TacticDatabaseEntry* entry = GetTacticData(tactic);
    return entry && IsInListScope(entry->traits.Traits, option) ? &entry->traits.Traits[option] : nullptr;
}

std::vector<std::string> TacticsDatabase::GetSprites() const
{
    // Sized by the enumeration and not by the rows, so a missing row leaves a blank and the later
    // icons keep their index.
    std::vector<std::string> icons(ToIndex(TacticsEnum::Count));
    for (int tactic = 0; tactic < std::ssize(icons); ++tactic)
        if (const TacticDatabaseEntry* row = GetTacticData(TacticsEnum(tactic)))
            icons[tactic] = row->icon;
    return icons;
}

std::optional<std::array<FieldSection, 3>> TacticsDatabase::GetFieldSections(TacticsEnum tactic)
{
    const Diagram* diagram = DiagramOf(tactic);
    return diagram ? std::optional(diagram->sections) : std::nullopt;
}

std::string TacticsDatabase::GetPositionHeaderShort(TacticsEnum tactic)
{
    const Diagram* diagram = DiagramOf(tactic);
    return diagram ? Localisation::Localise(diagram->shortHeader) : "Not localised";
}

}
