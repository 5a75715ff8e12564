/*
 * Fills the strip above the match and handles its speed, skip and continue buttons. OnUpdate keeps
 * the commentary and speed current, while OnUIRefreshUpdate redraws the skip buttons and the
 * score; OnEnter runs both, so the strip is filled at once. The match comes from the match screen
 * and the player's speed from the playback's time manager, which is the one place the chosen speed
 * is kept. Each skip has a flag, cleared on entry, that stops it from being started twice.
 * Continue actions and their conditions gather in two lists until the button is pressed.
 */
#include "ui/match/live/UIMatchScreenTopBar.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"

#include "app/App.h"
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "foundation/text/Localisation.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "game/ports/DialogRequests.h"
#include "platform/core/Developer.h"
#include "presentation/match/SimManager.h"
#include "ui/framework/UIManager.h"
#include "ui/match/live/MatchScreen.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/widgets/MatchResultText.h"
#include "ui/widgets/MatchScoreText.h"

#include <fmt/format.h>

namespace ui
{
namespace
{

using Speed = engine::SimTimeManager::Speed;
using SpeedSource = engine::SimTimeManager::SpeedSource;

engine::SimData* Match()
{
    const MatchScreen* screen = MatchScreen::instance();
    return screen ? screen->match() : nullptr;
}

// Only these two modes offer skips at all; MatchManager then decides whether one is possible at
// this point of the match.
bool OffersSkips(const engine::SimData& match)
{
    return match.matchMode == model::MatchMode::Quick || match.matchMode == model::MatchMode::Live_Replay;
}

}

// Speed

void UISimSpeedControlsWidget::OnStart()
{
    button.OnClick(lifetime, [this] { OnButton(); });
}

void UISimSpeedControlsWidget::SetSpeed()
{
    // Without playback or a match the widget keeps what it last showed.
    const presentation::SimManager* playback = presentation::SimManager::instance();
    const engine::SimData* match = Match();
    if (!playback || !match)
        return;
    const std::vector<Speed>* speeds = engine::SimTimeManager::GetPlayerSpeedControls(match->matchMode);
    const Speed chosen = playback->timeManager.GetSpeed(SpeedSource::Player);
    // Stays at -1 when the mode has no speed list or the chosen speed is not in it; then every
    // container is switched off and the label is blank.
    int index = -1;
    if (speeds)
        if (const auto found = std::ranges::find(*speeds, chosen); found != speeds->end())
            index = static_cast<int>(found - speeds->begin());
    for (int i = 0; i < speedContainers.size(); ++i)
        speedContainers[i].SetActive(i == index);
    // The icons tell the steps apart; the figure says how fast the step plays.
    const auto& multipliers = engine::DesignSimBalanceData::instance().speedMultipliers;
    // The floor of 1 keeps the division below from dividing by zero. The division is between whole
    // numbers: a chosen multiplier of 6 over a normal one of 2 shows 3×, and 5 over 2 shows 2×.
    const int normal = std::max(multipliers[Speed::Normal], 1);
    speedLabel.SetText(index < 0 ? std::string() : fmt::format("{}\u00d7", multipliers[chosen] / normal));
}

void UISimSpeedControlsWidget::CycleSpeedUp()
{
    presentation::SimManager* playback = presentation::SimManager::instance();
    const engine::SimData* match = Match();
    if (!playback || !match)
        return;
    const std::vector<Speed>* speeds = engine::SimTimeManager::GetPlayerSpeedControls(match->matchMode);
    if (!speeds || speeds->empty())
        return;
    const auto found = std::ranges::find(*speeds, playback->timeManager.GetSpeed(SpeedSource::Player));
    // A speed outside the list starts again at the front, as does the last one. With three speeds,
    // the presses go from first to second to third and back to first. The end check comes first,
    // so that found + 1 is never taken past the end.
    const Speed next = found == speeds->end() || found + 1 == speeds->end() ? speeds->front() : *(found + 1);
    // Written under the Player source, the same one SetSpeed reads, so the redraw that follows
    // shows the new step.
    playback->timeManager.SetSpeed(next, SpeedSource::Player);
    SetSpeed();
}

// The top bar

void UIMatchScreenTopBar::OnCreate()
{
    // Leaving goes through the app's own back handling, not a separate way out.
    matchExitButton.OnClick(lifetime, [] { app::App::instance().appStateManager.OnBackButton(); });
    skipButton.OnClick(lifetime, [this] { OnSkipMatchButton(); });
    skipMidMatchButton.OnClick(lifetime, [this] { OnSkipMidMatchButton(); });
    continueStateButton.OnClick(lifetime, [this] { OnContinueStateButton(); });
    debugButton.OnClick(lifetime, [] {
        // Checked again at the press, besides the button being hidden in OnStart.
        if (IsDeveloperGame())
            UIManager::instance().dialogBoxManager.Show(game::DeveloperMenu{});
    });
}

void UIMatchScreenTopBar::OnStart()
{
    continueStateContainer.SetActive(false);
    // Only a developer's game offers the developer's menu.
    debugButton.SetActive(IsDeveloperGame());
    if (speedControls)
        speedControls->OnStart();
}

void UIMatchScreenTopBar::OnEnter()
{
    // Both skips are open again on each entry.
    mSkippedMatch = false;
    mSkippedMatchMidway = false;
    const engine::SimData* match = Match();
    const bool hasSpeeds = match && engine::SimTimeManager::HasPlayerSpeedControls(match->matchMode);
    if (speedControls)
    {
        speedControls->node.SetActive(hasSpeeds);
        // Only a visible control is filled; modes without player speeds hide it, and OnUpdate then
        // passes over it.
        if (hasSpeeds)
            speedControls->SetSpeed();
    }
    if (commentary)
        commentary->OnStart();
    OnUpdate();
    OnUIRefreshUpdate();
}

void UIMatchScreenTopBar::OnExit()
{
    if (continueStateContainer.activeSelf())
        continueStateButton.SetInteractable(std::ranges::all_of(
            mContinueButtonInteractable, [](const std::function<bool()>& holds) { return holds(); }));
}

void UIMatchScreenTopBar::ShowContinueStateButton(std::function<bool()> isInteractable,
                                                  std::function<void()> onContinue, const std::string& label)
{
    // Calls made before the press add up: every action and condition is kept, while the label is
    // replaced by the latest one. An empty function is left out, because calling it later would
    // throw.
    if (onContinue)
        mOnContinueButton.push_back(std::move(onContinue));
    if (isInteractable)
        mContinueButtonInteractable.push_back(std::move(isInteractable));
    continueStateContainer.SetActive(true);
    continueButtonLabel.SetText(label);
}

void UIMatchScreenTopBar::OnContinueStateButton()
{
    // Hidden before the actions run, so that an action which offers the button again leaves it
    // showing.
    continueStateContainer.SetActive(false);
    // Taken first, so that an action may offer the button again.
    const std::vector<std::function<void()>> actions = std::exchange(mOnContinueButton, {});
    // Cleared before the actions run, or the conditions of a button offered by one of them would
    // be lost.
    mContinueButtonInteractable.clear();
    for (const std::function<void()>& action : actions)
        action();
}

void UIMatchScreenTopBar::OnUpdate()
{
    engine::SimData* match = Match();
    if (!match || !presentation::SimManager::instance())
        return;
    if (commentary)
        commentary->UpdateCommentary();
    if (speedControls && speedControls->node.activeSelf())
        speedControls->SetSpeed();
}

void UIMatchScreenTopBar::UpdateSkipButtonsState()
{
    const engine::SimData* match = Match();
    const bool offers = match && OffersSkips(*match);
    const bool full = offers && game::MatchManager::CanSkipMatch(*match, game::SkipMatchMode::Full);
    const bool midway = offers && game::MatchManager::CanSkipMatch(*match, game::SkipMatchMode::Midway);
    // The skip also goes once it has been used, even while MatchManager would still allow it.
    skipButton.SetActive(full && !mSkippedMatch);
    // The way out takes the place of the full skip: it is hidden for as long as a full skip is
    // possible, used or not.
    matchExitButton.SetActive(!full);
    skipMidMatchButton.SetActive(midway && !mSkippedMatchMidway);
}

void UIMatchScreenTopBar::OnUIRefreshUpdate()
{
    const engine::SimData* match = Match();
    if (!match || !presentation::SimManager::instance())
        return;
    // Comes before the check below, so the skip buttons are right even when there is no score to
    // show yet.
    UpdateSkipButtonsState();
    // Relies on the order of the MatchState values: those up to CoinFlip come before play.
    // ShowScore needs an innings, so an empty list stops here as well.
    if (match->state() <= engine::MatchState::CoinFlip || match->innings.empty())
        return;
    ShowScore(*match);
}

void UIMatchScreenTopBar::ShowScore(const engine::SimData& match)
{
    // The caller must make sure there is an innings. The top line is chosen in order: the result,
    // then the first innings, then the chase.
    const engine::InningState& innings = match.GetCurrentInning();
    const engine::SimTeam& batting = innings.battingTeam();
    const engine::SimTeam& bowling = innings.bowlingTeam();
    teamName.SetText(batting.name());
    // Runs and wickets as every score block of the match writes them, and runs only for a side that is all out.
    teamScore.SetText(MatchScoreText::ScoreOf(batting));
    // In the chase, the first innings: the club's name, and its score apart, so that the name gives way to it.
    const bool chasing = match.currentInningIndex() == 1;
    otherTeamName.SetText(chasing ? bowling.name() : std::string());
    otherTeamScore.SetText(chasing ? fmt::format("{} ({})", MatchScoreText::ScoreOf(bowling),
                                                 MatchScoreText::OversAndBalls(match.inningFirstHalf()))
                                   : std::string());
    powerPlay.SetActive(innings.IsPowerPlayActive());
    const engine::BallState* ball = match.GetCurrentBall();
    // The mark goes once the ball's visuals have been shown, and is off when there is no current
    // ball.
    freehit.SetActive(ball && ball->freeHit && !ball->visualsShown);

    const int overs = match.format.oversPerInning;
    const int ballsPerOver = match.format.ballsPerOver;
    oversLabel.SetText(fmt::format("{} / {}", MatchScoreText::OversAndBalls(innings), overs));
    const float completion = innings.GetOversCompletion(true);
    // The slider takes a share of the innings: 5 overs completed out of 20 gives 0.25.
    oversSlider.SetNormalizedValue(completion > 0 ? completion / static_cast<float>(overs) : 0.0f);

    if (match.state() == engine::MatchState::Finished)
    {
        topLineText.SetText(MatchResultText(match));
        return;
    }
    if (match.currentInningIndex() == 0)
    {
        topLineText.SetText(Localisation::LocaliseForLabel("KVO_C_Loc_3115", {.intValue1 = overs}));
        return;
    }
    // The chasing side needs one run more than it is behind. At 120 against 150 it is 30 behind
    // and needs 31; with the scores level it is 0 behind and still needs 1, which is why zero
    // belongs to this branch.
    const int behind = bowling.runs - batting.runs;
    if (behind >= 0)
    {
        // Balls left are the legal balls of the innings that have not been bowled.
        const int ballsLeft = std::max(0, ballsPerOver * overs - innings.GetBallsPlayed(true));
        topLineText.SetText(Localisation::LocaliseForLabel(
            "KVO_C_Loc_192", {.intValue1 = behind + 1, .intValue2 = ballsLeft, .stringValue1 = batting.name()}));
    }
    else
    {
        // Reached when the batting side has passed the other's total but the match is not yet
        // marked as finished.
        topLineText.SetText(Localisation::LocaliseForLabel("KVO_C_Loc_3101", {.stringValue1 = batting.name()}));
    }
}

namespace
{

/// The banners go, and so does the ball on show with all that its recording still holds: played on after the skip, its
/// commentary would speak of a ball not yet bowled.
void BeforeSkip()
{
    const MatchScreen* screen = MatchScreen::instance();
    if (!screen)
        return;
    if (screen->notifications())
        screen->notifications()->HideAll();
    // The playback is taken from the screen and may be null, in which case only the banners are
    // hidden.
    if (presentation::SimManager* playback = screen->playback())
        playback->StopCurrentPlay();
}

}

void UIMatchScreenTopBar::OnSkipMatchButton()
{
    // Hidden at once on the press. If the skip is refused below, the flag stays unset and the next
    // UpdateSkipButtonsState can bring the button back.
    skipButton.SetActive(false);
    const engine::SimData* match = Match();
    // Asked again here because the match may have moved on since the button was last updated.
    if (mSkippedMatch || !match || !game::MatchManager::CanSkipMatch(*match, game::SkipMatchMode::Full))
        return;
    // Set before the skip starts, so that a second press or a refresh during it finds the skip
    // already used.
    mSkippedMatch = true;
    game::Game::instance().matchManager.SkipMatch_Start(
        game::Game::instance().currentMatch, game::SkipMatchMode::Full, true, [] { BeforeSkip(); },
        [] { MatchScreen::OnMatchComplete(); });
}

void UIMatchScreenTopBar::OnSkipMidMatchButton()
{
    skipMidMatchButton.SetActive(false);
    const engine::SimData* match = Match();
    if (mSkippedMatchMidway || !match || !game::MatchManager::CanSkipMatch(*match, game::SkipMatchMode::Midway))
        return;
    // Separate from the full skip's flag, so skipping midway does not use up the full skip.
    mSkippedMatchMidway = true;
    game::Game::instance().matchManager.SkipMatch_Start(
        game::Game::instance().currentMatch, game::SkipMatchMode::Midway, true, [] { BeforeSkip(); },
        [] {
            // Looked up when the callback runs rather than captured, so a screen that has gone by
            // then is simply passed over.
            if (MatchScreen* screen = MatchScreen::instance())
                screen->OnSkipMidWay();
        });
}

}
