/*
 * Drives a watched match on screen frame by frame. Update ticks the match while no routine is
 * active, and once the current ball has an outcome StartBall records the whole delivery and starts
 * ExecuteBallDelivery. That coroutine hands the recorded frames to the figures and the trail,
 * waits for them, applies the ball's outcome to the match and then pauses. The trails send frame
 * events back through TriggerEvents. While the coroutine runs the match is not ticked, and the
 * coroutine relies on that for the references it holds to the ball and the innings.
 */
#include "presentation/match/SimManager.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "model/design/FeatureToggleDesignData.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "presentation/audio/HapticManager.h"
#include "presentation/match/ColorExtensions.h"
#include "presentation/ports/MatchScreen.h"

namespace presentation
{

using engine::BallState;
using engine::FrameEventType;
using engine::MatchState;
using engine::Outcome;

namespace
{

// The pauses of a ball at the speed of 1, which every speed divides.
constexpr float kBeforeBallSec = 0.3f;
constexpr float kAfterBallSec = 0.5f;
// Added to the pause after a ball: at speed 1 the last ball of an over waits 10 + 0.5 seconds, at
// speed 2 it waits 5 + 0.25.
constexpr float kAfterOverSec = 10;
/// How long the skip key must be held before it hurries every ball along.
constexpr float kSkipKeyHoldSec = 1;

// The same grey that GetOutcomeColor gives an ordinary ball, so only wickets, fours and sixes
// change the trail's colour when the ball ends.
constexpr Color kBallInFlight = ColorExtensions::Pastel({0.5f, 0.5f, 0.5f, 1});
constexpr StadiumGlow kOutcomeGlow{.fadeInSec = 0.2f, .holdSec = 0.5f, .fadeOutSec = 0.2f};
constexpr float kOutcomeShakeStrength = 5;
constexpr float kOutcomeShakeSec = 0.5f;

float FrameTime()
{
    return Platform::instance().loop.frame().deltaTime;
}

}

Color SimManager::GetOutcomeColor(Outcome outcome)
{
    if (outcome == Outcome::None)
        return kTransparent;
    // The theme's colours of a wicket, a four and a six, as the charts and the banners show them.
    if (IsWicketOutcome(outcome))
        return Color::FromRgb(0xFF5D5D);
    if (outcome == Outcome::FourRunsBoundary)
        return Color::FromRgb(0x1F7BE0);
    if (outcome == Outcome::SixRunsBoundary)
        return Color::FromRgb(0x8B4BE8);
    return ColorExtensions::Pastel({0.5f, 0.5f, 0.5f, 1});
}

SimManager::SimManager(MatchScreen* screen) : mScreen(screen)
{
    bowler.playerType = PitchPlayer::PlayerType::Bowler;
    wicketKeeper.playerType = PitchPlayer::PlayerType::WicketKeeper;
    for (PitchPlayer& batter : mBatters)
        batter.playerType = PitchPlayer::PlayerType::Batter;
}

SimManager::~SimManager()
{
    OnReload();
}

void SimManager::OnStart(std::shared_ptr<engine::SimData> match)
{
    // The old ball must stop before Setup replaces the match, because its coroutine holds
    // references into that match.
    StopCurrentPlay();
    mInstance = this;
    timeManager.OnStart();
    // The match's own mode: a quick match is shown as one whatever the game's default mode.
    if (match)
        timeManager.SetDefaultSpeed(match->matchMode, engine::SimTimeManager::SpeedSource::Player);
    Setup(std::move(match));

    mCurrentBall = nullptr;
    mCurrentOverState = nullptr;
    mPlayOut.reset();
    mRecording.reset();
    mPreviousRecording.reset();
    mCurrentBallIndex = 0;
    // A match taken up midway goes on from its current ball's index. The comparison relies on the
    // states being declared in the order of play; before the first half the index stays 0.
    if (mSimData->state() >= MatchState::InningFirstHalf)
        if (const BallState* ball = mSimData->GetCurrentBall())
            mCurrentBallIndex = ball->index;

    // The figures are bound before the list of them is made again, so the first scene's first binding finds none of
    // them in it; every ball binds them again.
    OnNewBallStart(true);
    for (const auto& trail : ballTrails)
        trail->OnStart();
    cameraManager.camera2d.target = Vector3{};
    cameraManager.camera2d.Start();
    cameraManager.virtualCam.OnEnable();
    cameraManager.SetCameraSimMode(SimCameraManager::CameraSimMode::Mode2D);
    mPlayers.clear();
    for (PitchPlayer& fielder : fielders)
        mPlayers.push_back(&fielder);
    // Fielders take places 0 to 8, the bowler 9, the keeper 10 and the batters 11 and 12. The list
    // is not made again when the batters change places, so each figure keeps its index until the
    // next OnStart.
    mPlayers.insert(mPlayers.end(), {&bowler, &wicketKeeper, activeBatter, otherBatter});

    mFrameUpdate = Platform::instance().loop.update.Connect([this] { Update(); });
}

void SimManager::Setup(std::shared_ptr<engine::SimData> match)
{
    if (!match)
        throw std::invalid_argument("SimData not set for SimManager");
    mSimData = std::move(match);
    // Preparing the match also saves it, so that a match that is killed while it is watched can be taken up again.
    if (game::Game::exists())
        game::Game::instance().matchManager.TryPrepareSimDataForRun(*mSimData);
    mSimData->OnStateChanged.Clear();
}

// Ends the showing from outside. A stopped coroutine does not reach its own last line, so the
// flags it would have reset are reset here.
void SimManager::StopCurrentPlay()
{
    mRoutineRunning = false;
    const bool wasPlaying = !mActiveRoutines.empty();
    for (const RoutineHandle& routine : mActiveRoutines)
        routine.Stop();
    // A toss that was waiting for the player closes with the ball that waited for it: left up, it would cover the
    // match that goes on after a skip, and its continue would have nobody to tell.
    if (mIsShowingIntro && mScreen)
    {
        mScreen->HideIntro();
        mScreen->OnIntroComplete();
    }
    mIsShowingIntro = false;
    if (wasPlaying)
    {
        // Nothing plays the recordings any more, and a skip that follows must not carry them along.
        ClearFrames();
        mRecording.reset();
        mPreviousRecording.reset();
    }
    mActiveRoutines.clear();
    ResetAllTrails();
}

void SimManager::OnReload()
{
    // The screen is going with its toss.
    mIsShowingIntro = false;
    StopCurrentPlay();
    mFrameUpdate = {};
    // Another driver may have taken the place since, and must keep it.
    if (mInstance == this)
        mInstance = nullptr;
}

void SimManager::TrySaveMatch()
{
    if (!mSimData || mSimData->state() == MatchState::None || mSimData->isReplayMatch() || !game::Game::exists())
        return;
    game::Game::instance().matchManager.TrySaveMatch(*mSimData, false);
}

bool SimManager::IsSkippingMatch() const
{
    return game::Game::exists() && game::Game::instance().matchManager.isSkippingMatch();
}

DateTime SimManager::Now() const
{
    return game::Game::exists() ? game::Game::instance().now() : Platform::instance().clock.UtcNow();
}

void SimManager::SetSkipMatch(bool value)
{
    if (mSimData)
        mSimData->runMode.skipMatch = value;
}

// False while a ball is being shown, which is how Update keeps from starting a second one or
// resetting the trails under the first.
bool SimManager::CanShowVisuals() const
{
    if (!mSimData || timeManager.IsPaused() || mRoutineRunning)
        return false;
    return mSimData->state() == MatchState::InningFirstHalf || mSimData->state() == MatchState::InningSecondHalf;
}

bool SimManager::HasActiveRoutines() const
{
    return std::ranges::any_of(mActiveRoutines, &RoutineHandle::IsRunning);
}

void SimManager::Update()
{
    if (mInstance != this || !mSimData || IsSkippingMatch())
        return;

    // Finished handles go first, so the match ticks again in the very frame that finds the last
    // routine done.
    std::erase_if(mActiveRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
    if (!HasActiveRoutines())
    {
        // The number of orders before the tick goes along with the save, which can tell from it
        // what the tick added.
        const size_t given = mSimData->orders.orders.size();
        mSimData->OnUpdate();
        if (game::Game::exists())
            game::Game::instance().matchManager.SaveNewOrders(*mSimData, given);
    }

    if (CanShowVisuals())
    {
        const engine::OverState* over = mSimData->GetCurrentOver();
        // The first pass counts as a change too, because OnStart left no over. This comes before
        // StartBall, so the reset cannot wipe a trail already in use.
        if (over != mCurrentOverState)
        {
            mCurrentOverState = over;
            ResetTrailsForNewOver();
        }
        BallState* ball = mSimData->GetCurrentBall();
        // Comparing with mCurrentBall keeps a ball from being started twice while the match still
        // holds it as the current one.
        if (ball && ball != mCurrentBall && ball->outcome != Outcome::None)
            StartBall(*ball);
    }
    else
        cameraManager.SetOverCompleteCamera();

    const float deltaTime = FrameTime();
    for (const auto& trail : ballTrails)
        trail->OnUpdate(deltaTime, SpeedMultiplier());
    for (PitchPlayer* figure : mPlayers)
        figure->OnUpdate(deltaTime, SpeedMultiplier());
    cameraManager.Update(deltaTime);
    UpdateSkipKey(deltaTime);
}

void SimManager::StartBall(BallState& ball)
{
    mCurrentBall = &ball;
    mCurrentBallIndex = ball.index;
    if (mActiveRoutines.size() >= 2)
        Debug::LogError("Simultaneous routines");
    if (DebugUtility::skipMatches)
        return;
    // Made once from the field before play and then used for every later ball, until OnStart drops
    // it.
    if (!mPlayOut)
        mPlayOut.emplace(engine::FieldPoses::BeforePlay(*mSimData));
    // The whole delivery is worked out before the coroutine starts, since PlayFrames reads this
    // recording.
    mRecording = std::make_unique<engine::DeliveryRecording>(mPlayOut->SimulatePlay(ball));
    mActiveRoutines.push_back(mRoutines.Start(ExecuteBallDelivery()));
}

void SimManager::UpdateSkipKey(float deltaTime)
{
    const bool held = developerSkipKey && mSkipKeyHeld;
    const bool released = developerSkipKey && mSkipKeyWasHeld && !held;
    // Noted before the early return below, so a key let go while nothing can be shown is not taken
    // for a release later on.
    mSkipKeyWasHeld = held;
    BallState* ball = mSimData->GetCurrentBall();
    if (!ball || !CanShowVisuals())
    {
        mKeyTimer = 0;
        return;
    }
    if (released)
        ball->visualsShown = true;
    else if (held)
    {
        mKeyTimer += deltaTime;
        if (mKeyTimer > kSkipKeyHoldSec)
            ball->visualsShown = true;
    }
    else
        mKeyTimer = 0;
}

// Binds each figure to the player it stands for in this ball. OnStart also asks for the starting
// positions; ExecuteBallDelivery does not, as the recorded frames then move the figures.
void SimManager::OnNewBallStart(bool setPositionsInstantly)
{
    if (mSimData->innings.empty())
        return;
    const engine::InningState& inning = mSimData->GetCurrentInning();
    const engine::SimTeam& fielding = inning.bowlingTeam();
    const engine::SimTeam& batting = inning.battingTeam();
    const engine::SimPlayerList ordered = fielding.GetFieldersOrdered(inning.IsPowerPlayActive());
    const auto indexOf = [this](const PitchPlayer& figure) {
        const auto found = std::ranges::find(mPlayers, &figure);
        return found == mPlayers.end() ? -1 : static_cast<int>(found - mPlayers.begin());
    };
    // With no player for a role, the figure keeps the one it had.
    const auto setUp = [&](PitchPlayer& figure, const engine::SimPlayer* player) {
        if (player)
            figure.Setup(*player, indexOf(figure));
    };
    for (size_t i = 0; i < fielders.size() && i < ordered.size(); ++i)
        setUp(fielders[i], ordered[i]);
    setUp(bowler, fielding.currentBowler);
    setUp(wicketKeeper, fielding.wicketKeeper);
    setUp(*activeBatter, batting.currentBatter());
    setUp(*otherBatter, batting.otherBatter());
    if (mScreen)
        mScreen->OnNewBallStart();

    if (!setPositionsInstantly)
        return;
    const engine::FieldPoses poses = engine::FieldPoses::BeforePlay(*mSimData);
    const auto place = [](PitchPlayer& figure, const engine::PlayerPose& pose) {
        figure.SetInstantPosition(static_cast<Vector3>(pose.position));
        figure.SetInstantRotation(pose.rotationY);
    };
    place(bowler, poses.bowler);
    place(wicketKeeper, poses.wicketKeeper);
    place(*activeBatter, poses.striker);
    place(*otherBatter, poses.nonStriker);
    for (size_t i = 0; i < fielders.size() && i < poses.fielders.size(); ++i)
        place(fielders[i], poses.fielders[i]);
}

void SimManager::SetAllPlayersIdle()
{
    using Trigger = PitchPlayer::AnimationTriggers;
    bowler.SetAnimationTrigger(Trigger::Idle);
    wicketKeeper.SetAnimationTrigger(Trigger::IsWicketkeeper);
    const engine::SimPlayer* striker = activeBatter->player();
    const bool rightHanded = striker && striker->data().handDominance == model::HandDominance::R;
    activeBatter->SetAnimationTrigger(rightHanded ? Trigger::Batter_IdleRight : Trigger::Batter_Idle);
    otherBatter->SetAnimationTrigger(Trigger::Idle);
}

// Grows the list up to the index asked for: in an over of six, one wide brings index 6 and a
// seventh trail. The trails sit behind pointers, so a reference returned here survives the list
// growing.
BallTrail& SimManager::TrailAt(int index)
{
    while (static_cast<int>(ballTrails.size()) <= index)
    {
        auto trail = std::make_unique<BallTrail>([this](auto events) { TriggerEvents(events); });
        trail->OnStart();
        ResetTrail(*trail, true);
        ballTrails.push_back(std::move(trail));
    }
    return *ballTrails[index];
}

BallTrail* SimManager::GetCurrentBallTrail() const
{
    // The index is set when a ball starts, but its trail is made later, in the coroutine, so there
    // may be none yet.
    return mCurrentBallIndex < static_cast<int>(ballTrails.size()) ? ballTrails[mCurrentBallIndex].get() : nullptr;
}

void SimManager::ResetTrail(BallTrail& trail, bool clearRenderers)
{
    trail.MoveToPosition({});
    trail.ToggleTrailRenderers(false);
    trail.UpdateRenderers(clearRenderers);
    trail.ToggleGraphics(false);
}

void SimManager::ResetTrailsForNewOver()
{
    // An over with many wides needed more trails than the next one will; the spares go with it.
    const size_t standard = static_cast<size_t>(mSimData->format.ballsPerOver);
    // The camera holds a bare pointer, which must be dropped before the resize destroys the trail
    // behind it.
    for (size_t spare = standard; spare < ballTrails.size(); ++spare)
        if (cameraManager.lookAtTarget() == ballTrails[spare].get())
            cameraManager.SetLookAtTarget(nullptr);
    // Guarded so that it can only shrink: growing would fill the list with null pointers, while
    // TrailAt adds real trails when they are needed.
    if (ballTrails.size() > standard)
        ballTrails.resize(standard);
    ResetAllTrails();
}

void SimManager::ResetAllTrails()
{
    for (const auto& trail : ballTrails)
    {
        ResetTrail(*trail, true);
        trail->indicator.Setup(nullptr);
    }
}

void SimManager::PlayFrames(BallTrail& trail)
{
    for (PitchPlayer* figure : mPlayers)
        figure->PlayFrames(mRecording->frames);
    trail.PlayFrames(mRecording->frames);
}

// The caller must have checked that there are celebration frames. The trail gets none of them, so
// the matching test asks the figures alone.
void SimManager::PlayCelebrationFrames()
{
    for (PitchPlayer* figure : mPlayers)
        figure->PlayFrames(*mRecording->celebrationFrames);
}

bool SimManager::AreFramesFinished(const BallTrail& trail) const
{
    return std::ranges::all_of(mPlayers, &PitchPlayer::HasFinishedFrames) && trail.HasFinishedFrames();
}

bool SimManager::AreCelebrationFramesFinished() const
{
    return std::ranges::all_of(mPlayers, &PitchPlayer::HasFinishedFrames);
}

void SimManager::ClearFrames()
{
    for (PitchPlayer* figure : mPlayers)
        figure->ClearFrames();
    for (const auto& trail : ballTrails)
        trail->ClearFrames();
}

void SimManager::TriggerEvents(std::span<const engine::FrameEvent> events)
{
    BallTrail* trail = GetCurrentBallTrail();
    for (const engine::FrameEvent& event : events)
        switch (event.eventType)
        {
        case FrameEventType::BallTrailResetIndicator:
            if (trail)
                trail->indicator.Setup(nullptr);
            break;
        case FrameEventType::BallTrailRendererEnabled:
        case FrameEventType::BallTrailRendererDisabled:
            if (trail)
                trail->ToggleTrailRenderers(event.eventType == FrameEventType::BallTrailRendererEnabled);
            break;
        case FrameEventType::BallTrailClearRenderers:
        case FrameEventType::BallTrailUpdateRenderers:
            if (trail)
                trail->UpdateRenderers(event.eventType == FrameEventType::BallTrailClearRenderers);
            break;
        case FrameEventType::StadiumGlowOutcome:
        {
            StadiumGlow glow = kOutcomeGlow;
            const BallState* ball = mSimData->GetCurrentBall();
            glow.color = GetOutcomeColor(ball ? ball->outcome : Outcome::None);
            cameraManager.StartCameraShake(kOutcomeShakeStrength, kOutcomeShakeSec);
            OnStadiumGlow(glow);
            break;
        }
        case FrameEventType::SwitchBatters:
            // Only the pointers change places; mPlayers and the bound players stay as they are.
            // The next OnNewBallStart binds the striker of that time to whichever figure
            // activeBatter now points at.
            std::swap(activeBatter, otherBatter);
            break;
        case FrameEventType::TriggerCommentary:
            // Events of this type must carry a commentary group, and those of the next type a
            // vibration level.
            mSimData->TriggerCommentary(std::get<model::CommentaryGroupType>(event.data));
            break;
        case FrameEventType::TriggerVibration:
        {
            const auto level = std::get<engine::MMVibration>(event.data);
            if (device::Device::exists())
                HapticManager::Vibrate(level);
            break;
        }
        }
}

// Shows one ball from start to end, spread over many frames. Stopped before the outcome is
// applied, the ball stays uncounted; stopped after that, it has counted and just the rest of the
// showing is lost.
Routine SimManager::ExecuteBallDelivery()
{
    mRoutineRunning = true;
    BallState& ball = *mSimData->GetCurrentBall();
    const engine::InningState& inning = mSimData->GetCurrentInning();
    const auto notificationShowing = [this](MatchNotificationType type) {
        return mScreen && mScreen->IsWaitableNotificationVisible(type);
    };

    if (inning.GetCurrentOver() && inning.GetCurrentOver()->index == 0 && mCurrentBallIndex == 0 && mScreen)
    {
        mScreen->OpenNotification(MatchNotificationType::InningStart, nullptr);
        while (notificationShowing(MatchNotificationType::InningStart))
            co_await NextFrame();
    }

    OnNewBallStart(false);

    if (mScreen && mSimData->matchMode == model::MatchMode::Quick && ball.index == 0 && ball.over().index == 0 &&
        inning.index == 0)
    {
        mScreen->ShowIntro();
        // Lets StopCurrentPlay close the toss if the wait is cut short. It goes down again before
        // the normal closing, so that the toss is not closed twice.
        mIsShowingIntro = true;
        while (!mScreen->IsIntroReady())
            co_await NextFrame();
        mIsShowingIntro = false;
        mScreen->HideIntro();
        mScreen->OnIntroComplete();
    }

    // The over's earlier balls keep their trails, greyed, so that the over can be read at a glance as it goes.
    BallTrail& trail = TrailAt(mCurrentBallIndex);
    for (size_t later = static_cast<size_t>(mCurrentBallIndex) + 1; later < ballTrails.size(); ++later)
    {
        ballTrails[later]->MoveToPosition({});
        ballTrails[later]->UpdateRenderers(true);
        ballTrails[later]->ToggleGraphics(false);
    }
    for (int earlier = 0; earlier < mCurrentBallIndex; ++earlier)
        ballTrails[earlier]->ToggleGraphics(false);
    SetAllPlayersIdle();
    cameraManager.SetLookAtTarget(&trail);
    trail.UpdateColor(kBallInFlight, true);
    trail.UpdateRenderers(true);
    trail.indicator.Setup(nullptr);
    trail.ToggleGraphics(true);
    trail.SetSortOrder(true);
    for (int earlier = 0; earlier < mCurrentBallIndex && earlier < static_cast<int>(ballTrails.size()); ++earlier)
        ballTrails[earlier]->HideColor();

    co_await WaitForSeconds(Scaled(kBeforeBallSec));
    PlayFrames(trail);
    co_await NextFrame();
    while (!AreFramesFinished(trail))
        co_await NextFrame();

    // Kept in a local because mRecording is empty after the move below, while the wait near the
    // end still needs the answer.
    const bool hasCelebration = mRecording->celebrationFrames.has_value();
    if (hasCelebration)
        PlayCelebrationFrames();
    const Color colour = GetOutcomeColor(ball.outcome);
    if (mScreen)
        mScreen->OnNewBall(ball);
    trail.ClearFrames();
    trail.UpdateColor(colour, true);
    trail.indicator.Setup(&ball);
    trail.SetSortOrder(false);
    // The figures may still be playing the celebration out of this recording. Moving the pointer
    // leaves the recording itself where it is, and frees the one from the ball before, whose
    // frames this ball's have already replaced.
    mPreviousRecording = std::move(mRecording);

    // The ball counts from here on. The match is not ticked until the coroutine ends, so the next
    // ball cannot be decided during the pauses that follow.
    ball.MarkVisualsShown(Now());
    ball.ClearCalculationsData();
    ball.ApplyOutcome();
    // A wide or a no-ball has just opened a further slot, and so is not the last.
    const bool lastOfOver = ball.over().IsLastBall(ball);
    if (mScreen)
    {
        mScreen->ShowOutcomeOnPlayerWidgets(ball);
        mScreen->OpenNotification(ball);
    }
    if (lastOfOver)
    {
        // Undoes the hiding of the earlier balls, so the finished over can be seen in its colours
        // during the long pause.
        for (const auto& each : ballTrails)
            each->ShowColor();
        co_await WaitForSeconds(Scaled(kAfterOverSec));
    }
    co_await WaitForSeconds(Scaled(kAfterBallSec));

    if (ball.wickets > 0)
    {
        if (mScreen)
            mScreen->OpenNotification(inning.battingTeam().isPlayerTeam ? MatchNotificationType::BatterOut
                                                                        : MatchNotificationType::BatterOutOpponent,
                                      &ball);
        co_await NextFrame();
    }

    // The celebration has been running since before the pauses, so only what is left of it is
    // waited for.
    if (hasCelebration)
        while (!AreCelebrationFramesFinished())
            co_await NextFrame();
    while (mScreen && mScreen->IsAnyWaitableNotificationVisible() &&
           model::FeatureToggleDesignData::instance()->matchModeWaitNotifications())
        co_await NextFrame();

    // Lets CanShowVisuals answer true again, so a later Update can take the next ball.
    mRoutineRunning = false;
}

}
