#pragma once

#include "model/cards/CricketVocabulary.h"
#include "ui/widgets/UITacticWidget.h"

namespace ui
{

/// The options of the user's batting or bowling tactics in the running match. A change is an order of this match
/// alone; the club's saved sets stay as they are.
class UITacticsWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// On entering the panel and at every refresh.
    void Setup(model::PlayerOrder order);
    /// A tactic that the selected set does not hold is ignored.
    void OnDataChanged(model::TacticsEnum tacticType, int optionIndex) const;

private:
    scene::Many<UITacticWidget> tacticWidgets{this, "tacticWidget"};
    model::PlayerOrder mOrder = model::PlayerOrder::Count;
};

}
