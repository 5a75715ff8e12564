#pragma once

#include "game/states/MatchState.h"
#include "model/design/MatchMode.h"

namespace model
{
class Team;
}

namespace game
{

/// Carries a quick match from the match-loading screen back to the quick-match screen.
class QuickMatchState final : public MatchState
{
public:
    NESTED_ENUM(InternalState, None = -1, SetupTeams, MatchInProgress, PostMatchRewards, LoadingOutOfMatch);

    static constexpr State kState = State::QuickMatchState;

    explicit QuickMatchState(Game& game) : MatchState(game, kState) {}

    // Call one of these before changing to this state. The first has the host build the match.
    void Setup(MatchHost& host, std::shared_ptr<model::Team> opponent, const model::MatchData& fixture);
    void Setup(MatchHost& host, const model::MatchData& fixture, std::shared_ptr<engine::SimData> match);
    /// The backend has answered the match's end.
    void OnMatchEndComplete();

    InternalState internalState() const { return mState; }

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit(const GameState* next, std::function<void()> onScreensUnloaded) override;
    void OnContinueButton() override;
    ScreenSet GetScreenSet() const override { return ScreenSets::quickMatchScreenSet(); }
    bool IsMatchUnderWay() const override { return mState < InternalState::PostMatchRewards; }

private:
    void SetState(InternalState step);

    InternalState mState = InternalState::None;
    float mTransitionTimer = 0;
    /// The mode to restore on leaving.
    std::optional<model::MatchMode> prevMatchMode;
};

}
