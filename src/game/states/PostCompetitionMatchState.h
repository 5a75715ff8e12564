#pragma once

#include "game/states/GameState.h"
#include "game/states/MatchSummary.h"
#include "model/databases/CompetitionTypes.h"

namespace model
{
struct CareerCupData;
}

namespace game
{

/// Shows, a press of continue at a time, the outcome of a cup match that the user did not watch. It is entered on top
/// of the front end's screens.
class PostCompetitionMatchState final : public GameState
{
public:
    NESTED_ENUM(InternalState, None, Results, Rewards, CoachReport, CompetitionResultsScreen, ReputationLeaderboard,
                Newspaper, Exit);

    static constexpr State kState = State::PostMatchCompetitionState;

    explicit PostCompetitionMatchState(Game& game) : GameState(game, kState), mRevealedMatch(game) {}

    /// Call it before changing to this state. Throws for a competition that the club is not in.
    void Setup(ScreenSet screens, model::Competition competition);

    InternalState internalState() const { return mState; }
    const model::MatchHistoryEntry& matchHistory() const { return mRevealedMatch.history(); }

    void OnEnter() override;
    void OnExit(const GameState* next, std::function<void()> onScreensUnloaded) override;
    void OnContinueButton() override { GoToNextState(); }
    bool RequireScreenSetChange() const override { return false; }
    ScreenSet GetScreenSet() const override { return mScreenSetToUnload; }

private:
    model::CareerCupData& competitionData() const;
    void GoToNextState();
    bool Applies(InternalState step) const;
    void SetState(InternalState step);
    void ShowResult();
    void RevealRound();

    InternalState mState = InternalState::None;
    model::Competition mCompetition = model::Competition::Count;
    ScreenSet mScreenSetToUnload;
    bool mIsCompetitionDoneForPlayer = false;
    MatchSummary mRevealedMatch;
};

}
