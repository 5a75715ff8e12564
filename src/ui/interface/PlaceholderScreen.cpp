/*
 * Lets a screen without content of its own show a readable name and, if given one, a button with
 * an action. The name is derived from the enumerator, so a new screen needs no text here.
 */
#include "ui/interface/PlaceholderScreen.h"

#include <cctype>

namespace ui
{

namespace
{

using enum game::Screen;

/// The screens that stand before the career or between its states, which the bars leave alone.
bool IsBare(game::Screen screen)
{
    return screen == TitleScreen || screen == MatchLoadingScreen || screen == CreateTeamScreen;
}

}

std::string ReadableScreenName(game::Screen screen)
{
    std::string name = EnumName(screen);
    // Only a suffix is cut; "Screen" elsewhere in the name stays.
    if (name.ends_with("Screen"))
        name.resize(name.size() - std::string_view("Screen").size());
    std::string readable;
    for (size_t i = 0; i < name.size(); ++i)
    {
        const char each = name[i];
        if (each == '_')
        {
            readable += ' ';
            continue;
        }
        // A capital starts a word after a small letter or before one, which keeps a run of
        // capitals whole: "XPBoost" becomes "XP Boost", split at the B because an "o" follows.
        const bool startsWord = i > 0 && std::isupper(static_cast<unsigned char>(each)) &&
                                (std::islower(static_cast<unsigned char>(name[i - 1])) ||
                                 (i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]))));
        if (startsWord && !readable.empty() && readable.back() != ' ')
            readable += ' ';
        readable += each;
    }
    return readable;
}

void PlaceholderScreen::OnCreate()
{
    // A copy, because the action may set another.
    actionButton.OnClick(lifetime, [this] {
        if (const std::function<void()> action = mAction)
            action();
    });
}

void PlaceholderScreen::OnStart()
{
    // Set ahead of the base's start, so the options are in place when it runs.
    if (IsBare(ScreenType()))
        navigationOptions = {.mode = NavigationMode::Hidden, .addToBackStack = false};
    UIScreen::OnStart();
}

void PlaceholderScreen::OnEnter()
{
    UIScreen::OnEnter();
    screenName.SetText(ReadableScreenName(ScreenType()));
}

void PlaceholderScreen::SetAction(const std::string& label, std::function<void()> action)
{
    mAction = std::move(action);
    actionButton.SetText(label);
    // Tests the member, since the parameter has been moved from.
    actionButton.SetActive(mAction != nullptr);
}

}
