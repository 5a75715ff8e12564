#pragma once

#include "foundation/json/Record.h"
#include "model/competitions/SeasonTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace model
{

/// The backend id that each short team key of a stored fixture list stands for.
using TeamKeys = std::map<std::string, std::string>;

/// A fixture's result. Side x is at home.
struct MatchHistory
{
    /// Runs.
    int x = 0;
    int y = 0;
    /// Side x batted first.
    bool xBF = false;
    /// Overs faced, where 3.5 is three and a half.
    float xO = 0;
    float yO = 0;
    /// Net run rates.
    float xNRR = 0;
    float yNRR = 0;
    /// The wickets that fell in that side's innings.
    float xWT = 0;
    float yWT = 0;
    /// The player has not been shown the result yet.
    bool g = false;

    RECORD(MatchHistory, x, y, xBF, xO, yO, xNRR, yNRR, xWT, yWT, g);

    int GetRuns(bool isHome) const { return isHome ? x : y; }
    MatchResult GetResult(bool isHome) const;
    int GetPoints(bool isHome) const { return ToIndex(GetResult(isHome)); }
    float GetNetRunRate(bool isHome) const { return isHome ? xNRR : yNRR; }
    float GetWicketsTaken(bool isHome) const { return isHome ? xWT : yWT; }
    float GetOvers(bool isHome, bool inLegalBallsFormat = false) const;
    /// Runs an over; 0 for a side that faced no ball.
    float GetAverageRunRate(bool isHome) const;

    /// As a scorer writes them: three and a half overs are 3.3.
    static float ConvertOversToLegalBallsFormat(float overs);

    /// "154-7", or "154-All Out".
    std::string GetHomeScore() const;
    std::string GetAwayScore() const;
    /// The winning margin, in wickets or in runs, in the player's language.
    std::string GetResultStatement() const;
};

/// One fixture.
struct MatchData
{
    int64_t id = 0;
    /// The home and the away team: short keys as stored, backend ids after `ParseIDs`, empty while not yet known.
    std::string x;
    std::string y;
    /// The result, once it has been played.
    std::optional<MatchHistory> h;
    /// The round.
    int r = 0;

    RECORD(MatchData, id, x, y, h, r);

    void ParseIDs(const TeamKeys& keys);

    bool IsPlayerMatch(std::string_view teamID) const { return x == teamID || y == teamID; }
    bool IsMatchComplete() const { return h.has_value(); }
    const std::string& GetOpponentID(std::string_view teamID) const { return x == teamID ? y : x; }

    // Both throw for a fixture that has not been played.
    /// Any team but the home side counts as the away side.
    MatchResult GetResult(std::string_view teamID) const { return h.value().GetResult(teamID == x); }
    /// Empty for a draw.
    std::string GetWinner() const;

    /// Whether the two are the same fixture, whatever their results.
    bool EqualsBaseData(const MatchData& other) const;
    /// What the match engine plays the fixture from. It is the same on every device, and for both legs.
    int32_t GetSeed() const;
};

struct QuickmatchData : MatchData
{
    std::string opponentSquadDataUID;

    DERIVED_RECORD(QuickmatchData, MatchData, opponentSquadDataUID);
};

}
