#include "ui/match/live/UIMatchScreenLiveWidget.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringVariableParser.h"
#include "foundation/util/Easing.h"
#include "game/match/SimCommentaryManager.h"
#include "platform/core/FrameLoop.h"
#include "presentation/match/SimManager.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/widgets/MatchResultText.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace ui
{
namespace
{

using engine::MatchState;
using engine::Outcome;
using NotificationType = presentation::MatchNotificationType;

/// The slots of the over's row before a match is known.
constexpr int kBallsPerOver = 6;

bool IsWicket(Outcome outcome)
{
    return outcome >= Outcome::WicketBowled && outcome <= Outcome::WicketStumped;
}

/// What a pip says of its ball: "W", "•" for a dot, "wd", "nb", or the runs.
std::string PipText(const engine::BallState& ball)
{
    if (IsWicket(ball.outcome))
        return "W";
    switch (ball.outcome)
    {
    case Outcome::DotBall:
        return "\u2022";
    case Outcome::Wide:
        return "wd";
    case Outcome::NoBall:
        return "nb";
    case Outcome::Bye:
    case Outcome::LegBye:
        return fmt::format("{}b", ball.runs + ball.extraRuns);
    default:
        return std::to_string(ball.runs);
    }
}

scene::Tint PipColor(const engine::BallState& ball)
{
    const Color colour = presentation::SimManager::GetOutcomeColor(ball.outcome);
    return {colour.r, colour.g, colour.b, colour.a};
}

presentation::SimManager* Playback()
{
    return presentation::SimManager::instance();
}

bool IsSkipping()
{
    return MatchScreen::IsSkippingMatch();
}

float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}

/// Each side's chance as the engine estimates it, home first.
std::pair<float, float> ChancesOf(const engine::SimData& match)
{
    const auto [home, away] = match.statistics.CalculateTeamsWinProbabilities();
    return {static_cast<float>(home), static_cast<float>(away)};
}

/// Once the match is over, the winner's chance is whole.
std::pair<float, float> ChancesOfResult(const engine::SimData& match)
{
    const bool homeWon = match.GetWinner() == match.teams()[0].get();
    return homeWon ? std::pair(100.0f, 0.0f) : std::pair(0.0f, 100.0f);
}

}

// Predictor

void UIMatchPredictorWidget::SetValues(float homePercent, float awayPercent)
{
    mHome = homePercent;
    mAway = awayPercent;
    homeSlider.SetNormalizedValue(std::clamp(homePercent / 100.0f, 0.0f, 1.0f));
    awaySlider.SetNormalizedValue(std::clamp(awayPercent / 100.0f, 0.0f, 1.0f));
    homeLabel.SetText(GameUtility::LabelText::IntValueWithPercentage(static_cast<int>(RoundHalfEven(homePercent))));
    awayLabel.SetText(GameUtility::LabelText::IntValueWithPercentage(static_cast<int>(RoundHalfEven(awayPercent))));
}

void UIMatchPredictorWidget::UpdateValues(const engine::SimData& match, bool instant)
{
    // An update that comes while the bars move is dropped; the next ball catches up. The last ball has none after it,
    // so the result replaces whatever is moving.
    const bool finished = match.state() == engine::MatchState::Finished;
    if (mAnimating && !finished)
        return;
    const auto [home, away] = finished ? ChancesOfResult(match) : ChancesOf(match);
    mRoutines.StopAll();
    mAnimating = false;
    if (instant)
        return SetValues(home, away);
    mAnimating = true;
    mRoutines.Start(Animate(home, away));
}

