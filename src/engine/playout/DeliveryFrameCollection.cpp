/*
 * Records the position and velocity of players and ball frame by frame, looks up a player's track
 * and converts a frame's index to its time.
 */
#include "engine/playout/DeliveryFrameCollection.h"

#include "engine/delivery/physics/BallSimTransform.h"
#include "engine/playout/PlayerSimTransform.h"
#include "foundation/util/Collections.h"

namespace engine
{

void SimPlayerFrameCollection::TakeFrame(const PlayerSimTransform& body)
{
    frames.push_back({body.position(), body.velocity(), body.rotationY()});
}

void SimBallFrameCollection::TakeFrame(const BallSimTransform& body, std::vector<FrameEvent> events, bool isKeyFrame)
{
    // Before the push, the size is the index of the frame about to be added; afterwards it would
    // be one too high.
    if (isKeyFrame)
        keyFrames.push_back(static_cast<int>(frames.size()));
    frames.push_back({body.position(), body.velocity(), std::move(events)});
}

const SimPlayerFrameCollection* DeliveryFrameCollection::GetFrameCollection(const SimPlayer& player) const
{
    return Find(playersData, [&](const SimPlayerFrameCollection& track) { return track.player == &player; });
}

float DeliveryFrameCollection::GetFrameElapsedTime(int frameIndex, int speedMultiplier)
{
    // A multiplier below 1 counts as 1, which also rules out a division by zero. At 2, frame 10
    // falls at five times frameDeltaTime.
    const float step = SimConstants::frameDeltaTime / static_cast<float>(std::max(speedMultiplier, 1));
    return step * static_cast<float>(frameIndex);
}

}
