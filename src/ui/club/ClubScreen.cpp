/*
 * Fills the club's page from the running game each time the screen is entered. OnCreate hides the
 * bottom menu and binds the two editor buttons, while OnEnter reads the team afresh, so an edit
 * made elsewhere shows on return.
 */
#include "ui/club/ClubScreen.h"

#include "game/Game.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/navigation/UINavigation.h"

namespace ui
{

void ClubScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    editLookButton.OnClick(lifetime,
                           [] { UIManager::instance().ChangeScreen(game::Screen::EditApperanceScreen, true); });
    editClubButton.OnClick(lifetime, [] { UIManager::instance().ChangeScreen(game::Screen::EditClubScreen, true); });
}

void ClubScreen::OnEnter()
{
    UIScreen::OnEnter();
    game::Game& game = game::Game::instance();
    const model::Team& team = game.team();
    if (teamData)
        teamData->Setup(team);
    UIManager::instance().navigation->SetContinueButtonInteractable(true);
    // An entry's place is its competition's enum value, so the layout's order must follow the
    // enum.
    for (int i = 0; i < trophyEntries.size(); ++i)
        trophyEntries[i]->Setup(static_cast<model::Competition>(i), false, &team);
    if (fanApprovalWidget)
        fanApprovalWidget->Setup(game.save().playerUserData.get());
}

}
