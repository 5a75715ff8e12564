#include "game/states/NewGameState.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Debug.h"
#include "game/career/AchievementManager.h"
#include "game/career/LeagueManager.h"
#include "game/ports/Screens.h"
#include "game/ports/Tutorial.h"
#include "game/states/FrontendState.h"
#include "game/states/GameStateManager.h"
#include "services/Services.h"

namespace game
{

ScreenSet NewGameState::GetScreenSet() const
{
    ScreenSet set = ScreenSets::newGameScreenSet();
    set.insert(set.end(), ScreenSets::frontEndScreenSet().begin(), ScreenSets::frontEndScreenSet().end());
    return set;
}

void NewGameState::OnScreensLoaded()
{
    SetState(DebugUtility::skipStartGameIntro ? InternalState::Exit
                                              : mGame.gameStateManager.userData().newGameCurrentState);
}

void NewGameState::OnContinueButton()
{
    if (mGame.screens.currentScreen() == Screen::OptionsScreen)
        mGame.screens.OnBackButton();
    else if (mState == InternalState::Exit)
        ChangeState(State::FrontendState);
    else if (mState == InternalState::TutorialStages)
        SetState(InternalState::GuidedTutorial);
}

void NewGameState::SetState(InternalState step)
{
    mState = step;
    mGame.gameStateManager.UpdateNewGameState(step);
    Debug::LogFormat("SetState: {}", EnumName(step));

    switch (step)
    {
    case InternalState::TutorialStages:
        // How long the player takes over a name is no part of the boot.
        services::Services::instance().analytics.latencyTrackerManager.CancelTracking(
            services::LatencyCustomEventType::BootUpTime);
        mGame.screens.ChangeScreen(Screen::CreateTeamScreen);
        break;
    case InternalState::GuidedTutorial:
        Localisation::UpdateLanguageTag();
        StartGuidedTutorial();
        ChangeState(State::FrontendState);
        break;
    case InternalState::Exit:
        Localisation::UpdateLanguageTag();
        ChangeState(State::FrontendState);
        break;
    case InternalState::Count:
        break;
    }
}

void NewGameState::StartGuidedTutorial()
{
    mGame.tutorial.StartTutorial(Tutorial::kGuidedTutorialID, mLifetime.Guard([this] { OnTutorialEnd(); }));
    // A club that has already joined its league has seen its squad: the tutorial goes on from home.
    mGame.gameStateManager.GetState<FrontendState>().SetNextScreen(
        mGame.leagueManager.CheckHasLeague() ? Screen::None : Screen::SquadScreen_Tutorial);
}

void NewGameState::OnTutorialEnd()
{
    Debug::LogFormat("OnTutorialEnd: {}. TutorialActive:{}", EnumName(mState), mGame.tutorial.isTutorialActive());
    mGame.achievementManager.UnlockAchievement(model::Achievement::SchoolsOut);
    // The new career is over: a later start resumes where the player was, not at the tutorial's first step.
    mGame.gameStateManager.UpdateNewGameState(InternalState::Exit);
}

}
