#pragma once

#include "game/states/MatchState.h"

namespace game
{

/// Carries a league match, live or replayed, from the match-loading screen to the front end or the end of the season.
class MatchSimulationState final : public MatchState
{
public:
    NESTED_ENUM(InternalState, None = -1, PrepareTeams, RevealOpponentTeam, LoadingIntoMatch, MatchInProgress,
                PostMatchRewards, PostMatchLeague, EndSeason, LoadingOutOfMatch);

    static constexpr State kState = State::MatchSimulationState;

    explicit MatchSimulationState(Game& game) : MatchState(game, kState) {}

    /// Call it before changing to this state, which goes straight to the front end without a match.
    void SetupMatchVsAI(MatchHost& host, std::shared_ptr<engine::SimData> match, const model::MatchData& fixture);
    /// The backend has answered the match's end.
    void OnMatchEndComplete();

    InternalState internalState() const { return mState; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnContinueButton() override;
    void OnBackButton() override { LeaveForFrontEnd(false); }
    ScreenSet GetScreenSet() const override { return ScreenSets::matchScreenSet(); }
    bool IsMatchUnderWay() const override { return mState < InternalState::PostMatchRewards; }

private:
    void SetState(InternalState step);
    void AwaitMatchEndResult();
    void UpdateIntro();
    void UpdateReveal();
    void UpdateLoading();

    InternalState mState = InternalState::None;
    float mTransitionTimer = 0;
    float mMatchLoadingScreenIntroTimer = 0;
    /// The player may leave the match-loading screen.
    bool mTapContinue = false;
    bool mStartedLoadingScreens = false;
    bool mStartingMatch = false;
};

}
