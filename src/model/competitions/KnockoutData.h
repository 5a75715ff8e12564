#pragma once

#include "model/competitions/CompetitionFormatData.h"

namespace model
{

/// The slot of one fixture in a bracket, and the slots to which its two teams go on.
struct PlayoffRoundData : RoundData
{
    int winnerIndex = 0;
    /// Negative when the loser is out.
    int loserIndex = 0;
    bool isFinal = false;

    DERIVED_RECORD(PlayoffRoundData, RoundData, winnerIndex, loserIndex, isFinal);
};

/// A bracket: the play-offs, or a cup. The last fixture is the final.
struct KnockoutData : CompetitionFormatData
{
    /// What `GetPlayoffRoundReached` gives the winner of the final.
    static constexpr int kChampionRound = 3;

    /// One slot for each fixture, in the same order.
    std::vector<PlayoffRoundData> roundData;
    TeamKeys playfabIDs;

    DERIVED_RECORD(KnockoutData, CompetitionFormatData, roundData, playfabIDs);

    /// Puts backend ids in place of the fixtures' team keys. Every query by team needs that done.
    void OnParse() { ParseIDs(playfabIDs); }

    /// Some team has been drawn.
    bool IsSetup() const;
    bool IsFinished() const { return !AnyMatchesLeftToPlay(); }
    /// The team has been knocked out, or has no fixture left.
    bool IsFinished(std::string_view teamID) const;
    /// Goes by the round's first fixture, and is true for a round that has none.
    bool IsRoundCompleted(int round) const;

    /// The highest round with a result, or 0.
    int GetCurrentRound() const { return std::max(GetLatestRoundWithResults(), 0); }
    /// The highest round in which the player has a result, or the lowest `int`.
    int GetCurrentPlayerRound(std::string_view playerID) const;
    /// The round of the last fixture in the list that the team played, or -1. Winning the final counts as a round.
    int GetPlayoffRoundReached(std::string_view teamID) const;
    Classification GetClassification(std::string_view teamID) const;

    /// A number beyond the highest round is taken as a slot's position. `DateTime{}` when nothing matches.
    DateTime GetMatchStartTimeUTC(int round) const;
};

}
