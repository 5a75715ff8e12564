/*
 * Runs the end of a season as a chain of stored steps. Entry takes the step from the saved record
 * in GameStateManager, SetInternalState acts on it, and the continue button moves it on until the
 * state changes to the front end. Beside this chain, the last league fixture is summarised for the
 * match history.
 */
#include "game/states/EndSeasonState.h"

#include "foundation/util/Debug.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "model/competitions/LeagueUserData.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

const model::CareerLeagueData* SeasonOf(const model::Team& club)
{
    const auto& league = club.leagueUserData();
    return league && league->careerLeagueData ? &*league->careerLeagueData : nullptr;
}

}

bool IsReadyToEndSeason(const model::Team& club)
{
    // A club without season data counts as ready, so callers need no check of their own.
    const model::CareerLeagueData* season = SeasonOf(club);
    return !season || !season->GetNextMatchData(club.playfabID);
}

void EndSeasonState::OnEnter()
{
    GameState::OnEnter();
    // The base entry can reach OnScreensLoaded at once, and a stored Exit step has then already
    // changed the state.
    if (!mGame.HasFinishedMatchOpen() && mGame.gameStateManager.currentState() == this)
        SummariseLastMatch();
}

void EndSeasonState::SummariseLastMatch()
{
    const model::CareerLeagueData* season = SeasonOf(mGame.team());
    if (!season || !season->leagueData)
        return;
    // Fixtures are counted from zero: with 14 matches per team, the last one has index 13.
    const auto fixture =
        season->leagueData->GetFixtureMatch(season->GetMatchCountPerTeam() - 1, mGame.team().playfabID);
    if (fixture && fixture->IsMatchComplete())
        mLastMatch.Build(*fixture);
}

void EndSeasonState::OnScreensLoaded()
{
    SetInternalState(mGame.gameStateManager.userData().postSeasonPreviousState);
}

void EndSeasonState::OnContinueButton()
{
    Debug::LogFormat("OnContinueButton:{}", EnumName(mState));
    // The season's results pay its prizes before they pass the continue on. One that comes from another screen
    // over them, as the settings' does once a graphics level is applied, would end the season unpaid.
    if (mState == InternalState::SeasonResultsScreen && mGame.screens.currentScreen() != Screen::EndSeasonRewardsScreen)
        return;
    // Steps follow each other by numeric value, so the enum's order is the order of the flow.
    SetInternalState(static_cast<InternalState>(ToIndex(mState) + 1));
}

void EndSeasonState::SetInternalState(InternalState step)
{
    Debug::LogFormat("[EndSeasonState] SetInternalState:{}", EnumName(step));
    mState = step;

    switch (step)
    {
    case InternalState::None:
        SetInternalState(InternalState::SeasonResultsScreen);
        break;
    case InternalState::SeasonResultsScreen:
        // Both fields take this step, because OnScreensLoaded resumes from the previous one.
        mGame.gameStateManager.UpdatePostSeasonStates(step, step);
        mGame.screens.ChangeScreen(Screen::EndSeasonRewardsScreen);
        break;
    case InternalState::Exit:
        ChangeState(State::FrontendState);
        break;
    }
}

}
