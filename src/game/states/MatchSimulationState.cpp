/*
 * Drives a league match through its steps. OnUpdate times the loading steps and starts the match
 * once the screens are ready; after play, the continue button and the backend's answer take over.
 * SetState performs each step's entry work, and some steps move straight on to another, so one
 * call can run through several. SetupMatchVsAI must have installed the match and its host before
 * entry.
 */
#include "game/states/MatchSimulationState.h"

#include "client/calls/Calls.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/ports/ScreenRequests.h"
#include "game/ports/Screens.h"
#include "game/states/EndSeasonState.h"
#include "game/states/MatchHost.h"

namespace game
{
namespace
{

using enum MatchSimulationState::InternalState;

// The first is a minimum wait that counts up; the other two are loaded into mTransitionTimer and
// count down.
constexpr float kIntroSeconds = 1;
constexpr float kRevealSeconds = 1;
constexpr float kLoadingSeconds = 0.5f;

}

void MatchSimulationState::SetupMatchVsAI(MatchHost& host, std::shared_ptr<engine::SimData> match,
                                          const model::MatchData& fixture)
{
    Install(host, std::move(match), fixture);
}

void MatchSimulationState::OnEnter()
{
    // The object serves match after match, and SetState ignores a step that is already current, so
    // the last match's step must be cleared first. The base entry is held back until
    // UpdateLoading, which keeps the match-loading screen's introduction ahead of the loading of
    // screens.
    mState = None;
    mTapContinue = mStartedLoadingScreens = mStartingMatch = false;
    if (mGame.matchHost)
        SetState(PrepareTeams);
    else
        ChangeState(State::FrontendState);
}

void MatchSimulationState::SetState(InternalState step)
{
    if (step == mState)
        return;
    Debug::LogFormat("Match sim state: {}", EnumName(step));
    mState = step;

    switch (step)
    {
    case None:
        break;
    case PrepareTeams:
        mMatchLoadingScreenIntroTimer = 0;
        break;
    case RevealOpponentTeam:
        mTransitionTimer = kRevealSeconds;
        break;
    case LoadingIntoMatch:
        mTransitionTimer = kLoadingSeconds;
        break;
    case MatchInProgress:
        ShowMatchScreen();
        mGame.matchHost->StartMatch(MatchType::LeagueMatch);
        break;
    case PostMatchRewards:
        AwaitMatchEndResult();
        break;
    // No stop is made here: the continue handler picks the end of the season or the way out at
    // once.
    case PostMatchLeague:
        OnContinueButton();
        break;
    case EndSeason:
        CloseMatchEndDialogs();
        mGame.OnMatchEnd();
        ChangeState(State::EndSeasonState);
        break;
    case LoadingOutOfMatch:
        mGame.OnMatchEnd();
        OnContinueButton();
        break;
    }
}

void MatchSimulationState::AwaitMatchEndResult()
{
    // A replay does not wait for a backend answer. The nested SetState may already have begun
    // leaving the match when it returns.
    if (mGame.matchHost->hasMatchEndResult() || mGame.matchMode == model::MatchMode::Live_Replay)
    {
        SetState(PostMatchLeague);
        mGame.screens.SetContinueButtonInteractable(true);
        return;
    }
    mGame.screens.ChangeScreen(Screen::MatchScreen,
                               {.beforeChange = mLifetime.Guard([this] { CloseMatchEndDialogs(); })});
    mGame.matchHost->SetMatchFinished();
    mLoadingDialog = client::HoldLoadingDialog();
    // Stays disabled until OnMatchEndComplete, so the player cannot pass the rewards step before
    // the answer.
    mGame.screens.SetContinueButtonInteractable(false);
}

void MatchSimulationState::OnMatchEndComplete()
{
    // The answer may come after the match has been left.
    if (!mGame.matchHost)
        return;
    // The step is usually PostMatchRewards already, and SetState would ignore it. Clearing it
    // makes AwaitMatchEndResult run again, now to find the result.
    mState = None;
    SetState(PostMatchRewards);
    mGame.screens.SetContinueButtonInteractable(true);
}

void MatchSimulationState::OnUpdate()
{
    if (!mGame.matchHost)
        return;
    // UpdateLoading sets the flag at the end of one update, and the match starts at the beginning
    // of the next.
    if (std::exchange(mStartingMatch, false))
    {
        mGame.matchHost->ContinueStart();
        SetState(MatchInProgress);
    }

    if (mState == PrepareTeams)
        UpdateIntro();
    else if (mState == RevealOpponentTeam)
        UpdateReveal();
    else if (mState == LoadingIntoMatch)
        UpdateLoading();
}

void MatchSimulationState::UpdateIntro()
{
    if (!AreTeamsReady())
        return;
    // The time is tested before this frame is added, and must exceed the limit. With frames of
    // 0.25 seconds the sixth update with ready teams moves on, when the timer holds 1.25.
    if (mMatchLoadingScreenIntroTimer > kIntroSeconds)
        SetState(RevealOpponentTeam);
    mMatchLoadingScreenIntroTimer += FrameSeconds();
}

void MatchSimulationState::UpdateReveal()
{
    mTransitionTimer -= FrameSeconds();
    if (mTransitionTimer > 0)
        return;
    // A replay waits for the player's tap, which may come at any time during the next step; a live
    // match goes on by itself.
    if (mGame.matchMode == model::MatchMode::Live_Replay)
        mGame.screens.Send(TapToContinue{mLifetime.Guard([this] { mTapContinue = true; })});
    else
        mTapContinue = true;
    SetState(LoadingIntoMatch);
}

void MatchSimulationState::UpdateLoading()
{
    mTransitionTimer -= FrameSeconds();
    if (mTransitionTimer > 0 || !mTapContinue)
        return;
    // The first pass only starts loading, by the base entry that OnEnter left out. Later passes
    // poll until the screens are ready.
    if (!std::exchange(mStartedLoadingScreens, true))
        GameState::OnEnter();
    else if (mGame.screens.isReady())
        mStartingMatch = true;
}

void MatchSimulationState::OnContinueButton()
{
    switch (mState)
    {
    case MatchInProgress:
        if (mGame.HasFinishedMatchOpen())
            SetState(PostMatchRewards);
        break;
    case PostMatchRewards:
        SetState(PostMatchLeague);
        break;
    case PostMatchLeague:
        // After the last fixture the season's end follows; otherwise the match is left for the
        // front end.
        SetState(IsReadyToEndSeason(mGame.team()) ? EndSeason : LoadingOutOfMatch);
        break;
    case EndSeason:
        SetState(LoadingOutOfMatch);
        break;
    case LoadingOutOfMatch:
        LeaveForFrontEnd(true);
        break;
    default:
        break;
    }
}

}
