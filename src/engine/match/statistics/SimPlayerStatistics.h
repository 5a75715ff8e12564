#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/match/statistics/SimPlayerEvents.h"

#include <map>
#include <span>

namespace engine
{

/// One player's lines on the scorecard.
struct SimPlayerStatistics
{
    SimPlayerEvents events;

    // Batting. Extras are neither his runs nor balls that he has faced.
    int runs = 0;
    /// Extras included.
    int runsWithCurrentPartner = 0;
    int ballsFaced = 0;
    /// At either end.
    int ballsPlayedOnField = 0;
    int oversBatted = 0;
    /// The runs off every ball faced.
    std::vector<int> runHistory;
    bool lostWicket = false;
    /// `Count` while he is not out.
    Outcome wicketReason = Outcome::Count;
    /// "c A. Sharma", "lbw"; empty when bowled.
    std::string reasonOut;
    /// "b A. Sharma".
    std::string bowlerWhenOut;

    // Bowling. Byes and leg byes are not his runs, nor run-outs his wickets.
    int oversBowled = 0;
    /// With the part of an unfinished over: three balls are a half.
    float totalOversBowled = 0;
    int currentOverLegalBallsBowled = 0;
    int ballsBowled = 0;
    int maidenOvers = 0;
    int runsConceded = 0;
    int wicketsTaken = 0;
    int wicketsTakenSequentially = 0;
    /// By the number of overs that he had bowled before.
    std::map<int, std::vector<Outcome>> bowlResults;
    // By the over's index in the innings.
    std::map<int, int> runsConcededHistory;
    std::map<int, int> wicketsTakenHistory;

    // Fielding.
    int catches = 0;
    int runOuts = 0;
    int stumpings = 0;
    /// Balls, not wickets.
    int wicketsKept = 0;

    // Stand-ins for a career: no record of one reaches the match.
    int matchesPlayed = 0;
    int historyRuns = 0;

    /// How many balls he hit for exactly this many.
    int GetRuns(int runAmount) const;
    /// Brings `totalOversBowled` and `currentOverLegalBallsBowled` up to date with `bowlResults`.
    void CalculateOversBowled();
    float GetOversBowled() const;
    static int CountLegalBalls(std::span<const Outcome> outcomes);

    // Each is 0 when there is nothing to divide by.
    float averageRuns() const;
    float econ() const;
    float strikeRate() const;
};

}
