/*
 * Runs a quick match from building its teams to leaving for the front end. Setup installs the
 * match and switches the game to quick mode, OnUpdate starts play once everything is ready, and
 * OnContinueButton moves through the closing steps. OnExit puts the earlier match mode back.
 */
#include "game/states/QuickMatchState.h"

#include "foundation/util/Debug.h"
#include "game/ports/Screens.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchHost.h"
#include "model/competitions/MatchData.h"

namespace game
{
namespace
{

using enum QuickMatchState::InternalState;

// The shortest stay in SetupTeams; slow loading can make it longer.
constexpr float kSetupSeconds = 1.5f;

}

void QuickMatchState::Setup(MatchHost& host, std::shared_ptr<model::Team> opponent, const model::MatchData& fixture)
{
    // Without a host nothing starts, so the match before this one cannot be taken for it while it is being built.
    mGame.matchHost = nullptr;
    // The fixture is copied into the callback but the host is held by reference, so the host must
    // still exist when the match arrives.
    host.CreateQuickMatch(std::move(opponent), fixture,
                          mLifetime.Guard([this, &host, fixture](std::shared_ptr<engine::SimData> match) {
                              Setup(host, fixture, std::move(match));
                          }));
}

void QuickMatchState::Setup(MatchHost& host, const model::MatchData& fixture, std::shared_ptr<engine::SimData> match)
{
    Install(host, std::move(match), fixture);
    // Only the first Setup records the mode. A second one before leaving would otherwise save
    // Quick as the mode to restore.
    prevMatchMode = prevMatchMode.value_or(mGame.matchMode);
    mGame.matchMode = model::MatchMode::Quick;
}

void QuickMatchState::OnEnter()
{
    // SetState ignores a step equal to the current one, so this reset guarantees that the timer is
    // set again.
    mState = None;
    SetState(SetupTeams);
    GameState::OnEnter();
}

void QuickMatchState::OnExit(const GameState* next, std::function<void()> onScreensUnloaded)
{
    // The exchange empties the saved mode for the next match. If no Setup saved one, the current
    // mode stays.
    mGame.matchMode = std::exchange(prevMatchMode, std::nullopt).value_or(mGame.matchMode);
    GameState::OnExit(next, std::move(onScreensUnloaded));
}

void QuickMatchState::SetState(InternalState step)
{
    if (step == mState)
        return;
    Debug::LogFormat("Quick match internal state: {}", EnumName(step));
    // Set before the switch, since some cases call OnContinueButton, which reads it. One press
    // after a finished match thus runs through PostMatchRewards and LoadingOutOfMatch, ending the
    // match before LeaveForFrontEnd.
    mState = step;

    switch (step)
    {
    case None:
        break;
    case SetupTeams:
        mTransitionTimer = kSetupSeconds;
        break;
    case MatchInProgress:
        ShowMatchScreen();
        break;
    case PostMatchRewards:
        OnContinueButton();
        break;
    case LoadingOutOfMatch:
        mGame.OnMatchEnd();
        OnContinueButton();
        break;
    }
}

void QuickMatchState::OnUpdate()
{
    if (mState != SetupTeams)
        return;

    mTransitionTimer -= FrameSeconds();
    if (mTransitionTimer <= 0 && AreTeamsReady() && mGame.screens.isReady())
    {
        mGame.matchHost->StartMatch(MatchType::QuickMatch);
        SetState(MatchInProgress);
    }
}

void QuickMatchState::OnMatchEndComplete()
{
    mGame.gameStateManager.OnContinueButton();
}

void QuickMatchState::OnContinueButton()
{
    Debug::LogFormat("OnContinueButton:{}", EnumName(mState));
    // While the match is still being played, a press falls through all the branches and changes
    // nothing.
    if (mState == MatchInProgress && mGame.HasFinishedMatchOpen())
        SetState(PostMatchRewards);
    else if (mState == PostMatchRewards)
        SetState(LoadingOutOfMatch);
    else if (mState == LoadingOutOfMatch)
        LeaveForFrontEnd(true);
}

}
