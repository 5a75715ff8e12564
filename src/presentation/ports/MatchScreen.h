#pragma once

namespace engine
{
class BallState;
}

namespace presentation
{

/// The live match screen's notifications, by the numbers the screen gives them.
enum class MatchNotificationType
{
    None = -1,
    NewBowler = 0,
    NewBatter = 1,
    HalfCentury = 2,
    Century = 3,
    Partnership100 = 4,
    OverComplete = 5,
    GameComplete = 6,
    SecondInningStart = 7,
    BatterOut = 8,
    BatterOutOpponent = 9,
    InningStart = 10,
    SixBoundary = 11,
    FourBoundary = 12,
    EndOfInnings = 13,
    BowlerHattrick = 14,
};

/// What the playback of a watched match tells the live match screen, and waits on. The screen implements it; without
/// one, a match plays back with nothing to wait for.
class MatchScreen
{
public:
    virtual ~MatchScreen() = default;

    /// Before every ball: the screen forgets the last one.
    virtual void OnNewBallStart() = 0;
    /// The ball has been shown, and is about to count.
    virtual void OnNewBall(const engine::BallState& ball) = 0;
    virtual void ShowOutcomeOnPlayerWidgets(const engine::BallState& ball) = 0;

    /// The notification that the ball calls for, if any: a four, a six or a milestone.
    virtual void OpenNotification(const engine::BallState& ball) = 0;
    /// `ball` may be null.
    virtual void OpenNotification(MatchNotificationType type, const engine::BallState* ball) = 0;
    virtual bool IsWaitableNotificationVisible(MatchNotificationType type) const = 0;
    virtual bool IsAnyWaitableNotificationVisible() const = 0;

    /// The toss, shown before the first ball of a quick match until the player goes on.
    virtual void ShowIntro() = 0;
    virtual bool IsIntroReady() const = 0;
    virtual void HideIntro() = 0;
    virtual void OnIntroComplete() = 0;
};

}
