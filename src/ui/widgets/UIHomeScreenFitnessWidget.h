#pragma once

#include "platform/scene/Elements.h"

namespace ui
{

/// How many of the squad are fit, normal, tired and exhausted.
class UIHomeScreenFitnessWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup() const;

private:
    scene::Label fitLabel{this, "fitLabel"};
    scene::Label normalLabel{this, "normalLabel"};
    scene::Label tiredLabel{this, "tiredLabel"};
    scene::Label exhaustedLabel{this, "exhaustedLabel"};
    scene::Label unfitPlayersLabel{this, "unfitPlayersLabel"};
};

}
