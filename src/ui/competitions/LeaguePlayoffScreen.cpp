/*
 * Shows the play-off bracket and picks which of its panels are visible. On entry each fixture
 * entry is told which match of the bracket it stands for, then the league's progress selects the
 * main panel and, during the play-offs, the player's table position selects a second one. Both
 * selections work by index, so the order of the scene's containers matters.
 */
#include "ui/competitions/LeaguePlayoffScreen.h"

#include "app/App.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/DialogRequests.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void LeaguePlayoffScreen::OnStart()
{
    UIScreen::OnStart();
    showRewardButton.OnClick(lifetime,
                             [] { UIManager::instance().dialogBoxManager.Show(game::LeagueRewardsPerTier{}); });
}

void LeaguePlayoffScreen::OnEnter()
{
    UIScreen::OnEnter();
    using Progress = model::PlayoffProgress;
    const std::pair<UIPlayoffFixtureEntry*, Progress> entries[] = {{qualifier1.get(), Progress::Qualifier1},
                                                                   {eliminator1.get(), Progress::Eliminator1},
                                                                   {qualifier2.get(), Progress::Qualifier2},
                                                                   {final.get(), Progress::Final}};
    for (const auto& [entry, progress] : entries)
        if (entry)
            entry->SetData(progress);

    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    const model::LeagueUserData* league = leagues.leagueUserData();
    // Without league user data the progress counts as LeagueStart. Playoff can therefore only come
    // from a real league, which is why the pointer is used further down without another null
    // check.
    const model::LeagueProgress progress = league ? league->Progress() : model::LeagueProgress::LeagueStart;
    const bool active = progress == model::LeagueProgress::LeagueEnd || progress == model::LeagueProgress::Playoff;
    SetState(active ? State::Active : State::NotStarted);
    if (progress == model::LeagueProgress::Playoff && league->careerLeagueData)
    {
        const int position = league->careerLeagueData->GetPlayerPosition(app::App::instance().GetPlayerID());
        SetPlayoffState(ToIndex(model::GetPlayoffState(position)));
    }
}

void LeaguePlayoffScreen::SetState(State state)
{
    // The enum value is the container's index: 0 is shown for NotStarted and 1 for Active.
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(state));
}

void LeaguePlayoffScreen::SetPlayoffState(int state)
{
    // An index that matches no container, such as -1, hides them all.
    for (int i = 0; i < playoffStateContainers.size(); ++i)
        playoffStateContainers[i].SetActive(i == state);
}

}
