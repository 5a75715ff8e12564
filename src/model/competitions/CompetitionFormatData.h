#pragma once

#include "model/competitions/MatchData.h"
#include "platform/core/DateTime.h"

#include <vector>

namespace model
{

struct RoundData
{
    int round = 0;
    /// Ticks; 0 when not set.
    int64_t startTimeUTC = 0;

    RECORD(RoundData, round, startTimeUTC);

    /// `DateTime{}` when not set.
    DateTime startTime() const { return FromTicks(startTimeUTC); }
};

/// The kick-off that a stored start time stands for, to the nearest minute: a season set up from a device that told its
/// zone a few ticks out keeps its start times a moment before the hour, and its match is shown at the hour. The match
/// itself starts at the stored time. `DateTime{}` stays `DateTime{}`.
inline DateTime KickOffOf(DateTime storedStart)
{
    return std::chrono::round<std::chrono::minutes>(storedStart);
}

/// A list of fixtures: what a league and a bracket have in common. Queries answer with copies, which stay good when
/// the record is replaced; `FindFixture` leads back to the stored fixture.
struct CompetitionFormatData
{
    int64_t startTimeUTC = 0;
    std::vector<MatchData> matchData;

    RECORD(CompetitionFormatData, startTimeUTC, matchData);

    /// The stored fixture of which this is a copy, or null.
    MatchData* FindFixture(const MatchData& copy);

    /// Never below 0.
    int GetMaxRoundNumber() const;
    /// -1 before the first result.
    int GetLatestRoundWithResults() const;
    bool AnyMatchesLeftToPlay() const;
    bool AnyMatchesLeftToPlay(std::string_view teamID) const;

    std::vector<MatchData> GetFixtureMatches(int round) const;
    std::optional<MatchData> GetFixtureMatch(int round, std::string_view teamID) const;

    std::vector<MatchData> GetPlayerMatches(std::string_view playerID) const;
    /// The first that is still to be played; against the given opponent, when one is given.
    std::optional<MatchData> GetNextPlayerMatchData(std::string_view playerID, std::string_view opponentID = {}) const;
    /// The played fixture of the highest round.
    std::optional<MatchData> GetPreviousPlayerMatch(std::string_view playerID) const;
    /// The fixture of the highest round, played or not.
    std::optional<MatchData> GetLastPlayerMatch(std::string_view playerID) const;
    /// The last in the list whose result the player has not been shown.
    std::optional<MatchData> GetUnseenMatchResult(std::string_view playerID) const;
    std::vector<MatchData> GetUnseenMatchResults(std::string_view playerID, int fromRound) const;

protected:
    void ParseIDs(const TeamKeys& keys);
};

}
