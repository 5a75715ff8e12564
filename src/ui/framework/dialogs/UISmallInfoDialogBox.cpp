/*
 * Runs three small dialogs: a text bubble that lasts as long as its animation, a question with two
 * actions, and a season notice with two numbers. The bubble is reached through a static call that
 * drops the message when there is no manager, and a per-frame check hides it once the animation is
 * past its end. The question keeps its actions until they are replaced, and hides before it runs
 * either.
 */
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"

#include "foundation/text/NumberPattern.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

/// How far into its animation a bubble is started again rather than given the new text.
constexpr float kRestartAfter = 0.9f;

}

void UISmallInfoDialogBox::Show(const std::string& inMessage)
{
    if (UIManager::exists())
        GetDialog<UISmallInfoDialogBox>().Open(inMessage);
}

void UISmallInfoDialogBox::OnCreate()
{
    EveryFrame([this] {
        if (animator.normalizedTime() > 1)
            Hide();
    });
}

void UISmallInfoDialogBox::Open(const std::string& inMessage)
{
    UIDialogBox::Show();
    label.SetText(inMessage);
    // A bubble at 0.95 goes back to 0, so that the new text gets a full run. One at 0.5 plays on,
    // and the new text has the remaining half.
    if (animator.normalizedTime() > kRestartAfter)
        animator.Play(animator.state(), 0);
}

void UICheckNotificationsDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
}

void UICheckNotificationsDialogBox::Setup(const std::string& inTitleText, const std::string& inContentText,
                                          Action inConfirmCallback, Action inCancelCallback, bool showActionButtons,
                                          bool /*supportOptions*/, bool inShowCancelButton)
{
    titleText.SetText(inTitleText);
    contentText.SetText(inContentText);
    OnConfirmClicked = std::move(inConfirmCallback);
    OnCancelClicked = std::move(inCancelCallback);
    closeButtons.SetActive(inShowCancelButton);
    actionButtons.SetActive(showActionButtons);
}

void UICheckNotificationsDialogBox::OnConfirmButton()
{
    Hide();
    // Run from a copy, since the action may call Setup and replace the stored function while it is
    // still running. The dialog is hidden by then, so the action may also show it again.
    if (const Action confirm = OnConfirmClicked)
        confirm();
}

void UICheckNotificationsDialogBox::OnCloseButton()
{
    Hide();
    if (const Action cancel = OnCancelClicked)
        cancel();
}

void UISeasonResetInfoDialogBox::ShowWithIterations(int _current_iteration, int _next_iteration)
{
    Show();
    m_CurrentSeasonIterationText.SetText(FormatNumber(_current_iteration, "#,0"));
    m_NextSeasonIterationText.SetText(FormatNumber(_next_iteration, "#,0"));
}

}
