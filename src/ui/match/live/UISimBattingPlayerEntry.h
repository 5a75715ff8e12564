#pragma once

#include "ui/match/flow/UIPlayerStats.h"
#include "ui/match/live/UIPlayerTacticPicker.h"
#include "ui/widgets/UIPlayerData.h"

namespace engine
{
class SimPlayer;
}

namespace ui
{

/// A row of the batting order: the batter, his figures, his mindset, and whether he is in or out.
class UISimBattingPlayerEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void(engine::SimPlayer&, model::Mindset)>;

    void Setup(engine::SimPlayer& player, int order, bool active, Action onMentalityChange);
    void OnMentalityChange(engine::SimPlayer& player, model::Mindset mindset) const;

private:
    scene::One<UIPlayerData> playerData{this, "playerData"};
    scene::One<UIPlayerStats> playerStats{this, "playerStats"};
    scene::One<UIPlayerTacticPicker> tacticPicker{this, "tacticPicker"};
    scene::Label orderLabel{this, "orderLabel"};
    /// Runs and balls, once he has batted.
    scene::Label figuresLabel{this, "figures"};
    scene::Node activeContainer{this, "activeContainer"};
    scene::Node outContainer{this, "outContainer"};
    engine::SimPlayer* mPlayer = nullptr;
    Action mAction;
};

}
