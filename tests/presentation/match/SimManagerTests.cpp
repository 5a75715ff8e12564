/*
 * Plays whole matches or single balls through SimManager and checks what reaches the screen, the
 * cameras, the trails and the figures. Most tests start a seeded match with Watch, wait with
 * RunUntil for a point in the ball's routine, and then read the match, the playback and the
 * recorded calls. The routine decides a ball, plays its trail, applies its outcome and pauses, and
 * the tests use these moments as marks in time.
 */
#include "PlaybackFixture.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "foundation/util/Debug.h"
#include "foundation/util/Enum.h"
#include "platform/device/Device.h"
#include "platform/scene/Window.h"
#include "presentation/stage/SceneStage.h"

namespace presentation
{
namespace
{

using namespace std::chrono_literals;
using engine::BallState;
using engine::MatchState;
using Speed = engine::SimSpeed;

bool IsOver(const engine::SimData& match)
{
    return match.state() == MatchState::Finished;
}

int CountBalls(const engine::SimData& match)
{
    // Counts balls as soon as they are decided, even if they have not been shown yet.
    return static_cast<int>(
        match.FindBallStates([](const BallState& ball) { return ball.outcome != engine::Outcome::None; }).size());
}

TEST_F(PlaybackTest, AMatchShownAtEverySpeedEndsOnTheScorecardOfTheSameMatchSkipped)
{
    int longestOver = 0;
    for (int speed = ToIndex(Speed::VerySlow); speed <= ToIndex(Speed::ExtremeFast); ++speed)
    {
        SCOPED_TRACE(fmt::format("speed {}", speed));
        // The screen is shared by the matches of this loop, and the count of shown balls below
        // must cover this match alone.
        screen.calls.clear();
        const engine::MatchSetup setup = SetupOf(40 + speed);
        const auto watched = Watch(setup, static_cast<Speed>(speed));

        // The trails an over needs, and the points they hold, may not grow from the first over to the last.
        size_t mostTrails = 0, mostPoints = 0;
        const auto watchMemory = watched->OnOverCompleted.Connect([&](int) {
            size_t points = 0;
            for (const auto& trail : playback.ballTrails)
                points += trail->colouredRenderer.points.size() + trail->shadowRenderer.points.size();
            const int overLength = static_cast<int>(watched->GetCurrentOver()->balls.size());
            longestOver = std::max(longestOver, overLength);
            // An over of eight balls may hold eight trails, while one cut short at four may still
            // hold the six of an earlier over.
            EXPECT_LE(playback.ballTrails.size(), static_cast<size_t>(std::max(overLength, 6)));
            mostTrails = std::max(mostTrails, playback.ballTrails.size());
            mostPoints = std::max(mostPoints, points);
        });
        // The cameras never follow a trail that has gone.
        int followingGoneTrail = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                const BallTrail* followed = playback.cameraManager.lookAtTarget();
                // Runs on every frame and adds one when the followed trail is not in the list.
                // Addresses alone are compared, so a trail that has gone is never read.
                followingGoneTrail += followed && std::ranges::none_of(playback.ballTrails, [&](const auto& trail) {
                                          return trail.get() == followed;
                                      });
                return IsOver(*watched);
            },
            2h));
        EXPECT_EQ(followingGoneTrail, 0);

        EXPECT_EQ(ScorecardOf(*watched), ScorecardOf(*Skip(setup)));
        EXPECT_EQ(screen.Count("OnNewBall"), CountBalls(*watched)) << "every ball was shown";
        EXPECT_LE(mostTrails, static_cast<size_t>(longestOver));
        // Six trails with two renderers each, at 2500 points a renderer, come to 30000.
        EXPECT_LT(mostPoints, 6u * 2 * 2500);
    }
    // Among these matches is an over that wides made longer than six balls.
    EXPECT_GT(longestOver, 6);
}

