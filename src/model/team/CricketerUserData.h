#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <string>
#include <vector>

namespace model
{

struct PlayerDatabaseEntry;

/// One kind of card that a club owns, and its copies.
struct CricketerUserData
{
    /// The collection that holds it. Only the backend reads this.
    int bid = 0;
    /// One GUID for each copy.
    std::vector<std::string> uids;
    std::vector<std::string> unsellableUids;
    /// The player's id in the player database.
    int pid = 0;
    float ovr01 = 0;
    Variant variant = Variant::Base;
    Rarity rarity = Rarity::Basic;
    Position position = Position::WicketKeeper;

    RECORD(CricketerUserData, bid, uids, unsellableUids, pid, ovr01, variant, rarity, position);

    /// The entry for a first copy of a template.
    static CricketerUserData Create(const PlayerDatabaseEntry& player, std::string uid);

    bool Holds(std::string_view uid) const;
    bool Unsellable(std::string_view uid) const;
    std::string ToString() const;
    bool operator==(const CricketerUserData&) const = default;
};

/// One bucket of an account's cards. The buckets are numbered from 0 to `SquadUserData::maxBucket`.
struct CricketerCollection
{
    std::vector<CricketerUserData> players;

    RECORD(CricketerCollection, players);

    /// The user-data key of a bucket: "CricketerCollection_0".
    static std::string KeyOf(int bucket);
};

}
