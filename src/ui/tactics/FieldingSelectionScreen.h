#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIFieldingSetupPitch.h"
#include "ui/widgets/UIHomeScreenFieldingWidget.h"

namespace ui
{

/// The two active fielding layouts side by side, guard play and power play, each with a way into its editor and a
/// warning of the fielders that stand out of position in it.
class FieldingSelectionScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnEnter() override;
    void OnEditButton(model::Playstyle playstyle);

    UIFieldingSetupPitch* pitchOf(model::Playstyle playstyle) const
    {
        return playstyle == model::Playstyle::Powerplay ? powerplayPitch.get() : guardplayPitch.get();
    }

private:
    void OnCreate() override;

    scene::One<UIFieldingSetupPitch> guardplayPitch{this, "guardplayPitch"};
    scene::One<UIFieldingSetupPitch> powerplayPitch{this, "powerplayPitch"};
    scene::Button guardplayButton{this, "guardplayButton"};
    scene::Button powerplayButton{this, "powerplayButton"};
    scene::Many<scene::Label> loadoutNames{this, "loadoutName"};
    scene::One<UIHomeScreenFieldingWidget> warningWidget{this, "warningWidget"};
    scene::Node m_ScreenCanvasGroup{this, "screenCanvasGroup"};
    int mCurrentGuardplay = 0;
    int mCurrentPowerplay = 0;
};

}
