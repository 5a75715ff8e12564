#pragma once

#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// A bubble with a line of text, which hides when its animation has run once.
class UISmallInfoDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    /// Nothing before the interface is up. A bubble that is nearly gone starts again.
    static void Show(const std::string& inMessage);

private:
    using UIDialogBox::Show;
    void OnCreate() override;
    void Open(const std::string& inMessage);

    scene::Label label{this, "label"};
};

/// A message that stays until it is closed. Its texts are given as they stand.
class UIBlockDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    /// The caller shows it.
    void Setup(const std::string& inTitle, const std::string& inContent)
    {
        titleLabel.SetText(inTitle);
        contentLabel.SetText(inContent);
    }

private:
    scene::Label titleLabel{this, "titleLabel"};
    scene::Label contentLabel{this, "contentLabel"};
};

/// Asks whether the player wants to hear of something by notification.
class UICheckNotificationsDialogBox : public UIDialogBox
{
public:
    using Action = std::function<void()>;
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    /// The support options are not offered.
    void Setup(const std::string& inTitleText, const std::string& inContentText, Action inConfirmCallback,
               Action inCancelCallback = {}, bool showActionButtons = true, bool supportOptions = false,
               bool inShowCancelButton = true);
    void ShowBackground() { background.SetActive(true); }

    Action OnConfirmClicked;
    Action OnCancelClicked;

protected:
    void OnCloseButton() override;

private:
    void OnConfirmButton();

    scene::Button confirmButton{this, "confirmButton"};
    scene::Node actionButtons{this, "actionButtons"};
    scene::Label titleText{this, "titleText"};
    scene::Label contentText{this, "contentText"};
    scene::Node background{this, "background"};
};

/// Tells what a new season of the career keeps and what starts again.
class UISeasonResetInfoDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void ShowWithIterations(int _current_iteration, int _next_iteration);

private:
    scene::Label m_CurrentSeasonIterationText{this, "currentSeasonIterationText"};
    scene::Label m_NextSeasonIterationText{this, "nextSeasonIterationText"};
};

}
