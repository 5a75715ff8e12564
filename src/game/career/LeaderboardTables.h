#pragma once

#include "contract/calls/ProfileCalls.h"
#include "foundation/util/Enum.h"

#include <map>

namespace game
{

ENUM(LeaderboardType, OVR, XP, ChampionshipWins, QuickmatchWins, Count);

/// One club's row on a leaderboard.
struct LeaderboardTableEntry : contract::PlayerLeaderboardEntry
{
    bool isUser = false;

    bool isVIP() const;
    bool isPreReg() const;
};

/// The top rows of each board and the user's own, as they were last read.
class LeaderboardTables
{
public:
    using Rows = std::vector<LeaderboardTableEntry>;
    using Answer = std::vector<contract::PlayerLeaderboardEntry>;

    // Each is null until it has been read. The next read replaces it.
    const Rows* GetLeaderboard(LeaderboardType type) const;
    const LeaderboardTableEntry* GetPlayerLeaderboardEntry(LeaderboardType type) const;
    /// Null for a club that is among no board's top rows.
    std::shared_ptr<const model::PlayerProfile> GetProfileForUser(std::string_view playerID) const;

    /// Drops the clubs that have not scored, puts the user ahead of any equals, and numbers the rows anew.
    void UpdateLeaderboard(LeaderboardType type, const Answer& answer, std::string_view userID);
    /// Takes only an answer that is the user's row and nothing else.
    void UpdatePlayerLeaderboardEntry(LeaderboardType type, const Answer& answer, std::string_view userID);

private:
    std::map<LeaderboardType, Rows> mLeaderboards;
    std::map<LeaderboardType, LeaderboardTableEntry> mPlayerLeaderboardEntries;
};

}
