/*
 * Works out how far a bracket has got, for the whole field or for one team. Fixtures and slots are
 * parallel lists, so a fixture's index finds the slot that says where its loser goes. Some answers
 * go by the highest round and others by list order, with the last fixture taken as the final.
 */
#include "model/competitions/KnockoutData.h"

namespace model
{

bool KnockoutData::IsSetup() const
{
    return std::ranges::any_of(matchData,
                               [](const MatchData& fixture) { return !fixture.x.empty() || !fixture.y.empty(); });
}

bool KnockoutData::IsFinished(std::string_view teamID) const
{
    // Before the draw no fixture names the team, and the loop would fall through to true.
    if (!IsSetup())
        return false;

    for (size_t slot = 0; slot < matchData.size(); ++slot)
    {
        const MatchData& fixture = matchData[slot];
        if (!fixture.IsPlayerMatch(teamID))
            continue;
        if (!fixture.IsMatchComplete())
            return false;

        // A loser with another slot to go to plays on, so only a negative index ends the team's
        // run. A fixture without a slot is not treated as a knock-out.
        const bool loserIsOut = slot < roundData.size() && roundData[slot].loserIndex < 0;
        if (loserIsOut && fixture.GetResult(teamID) == MatchResult::Lose)
            return true;
    }
    // Also reached by a team that appears in no fixture of a drawn bracket.
    return true;
}

bool KnockoutData::IsRoundCompleted(int round) const
{
    const auto first = std::ranges::find(matchData, round, &MatchData::r);
    return first == matchData.end() || first->IsMatchComplete();
}

int KnockoutData::GetCurrentPlayerRound(std::string_view playerID) const
{
    const std::optional<MatchData> previous = GetPreviousPlayerMatch(playerID);
    return previous ? previous->r : std::numeric_limits<int>::min();
}

int KnockoutData::GetPlayoffRoundReached(std::string_view teamID) const
{
    int reached = -1;
    for (const MatchData& fixture : matchData)
    {
        if (teamID.empty() || !fixture.IsPlayerMatch(teamID) || !fixture.IsMatchComplete())
            continue;
        const bool wonFinal = &fixture == &matchData.back() && fixture.GetResult(teamID) == MatchResult::Win;
        // Later fixtures overwrite earlier ones, so the result follows list order even if a later
        // fixture has a lower round.
        reached = wonFinal ? kChampionRound : fixture.r;
    }
    return reached;
}

Classification KnockoutData::GetClassification(std::string_view teamID) const
{
    const std::optional<MatchData> last = GetPreviousPlayerMatch(teamID);
    if (!last)
        return Classification::None;

    // Widened to 64 bits because the difference of two stored rounds can exceed an int. With a
    // highest round of 3, a team last seen in round 1 gets 2, and so lands two places after
    // Round1; a beaten finalist gets 0 and Round1 itself.
    const int64_t roundsBeforeFinal = int64_t{GetMaxRoundNumber()} - last->r;
    if (roundsBeforeFinal == 0 && last->GetWinner() == teamID)
        return Classification::Champion;

    // An exit earlier than any that has a name counts as the earliest that has.
    return static_cast<Classification>(
        std::min<int64_t>(ToIndex(Classification::Round1) + roundsBeforeFinal, ToIndex(Classification::Round6)));
}

DateTime KnockoutData::GetMatchStartTimeUTC(int round) const
{
    const auto found = std::ranges::find(roundData, round, &RoundData::round);
    if (found != roundData.end())
        return found->startTime();

    // A number missing from between the stored rounds is not read as a position. With slots of
    // rounds 0, 0, 1 and 2, asking for 3 gives the fourth slot's time, and asking for 4 gives
    // nothing.
    const bool isBeyondLastRound =
        std::ranges::all_of(roundData, [&](const RoundData& slot) { return slot.round < round; });
    const bool isPosition = isBeyondLastRound && round >= 0 && round < std::ssize(roundData);
    return isPosition ? roundData[round].startTime() : DateTime();
}

}
