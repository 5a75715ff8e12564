#pragma once

#include "foundation/util/Enum.h"
#include "model/design/MatchMode.h"
#include "presentation/match/MatchPitchView.h"
#include "presentation/match/SimManager.h"
#include "presentation/ports/MatchScreen.h"
#include "ui/framework/UIScreen.h"
#include "ui/match/live/UIMatchIntroWidget.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/match/live/UIMatchScreenDataPanel.h"
#include "ui/match/live/UIMatchScreenPanel.h"
#include "ui/match/live/UIMatchScreenTopBar.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class SimData;
}

namespace presentation
{
class StadiumScene;
}

namespace ui
{

/// What the over tracker tells of the device as a watched match runs: filled as it is made, except for `screen`, which
/// the sender sets to the tracker's key.
struct FtueTrackerData
{
    FtueTrackerData();

    std::string screen;
    int fps = 0;
    /// The device's memory in megabytes, as the platform reports it.
    int memorySize = 0;
    /// 0 where the platform does not report it, as the desktop does not.
    int graphicsMemorySize = 0;
    /// The name of the graphics quality in force.
    std::string quality;

    /// A JSON object of the five.
    std::string ToJson() const;
};

/// The match as it is played: the top bar, seven panels behind a row of tabs, the banners and the toss. The playback
/// of the stadium acts each ball out and tells this screen at fixed points of it; the screen moves the match on from
/// half time and, at the end, hands it to the game's post-match chain.
class MatchScreen : public UIScreen, public presentation::MatchScreen
{
public:
    NESTED_ENUM(Panel, Match, Scorecard, BattingOrder, BattingTactics, BowlingTactics, Fielding, Data, Count);
    using Action = std::function<void()>;

    /// The entered screen, or null.
    static MatchScreen* instance() { return sInstance; }
    /// The match screen is the current one.
    static bool isActive();
    /// While a skip plays the match on unseen, nothing of the screen moves.
    static bool IsSkippingMatch();

    using UIScreen::UIScreen;
    ~MatchScreen() override;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    // What the playback tells the screen.
    void OnNewBallStart() override;
    void OnNewBall(const engine::BallState& ball) override;
    void ShowOutcomeOnPlayerWidgets(const engine::BallState& ball) override;
    void OpenNotification(const engine::BallState& ball) override;
    void OpenNotification(presentation::MatchNotificationType type, const engine::BallState* ball) override;
    bool IsWaitableNotificationVisible(presentation::MatchNotificationType type) const override;
    bool IsAnyWaitableNotificationVisible() const override;
    void ShowIntro() override;
    bool IsIntroReady() const override;
    void HideIntro() override;
    void OnIntroComplete() override;

    // What its widgets ask of it.
    void GoToPanel(Panel panel, bool force);
    void OnPanelToggle(bool value, Panel panel);
    void UpdateNavTogglesState(bool setPanel);
    void TriggerUIRefresh();
    void RefreshUI();
    void SetFullBackgroundActive(bool value);
    void SetMatchMode(model::MatchMode mode);
    /// What shows while play runs, and what shows while it is paused.
    void ShowPausedState(bool paused);
    void SendOverFtueTracker();
    void OnSkipMidWay();
    /// Between the top-down view and the 3D one.
    void ToggleCameraView();
    /// The match is seen in 3D rather than from above.
    bool is3DView() const;

    /// The match has ended on this screen, watched or skipped: the game's post-match chain follows.
    static void OnMatchComplete();

