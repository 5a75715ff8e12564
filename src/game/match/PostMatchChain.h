#pragma once

#include "client/calls/HeldDialog.h"
#include "platform/core/Signal.h"

#include <functional>
#include <memory>

namespace engine
{
class SimData;
}

namespace game
{

class Game;
class MatchState;

/// What follows the end of a match that the player has seen or skipped to: the review of the result, the scores and
/// rewards, the posting of the result, and then whatever leads on from it. It runs once for a match, however many ask
/// for it: a skip to the end and the finished match itself both do.
class PostMatchChain
{
public:
    /// Who goes on once the result has been posted.
    enum class Ending
    {
        /// The match's game state moves on. A match that ended on the match screen, watched or skipped there.
        StateMovesOn,
        /// The dialogs close, and the game leaves for the front end by way of the loading screen. A match skipped from
        /// the match-loading screen, whose state stays where it was.
        LeaveForFrontEnd,
    };

    explicit PostMatchChain(Game& game) : mGame(game) {}

    /// False, doing nothing, when a chain is running or this match's has run since it was set up to be shown.
    bool Start(std::shared_ptr<engine::SimData> match, Ending ending);
    bool isRunning() const { return mMatch != nullptr; }
    /// The match has been set up to be shown again, and its end may be taken up again.
    void Forget() { mEnded.reset(); }

private:
    enum class Step
    {
        Result,
        MatchComplete,
        Posting,
    };

    void ShowMatchComplete();
    void Post();
    void OnPosted();
    void MoveStateOn(const engine::SimData& match);
    void LeaveForFrontEnd();
    MatchState* CurrentMatchState() const;

    Game& mGame;
    /// Kept while the chain runs, so that the match stays whole.
    std::shared_ptr<engine::SimData> mMatch;
    /// The match whose end was taken up last. Weak, so that a later match made where it was is never taken for it.
    std::weak_ptr<engine::SimData> mEnded;
    Ending mEnding = Ending::StateMovesOn;
    Step mStep = Step::Result;
    client::DialogHold mLoadingDialog;
    Lifetime mLifetime;
};

}
