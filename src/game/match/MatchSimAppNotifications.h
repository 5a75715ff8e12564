#pragma once

#include "model/competitions/MatchData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Lifetime.h"

namespace model
{
class Team;
struct CareerLeagueData;
}

namespace game
{

/// Keeps the next league match at hand for the planner of local notifications.
class MatchSimAppNotifications
{
public:
    /// Forgets the match, and knows the next once its opponent's club has loaded. The season may be null.
    void TrySetNextMatchData(const model::CareerLeagueData* season, const std::string& userID);

    const std::optional<model::MatchData>& nextMatchData() const { return mNextMatchData; }
    /// In UTC.
    const std::optional<DateTime>& nextMatchStartTime() const { return mNextMatchStartDateTime; }
    /// The last opponent that was known, or null.
    const model::Team* nextMatchOpponentTeam() const { return mNextMatchOpponentTeam.get(); }

private:
    std::optional<model::MatchData> mNextMatchData;
    std::optional<DateTime> mNextMatchStartDateTime;
    std::shared_ptr<model::Team> mNextMatchOpponentTeam;
    Lifetime mRequest;
};

}
