#pragma once

#include "platform/core/DateTime.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/HomeCompetitionWidgets.h"
#include "ui/widgets/UIHomeScreenStartingPrefWidget.h"
#include "ui/widgets/UITeamData.h"

#include <memory>

namespace model
{
class Team;
}

namespace ui
{

/// The lobby of quick matches: the player's club against an opponent that the backend offers, played at once for
/// energy or for an advert. Another advert swaps the opponent, once per wait that the backend sets.
class QuickMatchScreen : public UIScreen
{
public:
    using UIScreen::UIScreen;

    void OnStart() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    bool isStarting() const { return m_QuickMatchStarted; }
    bool isSwapping() const { return m_PendingSkipOpponent; }

private:
    void OnCreate() override;
    void RefreshOpponent(bool requiresNewOpponent, bool skipCurrentOpponent);
    void SetOpponent(const model::Team& team);
    /// An answer that offered nobody leaves the search with a way to ask again; the back button still leaves.
    void ShowSearchFailed(bool hasFailed) const;
    void OnRetrySearchButton();
    void RefreshInteractability() const;
    void UpdateQuickMatchAdsButtonState();
    void RefreshTimer() const;
    void TrySetQuickMatchAdsTimer();
    void OnQuickMatchButton(bool watchAd);
    void StartQuickMatch(bool success);
    void OnEnergyLockedVisitStore() const;
    void OnSkipButton();
    void OnSkipOpponentAdComplete(bool watched);
    void OnCompareButton() const;
    bool IsSkipAllowed() const;

    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::One<UITeamData> teamData{this, "teamData"};
    scene::Node searchingLabel{this, "searchingLabel"};
    scene::Node searchFailedContainer{this, "searchFailedContainer"};
    scene::Button retrySearchButton{this, "retrySearchButton"};
    scene::One<UITeamData> opponentData{this, "opponentData"};
    scene::Node m_QuickMatchLockedState{this, "m_QuickMatchLockedState"};
    scene::Button playButton{this, "playButton"};
    scene::Button playButtonLockedStore{this, "playButtonLockedStore"};
    scene::Button adButton{this, "adButton"};
    scene::Button compareButton{this, "compareButton"};
    scene::Button skipButton{this, "skipButton"};
    scene::Label m_SkipButtonTimerText{this, "m_SkipButtonTimerText"};
    scene::Node leagueMatchContainer{this, "leagueMatchContainer"};
    scene::Node playSkipAdsCooldownContainer{this, "playSkipAdsCooldownContainer"};
    scene::Label playSkipAdsCooldownLabel{this, "playSkipAdsCooldownLabel"};
    scene::One<UIQuickMatchRewardWidget> quickMatchRewardWidget{this, "quickMatchRewardWidget"};
    scene::Animator upgradeAnimator{this, "upgradeAnimator"};
    scene::One<UIHomeScreenStartingPrefWidget> preferencesWidget{this, "preferencesWidget"};

    bool m_QuickMatchStarted = false;
    bool m_PendingSkipOpponent = false;
    DateTime m_NextRefreshAvailableTime{};
    RoutineHandle mAdvertCooldownTimer;
    /// The search that offered nobody, asked again as it was.
    std::function<void()> mRetrySearch;
};

}
