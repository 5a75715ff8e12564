/*
 * Acts out a decided ball: the constructor casts the actors from the flights and the starting
 * poses, and Run steps them until they have all ended, filming a frame a step. In a step the
 * bodies move first, the ball before the players, and then the AIs take their turns, again the
 * ball before the players. The actors hold a reference to this object and cue each other through
 * its flags, so the order of turns decides who sees a cue in the same frame. GetPoses then tells
 * where the next ball starts.
 */
#include "engine/playout/DeliveryPlay.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"

namespace engine
{
namespace
{

/// Once the players are done, the ball may still have to be found dead and then announced.
constexpr int kLastUpdatesOfTheBall = 2;

// Runs in the initialiser of ballState, the first member declared, so the flights are known to
// exist before bowled and batted are dereferenced. The throw is not required, since a ball may
// have none.
const BallState& RequireFlights(const BallState& ball)
{
    if (!ball.bowl_ball_trajectory || !ball.ball_trajectory || ball.bowl_ball_trajectory->ballPath.empty())
        throw std::logic_error("A ball without flights cannot be played out");
    return ball;
}

PlayerCasting Cast(const SimTeam& side, const BallStatePlayerData* data, const PlayerPose& pose)
{
    if (!data)
        throw std::logic_error("A player on the field has no part in the ball");
    return {*side.players.at(data->playerIndex), *data, pose};
}

PlayerCasting CastFielder(const BallState& ball, int playerIndex, const PlayerPose& pose)
{
    return Cast(ball.over().inning().bowlingTeam(),
                ball.bowl_ball_trajectory->TryGetFieldingTeamPlayerData(playerIndex), pose);
}

PlayerCasting CastBatter(const BallState& ball, int playerIndex, const PlayerPose& pose)
{
    return Cast(ball.over().inning().battingTeam(), ball.bowl_ball_trajectory->TryGetBattingTeamPlayerData(playerIndex),
                pose);
}

}

// Members are built in the order of their declaration in the class, whatever the order here. Each
// actor receives *this while the actors declared after it do not exist yet, so its constructor
// must not reach for them.
DeliveryPlay::DeliveryPlay(const BallState& decidedBall, const FieldPoses& start, FastRandom& random)
    : ballState(RequireFlights(decidedBall)), outcome(ballState.outcome), bowled(*ballState.bowl_ball_trajectory),
      batted(*ballState.ball_trajectory),
      thrown(ballState.field_ball_trajectory ? &*ballState.field_ball_trajectory : nullptr), animationRandom(random),
      wicketKeeper(*this, CastFielder(ballState, ballState.wicketKeeperIndex, start.wicketKeeper)),
      bowler(*this, CastFielder(ballState, ballState.bowlerIndex, start.bowler)),
      strikerBatter(*this, CastBatter(ballState, ballState.batterIndex, start.striker), true),
      nonStrikerBatter(*this, CastBatter(ballState, ballState.nonStrikerBatterIndex, start.nonStriker), false)
{
    for (size_t slot = 0; slot < bowled.fielderPositions.size(); ++slot)
    {
        const FixVector3& place = bowled.fielderPositions[slot];
        // A slot for which no pose was kept starts at the layout's own place: with 7 poses and 9
        // places, slots 7 and 8 do so.
        const PlayerPose pose = slot < start.fielders.size() ? start.fielders[slot] : PlayerPose::FacingThePitch(place);
        fielders.emplace_back(*this, CastFielder(ballState, bowled.fieldingPlayersData.at(slot).playerIndex, pose),
                              place);
    }

    // Filled only after the last fielder is added, because growing that vector moves its elements
    // and would leave these pointers dangling. The fielders must not change in number afterwards
    // either.
    mAIPlayers = {&wicketKeeper, &bowler};
    for (SimFielderAI& fielder : fielders)
        mAIPlayers.push_back(&fielder);
    mAIPlayers.insert(mAIPlayers.end(), {&strikerBatter, &nonStrikerBatter});

    if (start.ball)
        ballBody.SetPosition(*start.ball, FixVector3::zero);
    else
        bowler.HoldBall();
}

DeliveryFrameCollection DeliveryPlay::Run()
{
    StartRecording();
    // The limit counts steps, not frames. With the frame from StartRecording and the closing one,
    // a play that is cut off has 1 + 2500 + 1 = 2502 frames.
    for (; !IsComplete() && mCurrentFrameIndex < DeliveryFrameCollection::maxFrames; ++mCurrentFrameIndex)
    {
        Step();
        recorder.TakeFrame();
    }

    // These extra turns move no body through a step and take no frame, so an event raised in them
    // goes on the closing frame.
    if (IsComplete())
        for (int update = 0; update < kLastUpdatesOfTheBall; ++update)
            ball.Update();
    else
        WarnOfUnfinishedPlayers();

    recorder.MarkKeyFrame();
    recorder.TakeFrame();
    // This leaves the recorder without players, so a celebration has to call StartRecording again
    // before it films.
    return recorder.Finish();
}

void DeliveryPlay::StartRecording()
{
    // The order of these calls becomes the order of playersData. The recorder keeps the address of
    // each body, not a copy.
    const auto add = [this](const ISimPlayerAI& actor) { recorder.AddPlayer(actor.player(), actor.simTransform()); };
    add(wicketKeeper);
    add(bowler);
    add(strikerBatter);
    add(nonStrikerBatter);
    std::ranges::for_each(fielders, add);
    recorder.TakeFrame();
}

void DeliveryPlay::Step()
{
    // Bodies move before any AI has its turn, so the decisions of a step start from the new
    // positions. A key frame marked here is the one that Run takes right after this step.
    if (ballBody.OnSimUpdate(ballState.GetSimData().pitchType, ballCollisionOptions, SimConstants::frameDeltaTime))
        recorder.MarkKeyFrame();
    for (ISimPlayerAI* actor : mAIPlayers)
        actor->simTransform().OnSimUpdate();

    ball.Update();
    StopDeadBall();
    // An actor that returns ContinueFrame gets another turn at once and can pass through several
    // states in one frame. Each must return something else in the end, as the limit of frames is
    // not checked in here.
    for (ISimPlayerAI* actor : mAIPlayers)
        while (actor->Update() == SimAIUpdateResult::ContinueFrame)
        {}
}

/// Nobody goes after a wide, say, once it is called. Left to itself it would roll over the rope as if it were a four.
void DeliveryPlay::StopDeadBall()
{
    // Only the level motion is taken away, so a ball in the air still falls. If it was hit at 3
    // seconds and the batted flight lasts 2, a dead ball that nobody has fielded is stopped from 5
    // seconds on.
    if (isDeliveryComplete && !isFieldingComplete && GetBallHitElapsedTime() >= batted.timeElapsedSec)
        ballBody.SetVelocity({0, ballBody.rawVelocity().y, 0});
}

bool DeliveryPlay::IsComplete() const
{
    // A template, because each kind of actor has its own State. The ball is not asked, which is
    // why Run gives it further turns.
    const auto hasEnded = []<class Actor>(const Actor& actor) { return actor.state() == Actor::State::End; };
    return hasEnded(wicketKeeper) && hasEnded(strikerBatter) && hasEnded(nonStrikerBatter) && hasEnded(bowler) &&
           std::ranges::all_of(fielders, hasEnded);
}

void DeliveryPlay::WarnOfUnfinishedPlayers() const
{
    Debug::LogWarningFormat("Max Frames Reached - {}/{}", mCurrentFrameIndex, DeliveryFrameCollection::maxFrames);
    Debug::LogWarning("Bowler State - " + EnumName(bowler.state()));
    Debug::LogWarning("Batter State - " + EnumName(strikerBatter.state()));
    Debug::LogWarning("Other Batter State - " + EnumName(nonStrikerBatter.state()));
    Debug::LogWarning("Wicket Keeper State - " + EnumName(wicketKeeper.state()));
    for (size_t slot = 0; slot < fielders.size(); ++slot)
        Debug::LogWarningFormat("Fielder [{}] State - {}", slot, EnumName(fielders[slot].state()));
}

FieldPoses DeliveryPlay::GetPoses() const
{
    // Reaching for a ball lifts a player, and he would walk back through the air.
    const auto poseOf = [](const ISimPlayerAI& actor) {
        return PlayerPose{{actor.position().x, 0, actor.position().z}, actor.simTransform().rotationY()};
    };
    // Poses go by role, so after a switch the man who faced this ball is handed on as the
    // non-striker.
    return {.wicketKeeper = poseOf(wicketKeeper),
            .bowler = poseOf(bowler),
            .striker = poseOf(mHaveBattersSwitched ? nonStrikerBatter : strikerBatter),
            .nonStriker = poseOf(mHaveBattersSwitched ? strikerBatter : nonStrikerBatter),
            .fielders = Select(fielders, poseOf),
            .ball = ballBody.rawPosition()};
}

bool DeliveryPlay::AreAllPlayersBackToPosition() const
{
    return std::ranges::all_of(mAIPlayers, &ISimPlayerAI::IsBackToPosition);
}

bool DeliveryPlay::IsInterceptFielder(const ISimPlayerAI& fielder) const
{
    return fielder.playerIndex() == batted.interceptPlayerIndex;
}

bool DeliveryPlay::IsActiveFielder(const ISimPlayerAI& fielder) const
{
    return ContainsElement(batted.activeFieldersIndexes, fielder.playerIndex());
}

bool DeliveryPlay::IsThrownToKeeper() const
{
    using enum Outcome;
    // Relies on the order of Outcome: a value inserted between DotBall and MultipleRuns would
    // count as thrown to the keeper as well.
    return (outcome >= DotBall && outcome <= MultipleRuns) || outcome == Bye || outcome == LegBye;
}

void DeliveryPlay::Launch(const BallTrajectoryData& flight)
{
    // Takes just the first velocity of the path, which therefore must not be empty. From there the
    // ball's body moves by its own updates in Step.
    ballBody.SetPosition(flight.startPosition, flight.ballPath[0].velocity);
}

void DeliveryPlay::KillBall()
{
    ballBody.ResetVelocity();
    isDeliveryComplete = true;
}

void DeliveryPlay::SwitchBatters()
{
    recorder.AddEvent(FrameEventType::SwitchBatters);
    // Set, not toggled, so a second call would not switch them back. The actors keep their
    // members, and only GetPoses reads the flag.
    mHaveBattersSwitched = true;
}

}
