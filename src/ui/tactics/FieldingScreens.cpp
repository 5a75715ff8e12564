/*
 * Runs two screens that work as a pair: one previews the active layouts of both play styles, the
 * other edits the field of one. An edit button hands its play style to the setup screen through
 * SetState, and that screen's OnEnter passes it on to the fielding widget. The selection screen
 * reads the active layouts again on each entry.
 */
#include "ui/tactics/FieldingScreens.h"

#include "game/Game.h"
#include "game/career/MatchPreparationManager.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"

namespace ui
{

using model::Playstyle;

// The selection screen

void FieldingSelectionScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
    guardplayButton.OnClick(lifetime, [this] { OnEditButton(Playstyle::Guardplay); });
    powerplayButton.OnClick(lifetime, [this] { OnEditButton(Playstyle::Powerplay); });
}

void FieldingSelectionScreen::OnEnter()
{
    const auto& squad = game::Game::instance().team().squadUserData();
    const model::FieldingSetupDatabase& database = model::Databases::instance().fieldingSetupDatabase();
    // Without squad data both play styles fall back to layout 0. An entry that the database lacks
    // leaves its pitch unloaded and its name blank.
    mCurrentGuardplay = squad ? squad->activeGuardplay : 0;
    mCurrentPowerplay = squad ? squad->activePowerplay : 0;
    const model::FieldingSetupDatabaseEntry* guardplay = database.GetEntry(Playstyle::Guardplay, mCurrentGuardplay);
    const model::FieldingSetupDatabaseEntry* powerplay = database.GetEntry(Playstyle::Powerplay, mCurrentPowerplay);
    UIScreen::OnEnter();
    if (guardplay && guardplayPitch)
        guardplayPitch->LoadFieldData(*guardplay);
    if (powerplay && powerplayPitch)
        powerplayPitch->LoadFieldData(*powerplay);
    loadoutNames[0].SetText(guardplay ? guardplay->GetName() : std::string());
    loadoutNames[1].SetText(powerplay ? powerplay->GetName() : std::string());
    m_ScreenCanvasGroup.SetInteractable(true);
    game::Game::instance().matchPreparationManager.CheckCompletion({model::MatchPrepCategory::FieldersCorrectPosition});
}

void FieldingSelectionScreen::OnEditButton(Playstyle playstyle)
{
    // Stops a second tap while the screens change. OnEnter makes the canvas interactable again.
    m_ScreenCanvasGroup.SetInteractable(false);
    // The play style must be set before the setup screen's OnEnter runs, because the widget is
    // given mPlaystyle there.
    UIManager::instance().ChangeScreen<FieldingSetupScreen>(
        true, [playstyle](FieldingSetupScreen& screen) { screen.SetState(playstyle); });
}

// The setup screen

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
    // Applied again on entry so that the visible container matches the play style the widget is
    // about to get, even if nothing called SetState and the default stands.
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
    if (!game::Game::isActive() || !fieldingWidget)
        return true;
    // A true result means that a sync is under way: the change is refused for now, and the widget
    // holds the action that resumes it.
    return !fieldingWidget->SyncingUserData(std::move(resume));
}

}
