/*
 * Shows one batter in a row and passes a mindset picked there to the callback given to Setup. The
 * picker's listener reads the stored player when it runs, so after another Setup a change goes to
 * the batter now shown.
 */
#include "ui/match/live/UISimBattingPlayerEntry.h"

#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"

#include <fmt/format.h>

namespace ui
{

void UISimBattingPlayerEntry::Setup(engine::SimPlayer& player, int order, bool active, Action onMentalityChange)
{
    mAction = std::move(onMentalityChange);
    mPlayer = &player;
    if (playerData)
        playerData->Setup(player.player, UIPlayerData::KitMode::Count);
    if (playerStats)
        playerStats->Setup(player, active);
    const engine::SimPlayerStatistics& figures = player.statistics;
    // A batter in the history with no runs from 3 balls reads "0 (3)"; one who is not in it gets
    // an empty label.
    const bool hasBatted = std::ranges::find(player.team.battersHistory, &player) != player.team.battersHistory.end();
    figuresLabel.SetText(hasBatted ? fmt::format("{} ({})", figures.runs, figures.ballsFaced) : std::string());
    if (tacticPicker)
    {
        tacticPicker->Setup(model::MindsetType::Batting, [this](model::Mindset mindset) {
            if (mPlayer)
                OnMentalityChange(*mPlayer, mindset);
        });
        // The player and the action are stored by now, so a change that the picker raises here
        // reaches the action with the mindset the player already holds.
        tacticPicker->SetTactic(player.strategy.targetData.mentality);
    }
    orderLabel.SetText(std::to_string(order));
    activeContainer.SetActive(active);
    outContainer.SetActive(figures.wicketReason != engine::Outcome::Count);
}

void UISimBattingPlayerEntry::OnMentalityChange(engine::SimPlayer& player, model::Mindset mindset) const
{
    if (mAction)
        mAction(player, mindset);
}

}
