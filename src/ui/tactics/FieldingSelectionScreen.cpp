/*
 * Previews the field and layout name of both play styles, warns through a widget, and opens the
 * editor for the one chosen. Each entry reads the active layouts and the fielders' places again,
 * so nothing shown is carried over from an earlier visit.
 */
#include "ui/tactics/FieldingSelectionScreen.h"

#include "game/Game.h"
#include "game/career/MatchPreparationManager.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"
#include "ui/tactics/FieldingSetupScreen.h"

namespace ui
{

using model::Playstyle;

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
    mCurrentGuardplay = squad ? squad->activeGuardplay : 0;
    mCurrentPowerplay = squad ? squad->activePowerplay : 0;
    const model::FieldingSetupDatabaseEntry* guardplay = database.GetEntry(Playstyle::Guardplay, mCurrentGuardplay);
    const model::FieldingSetupDatabaseEntry* powerplay = database.GetEntry(Playstyle::Powerplay, mCurrentPowerplay);
    // Each field where the club has left its fielders.
    const model::SquadManager& squadManager = game::Game::instance().team().squadManager;
    // The database entry only decides whether the pitch is loaded and supplies the name below. The
    // places drawn come from the squad manager.
    if (guardplay && guardplayPitch)
        guardplayPitch->LoadFieldData(squadManager.GetActivePlaces(Playstyle::Guardplay));
    if (powerplay && powerplayPitch)
        powerplayPitch->LoadFieldData(squadManager.GetActivePlaces(Playstyle::Powerplay));
    loadoutNames[0].SetText(guardplay ? guardplay->GetName() : std::string());
    loadoutNames[1].SetText(powerplay ? powerplay->GetName() : std::string());
    // Either entry may be null here, when the database has no layout for that index.
    if (warningWidget)
        warningWidget->Setup(guardplay, powerplay);
    UIScreen::OnEnter();
    m_ScreenCanvasGroup.SetInteractable(true);
    game::Game::instance().matchPreparationManager.CheckCompletion({model::MatchPrepCategory::FieldersCorrectPosition});
}

void FieldingSelectionScreen::OnEditButton(Playstyle playstyle)
{
    // Blocks further taps until OnEnter turns interaction back on.
    m_ScreenCanvasGroup.SetInteractable(false);
    // The request carries the play style, which the setup screen applies through SetState in
    // OnRequest.
    UIManager::instance().Open(FieldingSetup{playstyle});
}

}
