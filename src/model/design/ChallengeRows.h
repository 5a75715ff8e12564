#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/cards/RewardItemData.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The rows that the schedules of trade challenges and of missions share.

namespace model
{

/// Reads a reward of these schedules: "Pack-ptc_65-1", "Player_Base_716", "SC_500". A text that starts with no kind of
/// reward is a pack's id, as in some upsells, and gives one such pack.
std::optional<RewardItemData> ParseChallengeReward(std::string_view text);

/// The ids that are switched off for one version.
struct DisabledDatabaseEntry
{
    std::string disabledVersion;
    /// Null, like an empty list, switches nothing off.
    std::optional<std::vector<int>> challengeIDs;

    RECORD(DisabledDatabaseEntry, disabledVersion, challengeIDs);
};

/// Only a version's first entry counts.
bool IsDisabledIn(std::span<const DisabledDatabaseEntry> entries, std::string_view version, int id);

struct DatabaseEntryReward
{
    int challengeId = 0;
    std::optional<RewardItemData> rewardData;

    RECORD(DatabaseEntryReward, challengeId, rewardData);
};

/// A row of a built-in table: one reward text for a run of ids, both ends included.
struct RewardRange
{
    int firstID;
    int lastID;
    std::string_view reward;
};

std::vector<DatabaseEntryReward> ExpandRewards(std::span<const RewardRange> ranges);

/// Names a card to show.
struct CricketerWrapper
{
    int id = 0;
    Variant playerVariant = Variant::Base;
    bool unsellable = false;

    RECORD(CricketerWrapper, id, playerVariant, unsellable);
};

/// What the dialog that advertises an event shows. An upsell that the backend sends without its lists has none.
struct TradeChallengeUpsell
{
    bool enabled = false;
    /// A text id, which wins over the plain title.
    std::string challengeTitleID;
    std::string challengeTitle;
    /// For `ParseChallengeReward`.
    std::optional<std::vector<std::string>> itemIDs;
    std::optional<std::vector<CricketerWrapper>> playerVariants;

    std::string GetTitle() const;

    RECORD(TradeChallengeUpsell, enabled, challengeTitleID, challengeTitle, itemIDs, playerVariants);
};

}
