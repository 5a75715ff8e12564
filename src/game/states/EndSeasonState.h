#pragma once

#include "game/states/GameState.h"
#include "game/states/MatchSummary.h"

namespace model
{
class Team;
}

namespace game
{

/// The club has no fixture left, in the league or the play-offs.
bool IsReadyToEndSeason(const model::Team& club);

/// Shows the season's results on top of the screens that were there, and returns to the front end.
class EndSeasonState final : public GameState
{
public:
    using InternalState = model::EndSeasonStep;

    static constexpr State kState = State::EndSeasonState;

    explicit EndSeasonState(Game& game) : GameState(game, kState), mLastMatch(game) {}

    /// The user's last league match of the season.
    const model::MatchHistoryEntry& matchHistory() const { return mLastMatch.history(); }

    void OnEnter() override;
    void OnContinueButton() override;
    bool RequireScreenSetChange() const override { return false; }
    ScreenSet GetScreenSet() const override { return ScreenSets::endSeasonScreenSet(); }

private:
    void OnScreensLoaded() override;
    void SetInternalState(InternalState step);
    void SummariseLastMatch();

    InternalState mState = InternalState::None;
    MatchSummary mLastMatch;
};

}
