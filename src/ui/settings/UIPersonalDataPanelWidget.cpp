/*
 * Files the player's data requests and shows whether a deletion of the account is pending. Asking
 * for the deletion and withdrawing it run alike: a backend call, its answer stored as the user's
 * deletion record, a dialog, and a refresh of the panel. The panel keeps no pending flag of its
 * own but reads the stored record each time, so storing has to come before refreshing. The
 * remaining buttons open outside pages or other dialogs and leave that record alone.
 */
#include "ui/settings/UIPersonalDataPanelWidget.h"

#include "app/App.h"
#include "client/Client.h"
#include "client/calls/Calls.h"
#include "contract/functions/AccountRecords.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "game/ports/DialogRequests.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using app::App;
using contract::AzureFunction;
using contract::GDPR_DeletionUserData;
using Consent = game::TargetedAdsConsent;

constexpr TextId kDeleteTitle = MainText(746);
constexpr TextId kDeleteText = MainText(747);
constexpr TextId kDeletedTitle = MainText(748);
constexpr TextId kDeletedText = MainText(749);
constexpr TextId kWithdrawnTitle = MainText(750);
constexpr TextId kWithdrawnText = MainText(751);
constexpr TextId kWithdrawButton = MainText(752);
constexpr TextId kDeleteButton = MainText(753);
constexpr TextId kKeepAccountButton = MainText(754);
constexpr TextId kOkButton = MainText(693);
// How many days the deletion dialogs may speak of.
constexpr int kDeletionDays = 7;

constexpr std::string_view kPrivacyDeskAddress = "PRIVACY_DESK_ADDRESS";

// Every text of the deletion dialogs is given the number of days as its first integer value,
// titles and button labels included, so a text may mention it without a change here.
std::string Localise(TextId id)
{
    return Localisation::Localise(id, StringVariableParser{.intValue1 = kDeletionDays});
}

// The answer reaches the callers by reference, so a copy with shared ownership is made for the
// user data. IsDeletionPending reads this record back.
void Store(const GDPR_DeletionUserData& record)
{
    client::Client::instance().userDataManager.SetData(std::make_shared<GDPR_DeletionUserData>(record));
}

}

UIPersonalDataPanelWidget::UIPersonalDataPanelWidget(scene::Node element)
    : OptionsPanelWidget(std::move(element), kFrontEnd)
{
    privacyPolicyButton.OnClick(lifetime, [] { OnPrivacyPolicyButton(); });
    termsOfServiceButton.OnClick(lifetime, [] { OnTermsOfServiceButton(); });
    requestDataButton.OnClick(lifetime, [] { OnRequestDataButton(); });
    deleteAllDataButton.OnClick(lifetime, [this] { OnDeleteAllDataButton(); });
    cancelDeletionButton.OnClick(lifetime, [this] { OnCancelDelete(); });
    m_RequestDeleteMetaDataButton.OnClick(lifetime, [] { OnRequestDeleteMetaData(); });
}

void UIPersonalDataPanelWidget::OnCreate()
{
    targetedAdsToggle.OnValueChanged(lifetime, [this](bool isOn) { OnTargetedAdsValueChange(isOn); });
}

void UIPersonalDataPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // A link is offered only where its page has an address.
    // Without its links their row takes no room above the panel's other buttons.
    publisherLinks.SetActive(App::HasOutsidePage(App::kPublisherSite));
    // The two links share one address with their row, so the three are shown or hidden together.
    privacyPolicyButton.SetActive(App::HasOutsidePage(App::kPublisherSite));
    termsOfServiceButton.SetActive(App::HasOutsidePage(App::kPublisherSite));
    m_RequestDeleteMetaDataButton.SetActive(App::HasOutsidePage(kPrivacyDeskAddress));
    targetedAdsContainer.SetActive(false);
    UpdateDeleteAccountState();
}

void UIPersonalDataPanelWidget::OnPrivacyPolicyButton()
{
    App::instance().OpenPrivacyPolicy();
}

void UIPersonalDataPanelWidget::OnTermsOfServiceButton()
{
    App::instance().OpenTermsAndConditions();
}

void UIPersonalDataPanelWidget::OnRequestDataButton()
{
    UIManager::instance().dialogBoxManager.Show(game::PersonalDataCopy{});
}

bool UIPersonalDataPanelWidget::IsDeletionPending()
{
    const auto deletion = client::Client::instance().userDataManager.GetData<GDPR_DeletionUserData>();
    // A missing record counts as no request, and so does a time of 0: a record with 0 gives false,
    // one with 1 gives true.
    return deletion && deletion->deletionTimestamp > 0;
}

void UIPersonalDataPanelWidget::UpdateDeleteAccountState()
{
    // Read once for both containers, so that exactly one of the two states is switched on.
    const bool pending = IsDeletionPending();
    underDeletionContainers.SetActive(pending);
    noDeletionContainers.SetActive(!pending);
}

