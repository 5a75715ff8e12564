#pragma once

#include "model/competitions/CompetitionFormatData.h"
#include "model/competitions/LeagueStandings.h"

namespace model
{

/// The arrow beside a team in the table.
struct PositionChangeData
{
    std::string playfabID;
    PositionChange positionChange = PositionChange::None;

    RECORD(PositionChangeData, playfabID, positionChange);
};

/// The round-robin stage of a season.
struct LeagueData : CompetitionFormatData
{
    std::vector<RoundData> roundData;
    TeamKeys playfabIDs;
    std::vector<PositionChangeData> playerPositionChanges;

    DERIVED_RECORD(LeagueData, CompetitionFormatData, roundData, playfabIDs, playerPositionChanges);

    /// Puts backend ids in place of the fixtures' team keys. Every query by team needs that done.
    void OnParse() { ParseIDs(playfabIDs); }

    bool IsSetup() const { return !matchData.empty(); }
    bool IsFinished() const { return IsSetup() && !AnyMatchesLeftToPlay(); }
    /// Also true for a team that is not in the league.
    bool IsFinished(std::string_view teamID) const;
    Classification GetClassification() const { return Classification::GroupStage; }

    /// The player's fixture in the latest round that has results.
    std::optional<MatchData> GetLatestRoundMatchData(std::string_view playerID) const;
    /// That fixture's round, or 0.
    int GetCurrentPlayerRound(std::string_view playerID) const;

    /// In order of first appearance.
    std::vector<std::string> GetTeamIDs() const;
    int GetMatchCountPerTeam() const;
    /// `DateTime{}` for a round that the league does not have.
    DateTime GetMatchStartTimeUTC(int round) const;

    /// The table as it stands, or as it stood after a given round. With an empty id no team is favoured.
    std::vector<LeagueStandingsEntry> BuildStandingsData(std::string_view playerID,
                                                         std::optional<int> maxRound = {}) const;
};

}
