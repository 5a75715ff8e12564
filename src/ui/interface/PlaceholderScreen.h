#pragma once

#include "ui/framework/UIScreen.h"

namespace ui
{

/// Stands in for a screen that has not been built yet, so that the game can pass through it. It names the screen and
/// says so.
class PlaceholderScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    /// Shows a button that runs the action; an empty action hides it.
    void SetAction(const std::string& label, std::function<void()> action);
    /// Replaces the word that the screen is coming.
    void SetNote(const std::string& note) const { this->note.SetText(note); }

private:
    void OnCreate() override;

    scene::Label screenName{this, "screenName"};
    scene::Label note{this, "note"};
    scene::Button actionButton{this, "actionButton"};
    std::function<void()> mAction;
};

/// The screen's name as a player reads it: "CreateTeamScreen" is "Create Team".
std::string ReadableScreenName(game::Screen screen);

}
