/*
 * Runs the dialogs that put a choice to the player: consent, personal data, language, account
 * links, graphics, notifications and rating. Buttons are wired once in OnStart, while Show or
 * Setup brings the texts and callbacks for each use. The dialog keeps a callback until a button or
 * a hide answers it. Several of them empty the stored callback before running it, because hiding
 * can itself give an answer and the callback must not run twice. The outcome goes to the account
 * manager, the services or the app, which may reload the game.
 */
#include "ui/interface/dialogs/ConsentDialogs.h"

#include "app/App.h"
#include "client/calls/Calls.h"
#include "foundation/text/EmailAddress.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/career/LeaderboardManager.h"
#include "platform/device/Device.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "services/core/Features.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

namespace ui
{

namespace
{

// Numbers of main texts, where 0 stands for no text.
struct ConsentTexts
{
    int title = 0;
    int text = 0;
    int confirm = 0;
    /// None for a kind that has only its confirm button.
    int cancel = 0;
};

// The four numbers are title, text, confirm and cancel, in that order. RevokePerm shares 698 and
// 699 with TargetedAd and differs only in its buttons, 703 and 702.
ConsentTexts TextsOf(GDPRDialogBox::Type type)
{
    using Type = GDPRDialogBox::Type;
    switch (type)
    {
    case Type::Android:
        return {694, 695, 693, 0};
    case Type::TargetedAd:
        return {698, 699, 697, 696};
    case Type::PreIDFA:
        return {700, 701, 697, 696};
    case Type::RevokePerm:
        return {698, 699, 703, 702};
    case Type::OSRevoke:
        return {705, 706, 693, 0};
    case Type::OSEnable:
        return {708, 709, 707, 0};
    }
    // Reached only by a value outside the enum; the zeros then give empty texts.
    return {};
}

std::string Text(int number)
{
    // Zero must not reach the lookup, as it means that the text is absent.
    return number == 0 ? std::string() : Localisation::Localise(MainText(number));
}

constexpr TextId kExportTitle = MainText(1888);
constexpr TextId kExportText = MainText(1889);
constexpr TextId kDeletionTitle = MainText(525);
constexpr TextId kDeletionText = MainText(524);
constexpr TextId kAllowNotifications = MainText(1743);
constexpr TextId kOpenSettings = MainText(1745);

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c));
}

/// A name that starts and ends with a letter or digit, then a dot and a last part of two letters or more.
bool IsDomain(std::string_view domain)
{
    // Each dot is tried as the split. For "a1.b2.com" the first leaves "b2.com", whose digit fails
    // the last part; the second gives "a1.b2" and "com", which fit. A domain without a dot never
    // enters the loop.
    for (size_t dot = domain.find('.'); dot != std::string_view::npos; dot = domain.find('.', dot + 1))
    {
        const std::string_view name = domain.substr(0, dot);
        const std::string_view last = domain.substr(dot + 1);
        // Two characters at least, so "x.com" is refused; dots, hyphens and underscores may stand
        // only inside.
        const bool nameFits =
            name.size() >= 2 && std::isalnum(static_cast<unsigned char>(name.front())) &&
            std::isalnum(static_cast<unsigned char>(name.back())) &&
            std::ranges::all_of(name, [](char c) { return IsWordCharacter(c) || c == '.' || c == '-'; });
        // Dots are allowed inside the last part, so "mail.co.uk" already fits at its first dot.
        const bool lastFits = last.size() >= 2 && IsLetter(last.front()) && IsLetter(last.back()) &&
                              std::ranges::all_of(last, [](char c) { return IsLetter(c) || c == '.'; });
        if (nameFits && lastFits)
            return true;
    }
    return false;
}

}

// GDPRDialogBox

void GDPRDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    ConfirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
    CancelButton.OnClick(lifetime, [this] { OnCancelButton(); });
}

