#pragma once

#include "model/save/SaveData.h"

#include <algorithm>
#include <vector>

namespace model
{

/// One club of the player's league.
struct CompetitionTeamData
{
    std::shared_ptr<SaveData> saveData;
    std::string squadUserDataID;
    std::string playfabID;

    RECORD(CompetitionTeamData, saveData, squadUserDataID, playfabID);
};

/// The records of the league's clubs, which the backend keeps as an entry of the player's beside the save.
struct LeagueTeamData
{
    std::vector<CompetitionTeamData> leagueTeams;

    RECORD(LeagueTeamData, leagueTeams);

    /// Null for a club that is not in the league.
    const CompetitionTeamData* FindTeam(std::string_view teamID) const
    {
        const auto found = std::ranges::find(leagueTeams, teamID, &CompetitionTeamData::playfabID);
        return found != leagueTeams.end() ? &*found : nullptr;
    }
};

}
