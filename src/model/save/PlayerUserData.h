#pragma once

#include "model/save/PlayerStats.h"
#include "platform/core/DateTime.h"

#include <vector>

namespace model
{

ENUM(FanApproval, Low, Good, High, Count);

/// The player's statistics, fans and account times. Times are ticks.
struct PlayerUserData
{
    using StatType = model::StatType;
    using FanApproval = model::FanApproval;

    PlayerStats playerStats;
    bool validatedAccountMigration = false;
    bool facebookBonusGained = false;
    int totalFans = 0;
    int leagueTargetPosition = 0;
    std::vector<int> leaguePositions;
    /// Smaller is better.
    std::vector<int> cupPositions;
    int lastHomeMatchFans = 0;
    int64_t lastLoginUTC = 0;
    int64_t createdDateTimeUTC = 0;
    int64_t nextQuickmatchOpponentSkipUTC = 0;

    RECORD(PlayerUserData, playerStats, validatedAccountMigration, facebookBonusGained, totalFans, leagueTargetPosition,
           leaguePositions, cupPositions, lastHomeMatchFans, lastLoginUTC, createdDateTimeUTC,
           nextQuickmatchOpponentSkipUTC);

    /// Null when nothing has been counted in the period.
    const PlayerStatsContainer* GetStats(StatType period) const { return playerStats.FindStats(period); }
    int GetStat(StatType period, PlayerStatsEnum counter) const;

    /// The fans go by the better of the league and the cup.
    FanApproval GetFanApproval() const;
    FanApproval CalculateLeagueApproval() const;
    FanApproval CalculateCupApproval() const;

    /// An account is new for its first 24 hours.
    bool IsNewPlayer(DateTime now) const;
    bool HasLoggedInToday(DateTime now) const;
};

}
