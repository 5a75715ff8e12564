#pragma once

#include "model/competitions/KnockoutData.h"
#include "model/competitions/LeagueData.h"

namespace model
{

/// One season: a league, and then the play-offs of the player's group of four. Its current stage is the bracket
/// while the player is in the play-offs, and otherwise the league.
struct CareerLeagueData
{
    using Progress = LeagueProgress;
    using PlayoffState = model::PlayoffState;
    using PlayoffProgress = model::PlayoffProgress;

    /// The place in the bracket of a fixture that is not in it.
    static constexpr PlayoffProgress kNotInBracket{-1};

    Progress progress = Progress::LeagueStart;
    /// A row of the leagues database.
    int leagueID = 0;
    std::optional<LeagueData> leagueData;
    std::optional<KnockoutData> playoffData;

    RECORD(CareerLeagueData, progress, leagueID, leagueData, playoffData);

    void OnParse();
    /// The stored fixture, of either stage, of which this is a copy; or null.
    MatchData* FindFixture(const MatchData& copy);

    /// The league or the play-offs are under way.
    bool IsRunning() const { return progress == Progress::LeagueInProgress || progress == Progress::Playoff; }
    bool IsInPlayoffs(std::string_view playerID) const;

    std::vector<MatchData> GetPlayerMatches(std::string_view playerID) const;
    std::optional<MatchData> GetNextMatchData(std::string_view playerID) const;
    /// Taken from the bracket once that has a result beyond its first round, and until then from the league.
    std::optional<MatchData> GetPreviousMatch(std::string_view playerID) const;
    /// In the table, from 0; -1 when not in it.
    int GetPlayerPosition(std::string_view playerID) const;
    /// Going by the league's size and format, so that it is known before the fixtures are.
    int GetMatchCountPerTeam() const;

    std::optional<MatchData> GetPlayoffMatchData(PlayoffProgress stage) const;
    /// The team's last fixture before the given stage.
    std::optional<MatchData> GetPreviousPlayoffMatchData(PlayoffProgress stage, std::string_view teamID) const;
    // Both are `Count` without a bracket, and may be `kNotInBracket`.
    PlayoffProgress GetPlayoffProgress(const MatchData& fixture) const;
    PlayoffProgress GetCurrentPlayoffProgress(std::string_view playerID) const;
    /// How the play-offs went for the player, in words; empty before the first result.
    std::string GetPlayoffResult(std::string_view playerID) const;

    // Each is `DateTime{}` when there is no such round or fixture.
    DateTime GetMatchStartTimeUTC(int round, bool inPlayoffs) const;
    DateTime GetCurrentStageStartTimeUTC(int round, std::string_view playerID) const;
    DateTime GetNextMatchStartTimeUTC(std::string_view playerID) const;

private:
    const CompetitionFormatData* CurrentStage(std::string_view playerID) const;
};

}
