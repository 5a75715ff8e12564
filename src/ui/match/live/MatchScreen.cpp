#include "ui/match/live/MatchScreen.h"

#include "app/App.h"
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/json/Json.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "game/states/GameStateManager.h"
#include "game/states/QuickMatchState.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "platform/scene/Glyphs.h"
#include "platform/scene/Window.h"
#include "presentation/graphics/ArtSceneManager.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/graphics/StadiumScene.h"
#include "presentation/match/MatchPitchView.h"
#include "presentation/match/SimManager.h"
#include "services/Services.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/match/live/UIMatchIntroWidget.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/match/live/UIMatchScreenLiveWidget.h"
#include "ui/match/live/UIMatchScreenPanel.h"
#include "ui/match/live/UIMatchScreenTopBar.h"

#include <fmt/format.h>

#include <algorithm>

namespace ui
{
namespace
{

using NotificationType = presentation::MatchNotificationType;

std::shared_ptr<engine::SimData> CurrentMatch()
{
    return game::Game::isActive() ? game::Game::instance().currentMatch : nullptr;
}

}

bool MatchScreen::isActive()
{
    return UIManager::exists() && dynamic_cast<MatchScreen*>(UIManager::instance().currentScreen()) != nullptr;
}

bool MatchScreen::IsSkippingMatch()
{
    if (game::Game::isActive() && game::Game::instance().matchManager.isSkippingMatch())
        return true;
    const MatchScreen* screen = sInstance;
    return screen && screen->mMatch && screen->mMatch->runMode.skipMatch;
}

MatchScreen::~MatchScreen()
{
    // The layout's widgets go with their nodes, in no set order, and may be gone already: only what the screen owns
    // is let go here.
    mMatchListeners.Renew();
    if (mPlayback)
        mPlayback->OnReload();
    mPitchView.reset();
    mMatch.reset();
    if (sInstance == this)
        sInstance = nullptr;
}

void MatchScreen::OnCreate()
{
    for (int i = 0; i < panelToggles.size() && i < std::ssize(panels); ++i)
    {
        const std::string side = panelToggles[i].GetString("side");
        if (side != "bowling")
        {
            battingStatePanels.push_back(panels[i]);
            battingStateToggles.push_back(panelToggles[i]);
        }
        if (side != "batting")
        {
            bowlingStatePanels.push_back(panels[i]);
            bowlingStateToggles.push_back(panelToggles[i]);
        }
    }
    navigationOptions = {.mode = NavigationMode::Hidden,
                         .addToBackStack = false,
                         .showNavigationBar = false,
                         .artScene = ArtScene::StadiumScene};
    pitchInput.OnBeginDrag(lifetime, [this](scene::Point) {
        if (mPlayback)
            mPlayback->cameraManager.OnDragStart();
    });
    pitchInput.OnDrag(lifetime, [this](scene::Point delta) {
        if (mPlayback)
            mPlayback->cameraManager.OnDrag({delta.x, delta.y}, {});
    });
    pitchInput.OnEndDrag(lifetime, [this](scene::Point) {
        if (mPlayback)
            mPlayback->cameraManager.OnDragEnd();
    });
    pitchInput.OnZoom(lifetime, [this](float factor) {
        if (mPlayback)
            mPlayback->cameraManager.OnZoom(factor);
    });
}

UIMatchScreenPanel* MatchScreen::panelAt(Panel panel) const
{
    const int index = ToIndex(panel);
    return index >= 0 && index < static_cast<int>(panels.size()) ? panels[index] : nullptr;
}

UIMatchScreenLiveWidget* MatchScreen::liveWidget() const
{
    const auto* match = dynamic_cast<UIMatchScreenMatchPanel*>(panelAt(Panel::Match));
    return match ? match->liveWidget() : nullptr;
}

presentation::SimManager* MatchScreen::playback() const
{
    return mPlayback && mMatch ? mPlayback.get() : nullptr;
}

engine::SimData* MatchScreen::match() const
{
    return mMatch.get();
}

void MatchScreen::OnStart()
{
    sInstance = this;
    UIScreen::OnStart();
    if (introWidget)
        introWidget->Hide();
    if (matchNotification)
        matchNotification->OnStart();
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnStart();
    if (mTopBar)
        mTopBar->OnStart();
    SetFullBackgroundActive(true);
    for (UIMatchScreenPanel* panel : panels)
        if (panel)
        {
            panel->OnStart();
            panel->node.SetActive(true);
        }
    mPlayback = std::make_unique<presentation::SimManager>(this);
}

void MatchScreen::OnEnter()
{
    if (services::Services::exists())
        services::Services::instance().analytics.latencyTrackerManager.FinishTracking(
            game::Game::instance().gameStateManager.GetState() == game::QuickMatchState::kState
                ? services::LatencyCustomEventType::QuickMatchLoadingTime
                : services::LatencyCustomEventType::MatchLoadingTime,
            0);
    sInstance = this;
    UIScreen::OnEnter();
    mCurrentInningIndex = 0;
    mOverReleased = {-1, -1};

    // The stadium starts the playback when the match begins in it; without one, the screen starts it itself.
    presentation::StadiumScene* stadium = Stadium();
    mInStadium = stadium != nullptr;
    if (stadium)
    {
        stadium->startPlayback = [this] { StartPlayback(); };
        stadium->stopPlayback = [this] { StopPlayback(); };
        stadium->OnMatchStart();
    }
    else
        StartPlayback();

    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnScreenEnter();
    if (mTopBar)
        mTopBar->OnEnter();
    UpdateNavTogglesState(false);
    GoToPanel(Panel::Match, true);
}

void MatchScreen::OnExit()
{
    sInstance = nullptr;
    UIScreen::OnExit();
    if (presentation::StadiumScene* stadium = std::exchange(mInStadium, false) ? Stadium() : nullptr)
    {
        stadium->OnMatchEnd();
        stadium->startPlayback = nullptr;
        stadium->stopPlayback = nullptr;
    }
    StopPlayback();
    RemoveToggleListeners();
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnScreenExit();
    if (mTopBar)
        mTopBar->OnExit();
    if (mCurrentPanel)
        mCurrentPanel->OnExit();
    mCurrentPanel = nullptr;
}

presentation::StadiumScene* MatchScreen::Stadium()
{
    return presentation::ArtSceneManager::exists()
               ? presentation::ArtSceneManager::instance().GetScene<presentation::StadiumScene>()
               : nullptr;
}

void MatchScreen::StartPlayback()
{
    mMatch = CurrentMatch();
    if (!mMatch || !mPlayback)
        return;
    // This screen is the only listener of the match's own events.
    mMatchListeners.Renew();
    mMatch->OnOutcomeApplied.Clear();
    mMatch->OnCurrentOverComplete.Clear();
    mMatch->OnCurrentInningComplete.Clear();
    mMatch->OnOutcomeApplied.Connect(mMatchListeners, [this] { OnOutcomeApplied(); });
    mMatch->OnCurrentOverComplete.Connect(mMatchListeners, [this] { OnCurrentOverComplete(); });
    mMatch->OnCurrentInningComplete.Connect(mMatchListeners, [this] { OnCurrentInningComplete(); });
    if (matchNotification)
        matchNotification->SetMatch(mMatch.get());
    if (const presentation::StadiumScene* stadium = mInStadium && !mPitchView ? Stadium() : nullptr)
        mPitchView = std::make_unique<presentation::MatchPitchView>(
            presentation::ArtSceneManager::instance().viewHandle(), stadium->figures(), *mPlayback);
    mPlayback->OnStart(mMatch);
    PrepareDrawing();
}

void MatchScreen::PrepareDrawing()
{
    // What the match will draw is made now, while the loading still shows, and not as players come on, banners first
    // open or new names and figures are written: every player's badge, every banner, and every glyph that the
    // screen's texts may show. A match skipped from its start draws none of it.
    if (IsSkippingMatch())
        return;
    if (mPitchView)
        mPitchView->Prepare(*mMatch);
    if (matchNotification)
        matchNotification->Prepare();
    std::string characters = Localisation::CharactersOfTexts();
    for (char sign = ' '; sign <= '~'; ++sign)
        characters += sign;
    // Names as they are written, and figures with the signs between them, for the glyphs that a face puts in place
    // of letters or signs side by side.
    std::vector<std::string> words = {"0-0 1:2 3/4 5.6 7–8 9×0 (12) 4.5% 10+",
                                      // The dot of a dot ball's pip, which no text of the language has.
                                      "•"};
    for (const auto& team : mMatch->teams())
        if (team)
        {
            words.push_back(team->name());
            for (const engine::SimPlayer* player : team->players)
                if (player)
                {
                    words.push_back(player->name());
                    words.push_back(player->GetName(false));
                    words.push_back(player->GetName(true));
                }
        }
    for (const std::string& word : words)
        characters += word;
    scene::WarmGlyphs(node, characters, words);
}

void MatchScreen::StopPlayback()
{
    mMatchListeners.Renew();
    if (mPlayback)
        mPlayback->OnReload();
    mPitchView.reset();
    if (matchNotification)
        matchNotification->SetMatch(nullptr);
    mMatch.reset();
}

void MatchScreen::ToggleCameraView()
{
    if (!mPlayback)
        return;
    using Mode = presentation::SimCameraManager::CameraSimMode;
    const bool to3D = mPlayback->cameraManager.cameraMode() == Mode::Mode2D;
    mPlayback->cameraManager.SetCameraSimMode(to3D ? Mode::Mode3D : Mode::Mode2D);
}

bool MatchScreen::is3DView() const
{
    return mPlayback && mPlayback->cameraManager.cameraMode() == presentation::SimCameraManager::CameraSimMode::Mode3D;
}

void MatchScreen::OnUpdate()
{
    UIScreen::OnUpdate();
    if (matchNotification)
        matchNotification->Update(FrameLoop::instance().frame().unscaledDeltaTime);
    if (IsSkippingMatch())
        return;
    // The top-down view fits the ground between the top bar and the lists, as the window is now.
    if (mPitchView)
    {
        const scene::Rect room = pitchInput.canvasRect();
        mPitchView->SetRoom(room.y, room.y + room.height);
    }
    mRefreshTimerSec += FrameLoop::instance().frame().unscaledDeltaTime;
    if (mRefreshTimerSec >= uiRefreshRateSec)
        TriggerUIRefresh();
    if (mCurrentPanel)
        mCurrentPanel->OnUpdate();
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnUpdate();
    if (mTopBar)
        mTopBar->OnUpdate();
}

void MatchScreen::TriggerUIRefresh()
{
    const presentation::SimManager* running = playback();
    if (!running || running->timeManager.IsPaused())
        return;
    mRefreshTimerSec = 0;
    if (mCurrentPanel)
        mCurrentPanel->OnUIRefreshUpdate();
    if (mTopBar)
        mTopBar->OnUIRefreshUpdate();
}

void MatchScreen::RefreshUI()
{
    TriggerUIRefresh();
    UpdateNavTogglesState(true);
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnNewBallStart();
}

void MatchScreen::GoToPanel(Panel panel, bool force)
{
    if (!force && panel == mPanel && mCurrentPanel)
        return;
    if (mCurrentPanel)
        mCurrentPanel->OnExit();
    mCurrentPanel = nullptr;
    mPanel = panel;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
        if (panels[i])
            panels[i]->TogglePanel(i == ToIndex(mPanel));
    mCurrentPanel = panelAt(mPanel);
    if (mCurrentPanel)
        mCurrentPanel->OnEnter();
    // Setting the tabs does not come back here.
    RemoveToggleListeners();
    for (int i = 0; i < panelToggles.size(); ++i)
        panelToggles[i].SetIsOn(i == ToIndex(mPanel));
    SetToggleListeners();
}

void MatchScreen::SetToggleListeners()
{
    RemoveToggleListeners();
    for (int i = 0; i < panelToggles.size() && i < ToIndex(Panel::Count); ++i)
        panelToggles[i].OnValueChanged(mToggleActions,
                                       [this, i](bool value) { OnPanelToggle(value, static_cast<Panel>(i)); });
}

void MatchScreen::RemoveToggleListeners()
{
    mToggleActions.Renew();
}

void MatchScreen::OnPanelToggle(bool value, Panel panel)
{
    if (value)
        GoToPanel(panel, false);
}

void MatchScreen::UpdateNavTogglesState(bool setPanel)
{
    const presentation::SimManager* running = playback();
    if (!running || running->timeManager.IsPaused() || mMatch->innings.empty())
        return;
    const bool playerBats = mMatch->GetCurrentInning().battingTeam().isPlayerTeam;
    for (const scene::Toggle& toggle : panelToggles)
        toggle.SetActive(false);
    for (const scene::Toggle& toggle : playerBats ? battingStateToggles : bowlingStateToggles)
        toggle.SetActive(true);
    const std::vector<UIMatchScreenPanel*>& offered = playerBats ? battingStatePanels : bowlingStatePanels;
    if (setPanel && std::ranges::find(offered, mCurrentPanel) == offered.end())
        GoToPanel(Panel::Match, true);
}

void MatchScreen::SetFullBackgroundActive(bool value)
{
    fullBackground.SetAlpha(value ? 1.0f : 0.0f);
    fullBackground.SetBlocksInput(value);
    fullBackground.SetInteractable(value);
}

void MatchScreen::SetMatchMode(model::MatchMode mode)
{
    quickMatch_containers.SetActive(mode == model::MatchMode::Quick);
    liveMatch_containers.SetActive(mode == model::MatchMode::Live);
    liveMatch_Replay_containers.SetActive(mode == model::MatchMode::Live_Replay);
}

void MatchScreen::ShowPausedState(bool paused)
{
    // The containers are named for the state that hides them.
    pausedContainers.SetActive(!paused);
    unPausedContainers.SetActive(paused);
}

FtueTrackerData::FtueTrackerData()
{
    fps = app::App::exists() ? app::App::instance().fps() : 0;
    if (device::Device::exists())
        memorySize = static_cast<int>(device::Device::instance().system.Facts().memoryMegabytes);
    if (presentation::GraphicsQualityManager::exists())
    {
        constexpr const char* kQualities[] = {"VeryLow", "Low", "Medium", "High", "VeryHigh"};
        const int current = static_cast<int>(presentation::GraphicsQualityManager::instance().currentQuality());
        if (current >= 0 && current < 5)
            quality = kQualities[current];
    }
}

std::string FtueTrackerData::ToJson() const
{
    Json payload = Json::Object{};
    payload.Set("screen", screen);
    payload.Set("fps", fps);
    payload.Set("memorySize", memorySize);
    payload.Set("graphicsMemorySize", graphicsMemorySize);
    payload.Set("quality", quality);
    return payload.Dump();
}

void MatchScreen::SendOverFtueTracker()
{
    if (!mMatch || mMatch->innings.empty())
        return;
    const std::string key = fmt::format("Tut_{}_Innings_{}_Over_{}", "MatchScreen",
                                        mMatch->currentInningIndex() == 0 ? 1 : 2, mMatch->currentOverIndex() + 1);
    Preferences& preferences = Platform::instance().preferences;
    if (!mSendFtueTrackers || preferences.HasKey(key))
    {
        mSendFtueTrackers = false;
        return;
    }
    preferences.SetString(key, "true");
    mTriggeredTracker = true;
    FtueTrackerData payload;
    payload.screen = key;
    // The event goes to the telemetry as well, under "FTUE_Tracker".
    if (services::Services::exists())
        services::Services::instance().analytics.tarnwick.OnFirstTimeUserStep(payload.ToJson());
}

void MatchScreen::OnSkipMidWay()
{
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->ShowEndOfInnings();
}

// The playback's calls

void MatchScreen::OnNewBallStart()
{
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnNewBallStart();
    ReleaseDrawingOfLastOver();
}

void MatchScreen::ReleaseDrawingOfLastOver()
{
    // What the window's renderer keeps for reuse would grow the match long, as new cards and figures show and change
    // what it sends where. Let go as each over begins, it holds no more than an over's.
    const engine::BallState* ball = mMatch ? mMatch->GetCurrentBall() : nullptr;
    const bool inPlay = mMatch && (mMatch->state() == engine::MatchState::InningFirstHalf ||
                                   mMatch->state() == engine::MatchState::InningSecondHalf);
    if (!ball || ball->index != 0 || !inPlay)
        return;
    const std::pair over{mMatch->currentInningIndex(), ball->over().index};
    if (over == mOverReleased)
        return;
    mOverReleased = over;
    scene::Window::instance().ReleaseDrawingCaches();
}

void MatchScreen::OnNewBall(const engine::BallState&)
{
    if (IsSkippingMatch() || !mMatch)
        return;
    TriggerUIRefresh();
    if (mMatch->currentInningIndex() != mCurrentInningIndex)
    {
        mCurrentInningIndex = mMatch->currentInningIndex();
        UpdateNavTogglesState(true);
    }
}

void MatchScreen::ShowOutcomeOnPlayerWidgets(const engine::BallState& ball)
{
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->ShowOutcomeOnPlayerWidgets(ball);
}

void MatchScreen::OpenNotification(const engine::BallState& ball)
{
    if (matchNotification)
        matchNotification->Open(ball);
}

void MatchScreen::OpenNotification(NotificationType type, const engine::BallState* ball)
{
    if (matchNotification)
        matchNotification->Open(type, ball);
}

bool MatchScreen::IsWaitableNotificationVisible(NotificationType type) const
{
    return matchNotification && matchNotification->IsWaitableNotificationVisible(type);
}

bool MatchScreen::IsAnyWaitableNotificationVisible() const
{
    return matchNotification && matchNotification->IsAnyWaitableNotificationVisible();
}

void MatchScreen::ShowIntro()
{
    if (introWidget && mMatch)
        introWidget->Show(*mMatch);
}

bool MatchScreen::IsIntroReady() const
{
    return !introWidget || introWidget->IsReadyToContinue();
}

void MatchScreen::HideIntro()
{
    if (introWidget)
        introWidget->Hide();
}

void MatchScreen::OnIntroComplete()
{
    // The first ball is bowled as the toss closes, and what it kept goes with it.
    scene::Window::instance().ReleaseDrawingCaches();
    TutorialManager::RaiseScreenEvent("Tutorial_MatchScreen_Enter");
}

void MatchScreen::OnOutcomeApplied()
{
    if (IsSkippingMatch())
        return;
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnOutcomeApplied();
    // The score, the overs and the open panel show the ball as it ends, as the over's row and the cards do; a wait
    // for the periodic refresh would leave the top bar a ball behind them.
    TriggerUIRefresh();
}

void MatchScreen::OnCurrentOverComplete()
{
    if (IsSkippingMatch())
        return;
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnCurrentOverComplete();
}

void MatchScreen::OnCurrentInningComplete()
{
    if (IsSkippingMatch())
        return;
    if (UIMatchScreenLiveWidget* live = liveWidget())
        live->OnCurrentInningComplete();
}

// The end of the match

void MatchScreen::OnMatchComplete()
{
    if (game::Game::isActive())
        game::Game::instance().matchManager.postMatchChain.Start(CurrentMatch(),
                                                                 game::PostMatchChain::Ending::StateMovesOn);
}

}
