/*
 * Serves three lists of different row types as one list of pointers to their common base. The id
 * and availability lookups go through that joined list, while the branch lookups search only the
 * branched rows. The pointers lead into the lists, so changing a list can invalidate them.
 */
#include "model/databases/store/TradeChallengesDatabase.h"

#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

namespace
{

constexpr int kNoParent = 0;

}

DEFINE_DATABASE(TradeChallengesDatabase, tradeChallengeDatabase, "Databases/TradeChallengesDatabase");

TradeChallengesDatabase::Entries TradeChallengesDatabase::GetAllTradeChallenges() const
{
    Entries all;
    // Generic because each list has its own row type. The loop binds by reference, so the stored
    // address is the row's own and not a copy's.
    const auto append = [&all](const auto& entries) {
        for (const TradeChallengeEntry& entry : entries)
            all.push_back(&entry);
    };
    append(branchEntries);
    append(standardEntries);
    append(repeatableEntries);
    return all;
}

TradeChallengesDatabase::Entries TradeChallengesDatabase::GetAvailableTradeChallenges(DateTime now,
                                                                                      ChallengeType type) const
{
    return Where(GetAllTradeChallenges(), [&](const TradeChallengeEntry* entry) {
        return (type == ChallengeType::Count || entry->challengeType == type) && entry->Available(now);
    });
}

const TradeChallengeEntry* TradeChallengesDatabase::GetTradeChallenge(int id) const
{
    // Should two lists share an id, the branched row is met first, then the standard one.
    return FirstOrDefault(GetAllTradeChallenges(), [id](const TradeChallengeEntry* entry) { return entry->id == id; });
}

std::vector<const BranchedTradeChallengeEntry*> TradeChallengesDatabase::GetSubChallenges(int parentID) const
{
    return RowsWhere(branchEntries, [parentID](const auto& entry) { return entry.branchParent == parentID; });
}

const BranchedTradeChallengeEntry* TradeChallengesDatabase::GetBranchParent(
    const BranchedTradeChallengeEntry& entry) const
{
    // 0 marks a row without a parent, so it must not be searched for as an id.
    if (entry.branchParent == kNoParent)
        return nullptr;
    return FindRow(branchEntries, &TradeChallengeEntry::id, entry.branchParent);
}

}