TEST_F(PlaybackTest, EveryPauseOfABallShrinksWithTheSpeed)
{
    const struct
    {
        Speed speed;
        // Pauses in seconds. Extreme speed divides each by five: 0.075 to 0.015, 0.125 to 0.025
        // and 2.5 to 0.5.
        double beforeBall, afterBall, afterOver;
    } cases[] = {
        {Speed::Normal, 0.075, 0.125, 2.5},
        {Speed::ExtremeFast, 0.015, 0.025, 0.5},
    };
    constexpr double kFrame = 1.0 / 60;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("speed {}", ToIndex(c.speed)));
        const auto match = Watch(SetupOf(12), c.speed);
        for (int ball = 0; ball < 6; ++ball)
        {
            ASSERT_TRUE(RunUntil([&] { return playback.routineRunning(); }));
            const double decided = Now();
            ASSERT_TRUE(RunUntil([&] { return playback.GetCurrentBallTrail()->currentFrameIndex() >= 0; }));
            EXPECT_NEAR(Now() - decided, c.beforeBall, 2 * kFrame);

            // Held by reference because the match may move on to another ball before the routine
            // ends.
            BallState& shown = *match->GetCurrentBall();
            ASSERT_TRUE(RunUntil([&] { return shown.outcomeApplied; }));
            const double applied = Now();
            const bool lastOfOver = shown.over().IsLastBall(shown);
            ASSERT_TRUE(RunUntil([&] { return !playback.routineRunning(); }));
            // The pause after the over is added to the one after the ball: at normal speed the
            // last ball waits 0.125 + 2.5 = 2.625 s. The margin allows for conditions being seen
            // only once a frame.
            EXPECT_NEAR(Now() - applied, c.afterBall + (lastOfOver ? c.afterOver : 0), 3 * kFrame);
        }
    }
}

TEST_F(PlaybackTest, TheFirstBallOfAnInningsWaitsForItsNotification)
{
    // Set before the match starts, since a notification that opens without being held closes at
    // once.
    screen.holdOpen = {MatchNotificationType::InningStart};
    const auto match = Watch(SetupOf(3));
    machine.RunFor(5s);

    EXPECT_EQ(screen.CountNotifications(MatchNotificationType::InningStart), 1);
    EXPECT_EQ(screen.Count("OnNewBall"), 0);
    EXPECT_EQ(playback.GetCurrentBallTrail(), nullptr) << "nothing has moved";

    screen.Close(MatchNotificationType::InningStart);
    ASSERT_TRUE(RunUntil([&] { return screen.Count("OnNewBall") == 1; }));
    EXPECT_TRUE(match->inningFirstHalf().overs[0]->balls[0]->outcomeApplied);
}

TEST_F(PlaybackTest, AWicketIsAnnouncedForTheSideThatLostIt)
{
    const auto match = Watch(SetupOf(11));
    int wickets = 0, announced = 0;
    while (wickets < 3)
    {
        ASSERT_TRUE(RunUntil([&] { return playback.routineRunning(); }));
        BallState& ball = *match->GetCurrentBall();
        // Read while the ball is still running: a wicket can end the innings, and the current
        // innings could then belong to the other side.
        const bool usersSide = match->GetCurrentInning().battingTeam().isPlayerTeam;
        const int before = screen.CountNotifications(usersSide ? MatchNotificationType::BatterOut
                                                               : MatchNotificationType::BatterOutOpponent);
        ASSERT_TRUE(RunUntil([&] { return !playback.routineRunning(); }));
        const int after = screen.CountNotifications(usersSide ? MatchNotificationType::BatterOut
                                                              : MatchNotificationType::BatterOutOpponent);
        wickets += ball.wickets;
        announced += after - before;
        // A wicket gives exactly one notification for the side that lost it, and any other ball
        // gives none.
        EXPECT_EQ(after - before, ball.wickets > 0 ? 1 : 0);
        // No more balls would start after the end, so this stops the loop here instead of at the
        // time limit of the next wait.
        ASSERT_FALSE(IsOver(*match));
    }
    EXPECT_EQ(announced, 3);
}

TEST_F(PlaybackTest, WhilePausedNoBallStartsAndTheOverCompleteCameraIsUp)
{
    const auto match = Watch(SetupOf(5));
    // Paused before the first frame runs, so no ball has been picked yet and currentBall is still
    // null below.
    playback.timeManager.Pause(engine::SimTimeManager::PauseSource::UI);
    machine.RunFor(10s);
    EXPECT_FALSE(playback.HasActiveRoutines());
    EXPECT_EQ(playback.currentBall(), nullptr);
    EXPECT_TRUE(playback.cameraManager.overCompleteCameraActive());

    playback.timeManager.UnPause(engine::SimTimeManager::PauseSource::UI);
    ASSERT_TRUE(RunUntil([&] { return playback.HasActiveRoutines(); }));
}

TEST_F(PlaybackTest, AStoppedBallIsNeitherShownNorCounted)
{
    const auto match = Watch(SetupOf(5));
    ASSERT_TRUE(RunUntil([&] { return playback.routineRunning(); }));
    // At extreme speed the pause before the ball is 0.015 s, so after 200 ms the ball is already
    // past it when it is stopped.
    machine.RunFor(200ms);
    BallState& ball = *match->GetCurrentBall();

    playback.StopCurrentPlay();
    machine.RunFor(5s);
    EXPECT_FALSE(ball.visualsShown);
    EXPECT_FALSE(ball.outcomeApplied);
    // Five seconds would be enough for another ball, so this also shows that playback does not
    // start again by itself.
    EXPECT_EQ(screen.Count("OnNewBall"), 0);
    // Trails may stay in the list after a stop, so each must be hidden and have no points left.
    for (const auto& trail : playback.ballTrails)
    {
        EXPECT_FALSE(trail->isGraphicsActive());
        EXPECT_TRUE(trail->colouredRenderer.points.empty());
    }
}

