#pragma once

#include "engine/playout/DeliveryFrameCollection.h"

namespace engine
{

class DeliveryPlay;

/// What the bowler does after a wicket. The rest of his side make for him, wherever he goes.
enum class CelebrationType
{
    /// He stays where he is.
    Static,
    /// Off the pitch.
    ShortRun,
    /// All the way to the rope.
    LongRun,
    RunToPlayer,
    /// A long run for the wicket that wins the match; otherwise a short run now and then.
    Random,
};

namespace SimCelebrationManager
{

/// Records the fielding side's celebration, from where the play has left them. The batters and the ball stay put.
DeliveryFrameCollection Run(DeliveryPlay& play, CelebrationType type);

}

}
