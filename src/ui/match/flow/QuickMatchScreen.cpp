/*
 * Runs the quick match lobby: it finds an opponent, lets the player swap or compare it, and starts
 * the match by energy or by advert. The opponent and its fixture live in the shared
 * QuickMatchManager, while the screen holds only flags, timers and a stored retry. Searches,
 * adverts and match starts answer through callbacks guarded by the screen's lifetime. Two flags
 * block repeated presses while such an answer is awaited, so each path that ends without success
 * has to lower its flag. OnUpdate polls the rest of the button state.
 */
#include "ui/match/flow/QuickMatchScreen.h"

#include "foundation/text/Formatting.h"
#include "game/Game.h"
#include "game/career/MissionManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/economy/FinancesManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/ports/DialogRequests.h"
#include "game/ports/ScreenRequests.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"
#include "services/Services.h"
#include "ui/controls/Timers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/match/flow/PreMatchScreen.h"

namespace ui
{

namespace
{

using game::Screen;
using services::AdPlacementType;

constexpr int kSearching = 0;
constexpr int kOpponentShown = 1;

game::Game& TheGame()
{
    return game::Game::instance();
}

game::QuickMatchManager& Lobby()
{
    return TheGame().quickMatchManager;
}

// Without player data this gives an empty DateTime, which IsSkipAllowed reads as no wait at all.
DateTime NextSkipTime()
{
    const auto& player = TheGame().save().playerUserData;
    return player ? FromTicks(player->nextQuickmatchOpponentSkipUTC) : DateTime{};
}

}

void QuickMatchScreen::OnCreate()
{
    navigationOptions = {.showBottomBarNavigationMenu = false};
}

void QuickMatchScreen::OnStart()
{
    UIScreen::OnStart();
    playButton.OnClick(lifetime, [this] { OnQuickMatchButton(false); });
    playButtonLockedStore.OnClick(lifetime, [this] { OnEnergyLockedVisitStore(); });
    adButton.OnClick(lifetime, [this] { OnQuickMatchButton(true); });
    skipButton.OnClick(lifetime, [this] { OnSkipButton(); });
    compareButton.OnClick(lifetime, [this] { OnCompareButton(); });
    retrySearchButton.OnClick(lifetime, [this] { OnRetrySearchButton(); });
    if (preferencesWidget)
        preferencesWidget->OnStart();
}

void QuickMatchScreen::OnEnter()
{
    UIScreen::OnEnter();
    m_QuickMatchStarted = false;
    if (teamData)
        teamData->Setup(TheGame().team(), true);
    const auto need = Lobby().NeedsToRequestOpponent();
    // The opponent already in the lobby is kept if nothing is needed. Otherwise a search runs, and
    // it asks for a new opponent only if the manager says New or no fixture is pending. A pending
    // fixture whose team is merely absent passes false.
    if (need != game::QuickMatchManager::OpponentNeed::None || !Lobby().nextOpponentTeam)
        RefreshOpponent(need == game::QuickMatchManager::OpponentNeed::New || !Lobby().pendingFixture(), false);
    else
        SetOpponent(*Lobby().nextOpponentTeam);
    RefreshInteractability();
    if (quickMatchRewardWidget)
        quickMatchRewardWidget->Setup();
    if (preferencesWidget)
        preferencesWidget->OnEnter();
    // The reward step rising since the last visit is celebrated; the first visit of a run only notes it.
    const int rank = TheGame().missionManager.GetCurrentProgress().index;
    if (Lobby().NoteRewardStepShown(rank))
        upgradeAnimator.Play("RankUpAnimationIdle_Upgrade");
    const auto& missions = TheGame().save().missionUserData;
    m_QuickMatchLockedState.SetActive(missions && missions->weeklyQuickMatchRewardState ==
                                                      model::WeeklyQuickMatchRewardState::Collect);
    m_NextRefreshAvailableTime = NextSkipTime();
    RefreshTimer();
}

void QuickMatchScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    // Energy can change while the screen is open, so the play buttons are checked again at each
    // update.
    RefreshInteractability();
    leagueMatchContainer.SetActive(TheGame().liveMatchManager.HasLiveMatch());
    RefreshTimer();
    UpdateQuickMatchAdsButtonState();
}