void GDPRDialogBox::OnRequest(const game::TargetedAdsConsent& request)
{
    using Step = game::TargetedAdsConsent::Step;
    // Every step other than the two revoking ones is shown as OSEnable, so a step added to the
    // enum needs a case here.
    const Type type = request.step == Step::Revoke                   ? Type::RevokePerm
                      : request.step == Step::RevokeInDeviceSettings ? Type::OSRevoke
                                                                     : Type::OSEnable;
    Show(type, request.onConfirm, request.onCancel);
}

void GDPRDialogBox::Show(Type dialogType, Action inConfirmAction, Action inCancelAction)
{
    UIDialogBox::Show();
    const ConsentTexts texts = TextsOf(dialogType);
    title.SetText(Text(texts.title));
    text.SetText(Text(texts.text));
    // A kind without a cancel text leaves the label untouched.
    if (texts.cancel != 0)
        cancelLabel.SetText(Text(texts.cancel));
    confirmLabel.SetText(Text(texts.confirm));
    // Must come before the move below, which would empty inCancelAction. A kind with no cancel
    // text still gets the button if the caller passed a cancel action.
    mCanCancel = texts.cancel != 0 || inCancelAction != nullptr;
    OnConfirm = std::move(inConfirmAction);
    OnCancel = std::move(inCancelAction);
    CancelButton.SetActive(mCanCancel);
}

// However it is closed, it hides before the answer runs, as the answer may ask the next question with this same
// dialog.

void GDPRDialogBox::OnConfirmButton()
{
    const Action confirm = std::exchange(OnConfirm, {});
    // Emptied before Hide, which would otherwise take the closing for a refusal and run the cancel
    // action ahead of the confirm one.
    OnCancel = {};
    Hide();
    if (confirm)
        confirm();
}

void GDPRDialogBox::OnCancelButton()
{
    // Taken out first, so that Hide finds no cancel action and the answer runs once, from here.
    const Action cancel = std::exchange(OnCancel, {});
    OnConfirm = {};
    Hide();
    if (cancel)
        cancel();
}

// A close that comes from neither button counts as a cancel if a cancel action is still stored.
// After either button the member is empty, and this only hides.
void GDPRDialogBox::Hide()
{
    const Action cancel = std::exchange(OnCancel, {});
    if (cancel)
        OnConfirm = {};
    UIDialogBox::Hide();
    if (cancel)
        cancel();
}

// PersonalDataRequestDialogBox

bool PersonalDataRequestDialogBox::IsValidEmail(std::string_view address)
{
    // The name before the "@" is as the backend keeps it; the host must also end in a part of letters only. So the
    // button stays off for an address that would be refused, rather than lead to an error.
    return IsPlainEmailAddress(address) && IsDomain(address.substr(address.rfind('@') + 1));
}

void PersonalDataRequestDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
}

void PersonalDataRequestDialogBox::OnCreate()
{
    // The address is checked every frame rather than on an edit. An empty field turns the button
    // off but shows no warning, so the player is not told of a mistake before typing.
    EveryFrame([this] {
        const std::string address = emailAddressInputField.text();
        const bool isValid = IsValidEmail(address);
        confirmButton.SetInteractable(isValid);
        invalidAddressContainer.SetActive(!isValid && !address.empty());
    });
}

void PersonalDataRequestDialogBox::Show(Mode inMode)
{
    // The last use's address is cleared, and the button and warning are reset by hand, so that the
    // dialog does not open with the state of the old address before the frame check runs.
    emailAddressInputField.SetText("");
    mMode = inMode;
    exportNotice.SetActive(mMode == Mode::DataRequest);
    deletionNotice.SetActive(mMode == Mode::DeleteAllData);
    confirmButton.SetInteractable(false);
    invalidAddressContainer.SetActive(false);
    UIDialogBox::Show();
}

