/*
 * Holds the settings panels for the account, help desk reports, the studio's games, the tutorial,
 * subscriptions and the community chat. The buttons mostly hand over to App or UIManager, which
 * open pages, dialogs and screens. Panels that need an outside page ask App::HasOutsidePage in
 * Setup and hide when there is none. In those derived from OptionsPanelWidget the base Setup must
 * run first, since it sets the panel's visibility from the game state and the later check may only
 * narrow it.
 */
#include "ui/settings/AccountPanels.h"

#include "app/App.h"
#include "foundation/text/Localisation.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/ScreenRequests.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

#include <fmt/format.h>

namespace ui
{

namespace
{

using AccountType = client::PlayfabAccountManager::AccountType;
using app::App;

constexpr TextId kLogOutTitle = FrontendText(10001529);
constexpr TextId kLogOutText = FrontendText(10001530);

// The pages' hosts are settings; their paths are the pages' own.
constexpr std::string_view kStudioAddress = "STUDIO_ADDRESS";
constexpr std::string_view kMoreGamesPath = "/our-games/";
constexpr std::string_view kSubscriptionsAddress = "SUBSCRIPTIONS_ADDRESS";
constexpr std::string_view kSubscriptionsPath = "/store/account/subscriptions";
constexpr std::string_view kModerationDeskAddress = "MODERATION_DESK_ADDRESS";
constexpr std::string_view kHelpDeskAddress = "HELP_DESK_ADDRESS";
constexpr std::string_view kCommunityLink = "COMMUNITY_LINK";

}

// UIAccountPanelWidget

UIAccountPanelWidget::UIAccountPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kFrontEnd)
{
    backupSaveButton.OnClick(lifetime, [this] { ShowBackupDialog(); });
    copyIdButton.OnClick(lifetime, [this] { CopyIdToClipboard(); });
    logOutButton.OnClick(lifetime, [this] { OnLogOutButton(); });
}

void UIAccountPanelWidget::Setup()
{
    // The base call may hide the panel, yet the labels are filled regardless, so they hold current
    // values whenever it is shown.
    OptionsPanelWidget::Setup();
    const client::PlayfabAccountManager& account = App::instance().client.playfabAccountManager;
    playfabAccountIDLabel.SetText(account.clientPlayfabID);
    // This container stands for a link of any type; the three below each follow their own, so
    // several can show at once.
    linkedContainer.SetActive(account.IsAnyAccountTypeLinked());
    linkedAppleContainer.SetActive(account.IsAccountTypeLinked(AccountType::Apple));
    linkedFacebookContainer.SetActive(account.IsAccountTypeLinked(AccountType::Facebook));
    linkedGoogleContainer.SetActive(account.IsAccountTypeLinked(AccountType::Google));
}

void UIAccountPanelWidget::ShowBackupDialog()
{
    UIManager::instance().dialogBoxManager.Show(game::BackupSave{});
}

void UIAccountPanelWidget::CopyIdToClipboard()
{
    scene::Window::instance().CopyToClipboard(App::instance().GetPlayerID());
}

// Nothing is logged out here: the dialog is only set up and shown, and the work waits for its
// confirmation in OnConfirmLogout.
void UIAccountPanelWidget::OnLogOutButton()
{
    UIConfirmDialogBox& confirm = GetDialog<UIConfirmDialogBox>();
    // The confirmation comes later, when the panel may be gone. Guard ties the callback to the
    // panel's lifetime, so that it does not run on a destroyed object.
    confirm.Setup(game::ConfirmIcon::DeviceWarning, Localisation::Localise(kLogOutTitle),
                  Localisation::Localise(kLogOutText), lifetime.Guard([this] { OnConfirmLogout(); }));
    confirm.Show();
}

void UIAccountPanelWidget::OnConfirmLogout()
{
    // The career stays behind the title screen; the next login reloads the game with whichever career it brings.
    App::instance().client.playfabAccountManager.OnLogout();
    // The title screen is opened after the logout call and is told through its mode that the
    // player has logged out.
    UIManager::instance().Open(game::TitleScreenMode{game::TitleMode::LoggedOut}, true);
}

// UIProblemsPanelWidget

