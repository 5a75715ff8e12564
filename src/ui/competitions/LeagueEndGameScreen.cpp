/*
 * Fills the league table screen afresh on each entry from what the league manager holds at that
 * moment: the tier card, the club cards and the standings table. A season with league data that is
 * set up shows the table widget, and otherwise the empty container takes its place.
 */
#include "ui/competitions/LeagueEndGameScreen.h"

#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/DialogRequests.h"
#include "game/states/GameStateManager.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void LeagueEndGameScreen::OnStart()
{
    UIScreen::OnStart();
    showRewardButton.OnClick(lifetime,
                             [] { UIManager::instance().dialogBoxManager.Show(game::LeagueRewardsPerTier{}); });
}

void LeagueEndGameScreen::OnEnter()
{
    UIScreen::OnEnter();
    game::Game& game = game::Game::instance();
    toggleGroup.SetActive(game.gameStateManager.GetState() == model::GameStateType::FrontendState);

    const model::LeagueDatabaseEntry* tier = game.leagueManager.GetCurrentLeagueDatabaseEntry();
    if (competitionsData && tier)
        competitionsData->Setup(*tier);
    for (UITeamData* card : teamData)
        card->Setup(game.team());

    // Before the club joins a league there is no table to lay out.
    const model::CareerLeagueData* season = game.leagueManager.season();
    // The checks run left to right so that no null pointer is followed: a season may exist before
    // it has league data.
    const bool hasTable = season && season->leagueData && season->leagueData->IsSetup();
    emptyContainer.SetActive(!hasTable);
    if (leagueWidget)
    {
        leagueWidget->SetActive(hasTable);
        // The widget throws when it lays out rows without league data, so it is set up only once a
        // table exists.
        if (hasTable)
            leagueWidget->Setup(model::Competition::CareerLeague, tier, {}, true);
    }
    playerEntry = leagueWidget.get();
}

}
