#pragma once

#include "model/criteria/TradeChallengeEntry.h"

namespace model
{

/// Every trade challenge. The title data says when each runs and what it pays.
struct TradeChallengesDatabase
{
    using ChallengeType = model::ChallengeType;
    using Entries = std::vector<const TradeChallengeEntry*>;

    static constexpr std::string_view DEFAULT_CHALLENGE_TITLE_TEXT = "Challenge";

    /// Parents and their children. A parent's `branchParent` is 0, or it is not listed.
    std::vector<BranchedTradeChallengeEntry> branchEntries;
    std::vector<StandardTradeChallengeEntry> standardEntries;
    std::vector<RepeatableTradeChallengeEntry> repeatableEntries;

    RECORD(TradeChallengesDatabase, branchEntries, standardEntries, repeatableEntries);

    /// The branched ones, then the standard, then the repeatable.
    Entries GetAllTradeChallenges() const;
    /// Those of a type, or of every type for `Count`, that are neither switched off nor ended.
    Entries GetAvailableTradeChallenges(DateTime now, ChallengeType type = ChallengeType::Count) const;
    const TradeChallengeEntry* GetTradeChallenge(int id) const;

    std::vector<const BranchedTradeChallengeEntry*> GetSubChallenges(int parentID) const;
    const BranchedTradeChallengeEntry* GetBranchParent(const BranchedTradeChallengeEntry& entry) const;
};

}
