/*
 * Keeps one loading overlay for many callers by counting them. Each show has to be paired with a
 * hide, and the overlay goes when the count runs out or is reset. A per-frame update adds up the
 * time since the last show and decides from it whether to report a lost connection and whether to
 * draw the box.
 */
#include "ui/framework/dialogs/UILoadingDialogBox.h"

#include "app/App.h"
#include "platform/core/FrameLoop.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr float kNoInternetDelaySec = 2;

}

UILoadingDialogBox* UILoadingDialogBox::Find()
{
    return UIManager::exists() ? &GetDialog<UILoadingDialogBox>() : nullptr;
}

void UILoadingDialogBox::ShowDialog(bool inShowAdvertLoading)
{
    UILoadingDialogBox* dialog = Find();
    if (!dialog)
        return;
    dialog->mShowAdvertLoading = inShowAdvertLoading;
    ++dialog->mOpenCount;
    dialog->Show();
}

void UILoadingDialogBox::HideDialog()
{
    UILoadingDialogBox* dialog = Find();
    // With two holds, the first call leaves 1 and returns, and the second reaches 0 and hides. A
    // surplus call gives -1, which is put back to 0 below so that it does not swallow the next
    // show.
    if (!dialog || --dialog->mOpenCount >= 1)
        return;
    dialog->mOpenCount = 0;
    dialog->Hide();
}

void UILoadingDialogBox::ResetAndHide()
{
    if (UILoadingDialogBox* dialog = Find())
    {
        dialog->mOpenCount = 0;
        dialog->Hide();
    }
}

void UILoadingDialogBox::OnCreate()
{
    EveryFrame([this] { OnUpdate(); });
}

void UILoadingDialogBox::Show()
{
    mDisplayTimerSec = 0;
    node.SetInteractable(true);
    SetActive(true);
    noInternetContainer.SetActive(false);
    advertLoadingContainer.SetActive(mShowAdvertLoading);
    wifiContainer.SetActive(!mShowAdvertLoading);
    ShowBox();
}

void UILoadingDialogBox::OnUpdate()
{
    mDisplayTimerSec += FrameLoop::instance().frame().unscaledDeltaTime;
    const bool isOffline = app::App::exists() && !app::App::instance().client.networkManager.isOnline();
    // The time runs from the last show, not from the loss: a connection that drops after five
    // seconds is reported at once.
    noInternetContainer.SetActive(isOffline && mDisplayTimerSec >= kNoInternetDelaySec);
    ShowBox();
}

void UILoadingDialogBox::ShowBox()
{
    const UIScreen* current = UIManager::exists() ? UIManager::instance().currentScreen() : nullptr;
    const bool overLoadingScreen = current && current->ScreenType() == game::Screen::LoadingScreen;
    // Reads the notice's state, so callers set that before they call this.
    boxContainer.SetActive(!overLoadingScreen || noInternetContainer.activeSelf());
}

}
