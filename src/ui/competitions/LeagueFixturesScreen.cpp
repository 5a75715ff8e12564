/*
 * Lists the player's own matches of a league, with one standings table shared by all the rows.
 * Entering the screen takes a copy of the season's league, filters its matches down to the
 * player's and hands each to a row of the grid. In the match flow it also takes over the continue
 * button of the navigation bar, so SetupForMatchFlow has to be called before the screen is
 * entered.
 */
#include "ui/competitions/LeagueFixturesScreen.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/ports/DialogRequests.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

namespace
{

constexpr TextId kContinueText = FrontendText(10001478);

}

void LeagueFixturesScreen::OnStart()
{
    UIScreen::OnStart();
    menuButton.OnClick(lifetime, [] { GetDialog<UILeagueInfoDialogBox>().Show(); });
    viewLeagueButton.OnClick(lifetime, [this] { OnViewLeagueButton(); });
    showRewardButton.OnClick(lifetime,
                             [] { UIManager::instance().dialogBoxManager.Show(game::LeagueRewardsPerTier{}); });
}

void LeagueFixturesScreen::OnViewLeagueButton()
{
    UIManager::instance().ChangeScreen(game::Screen::LeagueEndGameScreen, true);
}

void LeagueFixturesScreen::OnEnter()
{
    UIScreen::OnEnter();
    const game::LeagueManager& leagues = game::Game::instance().leagueManager;
    const model::CareerLeagueData* season = leagues.season();
    if (season && season->leagueData)
        mLeagueData = *season->leagueData;
    if (leagueData && season)
        leagueData->Setup(season->leagueID);

    const std::string player = app::App::instance().GetPlayerID();
    std::vector<model::MatchData> matches;
    std::vector<model::LeagueStandingsEntry> standings;
    if (mLeagueData)
    {
        for (const model::MatchData& match : mLeagueData->matchData)
            if (match.IsPlayerMatch(player))
                matches.push_back(match);
        standings = mLeagueData->BuildStandingsData(player);
    }
    emptyContainer.SetActive(matches.empty());
    // The row gets a pointer into a local vector that is gone when OnEnter returns, so a row may
    // use it during Setup but must not keep it.
    fixturesGrid.Show(static_cast<int>(matches.size()), [&](UIFixtureEntry& row, int index) {
        row.Setup(&matches[static_cast<size_t>(index)], standings, player);
    });

    // The navigation may be absent, and outside the match flow its continue button is left as it
    // is.
    if (UINavigation* navigation = UIManager::instance().navigation; navigation && mIsInMatchFlow)
    {
        navigation->SetContinueButtonActive(true);
        navigation->SetContinueButtonInteractable(true);
        navigation->SetContinueButtonLabel(Localisation::Localise(kContinueText));
    }
}

}
