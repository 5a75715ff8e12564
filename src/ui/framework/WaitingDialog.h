#pragma once

#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// Says that the game is busy, until the last hold on the loading dialog ends. It shows itself only when the wait
/// lasts, so that a quick load does not flash.
class WaitingDialog : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    bool IsLoadingDialog() const override { return true; }
    bool ClosesOnBackKey() const override { return false; }
};

}
