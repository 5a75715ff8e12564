#pragma once

#include "game/career/LeaderboardTables.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UILeaderBoardEntry.h"

namespace ui
{

/// The leaderboards at a glance: the club's own row on each of the four boards, read afresh on every entry, and a way
/// into each board's full table.
class LeaderboardSelectionScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    enum class State
    {
        Loading,
        Active,
    };

    void OnEnter() override;
    /// Shows the state's container, where the layout has one.
    void SetState(State state);
    State state() const { return mState; }

private:
    void OnCreate() override;
    void ShowOwnRows();
    void OpenTable(game::LeaderboardType type);

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<UILeaderBoardEntry> leaderBoardEntries{this, "leaderBoardEntries"};
    scene::Many<scene::Button> enterScreenButtons{this, "enterScreenButtons"};
    State mState = State::Loading;
};

}
