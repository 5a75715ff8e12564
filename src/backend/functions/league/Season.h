#pragma once

#include "model/competitions/CareerLeagueData.h"

namespace model
{
struct MatchHistoryEntry;
}

namespace backend
{

class Career;

/// Moves the player's running season on, a round at a time: through the league, into the play-offs and to its end.
/// Every fixture that the player has not posted is played by the match engine.
class Season
{
public:
    /// Throws unless a league has been drawn.
    explicit Season(Career& career);

    /// Takes the account of the player's next fixture, and completes its round.
    void Post(const model::MatchHistoryEntry& entry);
    /// Plays the rounds of the current stage up to this one, as far as their time has passed. The player's own final
    /// is left to the player.
    void ResolveUpTo(int lastRound);

private:
    bool IsInPlayoffs() const { return mSeason.progress == model::LeagueProgress::Playoff; }
    model::CompetitionFormatData& Stage();
    /// The clubs in the order of the table.
    std::vector<std::string> Placings() const;

    void CompleteRound(int round, DateTime endedAt);
    void Play(const std::vector<model::MatchData*>& fixtures, DateTime endedAt);
    std::vector<model::MatchData*> PlayableFixtures(int lastRound);
    void MarkMovers(int round);
    void EndLeague();
    void AdvancePlayoffs();

    Career& mCareer;
    model::CareerLeagueData& mSeason;
    model::LeagueData& mLeague;
};

}
