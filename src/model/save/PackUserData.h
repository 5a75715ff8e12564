#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/save/RewardSource.h"

#include <string>
#include <vector>

namespace model
{

/// One card that came out of a pack.
struct PackResultEntry
{
    std::string uid;
    int pid = 0;
    Variant variant = Variant::Base;
    bool isNewPlayer = false;

    RECORD(PackResultEntry, uid, pid, variant, isNewPlayer);
};

/// One opening of a pack.
struct PackResult
{
    std::string id;
    std::string packID;
    std::vector<PackResultEntry> players;
    int64_t timeUTCMS = 0;
    RewardSource source = RewardSource::None;

    RECORD(PackResult, id, packID, players, timeUTCMS, source);
};

/// The unopened packs of one kind, as older versions stored them.
struct PackUserDataEntry
{
    std::string key;
    int amount = 0;

    RECORD(PackUserDataEntry, key, amount);
};

/// One unopened pack.
struct UserPackEntry
{
    std::string id;
    std::string packID;
    /// When it was granted.
    int64_t timeUTCMS = 0;
    RewardSource source = RewardSource::None;

    RECORD(UserPackEntry, id, packID, timeUTCMS, source);
};

/// The packs that the player holds, and those already opened.
struct PackUserData
{
    /// The old form of `packEntries`.
    std::vector<PackUserDataEntry> packs;
    /// Null only in a record that the backend has yet to upgrade.
    std::optional<std::vector<UserPackEntry>> packEntries{std::in_place};
    std::vector<PackResult> packsOpenHistory;
    /// The extra player that an advert would add to the last pack opened; -1 for none.
    int generatedAdPlayerID = 0;

    RECORD(PackUserData, packs, packEntries, packsOpenHistory, generatedAdPlayerID);

    /// Some packs are still held in the old form alone.
    bool NeedsUpgrade() const;
    std::vector<UserPackEntry> GetAvailablePacks() const { return packEntries.value_or(std::vector<UserPackEntry>()); }
    /// A record in the old form counts its kinds of pack.
    int GetUnopenedPacks() const { return static_cast<int>(packEntries ? packEntries->size() : packs.size()); }
};

}