TEST_F(PlaybackTest, ASkipStopsTheBallOnShowAndHoldsTheClockUntilItIsOver)
{
    device::LocalDevice phone;
    scene::Window window{{.mode = scene::Window::Mode::Offscreen}};
    // The stage is not handed the playback, yet its calls act on it. It is declared after the
    // device and the window, so it is destroyed before them.
    SceneStage stage;
    const auto match = Watch(SetupOf(5));
    ASSERT_TRUE(RunUntil([&] { return playback.routineRunning(); }));
    BallState& ball = *match->GetCurrentBall();

    // The skipped balls are played without it: a ball left running would show its figures into the next innings.
    stage.PauseMatchForSkip();
    // Checked with no frame run in between: the routine has to be gone when PauseMatchForSkip
    // returns, because skipped balls follow at once.
    EXPECT_FALSE(playback.routineRunning());
    EXPECT_FALSE(playback.HasActiveRoutines());
    EXPECT_TRUE(playback.timeManager.IsPaused());
    machine.RunFor(5s);
    EXPECT_FALSE(ball.visualsShown);

    stage.ResumeMatchAfterSkip();
    EXPECT_FALSE(playback.timeManager.IsPaused());
}

TEST_F(PlaybackTest, ATossLeftUpByASkipClosesWithTheBallThatWaitedForIt)
{
    // Set before the match starts, so the intro finds the player not ready and stays up.
    screen.introReady = false;
    engine::MatchSetup setup = SetupOf(5);
    setup.matchMode = model::MatchMode::Quick;
    const auto match = Watch(setup);
    ASSERT_TRUE(RunUntil([&] { return screen.Count("ShowIntro") == 1; }));
    machine.RunFor(2s);
    EXPECT_EQ(screen.Count("HideIntro"), 0) << "the toss waits for the player";

    // Nothing else would close the toss, since the routine that was waiting for it ends here.
    playback.StopCurrentPlay();
    EXPECT_EQ(screen.Count("HideIntro"), 1);
    EXPECT_EQ(screen.Count("OnIntroComplete"), 1);
    playback.StopCurrentPlay();
    EXPECT_EQ(screen.Count("HideIntro"), 1) << "a toss closes once";
}

TEST_F(PlaybackTest, ABallLightsTheStadiumInItsOutcomesColourAndShakesTheView)
{
    std::vector<std::pair<Color, Color>> glows;
    const auto match = Watch(SetupOf(9));
    const auto listening = playback.OnStadiumGlow.Connect([&](StadiumGlow glow) {
        // The expected colour is taken inside the callback, while the ball that caused the glow is
        // still current. The camera gains are checked here too, so they must be set before the
        // signal is sent.
        glows.emplace_back(glow.color, SimManager::GetOutcomeColor(match->GetCurrentBall()->outcome));
        EXPECT_EQ(playback.cameraManager.noiseAmplitudeGain(), 1);
        EXPECT_EQ(playback.cameraManager.noiseFrequencyGain(), 5);
    });
    ASSERT_TRUE(RunUntil([&] { return match->currentOverIndex() > 2; }, 10min));
    // Without a glow the loop below would check nothing and the test would pass.
    ASSERT_FALSE(glows.empty());
    for (const auto& [shown, expected] : glows)
        EXPECT_EQ(shown, expected);
    machine.RunFor(1s);
    // The shake keeps to real time, so it is over whatever the speed of play.
    EXPECT_EQ(playback.cameraManager.noiseAmplitudeGain(), 0);
}

TEST_F(PlaybackTest, TheBatterFiguresShowTheBattersOfTheComingBall)
{
    const auto match = Watch(SetupOf(13));
    for (int ball = 0; ball < 12; ++ball)
    {
        ASSERT_TRUE(RunUntil([&] {
            // There is no trail before the first ball, hence the null check. Once a frame of the
            // trail has played, the figures are bound to this ball's players.
            return playback.GetCurrentBallTrail() && playback.GetCurrentBallTrail()->currentFrameIndex() >= 0;
        }));
        const engine::SimTeam& batting = match->GetCurrentInning().battingTeam();
        // The batter figures are reached through pointers, so the two can swap roles when the
        // batters change ends; the bowler is a single figure.
        EXPECT_EQ(playback.activeBatter->player(), batting.currentBatter());
        EXPECT_EQ(playback.otherBatter->player(), batting.otherBatter());
        EXPECT_EQ(playback.bowler.player(), match->GetCurrentInning().bowlingTeam().currentBowler);
        // Lets this ball finish, so that the next pass looks at a new one.
        ASSERT_TRUE(RunUntil([&] { return !playback.routineRunning(); }));
    }
}

