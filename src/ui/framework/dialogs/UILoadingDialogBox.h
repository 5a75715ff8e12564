#pragma once

#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// The spinner over a wait. It is counted: it hides when the last of those who asked for it lets go. After two seconds
/// without a connection it says so. Over the loading screen, which has a bar of its own, it still keeps taps off but
/// draws its box only to say that the connection is lost. The count is the session's: one asked for while no screens
/// are loaded is not kept.
class UILoadingDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    /// Also when it is shown, which starts its two seconds again.
    static void ShowDialog(bool inShowAdvertLoading = false);
    static void HideDialog();
    /// Forgets everybody who asked.
    static void ResetAndHide();

    /// Neither hides the screen nor makes a sound.
    void Show() override;
    bool IsLoadingDialog() const override { return true; }
    bool ClosesOnBackKey() const override { return false; }

    /// How many of those who asked for it still want it.
    int openCount() const { return mOpenCount; }

private:
    void OnCreate() override;
    void OnUpdate();
    static UILoadingDialogBox* Find();

    void ShowBox();

    scene::Node boxContainer{this, "boxContainer"};
    scene::Node noInternetContainer{this, "noInternetContainer"};
    scene::Node wifiContainer{this, "wifiContainer"};
    scene::Node advertLoadingContainer{this, "advertLoadingContainer"};
    float mDisplayTimerSec = 0;
    bool mShowAdvertLoading = false;
    int mOpenCount = 0;
};

}
