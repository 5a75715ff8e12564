/*
 * Shows one leaderboard at a time, chosen by tab, together with the club's own entry for that
 * board. Entering the screen and switching a tab both end in Build, which reads mLeaderboardType
 * and fills the grid from LeaderboardManager without asking for new tables. Profile requests still
 * queued for a board are dropped when the tab changes or the screen is left.
 */
#include "ui/progression/road/ReputationScreen.h"

#include "client/Client.h"
#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "services/Services.h"

namespace ui
{

using game::LeaderboardType;

namespace
{

constexpr int kKinds = static_cast<int>(LeaderboardType::Count);

/// The clubs whose profiles were asked for while another board was shown are no longer wanted.
void DropWaitingProfiles()
{
    client::Client::instance().userDataManager.ClearRequestQueue();
}

}

void ReputationScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    scrollsResetOnEnter = {tableScroll};
    // Tabs are matched to LeaderboardType by position, so a tab beyond the last type gets no
    // handler.
    for (int i = 0; i < toggles.size() && i < kKinds; ++i)
        toggles[i].OnValueChanged(lifetime, [this, i](bool isOn) {
            // A tab going off is ignored; only the one going on picks a board.
            if (isOn)
                OnKindChosen(static_cast<LeaderboardType>(i));
        });
}

void ReputationScreen::OnEnter()
{
    UIScreen::OnEnter();
    // Switching the tab on builds the board; a tab that is on already does not tell.
    const scene::Toggle tab = toggles[static_cast<int>(mLeaderboardType)];
    if (tab && !tab.isOn())
        tab.SetIsOn(true);
    else
        Build();
    services::Services::instance().analytics.firebase.SendBasicEvent(
        services::FirebaseAnalyticsEvents::LEADERBOARD_CHECKED);
}

void ReputationScreen::OnExit()
{
    DropWaitingProfiles();
    UIScreen::OnExit();
}

void ReputationScreen::OnKindChosen(LeaderboardType type)
{
    // The type is stored before Build, which reads it back.
    mLeaderboardType = type;
    DropWaitingProfiles();
    Build();
}

void ReputationScreen::Build()
{
    for (int i = 0; i < leaderBoardEntries.size(); ++i)
        leaderBoardEntries[i].SetActive(i == static_cast<int>(mLeaderboardType));
    const game::LeaderboardManager& boards = game::Game::instance().leaderboardManager;
    const game::LeaderboardTables::Rows* rows = boards.GetLeaderboard(mLeaderboardType);
    // A missing table counts as an empty one, so no row is taken through the null pointer and
    // emptyBoard is shown.
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    leaderboardEntryGrid.Show(count, [&](UILeaderBoardEntry& row, int i) { row.Setup(&(*rows)[i], mLeaderboardType); });
    emptyBoard.SetActive(count == 0);
    const game::LeaderboardTableEntry* own = boards.GetPlayerLeaderboardEntry(mLeaderboardType);
    for (UILeaderBoardEntry* row : playerEntries)
        row->Setup(own, mLeaderboardType);
}

}
