#pragma once

#include "ui/settings/OptionsPanels.h"

#include <string>

namespace ui
{

/// The player's backend id, to copy and quote to the help desk; backing the career up on a platform's sign-in; and
/// logging out, which leaves the career where it is for the next login.
class UIAccountPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIAccountPanelWidget(scene::Node element);

    void Setup() override;
    void OnLogOutButton();

private:
    void ShowBackupDialog();
    void CopyIdToClipboard();
    void OnConfirmLogout();

    scene::Button backupSaveButton{this, "backupSaveButton"};
    scene::Button copyIdButton{this, "copyIdButton"};
    scene::Button logOutButton{this, "logOutButton"};
    scene::Label playfabAccountIDLabel{this, "playfabAccountIDLabel"};
    scene::Node linkedContainer{this, "linkedContainer"};
    scene::Node linkedGoogleContainer{this, "linkedGoogleContainer"};
    scene::Node linkedAppleContainer{this, "linkedAppleContainer"};
    scene::Node linkedFacebookContainer{this, "linkedFacebookContainer"};
};

/// The ways to the help desk: a problem, a fault in the game, and a report of an offensive player's or club's name.
class UIProblemsPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIProblemsPanelWidget(scene::Node element);

    /// A button is offered only where its desk has an address, and the panel only with one of them.
    void Setup() override;

    /// The moderation desk's form for a report of a name, filled in with the player's id and country.
    static std::string NameReportPath(bool isTeamName);

private:
    static void ReportName(bool isTeamName);

    scene::Button m_ProblemsButton{this, "m_ProblemsButton"};
    scene::Button m_ReportBugButton{this, "m_ReportBugButton"};
    scene::Button m_ReportUsernameButton{this, "m_ReportUsernameButton"};
    scene::Button m_ReportTeamNameButton{this, "m_ReportTeamNameButton"};
};

/// The studio's other games.
class UIMiscPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIMiscPanelWidget(scene::Node element);

    /// Offered only where the studio has an address.
    void Setup() override;

private:
    scene::Button moreGamesButton{this, "moreGamesButton"};
};

/// Going back to the home screen, where the tutorial's hints start from.
class UITutorialPanelWidget : public OptionsPanelWidget
{
public:
    explicit UITutorialPanelWidget(scene::Node element);

private:
    scene::Button resetButton{this, "resetButton"};
};

/// Managing a subscription happens in the platform's store.
class UIVIPCancelPanelWidget : public OptionsPanelWidget
{
public:
    explicit UIVIPCancelPanelWidget(scene::Node element);

    /// Offered only where the store's subscriptions have an address.
    void Setup() override;

private:
    void OnCreate() override;

    scene::Button cancelButton{this, "cancelButton"};
};

/// The community's chat. Shown in every state, so it is no settings panel of its own.
class UISocialPanelWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    /// Offered only where the chat has an address.
    void Setup();

private:
    void OnCreate() override;

    scene::Button m_DiscordButton{this, "m_DiscordButton"};
};

}
