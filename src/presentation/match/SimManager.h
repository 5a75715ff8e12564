#pragma once

#include "engine/delivery/BallVocabulary.h"
#include "engine/playout/DeliverySimData.h"
#include "engine/playout/SimTimeManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "presentation/match/BallTrail.h"
#include "presentation/match/PitchPlayer.h"
#include "presentation/match/SimCameraManager.h"

#include <array>
#include <memory>

namespace engine
{
class BallState;
class InningState;
class OverState;
class SimData;
}

namespace presentation
{

class MatchScreen;

/// The stadium's glow after a ball: it fades in, holds and fades out in the ball's colour.
struct StadiumGlow
{
    Color color;
    float fadeInSec = 0;
    float holdSec = 0;
    float fadeOutSec = 0;
};

/// Plays a watched match back. Each frame it ticks the match while no ball is on show; a ball that has just been
/// decided is acted out at once, and then shown over the following seconds by the figures and a ball trail, while the
/// live match screen is told about it. Only at the end of its showing does the ball count, so at most one is on show.
///
///     SimManager playback(&screen);
///     playback.OnStart(match);
///
/// Skipping the rest of a match, or showing every ball of it at any speed, ends on the same scorecard: the showing
/// draws only on the match's animation generator.
class SimManager
{
public:
    static constexpr int fielderCount = 9;

    /// The developer's space key, which hurries the ball on show along. Off in the game as shipped.
    static inline bool developerSkipKey = false;

    /// The driver of the match scene that is up, or null.
    static SimManager* instance() { return mInstance; }
    /// The colour of a ball's outcome, as the trails and the screens show it.
    static Color GetOutcomeColor(engine::Outcome outcome);

    /// The screen may be null, and must outlive the driver.
    explicit SimManager(MatchScreen* screen);
    SimManager(const SimManager&) = delete;
    SimManager& operator=(const SimManager&) = delete;
    ~SimManager();

    /// When the match scene comes up with a match to show.
    void OnStart(std::shared_ptr<engine::SimData> match);
    /// Binds the match, which is then prepared for showing and saved. Throws `std::invalid_argument` without one.
    void Setup(std::shared_ptr<engine::SimData> match);
    /// Stops the ball on show: it is neither marked as shown nor counted.
    void StopCurrentPlay();
    /// When the match scene goes, or the game reloads.
    void OnReload();
    /// When the game is paused or loses focus.
    void TrySaveMatch();

    /// Once a rendered frame.
    void Update();
    void OnNewBallStart(bool setPositionsInstantly);
    bool CanShowVisuals() const;
    bool HasActiveRoutines() const;
    bool routineRunning() const { return mRoutineRunning; }
    void SetSkipMatch(bool value);
    /// Only heard while `developerSkipKey` is on.
    void SetSkipKeyHeld(bool held) { mSkipKeyHeld = held; }
    void SetAllPlayersIdle();

    void PlayFrames(BallTrail& trail);
    void PlayCelebrationFrames();
    bool AreFramesFinished(const BallTrail& trail) const;
    bool AreCelebrationFramesFinished() const;
    void ClearFrames();
    /// Null when no ball has been started.
    BallTrail* GetCurrentBallTrail() const;

    engine::SimTimeManager timeManager;
    SimCameraManager cameraManager;
    std::array<PitchPlayer, fielderCount> fielders;
    PitchPlayer bowler;
    PitchPlayer wicketKeeper;
    /// The striker's and the non-striker's figures, which change places when the batters cross.
    PitchPlayer* activeBatter = &mBatters[0];
    PitchPlayer* otherBatter = &mBatters[1];
    /// One for each ball that the over has come to, made as the over needs them.
    std::vector<std::unique_ptr<BallTrail>> ballTrails;

    /// The fielders in order, then the bowler, the keeper, the striker and the non-striker.
    const std::vector<PitchPlayer*>& players() const { return mPlayers; }
    const engine::SimData* simData() const { return mSimData.get(); }
    const engine::BallState* currentBall() const { return mCurrentBall; }

    Signal<StadiumGlow> OnStadiumGlow;

private:
    Routine ExecuteBallDelivery();
    void StartBall(engine::BallState& ball);
    BallTrail& TrailAt(int index);
    /// A new over starts with its standard number of trails, all of them cleared.
    void ResetTrailsForNewOver();
    void ResetTrail(BallTrail& trail, bool clearRenderers);
    /// Every trail back at the origin, cleared, with its marker hidden.
    void ResetAllTrails();
    void TriggerEvents(std::span<const engine::FrameEvent> events);
    void UpdateSkipKey(float deltaTime);
    int SpeedMultiplier() const { return timeManager.speedMultiplier(); }
    float Scaled(float seconds) const { return seconds / static_cast<float>(SpeedMultiplier()); }
    bool IsSkippingMatch() const;
    DateTime Now() const;

    static inline SimManager* mInstance = nullptr;

    MatchScreen* const mScreen;
    std::array<PitchPlayer, 2> mBatters;
    std::vector<PitchPlayer*> mPlayers;
    std::shared_ptr<engine::SimData> mSimData;
    std::optional<engine::DeliverySimData> mPlayOut;
    /// The ball on show, and the one before it, which the figures may still be standing in.
    std::unique_ptr<engine::DeliveryRecording> mRecording;
    std::unique_ptr<engine::DeliveryRecording> mPreviousRecording;
    float mKeyTimer = 0;
    bool mSkipKeyHeld = false;
    bool mSkipKeyWasHeld = false;
    const engine::BallState* mCurrentBall = nullptr;
    const engine::OverState* mCurrentOverState = nullptr;
    int mCurrentBallIndex = 0;
    bool mRoutineRunning = false;
    /// The toss is up, and the first ball waits for the player to go on.
    bool mIsShowingIntro = false;
    std::vector<RoutineHandle> mActiveRoutines;
    Connection mFrameUpdate;
    RoutineOwner mRoutines;
};

}
