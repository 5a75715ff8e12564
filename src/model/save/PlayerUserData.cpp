/*
 * Answers questions about the player from stored counters, past positions and account times.
 * Nothing here changes the record, and the caller passes in the current time.
 */
#include "model/save/PlayerUserData.h"

namespace model
{

namespace
{

constexpr size_t kSeasonsBeforeFansJudge = 4;
constexpr int kPlacesBelowTargetTolerated = 14;
constexpr int kWorstCupPositionTolerated = 3;

}

int PlayerUserData::GetStat(StatType period, PlayerStatsEnum counter) const
{
    const PlayerStatsContainer* counters = GetStats(period);
    return counters ? counters->GetStatValue(counter) : 0;
}

FanApproval PlayerUserData::GetFanApproval() const
{
    // Relies on the order of FanApproval, in which Low comes before Good and Good before High.
    return std::max(CalculateLeagueApproval(), CalculateCupApproval());
}

FanApproval PlayerUserData::CalculateLeagueApproval() const
{
    if (leaguePositions.size() < kSeasonsBeforeFansJudge)
        return FanApproval::Good;

    int64_t placesAboveTarget = 0;
    for (const int64_t position : leaguePositions)
        placesAboveTarget += leagueTargetPosition - position;

    // The division drops the fraction. Over 4 seasons a sum of 3 gives 0 and so Good, while 4
    // gives High; -59 gives -14, still Good, and -60 gives -15, which is Low.
    const int64_t average = placesAboveTarget / std::ssize(leaguePositions);
    if (average > 0)
        return FanApproval::High;
    return average < -kPlacesBelowTargetTolerated ? FanApproval::Low : FanApproval::Good;
}

FanApproval PlayerUserData::CalculateCupApproval() const
{
    if (cupPositions.empty())
        return FanApproval::Good;

    // The minimum of an empty list is undefined, hence the early return above.
    const int best = std::ranges::min(cupPositions);
    if (best <= 0)
        return FanApproval::High;
    return best > kWorstCupPositionTolerated ? FanApproval::Low : FanApproval::Good;
}

bool PlayerUserData::IsNewPlayer(DateTime now) const
{
    return now - FromTicks(createdDateTimeUTC) < std::chrono::days(1);
}

bool PlayerUserData::HasLoggedInToday(DateTime now) const
{
    // Compares calendar days, not elapsed hours.
    return StartOfDay(FromTicks(lastLoginUTC)) == StartOfDay(now);
}

}
