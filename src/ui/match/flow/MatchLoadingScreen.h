#pragma once

#include "game/ports/ScreenRequests.h"
#include "model/competitions/MatchData.h"
#include "ui/framework/UIScreen.h"
#include "ui/widgets/UICompetitionsData.h"
#include "ui/widgets/UITeamData.h"

#include <optional>

namespace ui
{

/// Between choosing to play and the match itself: both clubs side by side and the round of the league, while the
/// game state makes the match ready. A replay waits for a tap, and can be skipped straight to its result.
class MatchLoadingScreen : public UIScreen
{
public:
    using Requests = std::tuple<game::TapToContinue>;
    using UIScreen::UIScreen;
    using Action = std::function<void()>;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    /// The game state goes on when the player taps.
    void ActivateTapOnContinue(Action onTap);
    void OnRequest(const game::TapToContinue& request) { ActivateTapOnContinue(request.onTap); }
    bool isWaitingForTap() const { return mContinueOnTap; }

private:
    void OnCreate() override;
    void SetupTeams();
    void SetRoundLabel();
    /// The tap-to-continue view and its tap, or else the loading view.
    void ShowTapToContinue(bool isShown);
    void OnContinueTapButton();
    void OnSkipButton();
    void OnSkipComplete();
    void SetButtonsInteractable(bool isInteractable) const;

    scene::Many<UITeamData> homeTeamData{this, "homeTeamData"};
    scene::Many<UITeamData> awayTeamData{this, "awayTeamData"};
    scene::Node generatingMatchResultsContainer{this, "generatingMatchResultsContainer"};
    scene::Label generatingLabel{this, "generatingLabel"};
    scene::Label leagueRoundLabel{this, "leagueRoundLabel"};
    scene::Node leagueDataContainers{this, "leagueDataContainers"};
    scene::One<UICompetitionsData> competitionData{this, "competitionData"};
    scene::Node loadMatchContainer{this, "loadMatchContainer"};
    scene::Node continueOnTapContainer{this, "continueOnTapContainer"};
    scene::Button continueOnTapButton{this, "continueOnTapButton"};
    scene::Button skipButton{this, "skipButton"};

    std::optional<model::MatchData> mNextMatchData;
    Action mContinueTapAction;
    bool mContinueOnTap = false;
};

}
