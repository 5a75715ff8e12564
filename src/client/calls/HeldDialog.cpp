/*
 * Counts the holders of a dialog by shared ownership: holds taken during one showing share an
 * Opening, whose destructor hides the dialog, and HeldDialog itself keeps just a weak pointer to
 * it.
 */
#include "client/calls/HeldDialog.h"

#include "platform/core/Log.h"

namespace client
{

/// One spell on screen, shared by all who hold the dialog during it.
struct DialogHold::Opening
{
    std::function<void()> hide;

    ~Opening()
    {
        if (hide)
            RunAndLogExceptions(hide);
    }
};

DialogHold HeldDialog::Hold()
{
    DialogHold hold;
    hold.mOpening = mOpening.lock();
    if (!hold)
    {
        hold.mOpening = std::make_shared<DialogHold::Opening>();
        hold.mOpening->hide = mHide;
        mOpening = hold.mOpening;
    }
    return hold;
}

void HeldDialog::ForgetHolds()
{
    // Holders may still own the old Opening, so its action is emptied; otherwise its end would
    // hide a dialog that has been shown anew.
    if (const auto opening = mOpening.lock())
        opening->hide = nullptr;
    mOpening.reset();
}

void HeldDialog::ResetAndHide()
{
    ForgetHolds();
    mHide();
}

}
