#pragma once

#include "foundation/json/Record.h"
#include "model/databases/Rows.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace model
{

/// The image key that stands in for a picture that a row lacks.
inline const std::string kPlaceholderImage = "Placeholders/Unknown";

inline const std::string& ImageOr(const std::string& key, const std::string& fallback)
{
    return key.empty() ? fallback : key;
}

/// What emblems and kits have in common: a club unlocks them, some as random rewards.
struct Cosmetic
{
    int ID = 0;
    /// Only levels above 0 are given as rewards.
    int qualityLevel = 0;
    bool isInRandomRewardPool = false;
    std::string eventPoolID;

    RECORD(Cosmetic, ID, qualityLevel, isInRandomRewardPool, eventPoolID);

    bool IsAmong(std::span<const int> ids) const { return std::ranges::find(ids, ID) != ids.end(); }
};

/// The queries that the emblem and kit tables share. Results are in stored order.
template <class Entry>
struct CosmeticTable
{
    using Entries = std::vector<const Entry*>;

    std::vector<Entry> data;

    Entries GetEntriesForQualityLevel(int level) const
    {
        return RowsWhere(data, [&](const Entry& entry) { return entry.qualityLevel == level; });
    }

    std::vector<int> GetIDsForQualityLevel(int level) const
    {
        std::vector<int> ids;
        for (const Entry* entry : GetEntriesForQualityLevel(level))
            ids.push_back(entry->ID);
        return ids;
    }

    /// These two are never below 0.
    int GetHighestQualityLevel() const { return Highest(&Entry::qualityLevel); }
    int GetHighestID() const { return Highest(&Entry::ID); }

protected:
    static bool FindFunction(const Entry& entry, int id) { return entry.ID == id; }

    Entries LockedPoolEntries(std::span<const int> unlockedIDs) const
    {
        return RowsWhere(data,
                         [&](const Entry& entry) { return entry.isInRandomRewardPool && !entry.IsAmong(unlockedIDs); });
    }

    /// Those of `entries` that could be a reward of the quality level or, if there is none, of a lower one.
    static Entries RewardCandidates(Entries entries, std::span<const int> unlockedIDs, std::span<const int> uniqueIDs,
                                    int qualityLevel)
    {
        std::erase_if(entries, [&](const Entry* entry) {
            return entry->qualityLevel <= 0 || entry->qualityLevel > qualityLevel || !entry->isInRandomRewardPool ||
                   entry->IsAmong(uniqueIDs) || entry->IsAmong(unlockedIDs);
        });
        const auto isLower = [&](const Entry* entry) { return entry->qualityLevel < qualityLevel; };
        if (!std::ranges::all_of(entries, isLower))
            std::erase_if(entries, isLower);
        return entries;
    }

private:
    int Highest(int Cosmetic::*field) const
    {
        int highest = 0;
        for (const Entry& entry : data)
            highest = std::max(highest, entry.*field);
        return highest;
    }
};

}
