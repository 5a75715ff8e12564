#pragma once

#include "backend/functions/Family.h"

namespace backend
{

/// Everything that a mission's or the week's reward can change.
inline contract::ClaimMissionRewardResult ClaimResult(Career& career)
{
    return {.financesResult = career.wallet().Result(),
            .packUserData = career.Share<model::PackUserData>(),
            .missionUserData = career.Share<model::MissionUserData>(),
            .teamCustomisationUserData = career.Share<model::TeamCustomisationUserData>(),
            .playerUserData = career.Share<model::PlayerUserData>()};
}

}
