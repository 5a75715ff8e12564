#pragma once

#include "engine/delivery/flight/BallStatePlayerData.h"
#include "engine/delivery/flight/Interception.h"
#include "engine/delivery/physics/LengthToCompare.h"

namespace engine
{

/// A fielder taken through samples that a chase has already passed, with what his steps read of him for the whole
/// chase.
struct WalkedFielder
{
    BallStatePlayerData& player;
    const CatchReach& reach;
    /// His catch range, and how far he may stray from his start when there is a limit.
    const LengthToCompare& catchLength;
    const LengthToCompare& straying;
    Fix acceleration;
};

/// What a fielder's last step leaves besides his record: the squared ground distance to the ball at the last sample,
/// whether it was near enough for him to chase it, and whether he ran; and whether any step of the walk found him in
/// the chase but not free to move.
struct WalkedStep
{
    Fix squaredToBall;
    bool inTheChase = false;
    bool runs = false;
    bool held = false;
};

/// The rules of the chase that the steps follow.
struct WalkRules
{
    const LengthToCompare& chaseRadius;
    bool movePlayers = true;
};

/// Takes the fielder through the samples from `from` (at least 1: every step takes the whole step time) to `to` - 1 of
/// the path, as a chase's step takes him through each: his squared distance to the ball, the chase radius, whether he
/// may move, the search, his target, whether he runs, and his run. His place and velocity stay in doubles from one
/// sample to the next, and his record is written once, at the end, as those steps leave it; `last` gets what his last
/// step leaves. Returns the sample before which he has been walked: `to`, or an earlier one from which he would not be
/// held exactly (a raw value of 2^52 or more in size, far off the field), where the chase's own step takes him on. The
/// path must have every sample before `to`; the search must be the chase's own, of the same path.
int WalkInDoubles(const WalkedFielder& fielder, WalkedStep& last, const WalkRules& rules, PathSampleSearch& search,
                  const BallPath& path, int from, int to);

}