void PersonalDataRequestDialogBox::OnConfirmButton()
{
    const std::string email = emailAddressInputField.text();
    client::PlayfabAccountManager& account = client::Client::instance().playfabAccountManager;
    // Whatever is not a data request asks for the account's deletion, so a mode added later must
    // get its own branch.
    if (mMode == Mode::DataRequest)
        account.RequestExportData(email, lifetime.Guard([this] { OnDataRequestStart(); }));
    else
        account.RequestDeleteAccount(email, lifetime.Guard([this] { OnAccountDeletionStart(); }));
}

void PersonalDataRequestDialogBox::OnDataRequestStart()
{
    // Makes way for a confirm dialog that only informs: it has no actions, and the last argument
    // turns its action buttons off.
    Hide();
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    confirm.Setup(UIConfirmDialogBox::Icon::None, Localisation::Localise(kExportTitle),
                  Localisation::Localise(kExportText), {}, {}, false);
    confirm.Show();
}

void PersonalDataRequestDialogBox::OnAccountDeletionStart()
{
    Hide();
    // The personal data dialog is hidden by now, but its lifetime still guards the callbacks that
    // the next one gets.
    ShowDeletionBlocker();
}

void PersonalDataRequestDialogBox::ShowDeletionBlocker()
{
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    // The first action, for confirm, leaves the request standing; the second, for cancel, asks the
    // backend to remove it.
    confirm.Setup(UIConfirmDialogBox::Icon::DeleteAccount, Localisation::Localise(kDeletionTitle),
                  Localisation::Localise(kDeletionText), lifetime.Guard([this] { ConfirmDeletionRequest(); }),
                  lifetime.Guard([this] { RemoveDeletionRequest(); }));
    confirm.Show();
}

void PersonalDataRequestDialogBox::ConfirmDeletionRequest()
{
    // From within the confirm dialog's own action, as it begins to hide: showing it again calls the hide off.
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    // The same title and text as before, now without actions or action buttons, so the question
    // cannot be answered a second time.
    confirm.Setup(UIConfirmDialogBox::Icon::DeleteAccount, Localisation::Localise(kDeletionTitle),
                  Localisation::Localise(kDeletionText), {}, {}, false);
    confirm.Show();
}

void PersonalDataRequestDialogBox::RemoveDeletionRequest()
{
    client::Execute<contract::AzureFunction::GDPR_RemoveDeletionRequest>(
        {}, lifetime, [this] { OnRemoveDeletoionRequestCallback(); }, {.hold = client::HoldLoadingDialog()});
}

void PersonalDataRequestDialogBox::OnRemoveDeletoionRequestCallback()
{
    ConfirmDeletionRequest();
}

// LanguageSelectDialogBox

void LanguageSelectDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmLanguageButton.OnClick(lifetime, [this] { OnConfirmLanguageButton(); });
    const std::vector<scene::Node> toggles = languageToggles.Each();
    // Toggles and languages are matched by index, so their order must agree. With 12 toggles and
    // 10 languages, those at 10 and 11 are hidden; a language beyond the last toggle cannot be
    // chosen.
    for (size_t i = 0; i < toggles.size(); ++i)
    {
        const scene::Toggle toggle(toggles[i]);
        const bool isOffered = i < std::size(Localisation::supportedLanguages);
        toggle.SetActive(isOffered);
        if (isOffered)
            scene::Label(toggle.Find("languageName"))
                .SetText(Localisation::GetLanguageLocalisation(Localisation::supportedLanguages[i]));
        toggle.OnValueChanged(lifetime, [this](bool isOn) { OnLanguageToggleValueChanged(isOn); });
    }
}

void LanguageSelectDialogBox::OnLanguageToggleValueChanged(bool /*inValue*/)
{
    // The group lets every toggle be off, so that confirming without a choice keeps the language.
}

