/*
 * Shows the tactics in the selected save slot of the user's side and turns an edited option into
 * an order for the running match. Setup remembers which player order it was given, reads the slot
 * through SelectedSlot and fills one widget per tactic; OnDataChanged later sends the edit under
 * that remembered order. The match is looked up on each call and is not held in between.
 */
#include "ui/match/live/UITacticsWidget.h"

#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "engine/match/strategy/SimOrdersManager.h"
#include "game/Game.h"
#include "model/databases/Databases.h"

namespace ui
{

namespace
{

engine::SimData* RunningMatch()
{
    return game::Game::isActive() ? game::Game::instance().currentMatch.get() : nullptr;
}

/// The selected set of the side's tactics for the order in the running match, or null.
const model::TacticSaveSlot* SelectedSlot(model::PlayerOrder order)
{
    const engine::SimData* match = RunningMatch();
    const engine::SimTeam* side = match ? match->FindPlayerTeam() : nullptr;
    const model::PlayerOrderTacticDataContainer* data =
        side ? side->strategy.targetData.tactics.GetTacticsDataByContext(order) : nullptr;
    // The index is checked at both ends: with 3 slots, 0 to 2 pass, while -1 and 3 give null.
    if (!data || data->selectedSaveSlotIndex < 0 ||
        data->selectedSaveSlotIndex >= static_cast<int>(data->tacticSaveSlots.size()))
        return nullptr;
    return &data->tacticSaveSlots[data->selectedSaveSlotIndex];
}

}

void UITacticsWidget::Setup(model::PlayerOrder order)
{
    mOrder = order;
    const model::TacticSaveSlot* slot = SelectedSlot(order);
    // Without a slot the widgets are left as they last stood.
    if (!slot || tacticWidgets.empty())
        return;
    // Each tactic's icon, by the tactic it stands for.
    const std::vector<std::string> icons = model::Databases::instance().tacticsDatabase().GetSprites();
    for (int i = 0; i < tacticWidgets.size(); ++i)
    {
        UITacticWidget* widget = tacticWidgets[i];
        // Widgets past the last tactic are hidden: 5 widgets and 3 tactics leave the last 2
        // inactive.
        const bool has = i < static_cast<int>(slot->tacticItems.size());
        widget->node.SetActive(has);
        if (!has)
            continue;
        const model::Tactic& tactic = slot->tacticItems[i];
        // The tactic's number is the index into the icons; one outside the list gets an empty
        // sprite name.
        const bool hasIcon = tactic.tacticEnum >= 0 && tactic.tacticEnum < static_cast<int>(icons.size());
        widget->Setup(
            tactic, [this](model::TacticsEnum type, int option) { OnDataChanged(type, option); },
            hasIcon ? icons[tactic.tacticEnum] : std::string());
    }
}

void UITacticsWidget::OnDataChanged(model::TacticsEnum tacticType, int optionIndex) const
{
    if (engine::SimData* match = RunningMatch())
        engine::SimOrdersManager::ChangeTactic(*match, mOrder, tacticType, optionIndex);
}

}
