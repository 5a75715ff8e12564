#pragma once

#include "model/databases/MissionTypes.h"

#include <vector>

// Which missions are met and can be claimed. The game shows what these say, and the backend pays by them.

namespace model
{

struct CriteriaContext;
struct MissionDatabaseEntry;

constexpr MissionType kMissionTypes[] = {MissionType::Newcomer_Starter, MissionType::Newcomer_Challenger,
                                         MissionType::Daily, MissionType::Weekly};

/// The row that lists a kind's objectives. Null for a kind whose missions stand alone.
const MissionDatabaseEntry* FindMainMission(MissionType type);

/// The objectives or missions on offer that are unclaimed and whose criteria hold. The challenger mission offers none
/// until the starter mission has been claimed.
std::vector<int> MetMissions(MissionType type, const CriteriaContext& context);

/// Those, or a newcomer mission itself once all its objectives are claimed.
std::vector<int> ClaimableMissions(MissionType type, const CriteriaContext& context);

}
