#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/competitions/SeasonTypes.h"

#include <string>
#include <vector>

namespace model
{

/// One player's figures in a match.
struct PlayerMatchData
{
    std::string uid;
    /// The player's id in the player database.
    int cricketPlayerID = 0;
    bool isCaptain = false;
    int runs = 0;
    int fours = 0;
    int sixes = 0;
    /// Balls faced.
    int ballsInPlay = 0;
    int ballsBowled = 0;
    int runConceded = 0;
    int wicketsTaken = 0;
    float partialOversBowled = 0;
    /// Both as they are after the match.
    Fitness fitnessState = Fitness::Fit;
    int fitness = 0;
    int playersCaught = 0;

    RECORD(PlayerMatchData, uid, cricketPlayerID, isCaptain, runs, fours, sixes, ballsInPlay, ballsBowled, runConceded,
           wicketsTaken, partialOversBowled, fitnessState, fitness, playersCaught);
};

/// The account of a finished match that the client posts to the backend.
struct MatchHistoryEntry
{
    using Result = MatchResult;
    using PlayerMatchData = model::PlayerMatchData;

    int leagueID = 0;
    int seed = 0;
    std::string homeTeamPlayfabID;
    std::string awayTeamPlayfabID;
    bool homeBatFirst = false;
    /// Overs batted, where 3.5 is three and a half.
    float homeOvers = 0;
    int homeRuns = 0;
    int homeExtraRuns = 0;
    float homeNetRunRate = 0;
    float awayOvers = 0;
    int awayRuns = 0;
    int awayExtraRuns = 0;
    float awayNetRunRate = 0;
    /// Wickets lost.
    int homeWickets = 0;
    int awayWickets = 0;
    int homeMaxWicketsPerOver = 0;
    int awayMaxWicketsPerOver = 0;
    float homeOVR = 0;
    float awayOVR = 0;
    std::vector<PlayerMatchData> homeTeamPlayerData;
    std::vector<PlayerMatchData> awayTeamPlayerData;

    RECORD(MatchHistoryEntry, leagueID, seed, homeTeamPlayfabID, awayTeamPlayfabID, homeBatFirst, homeOvers, homeRuns,
           homeExtraRuns, homeNetRunRate, awayOvers, awayRuns, awayExtraRuns, awayNetRunRate, homeWickets, awayWickets,
           homeMaxWicketsPerOver, awayMaxWicketsPerOver, homeOVR, awayOVR, homeTeamPlayerData, awayTeamPlayerData);

    /// A tie is a win for whichever side asks, though the fixture's result will be a draw.
    /// Any team but the home side counts as the away side.
    Result GetResult(std::string_view teamID) const
    {
        const bool isBeaten = teamID == homeTeamPlayfabID ? homeRuns < awayRuns : awayRuns < homeRuns;
        return isBeaten ? Result::Lose : Result::Win;
    }

    int GetPoints(std::string_view teamID) const { return ToIndex(GetResult(teamID)); }
    bool IsAwayMatch(std::string_view teamID) const { return awayTeamPlayfabID == teamID; }
    std::string GetScoreString() const { return std::to_string(homeRuns) + " : " + std::to_string(awayRuns); }
};

}
