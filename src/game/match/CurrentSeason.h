#pragma once

#include "model/competitions/LeagueUserData.h"
#include "model/save/SaveData.h"

namespace game
{

/// The season in the user's league record, or null. The next result replaces it.
inline model::CareerLeagueData* CurrentSeason(const model::SaveData& save)
{
    const auto& league = save.leagueUserData;
    return league && league->careerLeagueData ? &*league->careerLeagueData : nullptr;
}

}
