/*
 * Builds the poses for a first ball: set places for keeper, bowler and batters, the current field
 * layout for the fielders, and everybody turned to the pitch.
 */
#include "engine/playout/FieldPoses.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimUtility.h"
#include "foundation/util/Collections.h"
#include "model/team/FieldingSetupDatabase.h"

namespace engine
{
namespace
{

/// A figure's position is kept in single precision.
PlayerPose FigureAt(const FixVector3& position)
{
    // The facing is worked out from the rounded place, so the two agree.
    return PlayerPose::FacingThePitch(FixVector3(static_cast<Vector3>(position)));
}

PlayerPose FielderAt(const model::FieldData& place)
{
    return FigureAt(
        SimUtility::GetFieldPositionFromNormalized({Fix(place.x), Fix(place.y)}, SimConstants::fieldRadius));
}

}

FieldPoses FieldPoses::BeforePlay(const SimData& match)
{
    using namespace SimConstants;
    const InningState& inning = match.GetCurrentInning();
    // As the ball has no place here, the constructor of DeliveryPlay has the bowler hold it.
    return {.wicketKeeper = FigureAt(wicketKeeperCloseIn),
            .bowler = FigureAt(bowlerDeliverLeft),
            .striker = FigureAt(strikerBatsmanLeft),
            .nonStriker = FigureAt(batterBowlerEndRunRight),
            .fielders = Select(inning.bowlingTeam().GetFieldPlaces(inning.IsPowerPlayActive()), FielderAt),
            .ball = std::nullopt};
}

}
