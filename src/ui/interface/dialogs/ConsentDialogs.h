#pragma once

#include "client/account/PlayfabAccountManager.h"
#include "foundation/text/GameLanguage.h"
#include "foundation/util/Enum.h"
#include "game/ports/DialogRequests.h"
#include "services/notifications/AppNotifications.h"
#include "ui/framework/UIDialogBox.h"

namespace ui
{

/// Asks for, or explains the withdrawal of, the player's consent to targeted adverts and tracking. Its actions hold
/// only while it is shown: any way of closing it that is not the confirm button runs the cancel action, once.
class GDPRDialogBox : public UIDialogBox
{
public:
    NESTED_ENUM(Type, Android, TargetedAd, PreIDFA, RevokePerm, OSRevoke, OSEnable);
    using Action = std::function<void()>;
    using Requests = std::tuple<game::TargetedAdsConsent>;

    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::TargetedAdsConsent& request);

    void OnStart() override;
    /// A kind without a cancel text offers the cancel button only with a cancel action, under its usual label.
    void Show(Type dialogType, Action inConfirmAction = {}, Action inCancelAction = {});
    void Hide() override;

    Action OnConfirm;
    Action OnCancel;

private:
    using UIDialogBox::Show;
    void OnConfirmButton();
    void OnCancelButton();

    scene::Label title{this, "title"};
    scene::Label text{this, "text"};
    scene::Label cancelLabel{this, "cancelLabel"};
    scene::Label confirmLabel{this, "confirmLabel"};
    scene::Button ConfirmButton{this, "confirmButton"};
    scene::Button CancelButton{this, "cancelButton"};
    bool mCanCancel = false;
};

/// Takes the player's e-mail address for a copy of their data or for the deletion of their account.
class PersonalDataRequestDialogBox : public UIDialogBox
{
public:
    NESTED_ENUM(Mode, DataRequest, DeleteAllData);
    using Requests = std::tuple<game::PersonalDataCopy>;

    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::PersonalDataCopy&) { Show(Mode::DataRequest); }

    void OnStart() override;
    /// With the field emptied.
    void Show(Mode inMode);
    /// Whether the whole text is an address to which the request can go.
    static bool IsValidEmail(std::string_view address);

private:
    using UIDialogBox::Show;
    void OnCreate() override;
    void OnConfirmButton();
    void OnDataRequestStart();
    void OnAccountDeletionStart();
    void ShowDeletionBlocker();
    void ConfirmDeletionRequest();
    void RemoveDeletionRequest();
    void OnRemoveDeletoionRequestCallback();

    scene::InputField emailAddressInputField{this, "emailAddressInputField"};
    scene::Button confirmButton{this, "confirmButton"};
    /// Says why the button is off while the field holds an address that is not valid.
    scene::Node invalidAddressContainer{this, "invalidAddressContainer"};
    scene::Node deletionNotice{this, "deletionNotice"};
    scene::Node exportNotice{this, "exportNotice"};
    Mode mMode = Mode::DataRequest;
};

/// The list of the game's languages. Choosing another reloads the game in it.
class LanguageSelectDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::LanguageSelect>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::LanguageSelect&) { Show(); }

    void OnStart() override;
    /// The settings' language panel passes how it shows the new language; the first start passes nothing.
    void Show(std::function<void()> inLanguagePanelWidget = {});

private:
    using UIDialogBox::Show;
    void OnLanguageToggleValueChanged(bool inValue);
    void OnConfirmLanguageButton();

    scene::Button confirmLanguageButton{this, "confirmLanguageButton"};
    scene::Toggle languageToggles{this, "languageToggle"};
    scene::Node activeLanguageImage{this, "activeLanguageImage"};
    scene::ScrollView scrollBar{this, "languageList"};
    std::function<void()> mLanguagePanelWidget;
    GameLanguage m_StartingLanguage = GameLanguage::English;
};

/// Keeps the career safe by linking the account to the platform's sign-in. It offers only what the device has and
/// the title data allows, and shows what is linked already.
class UIBackupSaveDialog : public UIDialogBox
{
public:
    using AccountType = client::PlayfabAccountManager::AccountType;
    using Requests = std::tuple<game::BackupSave>;

    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::BackupSave&)
    {
        Setup();
        Show();
    }

    void OnStart() override;
    /// The action runs at every hide, including the one that begins a link.
    void Setup(std::function<void()> inOnComplete = {});
    void Hide() override;

private:
    void AttemptLink(AccountType accountType);
    void OnLinkSuccess();
    void OnSignInError();

    scene::Button FacebookButton{this, "facebookButton"};
    scene::Button AppleButton{this, "appleButton"};
    scene::Button GoogleButton{this, "googleButton"};
    scene::Node FacebookLinked{this, "facebookLinked"};
    scene::Node AppleLinked{this, "appleLinked"};
    scene::Node GoogleLinked{this, "googleLinked"};
    scene::Node nothingToLink{this, "nothingToLink"};
    std::function<void()> onComplete;
};

/// Asks to allow notifications, in the game or in the device's settings where only those can.
/// Offers to lower the graphics quality where the stadium draws too slowly.
class UIAppGraphicsSettingDialog : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;

protected:
    void OnCloseButton() override;

private:
    /// Stays open, so that the player sees the change behind it.
    void OnAccept();

    scene::Button m_AcceptButton{this, "acceptButton"};
};

class UIAppNotificationsDialog : public UIDialogBox
{
public:
    using Requests = std::tuple<game::NotificationReminder>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::NotificationReminder&) { Show(); }

    void OnStart() override;
    void Show() override;

protected:
    /// Asks again a day later.
    void OnCloseButton() override;

private:
    using NotificationEnableSource = services::AppNotifications::NotificationEnableSource;

    void OnCreate() override;
    void OnAccept();
    static bool RequiresExternalPermissions();

    Connection mFocus;
    scene::Button m_AcceptButton{this, "acceptButton"};
    scene::Node m_SettingsText{this, "settingsText"};
    scene::Label m_ConfirmButtonText{this, "confirmButtonText"};
    bool m_RequiresSettingsApp = false;
};

/// Asks whether the player wants to hear when friends play.
class UIPushNotificationsFriendsDialogBox : public UIDialogBox
{
public:
    using Action = std::function<void()>;
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Setup(Action inConfirmCallback, Action inCancelCallback = {});

    Action OnConfirmClicked;
    Action OnCancelClicked;

protected:
    void OnCloseButton() override;

private:
    void OnConfirmButton();

    scene::Button confirmButton{this, "confirmButton"};
};

/// Asks for a rating in the store, or for the player's thoughts. Hiding it always goes on with what came next.
class UIRateGameDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::RateGame>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::RateGame& request) { Show(request.onHidden); }

    void OnStart() override;
    /// Not while a review is being started.
    void Show(std::function<void()> inContinueAction = {});
    void Hide() override;

private:
    using UIDialogBox::Show;
    void RequestReview();
    void OpenFeedback();
    void OnGoogleReviewResponse(bool _result);

    scene::Button m_PositiveButton{this, "positiveButton"};
    scene::Button m_NegativeButton{this, "negativeButton"};
    bool m_IsRunning = false;
    std::function<void()> mContinueAction;
};

}
