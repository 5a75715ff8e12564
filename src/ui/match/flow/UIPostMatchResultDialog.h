#pragma once

#include "game/ports/DialogRequests.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/match/charts/UIBallByBallWidget.h"
#include "ui/match/charts/UIRunrateWidget.h"
#include "ui/match/charts/UIWagonWheelWidget.h"
#include "ui/match/flow/UIPostMatchResultWidgets.h"

#include <memory>

namespace engine
{
class SimData;
}

namespace ui
{

/// The review of a finished match: overview, scorecard, player of the match and four charts, each behind a tab, with
/// won or lost decoration and a few lines of the coach's feedback. Closing it hands over to whoever opened it.
class UIPostMatchResultDialog : public UIDialogBox
{
public:
    using Requests = std::tuple<game::MatchResult>;
    using UIDialogBox::UIDialogBox;
    using Action = std::function<void()>;

    enum class Section
    {
        Overview,
        Scorecard,
        PlayerOfTheMatch,
        Runrate,
        Wagonwheel,
        Scoreworm,
        Ballbyball,
        Count,
    };

    void OnStart() override;
    /// On a finished match. Everything a previous match left is set anew, the wagon wheel's choices too.
    void Show(std::shared_ptr<engine::SimData> match, Action closeAction, Section section);
    /// At the overview.
    void OnRequest(const game::MatchResult& request) { Show(request.match, request.onClose, Section::Overview); }
    void GoToSection(Section section, bool force = false);

    Section section() const { return mSection; }
    bool isWin() const { return mIsWin; }
    /// How many feedback lines are shown.
    int feedbackShown() const;

    /// The qualities of feedback that fit a result, from the runs of the player's side and of the opponent.
    static std::vector<model::FeedbackQuality> WantedQualities(bool playerWon, int playerRuns, int opponentRuns);

protected:
    void OnCloseButton() override;
    /// Only its continue leads on from a match, so the back key leaves it open.
    bool ClosesOnBackKey() const override { return false; }

private:
    using UIDialogBox::Show;
    void SetupMatchFeedback();
    void SetTogglesQuietly();
    void ToggleAddListeners();
    void ToggleRemoveAllListeners();
    void PostLiveMatch();

    scene::Many<scene::Toggle> toggles{this, "toggles"};
    scene::Many<scene::Node> sections{this, "sections"};
    scene::One<UIPostMatchResultOverviewWidget> overviewWidget{this, "overviewWidget"};
    scene::One<UIScorecardWidget> scorecardWidget{this, "scorecardWidget"};
    scene::One<UIPostMatchResultPOTMWidget> potmWidget{this, "potmWidget"};
    scene::One<UIRunrateWidget> runrateWidget{this, "runrateWidget"};
    scene::One<UIWagonWheelWidget> wagonwheelWidget{this, "wagonwheelWidget"};
    scene::One<UIScoreWormWidget> scorewormWidget{this, "scorewormWidget"};
    scene::One<UIBallByBallWidget> ballbyballWidget{this, "ballbyballWidget"};
    scene::Node resultWonContainer{this, "resultWonContainer"};
    scene::Node resultLostContainer{this, "resultLostContainer"};
    scene::Many<UIMatchFeedbackWidget> m_FeedbackWidgets{this, "m_FeedbackWidgets"};

    Section mSection = Section::Overview;
    /// Shared, so that a match that the game lets go of stays whole while it is shown.
    std::shared_ptr<engine::SimData> mData;
    Action mCloseAction;
    bool mClosed = false;
    bool mIsWin = false;
    /// Ends the listeners bound to the toggles.
    Lifetime mToggleActions;
    /// The wagon wheel starts again with each match shown.
    bool mResetWagonWheel = true;
};

}
