#include "ui/competitions/LeagueDialogs.h"

#include "game/Game.h"
#include "game/career/LeagueManager.h"
#include "ui/competitions/UICompetitionsData.h"
#include "ui/competitions/UILeagueData.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void UIJoinLeagueDialogBox::Open(std::function<void()> onClose, bool hideOnClose)
{
    closeButtons.SetInteractable(true);
    mCallback = std::move(onClose);
    mHideDialogBox = hideOnClose;
    Show();
}

void UIJoinLeagueDialogBox::OpenToJoin()
{
    if (!UIManager::exists())
        return;
    GetDialog<UIJoinLeagueDialogBox>().Open(
        [] {
            if (game::Game::isActive())
                game::Game::instance().leagueManager.SetupLeague([] {
                    if (UIManager::exists())
                        UIManager::instance().RefreshCurrentScreen(true);
                });
        },
        true);
}

void UIJoinLeagueDialogBox::OnCloseButton()
{
    if (mHideDialogBox)
        Hide();
    closeButtons.SetInteractable(false);
    if (const std::function<void()> callback = std::exchange(mCallback, {}))
        callback();
}

void UILeagueInfoDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    allTiersButton.OnClick(lifetime, [this] { Hide(); });
}

void UILeagueInfoDialogBox::Show()
{
    UIDialogBox::Show();
    if (!game::Game::isActive())
        return;
    const game::LeagueManager& league = game::Game::instance().leagueManager;
    const model::LeagueUserData* record = league.leagueUserData();
    if (leagueData && record && record->careerLeagueData)
        leagueData->Setup(record->careerLeagueData->leagueID);
    if (competitionsData)
        if (const model::LeagueDatabaseEntry* tier = league.GetCurrentLeagueDatabaseEntry())
            competitionsData->Setup(*tier);
}

}
