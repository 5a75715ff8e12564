/*
 * Turns the user's edits of the own side into a log of orders and carries the logged orders out.
 * The Change methods write only to targetData; Update compares that with currentData, logs a
 * difference under the current ball's position, then applies the orders of that ball. Applying
 * brings both copies level again, so a change is logged once. A replay skips the logging and takes
 * its changes from the log.
 */
#include "engine/match/strategy/SimOrdersManager.h"

#include "engine/delivery/BallState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"

namespace engine
{
namespace
{

SimTeam* FindTeam(const SimData& match, int teamIndex)
{
    return teamIndex >= 0 && teamIndex < SimData::teamCount ? match.teams()[teamIndex].get() : nullptr;
}

}

std::optional<SimPlayerOrder> SimPlayerOrder::TryCreateOrder(const SimTeam& team, BallPosition ball)
{
    SimPlayerOrder order;
    if (!team.strategy.targetData.EqualsData(team.strategy.currentData))
        order.teamStrategyData = team.strategy.targetData;

    for (size_t i = 0; i < team.players.size(); ++i)
    {
        const SimPlayerStrategy& strategy = team.players[i]->strategy;
        if (strategy.targetData == strategy.currentData)
            continue;
        // Sized only at the first change, so an empty list means that no player changed. Repeating
        // the call with the same size leaves the entries alone.
        order.playerStrategyData.resize(team.players.size());
        order.playerStrategyData[i] = strategy.targetData;
    }
    if (!order.teamStrategyData && order.playerStrategyData.empty())
        return std::nullopt;

    order.teamIndex = team.strategy.teamIndex;
    order.inningIndex = ball.inningIndex;
    order.overIndex = ball.overIndex;
    order.ballIndex = ball.ballIndex;
    return order;
}

bool SimPlayerOrder::TryApply(SimData& match) const
{
    SimTeam* team = FindTeam(match, teamIndex);
    // An order for another ball or with an unknown team, such as the default index of -1, changes
    // nothing.
    if (!team || position() != match.currentPosition())
        return false;

    // The targets follow, or a resumed match would take the old ones for a new order and undo this.
    if (teamStrategyData)
    {
        team->strategy.currentData.SetValues(*teamStrategyData);
        team->strategy.targetData.SetValues(*teamStrategyData);
    }
    // The shorter length bounds the loop, so an empty list, or one that differs in size from the
    // side, stays within both.
    for (size_t i = 0; i < std::min(playerStrategyData.size(), team->players.size()); ++i)
    {
        SimPlayerStrategy& strategy = team->players[i]->strategy;
        // Only the mentality is taken over; each playerIndex stays as it was.
        if (const auto& change = playerStrategyData[i])
            strategy.currentData.mentality = strategy.targetData.mentality = change->mentality;
    }
    return true;
}

void SimPlayerOrder::Validate(const SimData& match)
{
    if (const SimTeam* team = FindTeam(match, teamIndex); team && teamStrategyData)
        teamStrategyData->Validate(team->team);
}

void SimOrdersManager::Update(SimData& match)
{
    // A replay applies an order before its ball is decided, so only such a ball may be given one.
    const BallState* ball = match.GetCurrentBall();
    if (!ball || ball->outcome != Outcome::None)
        return;

    // This must come before the loop below, which applies earlier orders of the same ball to the
    // targets too and could wipe an edit not yet logged. The new order stands last in the log, so
    // it wins over them.
    if (const SimTeam* user = match.FindPlayerTeam(); user && !match.isReplayMatch())
        if (auto order = SimPlayerOrder::TryCreateOrder(*user, match.currentPosition()))
            orders.push_back(std::move(*order));

    for (const SimPlayerOrder& order : orders)
        order.TryApply(match);
}

void SimOrdersManager::Validate(const SimData& match)
{
    for (SimPlayerOrder& order : orders)
        order.Validate(match);
}

void SimOrdersManager::ChangeMindset(SimData& match, const SimPlayer& player, model::Mindset mindset)
{
    // Matched by address against the user's own players, so an opponent passes through without
    // effect.
    if (const SimTeam* user = match.FindPlayerTeam())
        for (const auto& own : user->players)
            if (own == &player)
                own->strategy.targetData.mentality = mindset;
}

void SimOrdersManager::ChangeTactic(SimData& match, model::PlayerOrder order, model::TacticsEnum tactic, int option)
{
    SimTeam* user = match.FindPlayerTeam();
    model::PlayerOrderTacticDataContainer* side =
        user ? user->strategy.targetData.tactics.GetTacticsDataByContext(order) : nullptr;
    if (!side || side->selectedSaveSlotIndex < 0 ||
        side->selectedSaveSlotIndex >= static_cast<int>(side->tacticSaveSlots.size()))
        return;
    for (model::Tactic& item : side->tacticSaveSlots[side->selectedSaveSlotIndex].tacticItems)
        if (item.tacticEnum == ToIndex(tactic))
        {
            item.selectedTacticIndex = option;
            return;
        }
}

void SimOrdersManager::ChangeFielding(SimData& match, model::Playstyle playstyle, model::FieldingUserData layout)
{
    SimTeam* user = match.FindPlayerTeam();
    if (!user)
        return;
    SimTeamStrategyData& target = user->strategy.targetData;
    if (playstyle == model::Playstyle::Powerplay)
    {
        // The id is read before the move, after which the layout's contents can no longer be
        // relied on.
        target.activePowerplay = layout.id;
        target.powerPlayFieldingData = std::move(layout);
    }
    else
    {
        target.activeGuardplay = layout.id;
        target.guardplayFieldingData = std::move(layout);
    }
}

}
