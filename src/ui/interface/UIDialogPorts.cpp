/*
 * Passes the client's and the game's dialog requests on to the framework's dialogs. The manager
 * exists only during a session, so calls that test CanShow do nothing, or answer false, outside
 * one. A dialog that is shown is set up first and shown last; one that is hidden is looked up
 * among those the manager already has.
 */
#include "ui/interface/UIDialogPorts.h"

#include "foundation/text/Localisation.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/interface/dialogs/ConsentDialogs.h"
#include "ui/interface/dialogs/UIErrorDialogs.h"
#include "ui/interface/dialogs/UIHelpDialogs.h"
#include "ui/interface/dialogs/UINetworkErrorDialogBox.h"

namespace ui
{

bool UIDialogPorts::CanShow() const
{
    // The other methods test this before they reach for the manager's instance.
    return UIManager::exists();
}

void UIDialogPorts::ShowLoading(bool showAdvertLoading)
{
    UILoadingDialogBox::ShowDialog(showAdvertLoading);
}

void UIDialogPorts::HideLoading()
{
    UILoadingDialogBox::ResetAndHide();
}

void UIDialogPorts::ShowNetworkError(NetworkErrorMode mode)
{
    if (!CanShow())
        return;
    UINetworkErrorDialogBox& dialog = GetDialog<UINetworkErrorDialogBox>();
    // Each call that waits for the connection asks again; the dialog that tells of it is already there.
    if (!dialog.InDisplay() || dialog.mode() != mode)
        dialog.Show(mode);
}

void UIDialogPorts::HideNetworkError()
{
    // The lookup may give null, and then there is nothing to hide.
    if (CanShow())
        if (UINetworkErrorDialogBox* dialog =
                UIManager::instance().dialogBoxManager.GetDialogCached<UINetworkErrorDialogBox>())
            dialog->Hide();
}

void UIDialogPorts::ShowBackendError(const contract::BackendError& error)
{
    if (CanShow())
        UIPlayfabErrorDialogBox::Show(error);
}

void UIDialogPorts::ShowUnhandledError(const std::string& header, const std::string& errorText)
{
    if (CanShow())
        UIPlayfabErrorDialogBox::Show(header, errorText);
}

void UIDialogPorts::ShowConfirmation(game::Confirmation confirmation)
{
    if (!CanShow())
        return;
    UIConfirmDialogBox& dialog = GetDialog<UIConfirmDialogBox>();
    // The callbacks are moved out of the request, which this method owns by value; the icon and
    // the texts are still read from it.
    dialog.Setup(confirmation.icon, confirmation.title, confirmation.content, std::move(confirmation.onConfirm),
                 std::move(confirmation.onCancel), confirmation.showActionButtons, confirmation.showSupportOptions,
                 confirmation.showCloseButton);
    // One label is enough to set both, the other falling back to its standard text: a confirm
    // label alone leaves text 458 on the cancel button. With neither given, the labels are left to
    // the dialog.
    if (!confirmation.cancelLabel.empty() || !confirmation.confirmLabel.empty())
        dialog.SetupButtonLabels(
            confirmation.cancelLabel.empty() ? Localisation::Localise(MainText(458)) : confirmation.cancelLabel,
            confirmation.confirmLabel.empty() ? Localisation::Localise(MainText(200)) : confirmation.confirmLabel);
    // Asked for after the setup and before the dialog shows.
    if (confirmation.dimBackground)
        dialog.ShowBackground();
    dialog.Show();
}

void UIDialogPorts::HideConfirmation()
{
    if (CanShow())
        if (UIConfirmDialogBox* dialog = UIManager::instance().dialogBoxManager.GetDialogCached<UIConfirmDialogBox>())
            dialog->Hide();
}

void UIDialogPorts::ShowSmallInfo(const std::string& message)
{
    UISmallInfoDialogBox::Show(message);
}

void UIDialogPorts::ShowBlock(const std::string& title, const std::string& content)
{
    if (!CanShow())
        return;
    UIBlockDialogBox& dialog = GetDialog<UIBlockDialogBox>();
    dialog.Setup(title, content);
    dialog.Show();
}

void UIDialogPorts::ShowGenericError(game::GenericError error)
{
    // The title, body and button are turned into strings here, while the action is handed over by
    // move.
    if (CanShow())
        GetDialog<UIGenericErrorDialogBox>().ShowLocalise(error.title.ToString(), error.body.ToString(),
                                                          std::move(error.action), error.button.ToString());
}

void UIDialogPorts::Show(client::Request request)
{
    if (CanShow())
        UIManager::instance().dialogBoxManager.Show(request);
}

void UIDialogPorts::HideFor(std::type_index record)
{
    // Without a manager the lookup is skipped and gives null, the same as when no shown dialog
    // takes the record.
    if (UIDialogBox* dialog = CanShow() ? UIManager::instance().dialogBoxManager.ShownDialogTaking(record) : nullptr)
        dialog->Hide();
}

bool UIDialogPorts::IsShownFor(std::type_index record) const
{
    // The found dialog's pointer serves as the answer: null means false.
    return CanShow() && UIManager::instance().dialogBoxManager.ShownDialogTaking(record);
}

bool UIDialogPorts::IsShowingAnyDialog(bool ignoreLoading) const
{
    return CanShow() && UIManager::instance().dialogBoxManager.IsShowingAnyDialog(ignoreLoading);
}

bool UIDialogPorts::HideClosableDialogs()
{
    // False means either that there is no manager or that the manager's own call answered false.
    return CanShow() && UIManager::instance().dialogBoxManager.HideClosableDialogs();
}

}