void QuickMatchScreen::OnExit()
{
    UIScreen::OnExit();
    m_QuickMatchStarted = false;
    if (preferencesWidget)
        preferencesWidget->ToggleDisplay(false);
    // The running timer writes to a label and calls back into this screen, so it is stopped before
    // it is replaced.
    mAdvertCooldownTimer.Stop();
    mAdvertCooldownTimer = {};
}

void QuickMatchScreen::RefreshOpponent(bool requiresNewOpponent, bool skipCurrentOpponent)
{
    stateContainers.nodes.SetActive(false);
    stateContainers[kSearching].SetActive(true);
    ShowSearchFailed(false);
    // Keeps the arguments of this search, so a retry after a failure repeats the same request,
    // including whether the current opponent is to be skipped.
    const std::function<void()> retry = [this, requiresNewOpponent, skipCurrentOpponent] {
        RefreshOpponent(requiresNewOpponent, skipCurrentOpponent);
    };
    Lobby().RequestOpponent(requiresNewOpponent, skipCurrentOpponent,
                            lifetime.Guard([this, retry](const auto&, const std::shared_ptr<model::Team>& opponent) {
                                if (opponent)
                                    return SetOpponent(*opponent);
                                mRetrySearch = retry;
                                ShowSearchFailed(true);
                            }));
}

void QuickMatchScreen::ShowSearchFailed(bool hasFailed) const
{
    searchingLabel.SetActive(!hasFailed);
    searchFailedContainer.SetActive(hasFailed);
}

void QuickMatchScreen::OnRetrySearchButton()
{
    // The stored retry is emptied before it runs. A second press then finds nothing to call, and a
    // new failure can store its own retry without touching the copy in use.
    if (const std::function<void()> retry = std::exchange(mRetrySearch, {}))
        retry();
}

void QuickMatchScreen::SetOpponent(const model::Team& team)
{
    if (opponentData)
        opponentData->Setup(team, false);
    stateContainers[kSearching].SetActive(false);
    stateContainers[kOpponentShown].SetActive(true);
}

void QuickMatchScreen::RefreshInteractability() const
{
    const bool hasEnergy = TheGame().financesManager.energy() >= 1;
    playButton.SetInteractabilityState(hasEnergy);
    playButtonLockedStore.SetActive(!hasEnergy);
}

void QuickMatchScreen::UpdateQuickMatchAdsButtonState()
{
    const bool canWatch = Lobby().CanWatchPlayAdvert();
    adButton.SetInteractabilityState(canWatch);
    playSkipAdsCooldownContainer.SetActive(!canWatch);
    // This runs at every update, and the test keeps a countdown in progress from being rebuilt
    // each time.
    if (!canWatch && !mAdvertCooldownTimer.IsRunning())
        TrySetQuickMatchAdsTimer();
}

void QuickMatchScreen::TrySetQuickMatchAdsTimer()
{
    mAdvertCooldownTimer.Stop();
    if (Lobby().CanWatchPlayAdvert())
        return;
    const TimeSpan cooldown = Lobby().GetWatchPlayAdvertTimeCooldownDuration();
    // There is nothing to count down. The timer stays stopped, so the next update tries again
    // while adverts are still refused.
    if (cooldown <= TimeSpan::zero())
        return;
    // At its end the countdown calls the button update, which either enables the advert or sets up
    // a further wait.
    mAdvertCooldownTimer = GameUtility::AutoUpdateTimer(
        cooldown, lifetime.Guard([this] { UpdateQuickMatchAdsButtonState(); }),
        [](TimeSpan remaining) { return GameUtility::GetSimpleTimeSpanString(remaining, true); },
        playSkipAdsCooldownLabel);
}

bool QuickMatchScreen::IsSkipAllowed() const
{
    // The comparison is strict, so a swap at exactly the stored moment is still refused.
    return m_NextRefreshAvailableTime == DateTime{} || m_NextRefreshAvailableTime < TheGame().now();
}

void QuickMatchScreen::RefreshTimer() const
{
    // The swap comes back by itself once its wait is over, without leaving the screen.
    const bool isAllowed = IsSkipAllowed();
    skipButton.SetInteractable(isAllowed && !m_PendingSkipOpponent);
    m_SkipButtonTimerText.SetActive(!isAllowed);
    if (!isAllowed)
        m_SkipButtonTimerText.SetText(
            GameUtility::GetSimpleTimeSpanString(m_NextRefreshAvailableTime - TheGame().now(), true));
}

