#pragma once

#include "foundation/util/Enum.h"

#include <functional>
#include <memory>

namespace engine
{
class SimData;
}

namespace model
{
class Team;
struct MatchData;
}

namespace game
{

ENUM(MatchType, LeagueMatch, QuickMatch);

/// What the game states ask of whoever runs the match that they show. It hands itself to a state with the match, and
/// lives as long as the game.
class MatchHost
{
public:
    virtual ~MatchHost() = default;

    /// Builds a fresh quick match between the user's club and the opponent.
    virtual void CreateQuickMatch(std::shared_ptr<model::Team> opponent, const model::MatchData& fixture,
                                  std::function<void(std::shared_ptr<engine::SimData>)> onCreated) = 0;
    /// Takes the match's two teams as those that are shown.
    virtual void SetTeams(const std::shared_ptr<engine::SimData>& match) = 0;

    /// A career match's screens have loaded: it no longer counts as finished.
    virtual void ContinueStart() = 0;
    /// The game's current match begins.
    virtual void StartMatch(MatchType type) = 0;

    virtual void SetMatchFinished() = 0;
    virtual bool isMatchFinished() const = 0;
    /// The backend has answered this match's end.
    virtual bool hasMatchEndResult() const = 0;
    /// The match has been left. Nothing of it carries over to the next.
    virtual void OnMatchEnd() = 0;
};

}
