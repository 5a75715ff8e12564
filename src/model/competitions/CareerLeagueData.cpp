/*
 * Answers questions about a career season that has a league stage and then a playoff bracket,
 * either of which may be absent. `IsInPlayoffs` decides which stage counts for a player, and the
 * queries for matches and the next start time go through it. The playoff queries rely on the
 * bracket's fixtures being stored in the order of `PlayoffProgress`, so a fixture's index is its
 * stage.
 */
#include "model/competitions/CareerLeagueData.h"

#include "foundation/text/EnumText.h"
#include "model/competitions/PlayoffWinner.h"
#include "model/databases/Databases.h"
#include "model/databases/career/LeaguesDatabase.h"

namespace model
{

namespace
{

constexpr TextId kPlayoffsWon = MainText(579);
constexpr TextId kPlayoffsLostAtStage = MainText(3584);

}

void CareerLeagueData::OnParse()
{
    if (leagueData)
        leagueData->OnParse();
    if (playoffData)
        playoffData->OnParse();
}

MatchData* CareerLeagueData::FindFixture(const MatchData& copy)
{
    // The bracket is searched first, and the league only when the bracket is absent or has no such
    // fixture.
    MatchData* inBracket = playoffData ? playoffData->FindFixture(copy) : nullptr;
    return inBracket || !leagueData ? inBracket : leagueData->FindFixture(copy);
}

bool CareerLeagueData::IsInPlayoffs(std::string_view playerID) const
{
    // All of this must hold: the league is over, there is a bracket, and this player still has a
    // part in it. The answer can differ between players of the same season.
    return leagueData && leagueData->IsFinished() && playoffData && !playoffData->IsFinished(playerID);
}

const CompetitionFormatData* CareerLeagueData::CurrentStage(std::string_view playerID) const
{
    if (IsInPlayoffs(playerID))
        return &*playoffData;
    // This is also the stage of a player whose playoffs are over, not only of one still in the
    // league.
    return leagueData ? &*leagueData : nullptr;
}

std::vector<MatchData> CareerLeagueData::GetPlayerMatches(std::string_view playerID) const
{
    const CompetitionFormatData* stage = CurrentStage(playerID);
    // Without a stage there are no matches, so callers need not test for one.
    return stage ? stage->GetPlayerMatches(playerID) : std::vector<MatchData>();
}

std::optional<MatchData> CareerLeagueData::GetNextMatchData(std::string_view playerID) const
{
    const CompetitionFormatData* stage = CurrentStage(playerID);
    return stage ? stage->GetNextPlayerMatchData(playerID) : std::nullopt;
}

std::optional<MatchData> CareerLeagueData::GetPreviousMatch(std::string_view playerID) const
{
    if (!leagueData)
        return std::nullopt;
    // While the bracket is in its first round, round 0, the player's latest match is still one
    // from the league.
    if (playoffData && playoffData->GetCurrentRound() > 0)
        return playoffData->GetPreviousPlayerMatch(playerID);
    return leagueData->GetPreviousPlayerMatch(playerID);
}

int CareerLeagueData::GetPlayerPosition(std::string_view playerID) const
{
    if (!leagueData)
        return -1;
    const std::vector<LeagueStandingsEntry> table = leagueData->BuildStandingsData(playerID);
    const auto line = std::ranges::find(table, playerID, &LeagueStandingsEntry::playfabID);
    // Counted from 0, so the leader is at 0. A player who is not in the table gets -1, as does a
    // season without a league.
    return line != table.end() ? static_cast<int>(line - table.begin()) : -1;
}

int CareerLeagueData::GetMatchCountPerTeam() const
{
    const LeagueDatabaseEntry* league = Databases::instance().leaguesDatabase().GetLeague(leagueID);
    if (!league)
        return 0;
    const int legs = league->leagueFormat == LeagueFormat::TwoLegs ? 2 : 1;
    // A team meets each of the others once per leg: 8 teams over two legs give 7 * 2 = 14 matches.
    return (league->teamCount - 1) * legs;
}

std::optional<MatchData> CareerLeagueData::GetPlayoffMatchData(PlayoffProgress stage) const
{
    // Stages outside the bracket, such as a marker for no stage, are turned away before they can
    // index the fixtures.
    if (!playoffData || ToIndex(stage) < 0 || ToIndex(stage) >= std::ssize(playoffData->matchData))
        return std::nullopt;
    return playoffData->matchData[ToIndex(stage)];
}

std::optional<MatchData> CareerLeagueData::GetPreviousPlayoffMatchData(PlayoffProgress stage,
                                                                       std::string_view teamID) const
{
    if (!playoffData)
        return std::nullopt;
    const std::vector<MatchData>& fixtures = playoffData->matchData;
    // Walks back from the slot before the given stage to the team's latest earlier fixture. The
    // start is capped at the last fixture: with 3 fixtures and a stage of index 5 it begins at
    // slot 2. The first stage begins at -1, so the loop does not run.
    for (auto slot = std::min<ptrdiff_t>(ToIndex(stage), std::ssize(fixtures)) - 1; slot >= 0; --slot)
        if (fixtures[slot].IsPlayerMatch(teamID))
            return fixtures[slot];
    return std::nullopt;
}

PlayoffProgress CareerLeagueData::GetPlayoffProgress(const MatchData& fixture) const
{
    if (!playoffData)
        return PlayoffProgress::Count;
    const std::vector<MatchData>& fixtures = playoffData->matchData;
    // Compared by base data, so a copy of a fixture is recognised and the caller need not hold the
    // bracket's own object.
    const auto found =
        std::ranges::find_if(fixtures, [&](const MatchData& own) { return own.EqualsBaseData(fixture); });
    // Having no bracket and not being found in one give separate answers, `Count` and
    // `kNotInBracket`.
    return found != fixtures.end() ? static_cast<PlayoffProgress>(found - fixtures.begin()) : kNotInBracket;
}

PlayoffProgress CareerLeagueData::GetCurrentPlayoffProgress(std::string_view playerID) const
{
    if (!playoffData)
        return PlayoffProgress::Count;
    const std::optional<MatchData> next = playoffData->GetNextPlayerMatchData(playerID);
    // A player with no next playoff match counts as outside the bracket.
    return next ? GetPlayoffProgress(*next) : kNotInBracket;
}

std::string CareerLeagueData::GetPlayoffResult(std::string_view playerID) const
{
    const std::optional<MatchData> last = playoffData ? playoffData->GetPreviousPlayerMatch(playerID) : std::nullopt;
    // Empty until the player has a playoff match behind them.
    if (!last)
        return {};
    if (GetPlayoffWinner(*this, *last, playerID) == playerID)
        return Localisation::Localise(kPlayoffsWon);

    // A lost run is described by the stage of the player's last match, which is where it ended.
    return Localisation::Localise(kPlayoffsLostAtStage, {.stringValue1 = GetText(GetPlayoffProgress(*last))});
}

DateTime CareerLeagueData::GetMatchStartTimeUTC(int round, bool inPlayoffs) const
{
    // The caller names the stage, since a round number alone could belong to either. A missing
    // stage gives a default `DateTime`.
    if (inPlayoffs)
        return playoffData ? playoffData->GetMatchStartTimeUTC(round) : DateTime();
    return leagueData ? leagueData->GetMatchStartTimeUTC(round) : DateTime();
}

DateTime CareerLeagueData::GetCurrentStageStartTimeUTC(int round, std::string_view playerID) const
{
    return GetMatchStartTimeUTC(round, IsInPlayoffs(playerID));
}

DateTime CareerLeagueData::GetNextMatchStartTimeUTC(std::string_view playerID) const
{
    const std::optional<MatchData> next = GetNextMatchData(playerID);
    // The match and its time are both chosen through `IsInPlayoffs` for the same player, so the
    // round is looked up in the stage it came from.
    return next ? GetCurrentStageStartTimeUTC(next->r, playerID) : DateTime();
}

}
