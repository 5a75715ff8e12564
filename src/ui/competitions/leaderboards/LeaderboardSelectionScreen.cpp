/*
 * On each entry, shows the loading state, asks for fresh leaderboards and, when the answer comes,
 * fills the club's rows. Buttons, rows and LeaderboardType share one index, so their layout order
 * must follow the enum.
 */
#include "ui/competitions/leaderboards/LeaderboardSelectionScreen.h"

#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "game/ports/ScreenRequests.h"
#include "ui/framework/UIManager.h"

namespace ui
{

using game::LeaderboardType;

void LeaderboardSelectionScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    // The smaller of the two counts wins, so surplus buttons get no handler. The index is captured
    // by value, giving each button its own board.
    for (int i = 0; i < enterScreenButtons.size() && i < static_cast<int>(LeaderboardType::Count); ++i)
        enterScreenButtons[i].OnClick(lifetime, [this, i] { OpenTable(static_cast<LeaderboardType>(i)); });
}

void LeaderboardSelectionScreen::OnEnter()
{
    UIScreen::OnEnter();
    // Comes before the request, so that Loading cannot overwrite the Active set by the callback.
    SetState(State::Loading);
    // A failed read shows what is cached, and hides the boards that have no row of the club's.
    game::Game::instance().leaderboardManager.RefreshLeaderboards(lifetime.Guard([this](bool) {
        SetState(State::Active);
        ShowOwnRows();
    }));
}

void LeaderboardSelectionScreen::SetState(State state)
{
    mState = state;
    const int index = static_cast<int>(state);
    // With too few containers, their visibility stays as it was, though mState has already
    // changed.
    if (stateContainers.size() <= index)
        return;
    for (int i = 0; i < stateContainers.size(); ++i)
        stateContainers[i].SetActive(i == index);
}

void LeaderboardSelectionScreen::ShowOwnRows()
{
    const game::LeaderboardManager& boards = game::Game::instance().leaderboardManager;
    for (int i = 0; i < static_cast<int>(LeaderboardType::Count) && i < leaderBoardEntries.size(); ++i)
    {
        const auto type = static_cast<LeaderboardType>(i);
        leaderBoardEntries[i]->Setup(boards.GetPlayerLeaderboardEntry(type), type);
    }
}

void LeaderboardSelectionScreen::OpenTable(LeaderboardType type)
{
    UIManager::instance().Open(game::LeaderboardTable{type});
}

}