    Panel panel() const { return mPanel; }
    UIMatchScreenPanel* currentPanel() const { return mCurrentPanel; }
    UIMatchScreenPanel* panelAt(Panel panel) const;
    /// The playback of the match on show, or null outside one.
    presentation::SimManager* playback() const;
    engine::SimData* match() const;
    UIMatchNotification* notifications() const { return matchNotification.get(); }
    UIMatchScreenTopBar* topBar() const { return mTopBar.get(); }
    UIMatchScreenLiveWidget* liveWidget() const;
    /// What the stadium draws of the match, or null without a stadium.
    const presentation::MatchPitchView* pitchView() const { return mPitchView.get(); }
    float uiRefreshRateSec = 1.0f;

private:
    void OnCreate() override;
    /// The stadium that the art scenes show, if they are loaded.
    static presentation::StadiumScene* Stadium();
    void StartPlayback();
    void StopPlayback();
    /// Makes what the match will draw before its first ball.
    void PrepareDrawing();
    /// As an over's first ball is bowled, lets the window's renderer go of what it kept from the over before.
    void ReleaseDrawingOfLastOver();
    void SetToggleListeners();
    void RemoveToggleListeners();
    void OnOutcomeApplied();
    void OnCurrentOverComplete();
    void OnCurrentInningComplete();

    static inline MatchScreen* sInstance = nullptr;

    scene::Node quickMatch_containers{this, "quickMatchContainer"};
    scene::Node liveMatch_containers{this, "liveMatchContainer"};
    scene::Node liveMatch_Replay_containers{this, "liveMatchReplayContainer"};
    scene::One<UIMatchScreenTopBar> mTopBar{this, "topBar"};
    scene::Node fullBackground{this, "fullBackground"};
    /// In the order of `Panel`.
    scene::Many<scene::Toggle> panelToggles{this, "panelToggle"};
    scene::One<UIMatchScreenMatchPanel> matchPanel{this, "matchPanel"};
    scene::One<UIMatchScreenScorecardPanel> scorecardPanel{this, "scorecardPanel"};
    scene::One<UIMatchScreenBattingOrderPanel> battingOrderPanel{this, "battingOrderPanel"};
    scene::One<UIMatchScreenBattingTacticsPanel> battingTacticsPanel{this, "battingTacticsPanel"};
    scene::One<UIMatchScreenBowlingTacticsPanel> bowlingTacticsPanel{this, "bowlingTacticsPanel"};
    scene::One<UIMatchScreenFieldingPanel> fieldingPanel{this, "fieldingPanel"};
    scene::One<UIMatchScreenDataPanel> dataPanel{this, "dataPanel"};
    /// In the order of `Panel`; the screen reaches the panels only through these.
    const std::array<UIMatchScreenPanel*, 7> panels{
        matchPanel.get(),          scorecardPanel.get(), battingOrderPanel.get(), battingTacticsPanel.get(),
        bowlingTacticsPanel.get(), fieldingPanel.get(),  dataPanel.get()};
    scene::One<UIMatchIntroWidget> introWidget{this, "introWidget"};
    scene::One<UIMatchNotification> matchNotification{this, "matchNotification"};
    // What each side is offered, by the side that the layout gives each tab; the panels are those of the tabs.
    std::vector<UIMatchScreenPanel*> battingStatePanels;
    std::vector<scene::Toggle> battingStateToggles;
    std::vector<UIMatchScreenPanel*> bowlingStatePanels;
    std::vector<scene::Toggle> bowlingStateToggles;
    scene::Node pausedContainers{this, "pausedContainer"};
    scene::Node unPausedContainers{this, "unPausedContainer"};
    scene::PointerArea pitchInput{this, "pitchInput"};

    Panel mPanel = Panel::Match;
    UIMatchScreenPanel* mCurrentPanel = nullptr;
    bool mSendFtueTrackers = true;
    bool mTriggeredTracker = false;
    float mRefreshTimerSec = 0;
    int mCurrentInningIndex = 0;
    /// The innings and over at whose first ball the renderer last let go of what it kept.
    std::pair<int, int> mOverReleased{-1, -1};
    Lifetime mToggleActions;
    Lifetime mMatchListeners;
    std::unique_ptr<presentation::SimManager> mPlayback;
    std::unique_ptr<presentation::MatchPitchView> mPitchView;
    /// Whether the match was entered in the stadium. The stadium is looked up each time it is needed, never kept: a
    /// reload unloads it a frame before the screens go.
    bool mInStadium = false;
    std::shared_ptr<engine::SimData> mMatch;
};

}
