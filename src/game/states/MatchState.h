#pragma once

#include "client/calls/HeldDialog.h"
#include "game/states/GameState.h"

#include <memory>

namespace engine
{
class SimData;
}

namespace model
{
struct MatchData;
}

namespace game
{

class MatchHost;

/// What the career match's state and the quick match's have in common: the way into a match and out of it.
class MatchState : public GameState
{
public:
    using GameState::GameState;

    /// Hides the loading dialog and the match-complete dialog.
    void CloseMatchEndDialogs();

protected:
    /// Makes the match the game's current one.
    void Install(MatchHost& host, std::shared_ptr<engine::SimData> match, const model::MatchData& fixture);
    bool AreTeamsReady() const;
    void ShowMatchScreen();
    /// By way of the loading screen.
    void LeaveForFrontEnd(bool closeDialogs);
    /// The match's timers run at one pace, whatever the game's speed.
    static float FrameSeconds();

    /// While the backend's answer to the match's end is awaited.
    client::DialogHold mLoadingDialog;
};

}