void LanguageSelectDialogBox::Show(std::function<void()> inLanguagePanelWidget)
{
    UIDialogBox::Show();
    mLanguagePanelWidget = std::move(inLanguagePanelWidget);
    // Kept to tell on confirming whether the language really changes, which decides the reload.
    m_StartingLanguage = Localisation::currentLanguage();
    // No toggle starts on, not even the current language's, which is shown by its marker instead.
    languageToggles.SetIsOn(false);

    const std::vector<scene::Node> markers = activeLanguageImage.Each();
    for (size_t i = 0; i < markers.size(); ++i)
    {
        const bool isCurrent = i < std::size(Localisation::supportedLanguages) &&
                               Localisation::supportedLanguages[i] == m_StartingLanguage;
        markers[i].SetActive(isCurrent);
        if (isCurrent)
        {
            // The layout is brought up to date before the offset is measured, as the marker has
            // just been switched on.
            node.ForceLayout();
            scrollBar.SetOffset(scrollBar.OffsetToShow(markers[i]));
        }
    }
}

void LanguageSelectDialogBox::OnConfirmLanguageButton()
{
    std::optional<GameLanguage> chosen;
    const std::vector<scene::Node> toggles = languageToggles.Each();
    // Bounded by both lists, since there may be more toggles than languages. The first toggle that
    // is on wins.
    for (size_t i = 0; i < toggles.size() && i < std::size(Localisation::supportedLanguages) && !chosen; ++i)
        if (scene::Toggle(toggles[i]).isOn())
            chosen = Localisation::supportedLanguages[i];
    if (chosen)
        Localisation::SetCurrentLanguage(*chosen, true);

    // Runs after the language is set, so the callback already sees the new one. It runs without a
    // choice too.
    if (mLanguagePanelWidget)
        mLanguagePanelWidget();
    Hide();
    // Choosing the starting language again sets it and closes the dialog but reloads nothing. The
    // reload comes last, after the dialog has hidden.
    if (chosen && *chosen != m_StartingLanguage && app::App::exists())
        app::App::instance().ReloadGame(false);
}

// UIBackupSaveDialog

void UIBackupSaveDialog::OnStart()
{
    UIDialogBox::OnStart();
    FacebookButton.OnClick(lifetime, [this] { AttemptLink(AccountType::Facebook); });
    AppleButton.OnClick(lifetime, [this] { AttemptLink(AccountType::Apple); });
    GoogleButton.OnClick(lifetime, [this] { AttemptLink(AccountType::Google); });
}

// Must run before each showing: it stores the completion and works out which buttons apply to this
// device and account.
void UIBackupSaveDialog::Setup(std::function<void()> inOnComplete)
{
    onComplete = std::move(inOnComplete);
    const client::PlayfabAccountManager& account = client::Client::instance().playfabAccountManager;
    const std::string& platform = device::Device::instance().system.Facts().platform;
    const bool apple = services::IsOn(model::Features::EnableAppleLogin);
    const bool google = services::IsOn(model::Features::EnableGoogleLogin);
    const bool appleLinked = account.IsAccountTypeLinked(AccountType::Apple);
    const bool googleLinked = account.IsAccountTypeLinked(AccountType::Google);

    // Facebook is never offered from here, though its button is wired.
    FacebookButton.SetActive(false);
    FacebookLinked.SetActive(false);
    // The button needs the matching platform, the feature and an unlinked account; the linked mark
    // needs no platform. So an Android device whose account has Apple linked shows Apple's mark
    // next to the Google button, if both features are on.
    AppleButton.SetActive(!appleLinked && platform == "ios" && apple);
    AppleLinked.SetActive(appleLinked && apple);
    GoogleButton.SetActive(!googleLinked && platform == "android" && google);
    GoogleLinked.SetActive(googleLinked && google);
    // A device that offers no sign-in says so, rather than showing an empty panel.
    nothingToLink.SetActive(!AppleButton.activeSelf() && !AppleLinked.activeSelf() && !GoogleButton.activeSelf() &&
                            !GoogleLinked.activeSelf());
}

