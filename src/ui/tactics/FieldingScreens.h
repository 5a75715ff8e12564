#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/tactics/UIFieldingSetupPitch.h"
#include "ui/tactics/UIFieldingWidget.h"

namespace ui
{

/// The two active fielding layouts side by side, guard play and power play, each with a way into its editor.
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
    scene::Node m_ScreenCanvasGroup{this, "screenCanvasGroup"};
    int mCurrentGuardplay = 0;
    int mCurrentPowerplay = 0;
};

/// The editor of one play style's field. Leaving it waits until the field has been saved.
class FieldingSetupScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void SetState(model::Playstyle playstyle);
    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    bool AllowScreenChange(std::function<void()> resume) override;

    UIFieldingWidget* widget() const { return fieldingWidget.get(); }
    model::Playstyle playstyle() const { return mPlaystyle; }

private:
    void OnCreate() override;

    /// By play style.
    scene::Many<scene::Node> playstyleContainers{this, "playstyleContainer"};
    scene::One<UIFieldingWidget> fieldingWidget{this, "fieldingWidget"};
    model::Playstyle mPlaystyle = model::Playstyle::Guardplay;
};

}
