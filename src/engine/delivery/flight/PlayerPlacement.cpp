#include "engine/delivery/flight/PlayerPlacement.h"

#include "engine/delivery/FastRandom.h"
#include "engine/match/SimUtility.h"

#include <algorithm>

namespace engine
{
namespace
{

using namespace SimConstants;

FixVector3 GetBowlerRunStartPosition(FastRandom& animationRandom, bool isFastBall, const FixVector3& deliveryPosition)
{
    // The value is dropped, but every later animation depends on the draw having been made.
    animationRandom.NextFix01();
    const FixVector3& start = isFastBall ? fastBowlerRunStartMin : slowBowlerRunStartMin;
    return {start.x, start.y, deliveryPosition.z};
}

BallStatePlayerData PlaceBatter(const BatterAtCrease& batter, const FixVector3& stand)
{
    return {.startPosition = stand,
            .position = stand,
            .playerIndex = batter.playerIndex,
            .runSpeed = batter.runSpeed,
            .playerType = PlayerType::Batsman};
}

}

std::vector<BallStatePlayerData> GetFieldingTeamPlayersData(const FieldingSide& side, const DeliverySetting& setting,
                                                            Bowling_BallTrajectoryData& trajectory,
                                                            FastRandom& animationRandom)
{
    trajectory.playersOutOfPosition = static_cast<int>(std::ranges::count_if(
        side.slots, [](const FieldingSide::Slot& slot) { return slot.zone < slot.playersOwnZone; }));

    const FixVector3& stride = setting.bowlLeftSide ? bowlerDeliverLeft : bowlerDeliverRight;
    trajectory.wicketKeeperPosition = setting.wicketKeeperPosition;
    trajectory.bowlerDeliveryPosition = stride;
    trajectory.bowlerDeliveryStopPosition =
        stride + FixVector3(setting.isFastBall ? fastballStopDistance : slowballStopDistance, 0, 0);
    trajectory.bowlerStartRunPosition = GetBowlerRunStartPosition(animationRandom, setting.isFastBall, stride);

    std::vector<BallStatePlayerData> players;
    players.reserve(side.slots.size() + 2);
    const auto place = [&](int playerIndex, PlayerType role, const FixVector3& start, const FixVector3& whenBowled,
                           std::optional<Fix> maxRadius) {
        const PlayerAbility ability = side.abilityOf(playerIndex, role);
        players.push_back({.startPosition = start,
                           .position = whenBowled,
                           .playerIndex = playerIndex,
                           .maxRadius = maxRadius,
                           .runSpeed = ability.runSpeed,
                           .catchRange = ability.catchRange,
                           .playerType = role});
    };

    trajectory.fielderPositions.reserve(trajectory.fielderPositions.size() + side.slots.size());
    for (const FieldingSide::Slot& slot : side.slots)
    {
        const FixVector3 set = SimUtility::GetFieldPositionFromNormalized(FixVector2(slot.point), fieldRadius);
        const FixVector3 walkedIn = set + FixVector3::Normalize(pitchCenter - set) * walkinDistance;
        trajectory.fielderPositions.push_back(set);
        place(slot.playerIndex, PlayerType::Fielder, set, walkedIn, std::nullopt);
    }
    place(side.wicketKeeperIndex, PlayerType::WicketKeeper, setting.wicketKeeperPosition, setting.wicketKeeperPosition,
          maxWicketKeeperFieldingDistance);
    place(side.bowlerIndex, PlayerType::Bowler, trajectory.bowlerStartRunPosition,
          trajectory.bowlerDeliveryStopPosition, maxBowlerFieldingDistance);
    return players;
}

std::vector<BallStatePlayerData> GetBattersTeamPlayersData(const BatterAtCrease& striker,
                                                           const BatterAtCrease& nonStriker, bool bowlLeftSide,
                                                           Bowling_BallTrajectoryData& trajectory)
{
    trajectory.batterStrikePosition =
        striker.hand == model::HandDominance::L ? strikerBatsmanLeft : strikerBatsmanRight;

    // The non-striker keeps to the side away from the bowler, and the striker runs down the other.
    trajectory.batterStrikerRunStartPosition = bowlLeftSide ? batterStrikerEndRunLeft : batterStrikerEndRunRight;
    trajectory.batterStrikerRunEndPosition = bowlLeftSide ? batterBowlerEndRunLeft : batterBowlerEndRunRight;
    trajectory.batterNonStrikerRunStartPosition = bowlLeftSide ? batterBowlerEndRunRight : batterBowlerEndRunLeft;
    trajectory.batterNonStrikerRunEndPosition = bowlLeftSide ? batterStrikerEndRunRight : batterStrikerEndRunLeft;

    return {PlaceBatter(striker, trajectory.batterStrikePosition),
            PlaceBatter(nonStriker, trajectory.batterNonStrikerRunStartPosition)};
}

}