Routine UIMatchPredictorWidget::Animate(float homePercent, float awayPercent)
{
    const double start = FrameLoop::instance().frame().time;
    const float fromHome = std::clamp(mHome, 0.0f, 100.0f);
    const float fromAway = std::clamp(mAway, 0.0f, 100.0f);
    for (;;)
    {
        const float t =
            durationSec > 0 ? static_cast<float>(FrameLoop::instance().frame().time - start) / durationSec : 1.0f;
        const float e = std::clamp(
            EasingUtility::EaseByType(EasingUtility::Easing::InOutCubic, 0, 1, std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
        SetValues(fromHome + (homePercent - fromHome) * e, fromAway + (awayPercent - fromAway) * e);
        if (t >= 1)
            break;
        co_await NextFrame();
    }
    mAnimating = false;
}

// The live widget

void UIMatchScreenLiveWidget::OnStart()
{
    for (UIBatterListWidget* list : {homeBatterListWidget.get(), awayBatterListWidget.get()})
        if (list)
            list->OnStart();
    for (UIBowlerListWidget* list : {homeBowlerListWidget.get(), awayBowlerListWidget.get()})
        if (list)
            list->OnStart();
}

void UIMatchScreenLiveWidget::OnScreenEnter()
{
    containersOnForSecondInning.SetActive(false);
    mMatchState = MatchState::None;
    mShowMatchComplete = false;
    mShowEndOfInning = false;
    const MatchScreen* screen = MatchScreen::instance();
    engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match)
        return;
    if (matchPredictorWidget)
        matchPredictorWidget->UpdateValues(*match, true);
    SetupBallIndicators();
    if (match->matchMode == model::MatchMode::Live_Replay || match->matchMode == model::MatchMode::Quick)
        SetSimSlowDownSpeed();
    MatchScreen::instance()->SetMatchMode(match->matchMode);
}

void UIMatchScreenLiveWidget::OnEnter()
{
    if (MatchScreen* screen = MatchScreen::instance())
        screen->SetFullBackgroundActive(false);
}

void UIMatchScreenLiveWidget::OnExit()
{
    if (MatchScreen* screen = MatchScreen::instance())
        screen->SetFullBackgroundActive(true);
}

void UIMatchScreenLiveWidget::OnUpdate()
{
    MatchScreen* screen = MatchScreen::instance();
    presentation::SimManager* playback = Playback();
    engine::SimData* match = screen ? screen->match() : nullptr;
    if (!playback || !match || IsSkipping())
        return;
    const float deltaTime = FrameLoop::instance().frame().unscaledDeltaTime;
    for (UIBatterListWidget* list : {homeBatterListWidget.get(), awayBatterListWidget.get()})
        if (list)
            list->Update(deltaTime);

    const bool paused = playback->timeManager.IsPaused();
    screen->ShowPausedState(paused);
    UIMatchNotification* notifications = screen->notifications();
    if (match->state() != mMatchState)
    {
        mMatchState = match->state();
        if (mMatchState == MatchState::Finished)
        {
            // The last ball's runs and the result show at once, even while a banner holds the match's clock.
            if (UIMatchScreenTopBar* topBar = screen->topBar())
                topBar->OnUIRefreshUpdate();
            if (matchPredictorWidget)
                matchPredictorWidget->UpdateValues(*match, false);
            screen->TriggerUIRefresh();
            if (notifications)
                notifications->HideAll();
            mShowMatchComplete = true;
            screen->OpenNotification(NotificationType::GameComplete, nullptr);
        }
        else if (mMatchState == MatchState::InningSecondHalf)
            SetupBallIndicators();
    }
    if (match->state() < MatchState::InningFirstHalf)
        return;

    if (mShowEndOfInning)
    {
        if (notifications && notifications->IsNotificationVisible(NotificationType::EndOfInnings))
            return;
        if (match->state() <= MatchState::InningFirstHalfFinished)
            match->SetState(MatchState::InningSecondHalf);
        playback->timeManager.UnPause(engine::SimTimeManager::PauseSource::UI);
        mShowEndOfInning = false;
    }

    SetSimSlowDownSpeed();
    if (paused)
        return;

    if (mShowMatchComplete && !(notifications && notifications->IsAnyNotificationVisible()) &&
        !playback->routineRunning())
    {
        mShowMatchComplete = false;
        MatchScreen::OnMatchComplete();
        return;
    }
    SetupLists(*match);
    const bool second = match->currentInningIndex() == 1;
    containersOnForFirstInning.SetActive(!second);
    containersOnForSecondInning.SetActive(second);
}

void UIMatchScreenLiveWidget::SetupLists(const engine::SimData& match)
{
    if (match.innings.empty())
        return;
    const engine::OverState* over = match.GetCurrentOver();
    if (const engine::SimPlayer* bowler = over && !over->balls.empty() ? over->balls.front()->GetBowler() : nullptr)
        SetupBowlers(match, *bowler);
    SetupBatters(match);
}

void UIMatchScreenLiveWidget::SetupBowlers(const engine::SimData& match, const engine::SimPlayer& bowler)
{
    const engine::SimTeam& bowling = match.GetCurrentInning().bowlingTeam();
    const bool home = &bowling == match.teams()[0].get();
    if (homeBowlerListWidget)
        homeBowlerListWidget->node.SetActive(home);
    if (awayBowlerListWidget)
        awayBowlerListWidget->node.SetActive(!home);
    if (UIBowlerListWidget* list = bowlerList(home))
        list->Setup(match.GetCurrentBall(), bowling, &bowler);
}

void UIMatchScreenLiveWidget::SetupBatters(const engine::SimData& match)
{
    const engine::SimTeam& batting = match.GetCurrentInning().battingTeam();
    const bool home = &batting == match.teams()[0].get();
    if (homeBatterListWidget)
        homeBatterListWidget->node.SetActive(home);
    if (awayBatterListWidget)
        awayBatterListWidget->node.SetActive(!home);
    if (UIBatterListWidget* list = batterList(home))
        list->Setup(match.GetCurrentBall(), batting);
}

void UIMatchScreenLiveWidget::OnNewBallStart()
{
    const MatchScreen* screen = MatchScreen::instance();
    const presentation::SimManager* playback = Playback();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match || match->innings.empty() || (playback && playback->timeManager.IsPaused()))
        return;
    const engine::InningState& innings = match->GetCurrentInning();
    const engine::SimPlayer* bowler = innings.bowlingTeam().currentBowler;
    if (const engine::OverState* over = SelectOverStateForBowler(innings); over && !over->balls.empty())
        if (const engine::SimPlayer* first = over->balls.front()->GetBowler())
            bowler = first;
    if (bowler)
        SetupBowlers(*match, *bowler);
    SetupBatters(*match);
}

