#pragma once

#include "model/competitions/CareerLeagueData.h"

namespace model
{

/// Where a season left the player, counted from 0; -1 for no placing.
struct LeagueEndPositions
{
    int leaguePosition = -1;
    /// 0 to 3 in the league championship, 4 to 7 in the open one.
    int playoffPosition = -1;

    bool operator==(const LeagueEndPositions&) const = default;
};

/// The current season and the honours of past ones.
struct LeagueUserData
{
    std::optional<CareerLeagueData> careerLeagueData;
    bool claimedLeagueEndRewards = false;
    int leagueWins = 0;
    int openWins = 0;
    int championshipWins = 0;
    int previousLeaguePlacement = -1;

    RECORD(LeagueUserData, careerLeagueData, claimedLeagueEndRewards, leagueWins, openWins, championshipWins,
           previousLeaguePlacement);

    /// Prepares a record that has just been read: puts backend ids in place of the fixtures' team keys.
    void OnParse();

    LeagueProgress Progress() const;
    int GetCompetitionsWon() const { return static_cast<int>(int64_t{openWins} + championshipWins); }
    PointZone GetCurrentPointsZone(std::string_view playerID) const;
    LeagueEndPositions GetLeagueEndPositions(std::string_view playerID) const;
};

}