void UIBackupSaveDialog::AttemptLink(AccountType accountType)
{
    // Hiding also runs the completion, so the caller is told when the attempt starts, not when it
    // ends.
    Hide();
    client::PlayfabAccountManager& account = client::Client::instance().playfabAccountManager;
    // The account manager holds the loading dialog for as long as the attempt lasts.
    account.AttemptLinkOrOfferLogin(accountType, {
                                                     .onLinkSuccess = lifetime.Guard([this] { OnLinkSuccess(); }),
                                                     .onLoginDenied = lifetime.Guard([this] { OnSignInError(); }),
                                                     .onLoginAccepted = [] { app::App::instance().ReloadGame(false); },
                                                     .onError = lifetime.Guard([this] { OnSignInError(); }),
                                                     .onUserCancel = lifetime.Guard([this] { OnSignInError(); }),
                                                 });
}

void UIBackupSaveDialog::OnLinkSuccess()
{
    // An account can be linked before there is a game, and then there are no leaderboards to
    // refresh.
    if (game::Game::exists())
        game::Game::instance().leaderboardManager.RefreshLeaderboards();
    UIManager::instance().RefreshCurrentScreen(true);
    Hide();
}

void UIBackupSaveDialog::OnSignInError()
{
    // The loading dialog has gone with the attempt; the back-up dialog stays closed.
}

void UIBackupSaveDialog::Hide()
{
    UIDialogBox::Hide();
    // Emptied before it runs: a successful link hides the dialog again, and the completion must
    // not run a second time.
    if (const std::function<void()> complete = std::exchange(onComplete, {}))
        complete();
    UIManager& manager = UIManager::instance();
    // The create-team screen is refreshed on every hide, whether or not anything was linked.
    // Between screens the current one may be null.
    if (manager.currentScreen() && manager.currentScreen()->ScreenType() == game::Screen::CreateTeamScreen)
        manager.RefreshCurrentScreen(true);
}

// UIAppGraphicsSettingDialog

void UIAppGraphicsSettingDialog::OnStart()
{
    UIDialogBox::OnStart();
    m_AcceptButton.OnClick(lifetime, [this] { OnAccept(); });
}

void UIAppGraphicsSettingDialog::OnAccept()
{
    using Level = presentation::GraphicsQualityManager::Level;
    // Accepting goes straight to the lowest level named here; without a manager the press changes
    // nothing.
    if (presentation::GraphicsQualityManager::exists())
        presentation::GraphicsQualityManager::instance().ApplyQuality(Level::VeryLow, false);
}

void UIAppGraphicsSettingDialog::OnCloseButton()
{
    Hide();
    // Closing the dialog counts as a refusal, which the manager is told of.
    if (presentation::GraphicsQualityManager::exists())
        presentation::GraphicsQualityManager::instance().GraphicsPromptDenied();
}

// UIAppNotificationsDialog

void UIAppNotificationsDialog::OnStart()
{
    UIDialogBox::OnStart();
    m_AcceptButton.OnClick(lifetime, [this] { OnAccept(); });
}

void UIAppNotificationsDialog::OnCreate()
{
    // A return from the device's settings, or a trip away, decides by what the device now allows.
    mFocus = device::Device::instance().application.Focused.Connect([this](bool) {
        // The connection outlasts a showing, so a change of focus while the dialog is hidden must
        // be ignored. The signal's own value is not read: losing focus and gaining it are handled
        // alike.
        if (!node.activeInHierarchy())
            return;
        services::Services::instance().notifications.SetNotificationEnabled(RequiresExternalPermissions(),
                                                                            NotificationEnableSource::DialogBox);
        Hide();
    });
}

bool UIAppNotificationsDialog::RequiresExternalPermissions()
{
    // Only iOS keeps a refused permission to its own settings.
    return device::Device::instance().system.Facts().platform == "ios";
}

