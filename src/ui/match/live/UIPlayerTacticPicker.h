#pragma once

#include "model/cards/CricketVocabulary.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"

#include <functional>

namespace ui
{

/// The chooser of a batter's mindset: defensive, balanced or aggressive, one toggle each.
class UIPlayerTacticPicker : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Listener = std::function<void(model::Mindset)>;

    /// The listener becomes the only one.
    void Setup(model::MindsetType mindsetType, Listener onValueChange);
    /// Raises the change when the mindset was not already chosen.
    void SetTactic(model::Mindset mindset);

private:
    void OnCreate() override;

    scene::Many<scene::Toggle> toggles{this, "mindsetToggle"};
    scene::Label header{this, "header"};
    Listener OnValueChange;
};

}
