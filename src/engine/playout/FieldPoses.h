#pragma once

#include "engine/playout/PlayerSimTransform.h"

namespace engine
{

class SimData;

/// Where everybody is between two balls. It goes by role: a new bowler or batter takes over where the last one stood.
struct FieldPoses
{
    PlayerPose wicketKeeper;
    PlayerPose bowler;
    PlayerPose striker;
    PlayerPose nonStriker;
    /// In the order of the layout's slots.
    std::vector<PlayerPose> fielders;
    /// Absent while it is in the bowler's hand.
    std::optional<FixVector3> ball;

    /// Where the figures stand when a match comes on screen, with the field that is set at the moment.
    /// Throws `std::logic_error` before the toss.
    static FieldPoses BeforePlay(const SimData& match);
};

}