void UIPersonalDataPanelWidget::OnDeleteAllDataButton()
{
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    // Nothing is sent until the player confirms. The guard binds the callback to this panel's
    // lifetime, since it captures the panel and is held by a dialog that the panel does not own.
    confirm.Setup(game::ConfirmIcon::DeleteAccount, Localise(kDeleteTitle), Localise(kDeleteText),
                  lifetime.Guard([this] { OnDeleteConfirm(); }));
    confirm.Show();
    // The second label belongs to the button that runs the callback, the first to the one that
    // does not. OnDeleted keeps the same order, there with the withdrawal as the callback.
    confirm.SetupButtonLabels(Localise(kKeepAccountButton), Localise(kDeleteButton));
}

void UIPersonalDataPanelWidget::OnDeleteConfirm()
{
    // The record and the panel change only in the callback, from what the backend answers. Until
    // then the panel goes on showing the old state. The loading dialog is held for the call.
    client::Execute<AzureFunction::GDPR_RequestAccountDeletion>(
        {}, lifetime, [this](const GDPR_DeletionUserData& result) { OnDeleted(result); },
        {.hold = client::HoldLoadingDialog()});
}

void UIPersonalDataPanelWidget::OnDeleted(const GDPR_DeletionUserData& result)
{
    // Has to precede UpdateDeleteAccountState below, which would otherwise read the record from
    // before the request and still offer the deletion.
    Store(result);
    // Its button withdraws the request at once, with no second question. Only the button that says so does: the
    // cross that closes the dialog leaves the request standing, as on the home screen's reminder.
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    confirm.Setup(game::ConfirmIcon::DeleteAccount, Localise(kDeletedTitle), Localise(kDeletedText),
                  lifetime.Guard([this] { OnCancelDelete(); }));
    confirm.Show();
    confirm.SetupButtonLabels(Localise(kOkButton), Localise(kWithdrawButton));
    UpdateDeleteAccountState();
}

void UIPersonalDataPanelWidget::OnCancelDelete()
{
    // Reached both from the panel's own cancel button and from the dialog that OnDeleted shows, so
    // it must not rely on either being open.
    client::Execute<AzureFunction::GDPR_CancelAccountDeletionRequest>(
        {}, lifetime, [this](const GDPR_DeletionUserData& result) { OnDeleteCanceled(result); },
        {.hold = client::HoldLoadingDialog()});
}

void UIPersonalDataPanelWidget::OnDeleteCanceled(const GDPR_DeletionUserData& result)
{
    Store(result);
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    // The empty callback makes this a plain notice: the withdrawal is already stored, and
    // confirming does nothing more.
    confirm.Setup(game::ConfirmIcon::DeleteAccount, Localise(kWithdrawnTitle), Localise(kWithdrawnText), {});
    confirm.Show();
    UpdateDeleteAccountState();
}

std::string UIPersonalDataPanelWidget::MetaDataRequestPath()
{
    // Only the player's id is filled in, so an id of 42 gives "tf_1003=42". The rest is already
    // encoded for a URL, with %20 for each space, and text added here must be encoded too.
    return fmt::format("/hc/en-gb/requests/new?&tf_1014=priv-meta_yes&tf_1003={}&tf_1015=toi_account_data_other"
                       "&tf_1016=login_type_facebook&tf_1017=priv_Zembrolt"
                       "&tf_subject=Contact%20request%20through%20Meta%20-%20Zembrolt%20account",
                       App::instance().GetPlayerID());
}

void UIPersonalDataPanelWidget::OnRequestDeleteMetaData()
{
    // The same address key decides in Setup whether the button is shown.
    App::instance().OpenOutsidePage(kPrivacyDeskAddress, MetaDataRequestPath());
}

void UIPersonalDataPanelWidget::OnTargetedAdsValueChange(bool isOn)
{
    // No platform of this game has a prompt of its own for the advertising id, so the consent is given in the
    // device's settings, and the dialogs explain the way there.
    UIDialogBoxManager& dialogs = UIManager::instance().dialogBoxManager;
    // The cast to void drops the result of Show, so that the dialog can be opened and the function
    // left in one statement.
    if (isOn)
        return void(dialogs.Show(Consent{.step = Consent::Step::EnableInDeviceSettings}));
    // Switching off takes two steps: the way through the device's settings is shown only from this
    // dialog's cancel callback.
    dialogs.Show(Consent{.step = Consent::Step::Revoke, .onCancel = OnShowInstructionsRevokeTargetedAds});
}

void UIPersonalDataPanelWidget::OnShowInstructionsRevokeTargetedAds()
{
    UIManager::instance().dialogBoxManager.Show(Consent{.step = Consent::Step::RevokeInDeviceSettings});
}

}
