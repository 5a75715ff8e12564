/*
 * Turns the compact texts and id ranges of the challenge schedules into rewards, and answers
 * whether an id is switched off.
 */
#include "model/design/ChallengeRows.h"

#include "foundation/text/Localisation.h"

#include <algorithm>

namespace model
{

std::optional<RewardItemData> ParseChallengeReward(std::string_view text)
{
    // Tested first, because the cut at '_' below would make "Pack-ptc" of "Pack-ptc_65-1", which
    // names no reward type.
    if (text.starts_with("Pack-"))
        return RewardItemData::ParseTradeChallengePackOnly(text);
    // "SC_500" is checked as "SC". A text without '_' is checked whole.
    if (text.empty() || EnumFromName<RewardItemType>(text.substr(0, text.find('_'))))
        return RewardItemData::Parse(text);
    return RewardItemData{RewardItemType::Pack, std::string(text), 1};
}

bool IsDisabledIn(std::span<const DisabledDatabaseEntry> entries, std::string_view version, int id)
{
    const auto entry = std::ranges::find(entries, version, &DisabledDatabaseEntry::disabledVersion);
    return entry != entries.end() && entry->challengeIDs &&
           std::ranges::find(*entry->challengeIDs, id) != entry->challengeIDs->end();
}

std::vector<DatabaseEntryReward> ExpandRewards(std::span<const RewardRange> ranges)
{
    std::vector<DatabaseEntryReward> rewards;
    // Both ends count: 5 to 7 gives three rewards, and a range whose last id is below its first
    // gives none.
    for (const RewardRange& range : ranges)
        for (int id = range.firstID; id <= range.lastID; ++id)
            rewards.push_back({id, ParseChallengeReward(range.reward)});
    return rewards;
}

std::string TradeChallengeUpsell::GetTitle() const
{
    return challengeTitleID.empty() ? challengeTitle : Localisation::Localise(challengeTitleID);
}

}
