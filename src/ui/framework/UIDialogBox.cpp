/*
 * Show makes the node interactable and active, while Hide starts a routine that plays the outro,
 * if the animator has that state, and only then deactivates the node. A Show during the outro
 * stops that routine, which would otherwise switch the dialog off again.
 */
#include "ui/framework/UIDialogBox.h"

#include "ui/framework/UIManager.h"

namespace ui
{

void UIDialogBox::OnStart()
{
    SetActive(false);
    closeButtons.OnClick(lifetime, [this] { OnCloseButton(); });
}

void UIDialogBox::Show()
{
    if (mHiding.IsRunning())
    {
        mHiding.Stop();
        animator.Rebind();
    }
    // PlayOutro turns interaction off and does not turn it back on, so each Show has to restore
    // it.
    node.SetInteractable(true);
    SetActive(true);

    UIManager& manager = UIManager::instance();
    if (hideBackgroundOnShow())
    {
        manager.HideCurrentScreen();
        explicitBackgroundOnShow.SetActive(true);
    }
    if (!manager.ambience.IsScreenTransitionPlaying())
        manager.ambience.PlayScreenTransition();
}

void UIDialogBox::Hide()
{
    if (mHiding.IsRunning() || !node.activeSelf())
        return;
    mHiding = mOutro.Start(PlayOutro());
    // Last, because a refresh of the screen may show this dialog again.
    if (hideBackgroundOnShow())
    {
        explicitBackgroundOnShow.SetActive(false);
        UIManager::instance().ShowCurrentScreen();
    }
}

Routine UIDialogBox::PlayOutro()
{
    if (animator.HasState(c_anim_outro))
    {
        // A second press must not answer it again.
        node.SetInteractable(false);
        co_await animator.PlayAndWait(std::string(c_anim_outro));
    }
    SetActive(false);
}

}