void QuickMatchScreen::OnQuickMatchButton(bool watchAd)
{
    // The first press raises the flag and it stays up while an advert or a start request is
    // pending, so a second press cannot start another match. Every branch that ends without a
    // match lowers it again.
    if (std::exchange(m_QuickMatchStarted, true))
        return;
    if (watchAd)
    {
        if (!Lobby().CanWatchPlayAdvert())
        {
            m_QuickMatchStarted = false;
            return;
        }
        UILoadingDialogBox::ShowDialog();
        // A watched advert stands in for energy: this path goes straight to StartQuickMatch,
        // without the energy test or TryStartQuickMatch.
        services::Services::instance().ads.RequestAdvert(
            AdPlacementType::QuickMatch, lifetime.Guard([this](bool wasWatched) {
                if (!wasWatched)
                {
                    m_QuickMatchStarted = false;
                    return;
                }
                services::Services::instance().analytics.firebase.SendBasicEvent(
                    services::FirebaseAnalyticsEvents::QUICK_MATCH_STARTED_AD);
                StartQuickMatch(true);
                Lobby().OnPlayAdWatched();
            }));
        return;
    }
    const model::QuickmatchData* fixture = Lobby().pendingFixture();
    if (TheGame().financesManager.energy() > 0 && fixture)
    {
        Lobby().TryStartQuickMatch(*fixture, lifetime.Guard([this](bool hasStarted) { StartQuickMatch(hasStarted); }));
        return;
    }
    m_QuickMatchStarted = false;
    UIManager::instance().Open(game::StoreSection{game::StoreMode::Consumable});
}

void QuickMatchScreen::StartQuickMatch(bool success)
{
    // A start that failed lets the player press again.
    if (!success)
    {
        m_QuickMatchStarted = false;
        return;
    }
    const model::QuickmatchData* fixture = Lobby().pendingFixture();
    // Looked up again because this may run from a callback, and the lobby may have changed since
    // the button was pressed.
    if (!fixture || !Lobby().nextOpponentTeam)
    {
        m_QuickMatchStarted = false;
        return;
    }
    // The team is moved out of the lobby, whose pointer is left empty. The next OnEnter therefore
    // searches for an opponent unless the lobby has been given one in the meantime.
    TheGame().matchManager.GoToQuickMatch(std::exchange(Lobby().nextOpponentTeam, nullptr), *fixture);
}

void QuickMatchScreen::OnEnergyLockedVisitStore() const
{
    UIManager::instance().dialogBoxManager.Show(game::EnergyShort{});
}

void QuickMatchScreen::OnSkipButton()
{
    if (m_PendingSkipOpponent || !IsSkipAllowed())
        return;
    // Stays up until the advert is given up or the search for a replacement has been requested;
    // RefreshTimer keeps the button disabled for that time.
    m_PendingSkipOpponent = true;
    UILoadingDialogBox::ShowDialog();
    services::Services::instance().ads.RequestAdvert(
        AdPlacementType::SkipOpponent, lifetime.Guard([this](bool watched) { OnSkipOpponentAdComplete(watched); }));
}

void QuickMatchScreen::OnSkipOpponentAdComplete(bool watched)
{
    if (!watched)
    {
        m_PendingSkipOpponent = false;
        return;
    }
    // Read before the skip, because the callback may run when the lobby no longer holds this club.
    // Skipping a club rated 70 with a team rated 75 reports -5.
    const float skippedRating = Lobby().nextOpponentTeam ? Lobby().nextOpponentTeam->GetOverall() : 0;
    Lobby().SkipOpponent(lifetime.Guard([this, skippedRating] {
        m_NextRefreshAvailableTime = NextSkipTime();
        services::Services::instance().analytics.firebase.SendQuickMatchSkippedEvent(skippedRating -
                                                                                     TheGame().team().GetOverall());
        RefreshOpponent(true, true);
        m_PendingSkipOpponent = false;
        // Comes last, since the button depends on both the new wait and the flag just lowered.
        RefreshTimer();
    }));
}

void QuickMatchScreen::OnCompareButton() const
{
    UIManager::instance().ChangeScreen<PreMatchScreen>(true, [](PreMatchScreen& screen) {
        // With no pending fixture the comparison gets an empty one, and PreMatchScreen then falls
        // back to the next career match in its daily mode.
        const model::QuickmatchData* fixture = Lobby().pendingFixture();
        screen.SetMode(PreMatchScreen::Mode::QuickMatch,
                       fixture ? std::optional<model::MatchData>(*fixture) : std::nullopt);
    });
}

}
