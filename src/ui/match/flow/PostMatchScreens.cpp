/*
 * Fills three match report screens: a result with tabbed views, a report that flips between two
 * clubs, and a card of one club. The history and scout screens keep what they are handed and write
 * it to their widgets in OnEnter, so Setup or SetTeam has to run before entry. The coach report
 * instead reads the match manager at every switch of side. Handlers bound in OnStart lead into the
 * same switching methods that pick the first view.
 */
#include "ui/match/flow/PostMatchScreens.h"

#include "client/Client.h"
#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "game/match/MatchManager.h"
#include "model/competitions/CareerLeagueData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/Team.h"

namespace ui
{

void PostMatchHistoryScreen::Setup(const model::MatchData& fixture, model::Competition competition,
                                   const model::MatchHistoryEntry& entry)
{
    mMatchData = fixture;
    mCompetition = competition;
    mHistoryEntry = entry;
    auto& cache = client::Client::instance().teamCacheManager;
    cache.RequestTeam(fixture.x, lifetime, [this](const client::TeamPtr& team) { homeTeam = team; });
    cache.RequestTeam(fixture.y, lifetime, [this](const client::TeamPtr& team) { awayTeam = team; });
}

void PostMatchHistoryScreen::OnStart()
{
    UIScreen::OnStart();
    // A toggle's place in the list is its Mode value, so the toggles, the containers and the enum
    // must keep one order.
    for (int i = 0; i < modeToggles.size(); ++i)
        modeToggles[i].OnValueChanged(lifetime, [this, i](bool isOn) { OnModeChanged(static_cast<Mode>(i), isOn); });
    OnModeChanged(Mode::Overview, true);
}

void PostMatchHistoryScreen::OnModeChanged(Mode mode, bool isOn) const
{
    // A toggle going off is ignored; acting on it would bring back the container that is being
    // left.
    if (!isOn)
        return;
    for (int i = 0; i < modeContainers.size(); ++i)
        modeContainers[i].SetActive(i == static_cast<int>(mode));
}

void PostMatchHistoryScreen::OnEnter()
{
    UIScreen::OnEnter();
    if (const model::CareerLeagueData* season = game::Game::instance().leagueManager.season(); leagueData && season)
        leagueData->Setup(season->leagueID);
    if (competitionsData)
        competitionsData->Setup(mCompetition);
    scoreText.SetText(mHistoryEntry.GetScoreString());
    if (homeTeamData && homeTeam)
        homeTeamData->Setup(*homeTeam, true);
    if (awayTeamData && awayTeam)
        awayTeamData->Setup(*awayTeam, false);
}

void PostMatchCoachReportScreen::OnStart()
{
    UIScreen::OnStart();
    leftButton.OnClick(lifetime, [this] { SetState(State::PlayerTeam); });
    rightButton.OnClick(lifetime, [this] { SetState(State::OpponentTeam); });
}

void PostMatchCoachReportScreen::OnEnter()
{
    UIScreen::OnEnter();
    SetState(State::PlayerTeam);
}

void PostMatchCoachReportScreen::SetState(State state)
{
    mState = state;
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == static_cast<int>(state));
    // Only the arrow that leads to the other club can be pressed.
    leftButton.SetInteractable(state == State::OpponentTeam);
    rightButton.SetInteractable(state == State::PlayerTeam);
    // The match manager holds the teams of the match just played.
    const game::MatchManager& matches = game::Game::instance().matchManager;
    // GetPlayerTeam returns a reference and cannot say that there is no match, so the home team is
    // tested first.
    if (!matches.GetHomeTeam())
        return;
    const model::Team& player = matches.GetPlayerTeam();
    const model::Team* opponent = matches.GetOpponent(player);
    SetupTeam(state == State::OpponentTeam && opponent ? *opponent : player);
}

void PostMatchCoachReportScreen::SetupTeam(const model::Team& team)
{
    teamName.SetText(team.name());
    const auto& look = team.teamCustomisationUserData();
    const auto& league = team.leagueUserData();
    // Two open wins and one championship win give 3; a club without league data gives 0.
    const int competitionsWon = league ? league->openWins + league->championshipWins : 0;
    if (uiTeamEmblemWidget && look)
        uiTeamEmblemWidget->Setup(*look, false, team.isHomeTeam, competitionsWon);
    if (kitWidget)
        kitWidget->Setup(look.get(), team.isHomeTeam, false);
}

void ScoutReportScreen::OnEnter()
{
    UIScreen::OnEnter();
    if (mTeam && teamData)
        teamData->Setup(*mTeam);
}

void ScoutReportScreen::OnExit()
{
    UIScreen::OnExit();
    // Lets go of the shared club; the next entry skips the card unless SetTeam has run again.
    mTeam.reset();
}

}
