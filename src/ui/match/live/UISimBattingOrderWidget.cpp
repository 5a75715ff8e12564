/*
 * Fills the rows of the batting order from the running match and carries a changed mindset back to
 * it. Setup finds the user's side, works out which batters are in, and pairs each place of the
 * club's batting order with a player of the side through GetSimPlayer. Every filled row gets
 * OnMentalityChange as its callback, which looks the match up anew and hands the change to the
 * orders manager.
 */
#include "ui/match/live/UISimBattingOrderWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "engine/match/strategy/SimOrdersManager.h"
#include "game/Game.h"
#include "model/team/Team.h"

namespace ui
{

engine::SimPlayer* UISimBattingOrderWidget::GetSimPlayer(const model::Cricketer& cricketer,
                                                         const std::vector<engine::SimPlayer*>& players)
{
    // Cards are compared by address, so an equal copy of the card finds no player.
    for (engine::SimPlayer* player : players)
        if (player && player->player.get() == &cricketer)
            return player;
    return nullptr;
}

void UISimBattingOrderWidget::Setup()
{
    engine::SimData* match = game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr;
    engine::SimTeam* side = match ? match->FindPlayerTeam() : nullptr;
    if (!side)
        return;
    // The current ball is asked for only once an innings exists; before that both batters start as
    // null.
    const engine::BallState* ball = match->innings.empty() ? nullptr : match->GetCurrentBall();
    const engine::SimPlayer* striker = ball ? ball->GetBatter() : nullptr;
    const engine::SimPlayer* nonStriker = ball ? ball->GetNonStrikerBatter() : nullptr;
    // A ball that is yet to be bowled has no batters of its own: the two at the crease face it.
    if (!striker && !nonStriker && side->IsBatting())
    {
        striker = side->currentBatter();
        nonStriker = side->otherBatter();
    }
    // The order of the club record that the side was built from.
    const model::CricketerList& order = side->team.squadManager.GetPlayerOrder(model::PlayerOrder::Batting);
    for (int i = 0; i < entries.size(); ++i)
    {
        // A row past the end of the order, an empty place, or a card with no player in this side
        // gives null, and the row is hidden.
        engine::SimPlayer* player =
            i < static_cast<int>(order.size()) && order[i] ? GetSimPlayer(*order[i], side->players) : nullptr;
        entries[i]->SetActive(player != nullptr);
        if (!player)
            continue;
        const bool active = player == striker || player == nonStriker;
        entries[i]->Setup(*player, i + 1, active, &OnMentalityChange);
    }
}

void UISimBattingOrderWidget::OnMentalityChange(const engine::SimPlayer& player, model::Mindset mindset)
{
    if (engine::SimData* match = game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr)
        engine::SimOrdersManager::ChangeMindset(*match, player, mindset);
}

}