const engine::OverState* UIMatchScreenLiveWidget::SelectOverStateForBowler(const engine::InningState& innings) const
{
    const engine::OverState* current = innings.GetCurrentOver();
    if (current && !current->balls.empty() && current->balls.front()->visualsShown)
        return current;
    const engine::OverState* previous = innings.GetPreviousOver();
    if (previous && !previous->balls.empty() && previous->balls.front()->visualsShown)
        return previous;
    return current;
}

void UIMatchScreenLiveWidget::SetupBallIndicators()
{
    const MatchScreen* screen = MatchScreen::instance();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    const engine::OverState* over =
        match && !match->innings.empty() ? match->GetCurrentInning().GetCurrentOver() : nullptr;
    // A slot for each ball of the over and, once a ball must be bowled again, one for each ball it holds, so that
    // the last ball of a long over shows too.
    const int slots =
        std::max(match ? match->format.ballsPerOver : kBallsPerOver, over ? static_cast<int>(over->balls.size()) : 0);
    for (int i = 0; i < ballIndicators.size(); ++i)
    {
        const scene::Label& pip = ballIndicators[i];
        const engine::BallState* ball =
            over && i < static_cast<int>(over->balls.size()) ? over->balls[i].get() : nullptr;
        const bool shown = ball && ball->outcomeApplied;
        pip.SetText(shown ? PipText(*ball) : std::string());
        pip.SetActive(true);
        pip.parent().SetActive(i < slots);
        pip.parent().Set("color", shown ? PipColor(*ball) : scene::Tint{0.04f, 0.08f, 0.15f, 1});
    }
}

