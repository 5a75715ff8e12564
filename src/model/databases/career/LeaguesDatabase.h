#pragma once

#include "model/databases/career/CompetitionsDatabase.h"

namespace model
{

struct LeagueDatabaseEntry
{
    int ID = 0;
    std::string nameID, subNameID, descriptionID;
    /// The user's club is one of them.
    int teamCount = 8;
    std::vector<float> teamsWinRate;
    LeagueFormat leagueFormat = LeagueFormat::TwoLegs;
    /// Image keys.
    std::string icon, largeIcon, trophyIcon, trophy, trophySilhouette;
    std::vector<CompetitionReward> rewards;
    CompetitionReward rivalReward;

    RECORD(LeagueDatabaseEntry, ID, nameID, subNameID, descriptionID, teamCount, teamsWinRate, leagueFormat, icon,
           largeIcon, trophyIcon, trophy, trophySilhouette, rewards, rivalReward);

    std::string GetName() const;
};

/// The ladder of leagues, from the lowest to the highest.
struct LeaguesDatabase
{
    using PointZone = model::PointZone;
    using LeagueDatabaseEntry = model::LeagueDatabaseEntry;

    std::vector<LeagueDatabaseEntry> data;

    RECORD(LeaguesDatabase, data);

    /// Null, with a warning, for an unknown id.
    const LeagueDatabaseEntry* GetLeague(int id) const;
    /// These two throw `std::out_of_range` when the ladder is too short.
    const LeagueDatabaseEntry& GetTopBasicLeague() const;
    const LeagueDatabaseEntry& GetPenultimateBasicLeague() const;
};

}
