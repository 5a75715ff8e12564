#pragma once

#include "model/databases/MissionTypes.h"

namespace backend
{

class Career;

/// Ticks off one objective of the starter mission, once. Only steps that no counter records need the call.
void CompleteStarterStep(Career& career, model::PlayerMissionCriteria step);

}
