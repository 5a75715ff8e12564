/*
 * Answers questions about a list of fixtures by scanning it from front to back, with no index or
 * cached result, so each answer reflects the list as it is now. Most queries differ only in the
 * test they pass to a shared helper: one takes the first match in list order, the other the match
 * with the highest round. The two disagree when the list is not in round order. Team queries
 * compare ids, so the pass that swaps team keys for ids has to come first.
 */
#include "model/competitions/CompetitionFormatData.h"

#include "foundation/util/Collections.h"

namespace model
{

namespace
{

using Fixtures = std::vector<MatchData>;

// The copy is made here, so callers never hold a pointer into the vector.
std::optional<MatchData> First(const Fixtures& fixtures, auto isWanted)
{
    const MatchData* found = Find(fixtures, isWanted);
    return found ? std::optional(*found) : std::nullopt;
}

/// Of several in that round, the first.
std::optional<MatchData> OfHighestRound(const Fixtures& fixtures, auto isWanted)
{
    // Starting from null rather than a round number lets a fixture with a negative round win too.
    // The strict comparison keeps the earlier of two equals: with rounds 1, 3, 3 the second
    // fixture is returned.
    const MatchData* highest = nullptr;
    for (const MatchData& fixture : fixtures)
        if (isWanted(fixture) && (!highest || fixture.r > highest->r))
            highest = &fixture;
    return highest ? std::optional(*highest) : std::nullopt;
}

}

MatchData* CompetitionFormatData::FindFixture(const MatchData& copy)
{
    return Find(matchData, [&](const MatchData& own) { return own.EqualsBaseData(copy); });
}

int CompetitionFormatData::GetMaxRoundNumber() const
{
    int highest = 0;
    for (const MatchData& fixture : matchData)
        highest = std::max(highest, fixture.r);
    return highest;
}

int CompetitionFormatData::GetLatestRoundWithResults() const
{
    int latest = -1;
    for (const MatchData& fixture : matchData)
        if (fixture.IsMatchComplete())
            latest = std::max(latest, fixture.r);
    return latest;
}

bool CompetitionFormatData::AnyMatchesLeftToPlay() const
{
    // An empty list has nothing left to play, so this is false before any fixtures exist.
    return !std::ranges::all_of(matchData, &MatchData::IsMatchComplete);
}

bool CompetitionFormatData::AnyMatchesLeftToPlay(std::string_view teamID) const
{
    return GetNextPlayerMatchData(teamID).has_value();
}

Fixtures CompetitionFormatData::GetFixtureMatches(int round) const
{
    return Where(matchData, [&](const MatchData& fixture) { return fixture.r == round; });
}

std::optional<MatchData> CompetitionFormatData::GetFixtureMatch(int round, std::string_view teamID) const
{
    return First(matchData,
                 [&](const MatchData& fixture) { return fixture.r == round && fixture.IsPlayerMatch(teamID); });
}

Fixtures CompetitionFormatData::GetPlayerMatches(std::string_view playerID) const
{
    return Where(matchData, [&](const MatchData& fixture) { return fixture.IsPlayerMatch(playerID); });
}

std::optional<MatchData> CompetitionFormatData::GetNextPlayerMatchData(std::string_view playerID,
                                                                       std::string_view opponentID) const
{
    // List order decides here, not the round number, so an earlier entry wins even if its round is
    // higher.
    return First(matchData, [&](const MatchData& fixture) {
        return !fixture.IsMatchComplete() && fixture.IsPlayerMatch(playerID) &&
               (opponentID.empty() || fixture.GetOpponentID(playerID) == opponentID);
    });
}

std::optional<MatchData> CompetitionFormatData::GetPreviousPlayerMatch(std::string_view playerID) const
{
    return OfHighestRound(matchData, [&](const MatchData& fixture) {
        return fixture.IsMatchComplete() && fixture.IsPlayerMatch(playerID);
    });
}

std::optional<MatchData> CompetitionFormatData::GetLastPlayerMatch(std::string_view playerID) const
{
    return OfHighestRound(matchData, [&](const MatchData& fixture) { return fixture.IsPlayerMatch(playerID); });
}

std::optional<MatchData> CompetitionFormatData::GetUnseenMatchResult(std::string_view playerID) const
{
    // The lowest int as the starting round lets every round through the filter.
    const Fixtures unseen = GetUnseenMatchResults(playerID, std::numeric_limits<int>::min());
    // The list keeps the fixtures' order, so the back is the last stored, which need not be the
    // highest round.
    return unseen.empty() ? std::nullopt : std::optional(unseen.back());
}

Fixtures CompetitionFormatData::GetUnseenMatchResults(std::string_view playerID, int fromRound) const
{
    return Where(matchData, [&](const MatchData& fixture) {
        // The test of h must stay first, because h is empty on some fixtures and the next test
        // reads through it.
        return fixture.h && fixture.h->g && fixture.r >= fromRound && fixture.IsPlayerMatch(playerID);
    });
}

void CompetitionFormatData::ParseIDs(const TeamKeys& keys)
{
    for (MatchData& fixture : matchData)
        fixture.ParseIDs(keys);
}

}
