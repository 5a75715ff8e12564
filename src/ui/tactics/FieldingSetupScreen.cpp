/*
 * Hosts the fielding widget for one play style and forwards the screen's start, entry and exit to
 * it. The play style is stored by SetState, which a request normally calls first, and is given to
 * the widget on entry.
 */
#include "ui/tactics/FieldingSetupScreen.h"

#include "game/Game.h"
#include "game/career/MatchPreparationManager.h"

namespace ui
{

using model::Playstyle;

void FieldingSetupScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
}

void FieldingSetupScreen::SetState(Playstyle playstyle)
{
    mPlaystyle = playstyle;
    for (int k = 0; k < playstyleContainers.size(); ++k)
        playstyleContainers[k].SetActive(k == ToIndex(playstyle));
}

void FieldingSetupScreen::OnStart()
{
    UIScreen::OnStart();
    if (fieldingWidget)
        fieldingWidget->OnStart();
}

void FieldingSetupScreen::OnEnter()
{
    UIScreen::OnEnter();
    SetState(mPlaystyle);
    if (fieldingWidget)
        fieldingWidget->OnEnter(mPlaystyle);
    game::Game::instance().matchPreparationManager.MarkMatchPrepAsCompleted(model::MatchPrepCategory::ReviewStrategies);
}

void FieldingSetupScreen::OnExit()
{
    if (fieldingWidget)
        fieldingWidget->OnExit();
    UIScreen::OnExit();
}

bool FieldingSetupScreen::AllowScreenChange(std::function<void()> resume)
{
    // Without a running game or a widget there is nothing to wait for, so the screen may be left
    // at once.
    if (!game::Game::isActive() || !fieldingWidget)
        return true;
    // Only a real leave saves: a question is answered with what a leave would find now.
    if (!resume)
        return !fieldingWidget->isSyncingUserData();
    // The result is inverted: a sync in progress means the change has to wait, and the widget now
    // owns the action that continues it.
    return !fieldingWidget->SyncingUserData(std::move(resume));
}

}
