#include "model/cards/PlayerDatabase.h"

#include "foundation/text/EnumText.h"
#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{
namespace
{

/// By `Variant`.
constexpr PlayerDatabase::Players PlayerDatabase::*kLists[] = {
    &PlayerDatabase::basePlayers,          &PlayerDatabase::ppPlayers,
    &PlayerDatabase::totsPlayers,          &PlayerDatabase::heatwavePlayers,
    &PlayerDatabase::heroesPlayers,        &PlayerDatabase::festivalOfCricketPlayers,
    &PlayerDatabase::celebrationPlayers,   &PlayerDatabase::newOverPlayers,
    &PlayerDatabase::galaxyStarsPlayers,   &PlayerDatabase::supernaturalPlayers,
    &PlayerDatabase::snowbowlPlayers,      &PlayerDatabase::tradeChallengePlayers,
    &PlayerDatabase::embersPlayers,        &PlayerDatabase::allRoundersElitePlayers,
    &PlayerDatabase::primeKeepersPlayers,  &PlayerDatabase::superSloggersPlayers,
    &PlayerDatabase::bowlingTitansPlayers,
};
// The table is indexed by the enum's value, so a new edition needs its list added at the same
// place in the order. This check catches a missing list, but not two that are swapped.
static_assert(std::ssize(kLists) == ToIndex(Variant::Invalid));

}

DEFINE_DATABASE(PlayerDatabase, playerDatabase, "Databases/PlayerDatabase");

PlayerDatabaseEntry PlayerDatabaseEntry::Unknown(int id, Variant variant)
{
    PlayerDatabaseEntry entry;
    entry.id = id;
    // For an id of zero or more, this makes `PlayerVisualsDatabase::LooksOf` return the id itself
    // and not search for looks made for the template.
    entry.visualID = id;
    entry.variant = variant;
    entry.ovr01 = CricketPlayerStats::maxValue;
    entry.stats.stats.fill(CricketPlayerStats::maxValue);
    entry.trait = Trait::Batting_Opener;
    entry.isUnknown = true;
    return entry;
}

std::string PlayerDatabaseEntry::GetPositionDescription() const
{
    return GetText(bowlType);
}

std::string PlayerDatabaseEntry::GetShortHandDominance() const
{
    return handDominance == HandDominance::R ? "RH" : "LH";
}

bool PlayerDatabaseEntry::HasFlag(PlayerFlag flag) const
{
    return ContainsElement(flags, flag);
}

const PlayerDatabase::Players& PlayerDatabase::GetPlayerList(Variant variant) const
{
    // The function returns a reference, so the empty list has to outlive the call.
    // `Variant::Invalid` ends up here, as its index is one past the last list.
    static const Players none;
    return IsInListScope(kLists, ToIndex(variant)) ? this->*kLists[ToIndex(variant)] : none;
}

std::vector<const PlayerDatabaseEntry*> PlayerDatabase::GetPlayerList(Rarity rarity, Variant variant) const
{
    // The pointers lead to rows of the database, so they hold only while its lists stay unchanged.
    return RowsWhere(GetPlayerList(variant), [rarity](const PlayerDatabaseEntry& row) { return row.rarity == rarity; });
}

std::vector<const PlayerDatabaseEntry*> PlayerDatabase::GetPlayerData(Position position, Variant variant) const
{
    return RowsWhere(GetPlayerList(variant),
                     [position](const PlayerDatabaseEntry& row) { return row.position == position; });
}

const PlayerDatabaseEntry* PlayerDatabase::FindPlayerData(int id, Variant variant) const
{
    return GetEntry(GetPlayerList(variant), id,
                    [](const PlayerDatabaseEntry& row, int wanted) { return row.id == wanted; });
}

PlayerDatabaseEntry PlayerDatabase::GetPlayerData(int id, Variant variant) const
{
    const PlayerDatabaseEntry* row = FindPlayerData(id, variant);
    return row ? *row : PlayerDatabaseEntry::Unknown(id, variant);
}

}
