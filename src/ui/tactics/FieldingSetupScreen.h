#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/widgets/UIFieldingWidget.h"

namespace ui
{

/// Opens the editor on the field of a play style.
struct FieldingSetup
{
    static constexpr game::Screen screen = game::Screen::FieldingSetupScreen;
    model::Playstyle playstyle = model::Playstyle::Guardplay;
};

/// The editor of one play style's field. Leaving it waits until the field has been saved.
class FieldingSetupScreen : public UIScreen
{
public:
    using Requests = std::tuple<FieldingSetup>;
    using UIScreen::UIScreen;

    void OnRequest(const FieldingSetup& request) { SetState(request.playstyle); }
    void SetState(model::Playstyle playstyle);
    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    /// Holds the change while the widget saves. Asked without an action, it saves nothing and says whether the
    /// screen could be left now.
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
