#pragma once

#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// What a notice says and what its buttons do. Its texts are localised already.
struct Notice
{
    std::string title;
    std::string content;
    std::string confirmLabel;
    std::function<void()> onConfirm;
    /// Without a label there is no such button.
    std::string cancelLabel;
    /// Also run by the close button. The back key only hides the notice.
    std::function<void()> onCancel;
    bool hasCloseButton = true;
};

/// A plain message with one or two buttons, which serves the game's questions and messages until their own dialogs
/// are built. Either button hides it before it acts.
class NoticeDialogBase : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Show(Notice notice);
    using UIDialogBox::Show;

protected:
    void OnCloseButton() override { Answer(std::exchange(mNotice.onCancel, {})); }

private:
    void Answer(std::function<void()> action);

    scene::Label title{this, "title"};
    scene::Label content{this, "content"};
    scene::Button confirmButton{this, "confirmButton"};
    scene::Button cancelButton{this, "cancelButton"};
    Notice mNotice;
};

/// For a question or a message.
class NoticeDialog final : public NoticeDialogBase
{
public:
    using NoticeDialogBase::NoticeDialogBase;
};

/// A message that goes by itself.
class InfoNoticeDialog final : public NoticeDialogBase
{
public:
    using NoticeDialogBase::NoticeDialogBase;
};

/// For a failure that must be answered: the back key leaves it, and it stands above every other dialog.
class FaultNoticeDialog final : public NoticeDialogBase
{
public:
    using NoticeDialogBase::NoticeDialogBase;

    bool ClosesOnBackKey() const override { return false; }
};

}
