/*
 * Fills the dialog from a Notice and runs the action of the button that answers it. Empty labels
 * and content hide their elements.
 */
#include "ui/framework/NoticeDialog.h"

namespace ui
{

void NoticeDialogBase::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { Answer(std::exchange(mNotice.onConfirm, {})); });
    cancelButton.OnClick(lifetime, [this] { Answer(std::exchange(mNotice.onCancel, {})); });
}

void NoticeDialogBase::Show(Notice notice)
{
    mNotice = std::move(notice);
    title.SetText(mNotice.title);
    content.SetText(mNotice.content);
    content.SetActive(!mNotice.content.empty());
    confirmButton.SetText(mNotice.confirmLabel);
    confirmButton.SetActive(!mNotice.confirmLabel.empty());
    closeButtons.SetActive(mNotice.hasCloseButton);
    cancelButton.SetText(mNotice.cancelLabel);
    cancelButton.SetActive(!mNotice.cancelLabel.empty());
    UIDialogBox::Show();
}

// Dropping onCancel keeps a confirmed notice from being cancelled later. Hiding comes before the
// action, which may show the next notice in this same dialog.
void NoticeDialogBase::Answer(std::function<void()> action)
{
    mNotice.onCancel = {};
    UIDialogBox::Hide();
    if (action)
        action();
}

}
