#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

#include <array>
#include <map>

namespace model
{

/// The period over which a set of counters runs.
ENUM(StatType, AllTimeStats, CurrentSeasonStats, MonthlyStats, WeeklyStats, DailyStats, ChallengerStats, LeagueStats,
     Count);

/// What the backend counts for each player.
ENUM(PlayerStatsEnum, Wins, Draws, Losses, GamesPlayed, Runs, Overs, RunsAgainst, OversAgainst, Fours, Sixes, Wickets,
     WicketsCaught, MostRuns, MostWickets, MostWicketsPerOver, AverageAttendance, WinningStreak, NoWinningStreak,
     LosingStreak, UnbeatenStreak, LongestWinningStreak, LongestLosingStreak, CleanSheets, HCSpent, SCSpent,
     QuickMatchPlayed, QuickMatchWins, AdWatched, TrainingStarted, BoostsUsed, PlayersBought, PlayersSold,
     GoldPacksOpened, MatchPrepCompleted, TierPointsChanged, TrainingPointsGained, SCEarned, PPCollected,
     PlayersListedOnMarket, LeagueWins, PlayOffWins, MissionsCompleted, PacksOpened, DaysLoggedIn,
     TradeChallengesCompleted, Count);

/// The counters of one period, stored by their numbers.
struct PlayerStatsContainer
{
    std::map<int, int> stats;

    RECORD(PlayerStatsContainer, stats);

    int GetStatValue(PlayerStatsEnum counter) const;
    /// Replaces the counter's value; it does not add to it.
    void AddStat(PlayerStatsEnum counter, int value) { stats[ToIndex(counter)] = value; }
};

/// The player's counters for each period, stored by the periods' numbers.
struct PlayerStats
{
    /// The periods that always run. The challenger period starts only with the challenger mission.
    static constexpr std::array StandardStats{StatType::AllTimeStats, StatType::CurrentSeasonStats,
                                              StatType::MonthlyStats, StatType::WeeklyStats,
                                              StatType::DailyStats,   StatType::LeagueStats};

    std::map<int, PlayerStatsContainer> statsDictionary;

    RECORD(PlayerStats, statsDictionary);

    /// The stored counters of the period, or null.
    const PlayerStatsContainer* FindStats(StatType period) const;
    /// The same, except that a standard period without counters is given an empty set.
    PlayerStatsContainer* GetStats(StatType period);
};

}
