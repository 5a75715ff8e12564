/*
 * Plays a ball from the poses that the last one left, adds a celebration after a wicket, and reads
 * the new poses last, since the celebration moves the players too.
 */
#include "engine/playout/DeliverySimData.h"

#include "engine/delivery/BallState.h"
#include "engine/match/SimData.h"
#include "engine/playout/DeliveryPlay.h"
#include "engine/playout/SimCelebrationManager.h"

namespace engine
{

DeliveryRecording DeliverySimData::SimulatePlay(const BallState& ball)
{
    DeliveryPlay play(ball, mPoses, ball.GetSimData().animationRandom());
    DeliveryRecording recording{.frames = play.Run()};
    if (ball.wickets > 0)
        recording.celebrationFrames = SimCelebrationManager::Run(play, CelebrationType::Random);
    mPoses = play.GetPoses();
    return recording;
}

}