UIProblemsPanelWidget::UIProblemsPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kAnywhere)
{
    // The flag tells the two reports apart: false for a general problem, true for a bug. The
    // handlers capture nothing, as App is looked up at each click.
    m_ProblemsButton.OnClick(lifetime, [] { App::instance().ReportProblem(false); });
    m_ReportBugButton.OnClick(lifetime, [] { App::instance().ReportProblem(true); });
    m_ReportUsernameButton.OnClick(lifetime, [] { ReportName(false); });
    m_ReportTeamNameButton.OnClick(lifetime, [] { ReportName(true); });
}

void UIProblemsPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    const bool helpDesk = App::HasOutsidePage(kHelpDeskAddress);
    const bool moderationDesk = App::HasOutsidePage(kModerationDeskAddress);
    // Each desk governs two buttons, so with only the moderation desk available the two name
    // reports remain and the others go.
    m_ProblemsButton.SetActive(helpDesk);
    m_ReportBugButton.SetActive(helpDesk);
    m_ReportUsernameButton.SetActive(moderationDesk);
    m_ReportTeamNameButton.SetActive(moderationDesk);
    // The panel is only ever hidden here, never turned on, because that would override the base's
    // choice for the current game state.
    if (!helpDesk && !moderationDesk)
        SetActive(false);
}

std::string UIProblemsPanelWidget::NameReportPath(bool isTeamName)
{
    const App& app = App::instance();
    // The three gaps are filled in order with the category, the player's id and the country code.
    // The plus signs in the subject stand for spaces, as is usual in a query string, so they must
    // not be replaced by plain ones.
    return fmt::format("/hc/en-gb/requests/new?ticket_form_id=2001&tf_subject=Zembrolt+-+Inappropriate+content+report"
                       "&tf_1012=mod_Zembrolt&tf_1013={}&tf_1001=in-game_yes&tf_1002=channel_mobile&tf_1003={}"
                       "&tf_1008={}",
                       isTeamName ? "report_category_team-name" : "report_category_profile-name", app.GetPlayerID(),
                       app.GetTwoDigitCountryCode());
}

void UIProblemsPanelWidget::ReportName(bool isTeamName)
{
    // The path is built at the click, so it carries the id and country known at that moment.
    App::instance().OpenOutsidePage(kModerationDeskAddress, NameReportPath(isTeamName));
}

// UIMiscPanelWidget

UIMiscPanelWidget::UIMiscPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kFrontEnd)
{
    moreGamesButton.OnClick(lifetime,
                            [] { App::instance().OpenOutsidePage(kStudioAddress, std::string(kMoreGamesPath)); });
}

void UIMiscPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // This check comes after the base Setup, which would otherwise turn the panel on again.
    if (!App::HasOutsidePage(kStudioAddress))
        SetActive(false);
}

// UITutorialPanelWidget

UITutorialPanelWidget::UITutorialPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kFrontEnd)
{
    // Only the screen changes here; this handler resets no tutorial progress itself.
    resetButton.OnClick(lifetime, [] { UIManager::instance().ChangeScreen(game::Screen::HomeScreen, true); });
}

// UIVIPCancelPanelWidget

UIVIPCancelPanelWidget::UIVIPCancelPanelWidget(scene::Node element) : OptionsPanelWidget(std::move(element), kFrontEnd)
{}

void UIVIPCancelPanelWidget::OnCreate()
{
    cancelButton.OnClick(
        lifetime, [] { App::instance().OpenOutsidePage(kSubscriptionsAddress, std::string(kSubscriptionsPath)); });
}

void UIVIPCancelPanelWidget::Setup()
{
    OptionsPanelWidget::Setup();
    // As with the other pages, a missing address can hide the panel but a present one does not
    // force it on.
    if (!App::HasOutsidePage(kSubscriptionsAddress))
        SetActive(false);
}

// UISocialPanelWidget

void UISocialPanelWidget::OnCreate()
{
    m_DiscordButton.OnClick(lifetime, [] { App::instance().OpenDiscord(); });
}

void UISocialPanelWidget::Setup()
{
    // There is no game state to respect here, so the address alone decides, and the same call can
    // turn the panel on as well as off.
    SetActive(App::HasOutsidePage(kCommunityLink));
}

}
