#pragma once

#include "engine/delivery/flight/BallTrajectoryData.h"

#include <functional>

// Puts everybody in place for a delivery. A player is named by his place among his team's players.

namespace engine
{

class FastRandom;

struct PlayerAbility
{
    Fix runSpeed;
    Fix catchRange;
};

/// The fielding side, in the layout that it has chosen for this ball.
struct FieldingSide
{
    /// One slot of the layout, and the fielder who fills it.
    struct Slot
    {
        /// On the fielding chart.
        Vector2 point;
        model::FieldingZone zone{};
        int playerIndex = -1;
        model::FieldingZone playersOwnZone{};
    };

    std::vector<Slot> slots;
    int wicketKeeperIndex = -1;
    int bowlerIndex = -1;
    /// Asked once the flight's `playersOutOfPosition` is set, because that slows everybody down.
    std::function<PlayerAbility(int playerIndex, PlayerType role)> abilityOf;
};

/// How this ball is bowled and kept to.
struct DeliverySetting
{
    bool bowlLeftSide = false;
    bool isFastBall = false;
    FixVector3 wicketKeeperPosition;
};

struct BatterAtCrease
{
    int playerIndex = -1;
    Fix runSpeed;
    model::HandDominance hand = model::HandDominance::R;
};

/// Returns the fielders in the order of their slots, then the keeper, then the bowler, and notes their positions in
/// the flight. Draws once, on the animation generator.
std::vector<BallStatePlayerData> GetFieldingTeamPlayersData(const FieldingSide& side, const DeliverySetting& setting,
                                                            Bowling_BallTrajectoryData& trajectory,
                                                            FastRandom& animationRandom);

/// Returns the striker and the non-striker, and notes in the flight where they stand and run.
std::vector<BallStatePlayerData> GetBattersTeamPlayersData(const BatterAtCrease& striker,
                                                           const BatterAtCrease& nonStriker, bool bowlLeftSide,
                                                           Bowling_BallTrajectoryData& trajectory);

}
