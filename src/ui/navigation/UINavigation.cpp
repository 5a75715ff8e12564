/*
 * Shows or hides the two bars by mode, applies a screen's navigation options, and forwards the
 * screen hooks to the widgets through one call by member pointer.
 */
#include "ui/navigation/UINavigation.h"

#include "ui/framework/UIManager.h"

namespace ui
{

void UINavigation::OnStart()
{
    // A second call ends here, so a mode set in the meantime is not put back to Hidden.
    if (std::exchange(mHasStarted, true))
        return;
    SetActive(true);
    SetMode(Mode::Hidden);
    CallWidgets(&UIBase::OnStart);
}

void UINavigation::CallWidgets(void (UIBase::*hook)())
{
    for (UIBase* widget : widgets)
        (widget->*hook)();
}

void UINavigation::SetMode(Mode mode)
{
    // Mode::None is stored but leaves the bars as they stand, so a later call with the former mode
    // is carried out and not taken for a repeat.
    if (std::exchange(mMode, mode) == mode || mode == Mode::None)
        return;
    topBar.SetActive(mode == Mode::ShowBoth || mode == Mode::ShowTopBar);
    bottomBar.SetActive(mode == Mode::ShowBoth || mode == Mode::ShowBottomBar);
}

void UINavigation::ApplyOptions(const UINavigationScreenOptions& options)
{
    UIManager& manager = UIManager::instance();
    if (options.clearBackNavigationOnEnter)
        manager.ClearNavigationStack();
    SetMode(options.mode);
    manager.SetBackgroundType(options.backgroundType);
}

}
