#pragma once

#include "engine/match/BallPosition.h"
#include "engine/match/strategy/SimStrategy.h"
#include "model/team/TacticTypes.h"

namespace engine
{

class SimPlayer;
class SimTeam;

/// What the user changed before one ball.
struct SimPlayerOrder
{
    int teamIndex = -1;
    int inningIndex = -1;
    int overIndex = -1;
    int ballIndex = -1;
    std::optional<SimTeamStrategyData> teamStrategyData;
    /// By the places of the side's players; nothing for one who is unchanged, and empty when all are.
    std::vector<std::optional<SimPlayerStrategyData>> playerStrategyData;

    RECORD(SimPlayerOrder, teamIndex, inningIndex, overIndex, ballIndex, teamStrategyData, playerStrategyData);

    /// Nothing when the side's targets are what it already plays by.
    static std::optional<SimPlayerOrder> TryCreateOrder(const SimTeam& team, BallPosition ball);
    /// False unless its ball is the current one.
    bool TryApply(SimData& match) const;
    void Validate(const SimData& match);

    BallPosition position() const { return {inningIndex, overIndex, ballIndex}; }
};

/// The log of the user's orders, from which a replayed or resumed match makes the same changes at the same balls.
struct SimOrdersManager
{
    std::vector<SimPlayerOrder> orders;

    RECORD(SimOrdersManager, orders);

    /// Records what the user has changed, except in a replay, and applies the current ball's orders. A change made
    /// while a ball is on show waits for the next.
    void Update(SimData& match);
    void Validate(const SimData& match);

    // What the user asks of the own side while the match runs. Each becomes the side's target, which the next update
    // turns into an order. A side or player that the match does not have is ignored.

    /// The mindset that one of the user's players is to play with.
    static void ChangeMindset(SimData& match, const SimPlayer& player, model::Mindset mindset);
    /// An option of the selected set of the side's batting or bowling tactics. A tactic that the set lacks is ignored.
    static void ChangeTactic(SimData& match, model::PlayerOrder order, model::TacticsEnum tactic, int option);
    /// The playstyle's active layout and the order of its fielders.
    static void ChangeFielding(SimData& match, model::Playstyle playstyle, model::FieldingUserData layout);
};

}
