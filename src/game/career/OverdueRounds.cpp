/*
 * Finds the latest round whose day has run out while its match is still unresolved. The league
 * overload counts started rounds by position and then looks at the user's own fixture; the bracket
 * overload tests each slot's start and then the whole round. Both only read their arguments, and
 * give nullopt when nothing is due.
 */
#include "game/career/OverdueRounds.h"

#include "foundation/util/Debug.h"

namespace game
{

using namespace model;

namespace
{

constexpr std::chrono::days kRoundLength{1};

}

std::optional<int> FindOverdueRound(const LeagueData& league, std::string_view userID, DateTime now)
{
    const auto& rounds = league.roundData;
    // Needs rounds sorted by start. With three of five started, round is 1, as round 2 still runs.
    const auto upcoming = std::ranges::find_if(rounds, [&](const RoundData& each) { return each.startTime() > now; });
    const int started = static_cast<int>(upcoming - rounds.begin());
    // The round that started last is still running, unless none follows it.
    int round = upcoming == rounds.end() ? started - 1 : started - 2;
    Debug::LogFormat("leagueRound:{}", round);

    const int lastRound = league.GetMaxRoundNumber();
    if (round == lastRound && league.GetMatchStartTimeUTC(round) + kRoundLength > now)
        --round;

    const std::optional<MatchData> fixture = league.GetFixtureMatch(round, userID);
    return fixture && !fixture->IsMatchComplete() ? std::optional(round) : std::nullopt;
}

std::optional<int> FindOverdueRound(const KnockoutData& bracket, std::string_view userID, DateTime now)
{
    const auto& slots = bracket.roundData;
    if (slots.empty() || bracket.matchData.empty())
        return std::nullopt;

    int round = -1;
    for (const PlayoffRoundData& slot : slots)
    {
        // A slot without a time starts one day per round after the first slot.
        const DateTime start =
            slot.startTimeUTC != 0 ? slot.startTime() : slots.front().startTime() + slot.round * kRoundLength;
        if (start + kRoundLength < now)
            round = slot.round;
    }
    Debug::LogFormat("playoffRound:{}", round);

    // The emptiness check above makes this dereference and back() valid.
    const PlayoffRoundData& finalSlot = *std::ranges::max_element(slots, {}, &RoundData::round);
    if (round == finalSlot.round && finalSlot.startTimeUTC != 0 && bracket.matchData.back().IsPlayerMatch(userID))
        --round;
    return round >= 0 && !bracket.IsRoundCompleted(round) ? std::optional(round) : std::nullopt;
}

}
