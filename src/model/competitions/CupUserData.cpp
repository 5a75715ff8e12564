/*
 * Turns the cup's bracket into a daily calendar and tells the player what comes next. Fixture
 * queries pass to the bracket, while the cup adds the start time, the rounds already revealed and
 * the reward flag. Times are worked out from the fixture's round and the cup's start, not from the
 * bracket's own round times. The caller passes in the current time, so one value can serve several
 * questions consistently.
 */
#include "model/competitions/CupUserData.h"

namespace model
{

namespace
{

constexpr std::chrono::days kDay{1};

/// A round's number is stored data, so the span is kept within the calendar.
TimeSpan DaysToRound(int round)
{
    return SpanOfSeconds(TotalSeconds(kDay) * round);
}

DateTime DayOf(const MatchData& fixture, const CareerCupData& cup)
{
    // The start is cut to midnight before the days are added: a cup starting at 15:00 on the 10th
    // plays round 2 from midnight on the 12th.
    return StartOfDay(FromTicks(cup.startTimeUTC)) + DaysToRound(fixture.r);
}

}

int CareerCupData::GetNextRoundNumber(std::string_view playerID) const
{
    const int played = knockoutData.GetCurrentPlayerRound(playerID);
    // A player without a result has the lowest int as round, which is raised to -1 so that the
    // next round is 0. The upper limit keeps the + 1 from overflowing. A last round of 2 gives 3.
    return std::clamp(played, -1, std::numeric_limits<int>::max() - 1) + 1;
}

Classification CareerCupData::GetClassification(std::string_view playerID) const
{
    return knockoutData.GetClassification(playerID);
}

std::string CareerCupData::GetChampion() const
{
    const std::vector<MatchData>& fixtures = knockoutData.matchData;
    // The emptiness test guards back(), which must not be called on an empty vector.
    return !fixtures.empty() && fixtures.back().IsMatchComplete() ? fixtures.back().GetWinner() : std::string();
}

std::optional<MatchData> CareerCupData::GetPreviousPlayerMatch(std::string_view playerID) const
{
    return knockoutData.GetPreviousPlayerMatch(playerID);
}

std::optional<MatchData> CareerCupData::GetNextPlayerMatchData(std::string_view playerID,
                                                               std::string_view opponentID) const
{
    return knockoutData.GetNextPlayerMatchData(playerID, opponentID);
}

std::vector<MatchData> CareerCupData::GetAllUnseenMatchResults(std::string_view playerID) const
{
    return knockoutData.GetUnseenMatchResults(playerID, revealedKnockoutRound);
}

std::optional<MatchData> CareerCupData::GetUnseenMatchResults(std::string_view playerID) const
{
    // Only the last unseen result in the list is tested against the revealed round. If it lies
    // below that, the search ends and the reward case is tried.
    if (auto unseen = knockoutData.GetUnseenMatchResult(playerID); unseen && unseen->r >= revealedKnockoutRound)
        return unseen;
    if (IsFinishedForPlayer(playerID) && !hasClaimedRewards)
        return knockoutData.GetLastPlayerMatch(playerID);
    return std::nullopt;
}

TimeSpan CareerCupData::GetTimeToNewStart(std::string_view playerID, DateTime now) const
{
    // A player who is out waits only until the next midnight: at 18:00 that is six hours.
    if (IsFinishedForPlayer(playerID))
        return StartOfDay(now) + kDay - now;
    return FromTicks(startTimeUTC) + DaysToRound(GetMaxRoundNumber()) + kDay - now;
}

TimeSpan CareerCupData::GetTimeSpanToMatchStart(const std::optional<MatchData>& fixture, std::string_view playerID,
                                                DateTime now) const
{
    // The span turns negative once the fixture's day has begun.
    return fixture ? DayOf(*fixture, *this) - now : GetTimeToNewStart(playerID, now);
}

TimeSpan CareerCupData::GetTimeSpanToMatchEnd(const std::optional<MatchData>& fixture, std::string_view playerID,
                                              DateTime now) const
{
    return fixture ? DayOf(*fixture, *this) + kDay - now : GetTimeToNewStart(playerID, now);
}

bool CareerCupData::IsNextFixtureToday(std::string_view playerID, DateTime now) const
{
    const std::optional<MatchData> next = GetNextPlayerMatchData(playerID);
    return next && DayOf(*next, *this) == StartOfDay(now);
}

void CupUserData::OnParse()
{
    // Without a cup there is nothing to convert. With one, this has to run before any query by
    // player id.
    if (careerCupData)
        careerCupData->knockoutData.OnParse();
}

}
