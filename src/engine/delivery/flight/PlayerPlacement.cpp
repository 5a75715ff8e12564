#include "engine/delivery/flight/PlayerPlacement.h"

#include "engine/delivery/FastRandom.h"
#include "engine/match/SimUtility.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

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

/// Where a fielder set at a point of the chart stands, and where he has walked in to when the ball is bowled.
struct SetPlace
{
    FixVector3 set;
    FixVector3 walkedIn;
};

/// Both depend on the point alone, and a side's points hold for many balls, so each thread remembers the places that
/// it has worked out, one for each slot of a small table chosen by the point. An entry is used only where the point
/// is the same, bit for bit.
SetPlace PlaceAt(Vector2 point)
{
    struct Remembered
    {
        uint32_t x, y;
        SetPlace place;
    };
    constexpr int kSlotBits = 7;
    thread_local std::array<std::optional<Remembered>, size_t{1} << kSlotBits> remembered;

    const auto x = std::bit_cast<uint32_t>(point.x);
    const auto y = std::bit_cast<uint32_t>(point.y);
    const uint64_t mixed = ((uint64_t{x} << 32) | y) * 0x9E37'79B9'7F4A'7C15;
    std::optional<Remembered>& entry = remembered[mixed >> (64 - kSlotBits)];
    if (entry && entry->x == x && entry->y == y)
        return entry->place;

    const FixVector3 set = SimUtility::GetFieldPositionFromNormalized(FixVector2(point), fieldRadius);
    const SetPlace place{set, set + FixVector3::Normalize(pitchCenter - set) * walkinDistance};
    entry = Remembered{x, y, place};
    return place;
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
        const SetPlace at = PlaceAt(slot.point);
        trajectory.fielderPositions.push_back(at.set);
        place(slot.playerIndex, PlayerType::Fielder, at.set, at.walkedIn, std::nullopt);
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