void UIAppNotificationsDialog::Show()
{
    UIDialogBox::Show();
    // Stored so that the button's label and what a press does rest on the same answer.
    m_RequiresSettingsApp = RequiresExternalPermissions();
    m_SettingsText.SetActive(m_RequiresSettingsApp);
    m_ConfirmButtonText.SetText(Localisation::Localise(m_RequiresSettingsApp ? kOpenSettings : kAllowNotifications));
}

void UIAppNotificationsDialog::OnAccept()
{
    services::AppNotifications& notifications = services::Services::instance().notifications;
    // The dialog stays up while the player is sent to the settings; the change of focus hides it.
    // Elsewhere the permission is asked for here and the dialog hides at once.
    if (m_RequiresSettingsApp)
        return notifications.OpenDeviceSettingsMenu();
    notifications.SetNotificationEnabled(true, NotificationEnableSource::DialogBox);
    Hide();
}

void UIAppNotificationsDialog::OnCloseButton()
{
    Hide();
    // Closing is taken as a delay and not as a refusal.
    services::Services::instance().notifications.RemindMeLater();
}

// UIPushNotificationsFriendsDialogBox

void UIPushNotificationsFriendsDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    confirmButton.OnClick(lifetime, [this] { OnConfirmButton(); });
}

void UIPushNotificationsFriendsDialogBox::Setup(Action inConfirmCallback, Action inCancelCallback)
{
    // Both callbacks are replaced together, and stay stored after use until the next Setup.
    OnConfirmClicked = std::move(inConfirmCallback);
    OnCancelClicked = std::move(inCancelCallback);
}

void UIPushNotificationsFriendsDialogBox::OnConfirmButton()
{
    Hide();
    // Runs a copy, so the callback may call Setup on this dialog without destroying the function
    // it is running in.
    if (const Action confirm = OnConfirmClicked)
        confirm();
}

void UIPushNotificationsFriendsDialogBox::OnCloseButton()
{
    // The base handles the close first; the cancel callback follows, again as a copy. Confirming
    // does not pass through here, so only one of the two runs for a press.
    UIDialogBox::OnCloseButton();
    if (const Action cancel = OnCancelClicked)
        cancel();
}

// UIRateGameDialogBox

void UIRateGameDialogBox::OnStart()
{
    UIDialogBox::OnStart();
    m_PositiveButton.OnClick(lifetime, [this] { RequestReview(); });
    m_NegativeButton.OnClick(lifetime, [this] { OpenFeedback(); });
}

void UIRateGameDialogBox::Show(std::function<void()> inContinueAction)
{
    if (m_IsRunning)
        return;
    // Held until the dialog hides, whichever button or close leads there.
    mContinueAction = std::move(inContinueAction);
    // What this device cannot do is not offered: the desktop has no store to rate in, and without the help desk's
    // address feedback would go nowhere.
    m_PositiveButton.SetActive(app::ReviewManager::CanRate());
    m_NegativeButton.SetActive(app::ReviewManager::CanSendFeedback());
    UIDialogBox::Show();
}

void UIRateGameDialogBox::RequestReview()
{
    if (m_IsRunning)
        return;
    m_IsRunning = true;
    app::App::instance().reviewManager.RequestReview(
        lifetime.Guard([this](bool result) { OnGoogleReviewResponse(result); }));
    // Follows the request directly, so the continue action does not wait for the review's answer.
    Hide();
}

void UIRateGameDialogBox::OpenFeedback()
{
    // The report is opened before Hide runs the continue action.
    app::App::instance().ReportProblem(false);
    Hide();
}

void UIRateGameDialogBox::Hide()
{
    UIDialogBox::Hide();
    // Taken out before it runs, so another hide finds nothing to continue. An empty action is
    // skipped.
    if (const std::function<void()> next = std::exchange(mContinueAction, {}))
        next();
    m_IsRunning = false;
}

// The result is not read: a review given and one declined end the same way.
void UIRateGameDialogBox::OnGoogleReviewResponse(bool /*_result*/)
{
    m_IsRunning = false;
}

}
