#pragma once

#include "model/team/CricketerList.h"
#include "ui/match/live/UISimBattingPlayerEntry.h"

#include <vector>

namespace engine
{
class SimPlayer;
class SimTeam;
}

namespace ui
{

/// The user's side in the running match, in its club's batting order, with each batter's mindset to change. A
/// change is an order of this match alone.
class UISimBattingOrderWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// On entering the panel and at every refresh.
    void Setup();
    /// The side's player who plays with the card, or null.
    static engine::SimPlayer* GetSimPlayer(const model::Cricketer& cricketer,
                                           const std::vector<engine::SimPlayer*>& players);
    /// An order of the running match.
    static void OnMentalityChange(const engine::SimPlayer& player, model::Mindset mindset);

private:
    scene::Many<UISimBattingPlayerEntry> entries{this, "entries"};
};

}
