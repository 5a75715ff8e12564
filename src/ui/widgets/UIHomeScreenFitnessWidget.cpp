/*
 * Reads the squad's fitness tallies from the running game each time Setup is called and writes
 * them to five labels; nothing is cached or subscribed to, so Setup must run again after the squad
 * changes.
 */
#include "ui/widgets/UIHomeScreenFitnessWidget.h"

#include "game/Game.h"
#include "model/team/Team.h"

namespace ui
{

void UIHomeScreenFitnessWidget::Setup() const
{
    const model::SquadManager& squad = game::Game::instance().team().squadManager;
    const model::SquadManager::FitnessCounts counts = squad.GetPlayerFitnessCount();
    fitLabel.SetText(std::to_string(counts.fit));
    normalLabel.SetText(std::to_string(counts.normal));
    tiredLabel.SetText(std::to_string(counts.tired));
    exhaustedLabel.SetText(std::to_string(counts.exhausted));
    unfitPlayersLabel.SetText(std::to_string(squad.GetUnfitPlayerCount()));
}

}
