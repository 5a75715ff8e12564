/*
 * Builds and queries the entries of a club's card collection. One entry stands for all copies of a
 * card, so questions about a single copy go through its uid lists.
 */
#include "model/team/CricketerUserData.h"

#include "model/cards/PlayerDatabase.h"

#include <algorithm>
#include <fmt/format.h>

namespace model
{

CricketerUserData CricketerUserData::Create(const PlayerDatabaseEntry& player, std::string uid)
{
    // `bid` stays 0 and `unsellableUids` stays empty, so the first copy does not count as
    // unsellable.
    CricketerUserData entry;
    entry.uids = {std::move(uid)};
    entry.pid = player.id;
    entry.ovr01 = player.ovr01;
    entry.variant = player.variant;
    entry.rarity = player.rarity;
    entry.position = player.position;
    return entry;
}

bool CricketerUserData::Holds(std::string_view uid) const
{
    return std::ranges::find(uids, uid) != uids.end();
}

bool CricketerUserData::Unsellable(std::string_view uid) const
{
    // Looks only at the list of unsellable copies. A uid that the entry does not hold also gives
    // false, so ask `Holds` when that matters.
    return std::ranges::find(unsellableUids, uid) != unsellableUids.end();
}

std::string CricketerUserData::ToString() const
{
    return fmt::format("[({},{}) uid:({})]", EnumName(variant), pid, fmt::join(uids, ", "));
}

std::string CricketerCollection::KeyOf(int bucket)
{
    // Bucket 3 gives "CricketerCollection_3".
    return fmt::format("{}_{}", kRecordName, bucket);
}

}
