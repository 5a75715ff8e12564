/*
 * Answers the calls of the adverts, the notifications and the error trap by passing them on to the
 * App's dialogs, screens, stage and client. Much of it is plain forwarding; the loading holds, the
 * notification facts and the league check carry rules of their own.
 */
#include "app/ServiceHosts.h"

#include "app/App.h"
#include "client/calls/Calls.h"
#include "game/Game.h"
#include "game/match/LiveMatchManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/Dialogs.h"
#include "game/ports/Screens.h"
#include "game/ports/Stage.h"
#include "model/competitions/LeagueUserData.h"

namespace app
{

void ServiceHosts::ShowLoading(bool advertVariant)
{
    // Each call adds a hold, so two calls need two of HideLoading to clear the list.
    mLoadingHolds.push_back(client::HoldLoadingDialog(advertVariant));
}

void ServiceHosts::HideLoading()
{
    // Drops the newest hold. One call too many, such as after ResetAndHideLoading, does nothing.
    if (!mLoadingHolds.empty())
        mLoadingHolds.pop_back();
}

void ServiceHosts::ResetAndHideLoading()
{
    mApp.client.loadingDialog.ResetAndHide();
    mLoadingHolds.clear();
}

void ServiceHosts::ShowNoAdvertsDialog()
{
    mApp.dialogs.Show(game::NoAdverts{});
}

void ServiceHosts::RefreshHomeScreen()
{
    if (mApp.screens.currentScreen() == game::Screen::HomeScreen)
        mApp.screens.RefreshCurrentScreen();
}

void ServiceHosts::SaveVolume()
{
    mApp.stage.SaveVolume();
}

void ServiceHosts::RestoreVolume()
{
    mApp.stage.RestoreVolume();
}

void ServiceHosts::MuteMusicAndEffects()
{
    mApp.stage.MuteMusicAndEffects();
}

void ServiceHosts::ReloadMuteStateFromPrefs()
{
    mApp.stage.ReloadMuteStateFromPrefs();
}

std::optional<services::NotificationFacts> ServiceHosts::Facts() const
{
    // The order matters: game() is used only once IsGameActive has said yes. Without a login or a
    // ready game there are no facts.
    if (!mApp.client.playfabAccountManager.IsLoggedIn() || !mApp.IsGameActive() || !mApp.game()->IsReady())
        return std::nullopt;
    services::NotificationFacts facts{.criteria = mApp.game()->criteriaContext(), .playerId = mApp.GetPlayerID()};
    facts.nextMatchStart = mApp.game()->liveMatchManager.matchSimAppNotifications.nextMatchStartTime();
    // The field stays unset when no recharge time is found.
    if (const auto energy = mApp.client.userDataManager.FindRechargeTime(GetCurrencyKey(model::Currency::Energy)))
        facts.energyRechargeTime = energy->RechargeTime;
    return facts;
}

bool ServiceHosts::HasLeague() const
{
    // No game, no league data and no career league each mean no.
    const auto league = mApp.game() ? mApp.game()->save().leagueUserData : nullptr;
    return league && league->careerLeagueData && league->careerLeagueData->IsRunning();
}

void ServiceHosts::SetLongTimeout(bool isSet)
{
    mApp.MarkAppLongTimeout(isSet);
}

void ServiceHosts::ShowReminderDialog()
{
    mApp.dialogs.Show(game::NotificationReminder{});
}

// Each target needs a Screen of the same name: value() throws std::bad_optional_access where
// EnumFromName finds none.
void ServiceHosts::OpenScreen(services::NotificationTarget target)
{
    // A target is named after its screen.
    mApp.screens.ChangeScreen(EnumFromName<game::Screen>(EnumName(target)).value());
}

bool ServiceHosts::CanShow() const
{
    return mApp.dialogs.CanShow() && mApp.screens.isReady();
}

void ServiceHosts::Show(const std::string& header, const std::string& errorText)
{
    mApp.dialogs.ShowUnhandledError(header, errorText);
}

}
