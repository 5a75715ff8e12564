#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"

namespace engine
{
class SimPlayer;
}

namespace ui
{

/// A player's confidence in a match: a bar that fills in the first of its layout's colours, with the first of its
/// icons. It starts empty, whoever the player is.
class UIConfidenceBar : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const engine::SimPlayer& player);

private:
    scene::Many<scene::Node> icons{this, "icons"};
    scene::Image filledImage{this, "filledImage"};
};

}