TEST_F(PlaybackTest, FiguresAreLayeredInTheirOrderOnceTheFirstBallBindsThem)
{
    const auto match = Watch(SetupOf(13));
    ASSERT_TRUE(RunUntil([&] { return screen.Count("OnNewBall") >= 1; }));

    // A scene that comes up on a match under way binds its figures before it lists them.
    playback.OnReload();
    // A second playback takes over the same match, as a reloaded scene would, and its figures have
    // not been through a ball yet.
    SimManager scene(&screen);
    scene.OnStart(match);
    // 3018 is 3020 + 2 * -1, the layer of a figure that has no place in the list yet.
    for (const PitchPlayer* figure : scene.players())
        EXPECT_EQ(figure->backingSortOrder(), 3018);

    ASSERT_TRUE(RunUntil([&] { return scene.routineRunning(); }));
    const auto& figures = scene.players();
    for (size_t i = 0; i < figures.size(); ++i)
    {
        // Steps of two leave room for each outline between two backings: figure 0 takes 3020 and
        // 3021, figure 1 takes 3022 and 3023.
        EXPECT_EQ(figures[i]->backingSortOrder(), 3020 + 2 * static_cast<int>(i));
        EXPECT_EQ(figures[i]->outlineSortOrder(), 3021 + 2 * static_cast<int>(i));
    }
}

TEST_F(PlaybackTest, TheDevelopersSkipKeyMovesBallsOnOnlyWhileItsSwitchIsOn)
{
    // With balls decided but never acted out, only the skip key lets the match go on.
    struct Switches
    {
        Switches() { DebugUtility::skipMatches = true; }
        // Both switches are static and outlive the test. A destructor resets them even when an
        // ASSERT leaves early, so later tests are not affected.
        ~Switches()
        {
            DebugUtility::skipMatches = false;
            SimManager::developerSkipKey = false;
        }
    } switches;
    const auto match = Watch(SetupOf(7));
    ASSERT_TRUE(
        RunUntil([&] { return match->GetCurrentBall() && match->GetCurrentBall()->outcome != engine::Outcome::None; }));
    const BallState* first = match->GetCurrentBall();

    playback.SetSkipKeyHeld(true);
    machine.RunFor(3s);
    EXPECT_EQ(match->GetCurrentBall(), first) << "the key is not heard while its switch is off";

    SimManager::developerSkipKey = true;
    // The three seconds held with the switch off do not count. If they did, the ball would already
    // have moved on here.
    machine.RunFor(500ms);
    EXPECT_EQ(match->GetCurrentBall(), first) << "held for less than a second";
    EXPECT_FALSE(first->visualsShown);
    // The key has now been heard for 1.5 s, which leaves about half a second past the first second
    // for balls to move on frame by frame.
    machine.RunFor(1s);
    const int heldThrough = CountBalls(*match);
    EXPECT_GT(heldThrough, 5) << "held on, every frame moves a ball on";

    // Letting go moves the ball on show on once more, and then the balls wait again.
    playback.SetSkipKeyHeld(false);
    machine.RunFor(200ms);
    const int afterRelease = CountBalls(*match);
    // The margin of three covers the ball moved on by the release and those decided around it. The
    // next check then proves that the count has stopped.
    EXPECT_LE(afterRelease, heldThrough + 3);
    machine.RunFor(3s);
    EXPECT_EQ(CountBalls(*match), afterRelease);
}

TEST_F(PlaybackTest, AFourASixAndAWicketTakeTheThemesColoursAndOtherBallsAPastelGrey)
{
    using enum engine::Outcome;
    // Both kinds of wicket share one colour, a dot ball and a wide share the grey, and an
    // undecided ball gives a fully transparent colour.
    const struct
    {
        engine::Outcome outcome;
        Color color;
    } cases[] = {
        {SixRunsBoundary, Color::FromRgb(0x8B4BE8)},
        {FourRunsBoundary, Color::FromRgb(0x1F7BE0)},
        {WicketRunOut, Color::FromRgb(0xFF5D5D)},
        {WicketCaught, Color::FromRgb(0xFF5D5D)},
        {DotBall, {0.75f, 0.75f, 0.75f, 1}},
        {Wide, {0.75f, 0.75f, 0.75f, 1}},
        {None, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimManager::GetOutcomeColor(c.outcome), c.color) << ToIndex(c.outcome);
}

}
}
