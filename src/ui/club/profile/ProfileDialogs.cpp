/*
 * Opens a club's profile in two steps: Open shows an empty card and asks the team cache for the
 * club, and OnTeamArrived later fills the card or shows the failure. ShowState switches between
 * the two and the finished profile. The player's own dialog wraps both steps: it hides its extra
 * parts before the request and shows them once the arrived club proves to be the player's.
 */
#include "ui/club/profile/ProfileDialogs.h"

#include "app/App.h"
#include "client/Client.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "model/save/CareerXPUserData.h"
#include "model/team/Team.h"
#include "ui/framework/UIManager.h"

namespace ui
{

namespace
{

constexpr TextId kTierRewardsWaiting = MainText(3095);

}

// UIProfileDialogBox

void UIProfileDialogBox::Open(const std::string& playfabID, const std::string& teamName)
{
    mPlayfabID = playfabID;
    mTeamName = teamName;
    mTeam.reset();
    // An answer for the club that was asked for before is dropped.
    mRequest.Renew();
    if (teamData)
        teamData->SetupEmpty();
    ShowState(true, false);
    Show();
    // Comes after the loading state has been shown: an answer given at once would otherwise be
    // painted over by it.
    client::Client::instance().teamCacheManager.RequestTeam(
        playfabID, mRequest, [this](const client::TeamPtr& team) { OnTeamArrived(team); }, true);
}

void UIProfileDialogBox::OnTeamArrived(const std::shared_ptr<model::Team>& team)
{
    // An invalid club is treated like a missing one. mTeam then stays null from Open, which the
    // player's dialog relies on to keep its shortcuts hidden.
    if (!team || !team->IsValid())
        return ShowState(false, true);
    mTeam = team;
    ShowState(false, false);
    if (teamData)
    {
        teamData->Setup(*team);
        // The card shows the name given; the club's record stays as the backend sent it.
        if (!mTeamName.empty() && mTeamName != team->name() && team->teamUserData())
            teamData->Setup(*team->teamUserData(), mTeamName);
    }
    if (allTimeStats)
        allTimeStats->Setup(*team, model::StatType::AllTimeStats);
}

void UIProfileDialogBox::ShowState(bool isLoading, bool hasFailed) const
{
    // Loading is (true, false), failed is (false, true) and a finished profile is (false, false).
    // The card stays visible while loading, as Open has emptied it; only a failure hides it.
    loadingContainer.SetActive(isLoading);
    failedContainer.SetActive(hasFailed);
    if (teamData)
        teamData->SetActive(!hasFailed);
    // The figures of no club, or of the one before, are never shown.
    if (allTimeStats)
        allTimeStats->SetActive(!isLoading && !hasFailed);
}

// UIPlayerProfileDialogBox

void UIPlayerProfileDialogBox::OnStart()
{
    UIProfileDialogBox::OnStart();
    editTeamButton.OnClick(lifetime, [this] { OnEditTeamButton(); });
    settingButton.OnClick(lifetime, [this] { OnSettingButton(); });
    m_SeasonResetButton.OnClick(lifetime, [this] { OnSeasonResetButton(); });
}

void UIPlayerProfileDialogBox::Open(const std::string& playfabID, const std::string& teamName)
{
    profileScroll.ResetToTop();
    // The shortcuts are the player's own: nothing of them shows before the club is known to be the player's.
    playerTeamContainers.SetActive(false);
    claimTierRewardContainer.SetActive(false);
    UIProfileDialogBox::Open(playfabID, teamName);
}

void UIPlayerProfileDialogBox::OnTeamArrived(const std::shared_ptr<model::Team>& team)
{
    UIProfileDialogBox::OnTeamArrived(team);
    // The base class has set mTeam by now, or left it null on a failure. The id alone would not
    // do, since a failed request for the player's own club has the right id but no team to read.
    const bool isOwnClub = mTeam && mPlayfabID == app::App::instance().GetPlayerID();
    playerTeamContainers.SetActive(isOwnClub);
    // The conditional makes a temporary, which the const reference keeps alive to the end of the
    // method. Another club gives null and so a count of 0, which hides the reminder.
    const auto& careerXP = isOwnClub ? mTeam->careerXPUserData() : nullptr;
    const int waiting = careerXP ? careerXP->GetUnclaimedRewardCount() : 0;
    claimTierRewardContainer.SetActive(waiting > 0);
    if (waiting > 0)
        claimTierRewardAmount.SetText(Localisation::Localise(kTierRewardsWaiting, {.intValue1 = waiting}));
}

void UIPlayerProfileDialogBox::OnSettingButton()
{
    Hide();
    UIManager::instance().ChangeScreen(game::Screen::OptionsScreen, true);
}

void UIPlayerProfileDialogBox::OnEditTeamButton()
{
    Hide();
    UIManager::instance().ChangeScreen(game::Screen::EditClubScreen, true);
}

void UIPlayerProfileDialogBox::OnSeasonResetButton()
{
    UIManager::instance().ChangeScreen(game::Screen::SeasonEndScreen, true);
    Hide();
}

}
