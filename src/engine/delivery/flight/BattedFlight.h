#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

#include <cmath>

namespace engine
{

/// What the batted flight needs to know of its delivery.
struct BattedBallConditions
{
    PitchType pitchType = PitchType::Grass;
    model::HandDominance batterHand = model::HandDominance::R;
    /// The keeper misses a bye, however near it passes.
    bool isBye = false;
    /// False for a ball that was not hit, which has its path already.
    bool calculateTrajectory = true;
    bool movePlayers = true;
    /// The fielders are obstacles, and the best interception of the whole path counts, not the first.
    bool playerCollisions = false;
    /// Every fielder's record, and `endFielderPositions`, end where the whole chase leaves them. Without it, when
    /// somebody takes the ball, a fielder who could not have taken it keeps the record he came with, unless he might
    /// be the backup: the decision reads nothing else of him, and the chase is done sooner.
    bool settleEveryone = true;
};

/// What the samples of a flight after the last one flown can be, told from that one alone: the chase asks it of
/// fielders who may run for samples not yet flown.
struct Unflown
{
    /// The last sample flown: its place and its velocity over the ground, in metres.
    double x = 0, z = 0, vx = 0, vz = 0;
    /// The samples from the one after it up to this one lie on the ray from it along its velocity, within
    /// `kOffTheRay`; the later ones may be anywhere.
    int rayEnds = 0;

    /// The least distance over the ground from this place to the ray, less the most that a sample may lie off it.
    double DistanceFrom(double placeX, double placeZ) const
    {
        const double wx = placeX - x, wz = placeZ - z;
        const double along = wx * vx + wz * vz;
        const double distance =
            along > 0 ? std::abs(wx * vz - wz * vx) / std::sqrt(vx * vx + vz * vz) : std::sqrt(wx * wx + wz * wz);
        return distance - kOffTheRay;
    }

    /// Far above the rounding of the samples' steps, which leaves them less than 3e-5 off the ray (below).
    static constexpr double kOffTheRay = 1e-3;
};

/// Of a flight that carries no spin and lists no players in its way, as the batted flight's own, from its last
/// sample flown, the first `known`.
Unflown UnflownAfter(const BallPathPositionData& last, int known);

/// Flies the batted ball and has the fielding side chase it, until someone can take it, it stops, or it leaves the
/// field. Fills in the record and moves the players, of whom the last two are the keeper and the bowler.
/// Returns the ball's `ball_distance01`: how far out it ended, as the squared ratio to the field's radius.
float CalculateBattingBallData(Batting_BallTrajectoryData& trajectory, std::span<BallStatePlayerData> fieldingPlayers,
                               const BattedBallConditions& conditions);

}
