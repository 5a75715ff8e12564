#pragma once

#include "game/ports/DialogRequests.h"
#include "game/ports/Screen.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UITeamData.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace ui
{

/// One of the developer's commands as the menu lists it: a heading, or a button that runs `call`.
struct CommandData
{
    std::function<void()> call;
    std::string buttonName;
    /// The name of the game state in which it is offered; empty for any. "FrontendState" offers it throughout an
    /// active game.
    std::string gameState;
    /// The name of the screen on which it is offered; empty for any.
    std::string gameScreen;
    scene::Tint backingColor = {0.16f, 0.22f, 0.36f};
    bool isHeading = false;
};

/// The developer's commands that the menu offers, in their order.
std::vector<CommandData> DeveloperCommands();

/// A command of the menu, shown only in the game state and on the screen that it names.
class UIMenuButtonEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    virtual void Setup(const CommandData& command);
    void OnButtonPressed();

    const CommandData& data() const { return mData; }

protected:
    void OnCreate() override;

    scene::Button button{this, "button"};

private:
    /// Whether the current game state and screen are those that the command names.
    static bool IsOffered(const CommandData& command);

    scene::Label buttonLabel{this, "buttonLabel"};
    scene::Image headingImage{this, "headingImage"};
    scene::Image buttonImage{this, "buttonImage"};
    CommandData mData;
};

/// A command that acts on one target, whose id the developer types.
class UIMenuDilemmaButtonEntry : public UIMenuButtonEntry
{
public:
    using UIMenuButtonEntry::UIMenuButtonEntry;

    /// Shows the entry with the target 233.
    void Setup(const CommandData& command) override;
    /// A text that is no whole number leaves the target as it was.
    void OnTargetIdChanged(const std::string& text);

    int targetDilemmaID() const { return mTargetID; }

private:
    void OnCreate() override;

    scene::InputField dilemmaIDInput{this, "dilemmaIDInput"};
    int mTargetID = 0;
};

/// The developer's menu: toggles that jump to a screen, the way back to the title, the club's badge, and the
/// developer's commands. Only a developer's game opens it.
class UIMenuDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::DeveloperMenu>;
    using UIDialogBox::UIDialogBox;

    bool OnRequest(const game::DeveloperMenu& /*request*/);

    void OnStart() override;
    void Show() override;
    void Hide() override;
    /// The badge, the commands of this state and screen, and the toggle of the current screen on.
    void Refresh();

    UIMenuDilemmaButtonEntry* GetDilemmaButtonEntry() const { return dilemmaButtonEntry.get(); }

private:
    struct ToggleData
    {
        scene::Toggle toggle;
        game::Screen screen = game::Screen::None;
    };

    void OnToggleValueChanged(bool value, game::Screen screen);
    void OnQuitToMainButton();
    void ShowCommands();

    scene::Button quitToMainButton{this, "quitToMainButton"};
    GridList<UIMenuButtonEntry> debugButtonsList{this, "debugButtonsList"};
    scene::One<UIMenuDilemmaButtonEntry> dilemmaButtonEntry{this, "dilemmaButtonEntry"};
    /// Each names its screen in the layout.
    scene::Many<scene::Toggle> screenToggles{this, "screenToggles"};
    scene::One<UITeamEmblemWidget> uiTeamEmblemWidget{this, "uiTeamEmblemWidget"};
    scene::Label versionLabel{this, "versionLabel"};
    std::vector<ToggleData> toggles;
    bool mIgnoreToggleChange = false;
};

}
