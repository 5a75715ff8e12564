/*
 * Fills the two sides of the match panel from the match manager's teams, and does nothing while no
 * game is active.
 */
#include "ui/match/flow/UIMatchResultWidget.h"

#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "model/cards/CricketPlayerStats.h"
#include "model/team/Team.h"

namespace ui
{

void UIMatchResultWidget::Setup()
{
    if (!game::Game::isActive())
        return;
    const game::MatchManager& matches = game::Game::instance().matchManager;
    // Both arrays share the slot order: the home team goes with playerKit, the away team with
    // opponentKit.
    const model::Team* teams[] = {matches.GetHomeTeam(), matches.GetAwayTeam()};
    UIKitMakerWidget* kits[] = {playerKit.get(), opponentKit.get()};
    for (int slot = 0; slot < 2; ++slot)
    {
        const model::Team* team = teams[slot];
        // A missing team leaves its slot as it was; the other is still filled.
        if (!team)
            continue;
        // Each side in its away kit.
        if (kits[slot])
            kits[slot]->Setup(team->teamCustomisationUserData().get(), false, false);
        if (slot < uiTeamData.size())
            uiTeamData[slot]->Setup(*team);
        if (slot < qualityFills.size())
            qualityFills[slot].SetFillAmount(team->GetSquadStats(false).GetAllStatsQuality01());
    }
}

}
