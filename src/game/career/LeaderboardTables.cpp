/*
 * Answers from the backend become stored rows here, with the user's row flagged and positions
 * counted from 0. A board's top rows should be stored before the user's own row, which copies its
 * position from them when the user is listed there. Lookups return pointers into the stored maps,
 * or null.
 */
#include "game/career/LeaderboardTables.h"

#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"

namespace game
{

namespace
{

// The text may stand anywhere within the tag's value.
bool HasTag(const model::PlayerProfile& profile, std::string_view text)
{
    return profile.Tags && Find(*profile.Tags, [&](const auto& tag) { return tag.TagValue.find(text) != text.npos; });
}

/// No comparison of two rows can say this and still be an order to sort by, so it is a step of its own.
void MoveUserAheadOfEquals(LeaderboardTables::Rows& rows)
{
    const auto user = std::ranges::find_if(rows, &LeaderboardTableEntry::isUser);
    // The rotation moves the user to the first row of the same value and keeps the others in
    // order. In 90, 70, 70, 70 with the user last, the user goes from index 3 to 1, and the two
    // equals slide to 2 and 3.
    if (user != rows.end())
        std::rotate(std::ranges::find(rows, user->StatValue, &LeaderboardTableEntry::StatValue), user, user + 1);
}

}

bool LeaderboardTableEntry::isVIP() const
{
    return Profile && HasTag(*Profile, "VIP_True");
}

bool LeaderboardTableEntry::isPreReg() const
{
    return (Profile && HasTag(*Profile, "PreReg_True")) || (isUser && DebugUtility::testingPreRegisterUser);
}

const LeaderboardTables::Rows* LeaderboardTables::GetLeaderboard(LeaderboardType type) const
{
    return mLeaderboards.contains(type) ? &mLeaderboards.at(type) : nullptr;
}

const LeaderboardTableEntry* LeaderboardTables::GetPlayerLeaderboardEntry(LeaderboardType type) const
{
    return mPlayerLeaderboardEntries.contains(type) ? &mPlayerLeaderboardEntries.at(type) : nullptr;
}

std::shared_ptr<const model::PlayerProfile> LeaderboardTables::GetProfileForUser(std::string_view playerID) const
{
    for (const auto& [type, rows] : mLeaderboards)
        if (const auto row = std::ranges::find(rows, playerID, &LeaderboardTableEntry::PlayFabId); row != rows.end())
            return row->Profile;
    return nullptr;
}

void LeaderboardTables::UpdateLeaderboard(LeaderboardType type, const Answer& answer, std::string_view userID)
{
    Rows rows;
    for (const contract::PlayerLeaderboardEntry& row : answer)
        if (row.StatValue > 0)
            rows.push_back({row, row.PlayFabId == userID});
    std::ranges::stable_sort(rows, {}, &LeaderboardTableEntry::Position);
    MoveUserAheadOfEquals(rows);
    // Numbered last, once rows have been dropped and the user moved, so that a position equals the
    // row's index.
    for (int position = 0; LeaderboardTableEntry & row : rows)
        row.Position = position++;
    mLeaderboards[type] = std::move(rows);
}

void LeaderboardTables::UpdatePlayerLeaderboardEntry(LeaderboardType type, const Answer& answer,
                                                     std::string_view userID)
{
    if (answer.size() != 1 || answer.front().PlayFabId != userID)
        return;
    LeaderboardTableEntry& own = mPlayerLeaderboardEntries[type] = {answer.front(), true};
    // A listed user may have been moved ahead of equals, so the backend's position could
    // contradict the list. A user who is not listed keeps the backend's.
    if (const Rows* top = GetLeaderboard(type))
        if (const LeaderboardTableEntry* listed = Find(*top, &LeaderboardTableEntry::isUser))
            own.Position = listed->Position;
}

}