void UIMatchScreenLiveWidget::ResetBallIndicators()
{
    const MatchScreen* screen = MatchScreen::instance();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    const int slots = match ? match->format.ballsPerOver : kBallsPerOver;
    for (int i = 0; i < ballIndicators.size(); ++i)
    {
        const scene::Label& pip = ballIndicators[i];
        pip.SetText({});
        pip.parent().SetActive(i < slots);
        pip.parent().Set("color", scene::Tint{0.04f, 0.08f, 0.15f, 1});
    }
}

void UIMatchScreenLiveWidget::OnOutcomeApplied()
{
    const MatchScreen* screen = MatchScreen::instance();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match || match->innings.empty() || !match->GetCurrentInning().GetCurrentOver())
        return;
    SetupBallIndicators();
    // The cards take the ball at once, with the over's row and the top bar, not at the next frame.
    SetupLists(*match);
    if (matchPredictorWidget)
        matchPredictorWidget->UpdateValues(*match, false);
}

void UIMatchScreenLiveWidget::ShowOutcomeOnPlayerWidgets(const engine::BallState& ball)
{
    const MatchScreen* screen = MatchScreen::instance();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match || match->innings.empty())
        return;
    const bool home = &match->GetCurrentInning().battingTeam() == match->teams()[0].get();
    if (UIBatterListWidget* list = batterList(home))
        list->ShowOutcomeOnPlayerWidgets(ball);
}

void UIMatchScreenLiveWidget::OnCurrentOverComplete()
{
    MatchScreen* screen = MatchScreen::instance();
    engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match)
        return;
    ResetBallIndicators();
    if (match->OnNewOverStart.HasListeners())
        match->OnNewOverStart(match->currentOverIndex());
    match->TriggerCommentary(model::CommentaryGroupType::OverEnd);
    screen->OpenNotification(NotificationType::OverComplete, nullptr);
    screen->SendOverFtueTracker();
}

void UIMatchScreenLiveWidget::OnCurrentInningComplete()
{
    MatchScreen* screen = MatchScreen::instance();
    engine::SimData* match = screen ? screen->match() : nullptr;
    if (!match)
        return;
    if (match->state() == MatchState::InningFirstHalfFinished)
    {
        if (UIMatchNotification* notifications = screen->notifications())
            notifications->HideAll();
        game::SimCommentaryManager::SayTheEndOf(*match, false);
        if (!IsSkipping())
            ShowEndOfInnings();
        return;
    }
    game::SimCommentaryManager::SayTheEndOf(*match, true);
}

void UIMatchScreenLiveWidget::ShowEndOfInnings()
{
    MatchScreen* screen = MatchScreen::instance();
    presentation::SimManager* playback = Playback();
    if (!screen || !playback)
        return;
    screen->RefreshUI();
    screen->OpenNotification(NotificationType::EndOfInnings, nullptr);
    playback->timeManager.Pause(engine::SimTimeManager::PauseSource::UI);
    mShowEndOfInning = true;
}

void UIMatchScreenLiveWidget::SetSimSlowDownSpeed()
{
    const MatchScreen* screen = MatchScreen::instance();
    presentation::SimManager* playback = Playback();
    const engine::SimData* match = screen ? screen->match() : nullptr;
    if (!playback || !match)
        return;
    const model::MatchMode mode = match->matchMode;
    if (mode != model::MatchMode::Live && mode != model::MatchMode::Live_Replay && mode != model::MatchMode::Quick)
        return;
    const UIMatchNotification* notifications = screen->notifications();
    if (notifications && notifications->IsAnyNotificationVisible())
        playback->timeManager.SetSlowDownSpeed(mode, engine::SimTimeManager::SpeedSource::Game);
    else
        playback->timeManager.DisableSlowDownSpeed(engine::SimTimeManager::SpeedSource::Game);
}

}
