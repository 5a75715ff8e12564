#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Elements.h"
#include "ui/widgets/UIKitMakerWidget.h"
#include "ui/widgets/UITeamData.h"

namespace ui
{

/// The two clubs of the match that the game is setting up, each with its card, its away kit and a bar of its squad's
/// quality.
class UIMatchResultWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// For the match manager's two teams.
    void Setup();

private:
    /// By team slot.
    scene::Many<UITeamData> uiTeamData{this, "uiTeamData"};
    scene::Many<scene::Image> qualityFills{this, "qualityFills"};
    scene::One<UIKitMakerWidget> playerKit{this, "playerKit"};
    scene::One<UIKitMakerWidget> opponentKit{this, "opponentKit"};
};

}
