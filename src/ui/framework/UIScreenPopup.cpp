/*
 * Shows and hides a panel that can, if asked, move to the manager's popup layer and hide the
 * screen it came from. A set mHome means that a screen is waiting to be brought back. Hide and the
 * close button both go through ShowScreenIfApplicable, which clears it, so a second call does
 * nothing.
 */
#include "ui/framework/UIScreenPopup.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"

namespace ui
{

void UIScreenPopup::OnCreate()
{
    closeButtons.OnClick(lifetime, [this] { OnCloseButton(); });
    // A press inside the popup that none of its controls takes goes nowhere: not to what lies beneath it.
    if (scene::Window::exists())
        scene::Window::instance().Load("Blocker", node).SetSiblingIndex(0);
}

void UIScreenPopup::Show()
{
    // Opened again during its outro: left running, the routine would go on to hide the popup just
    // shown.
    if (mHiding.IsRunning())
    {
        mHiding.Stop();
        animator.Rebind();
    }
    if (hideBackgroundScreen && !mHome)
    {
        UIManager& manager = UIManager::instance();
        mHome = node.parent();
        node.SetParent(manager.popupLayer);
        manager.HideCurrentScreen();
        mWatch = FrameLoop::instance().lateUpdate.Connect([this] {
            if (!mHome)
                node.Destroy();
            else if (!mHome.activeInHierarchy())
                Hide();
        });
    }
    SetActive(true);
}

void UIScreenPopup::Hide()
{
    ShowScreenIfApplicable();
    SetActive(false);
}

void UIScreenPopup::ShowScreenIfApplicable()
{
    if (!mHome)
        return;
    mWatch.Disconnect();
    node.SetParent(std::exchange(mHome, {}));
    UIManager::instance().ShowCurrentScreen();
}

void UIScreenPopup::OnCloseButton()
{
    // The screen is back before the outro starts, so the Hide that follows finds no home to return
    // to.
    ShowScreenIfApplicable();
    if (!mHiding.IsRunning())
        mHiding = routines.Start(HideAfterOutro());
}

Routine UIScreenPopup::HideAfterOutro()
{
    if (animator.HasState(c_anim_outro))
        co_await animator.PlayAndWait(std::string(c_anim_outro));
    Hide();
}

}
