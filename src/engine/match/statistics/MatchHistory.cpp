/*
 * Flattens a match into one record: what identifies it, the figures of both sides and a row for
 * each player. The match is only read, and the first of `teams()` is taken as home and the second
 * as away throughout. The helpers supply the values that need a choice or a fallback, such as
 * those of a side that has not batted or a match without a user.
 */
#include "engine/match/statistics/MatchHistory.h"

#include "engine/delivery/InningState.h"
#include "engine/match/SimData.h"
#include "foundation/util/FloatMath.h"
#include "model/competitions/LeagueUserData.h"
#include "model/team/Team.h"

namespace engine
{

using namespace model;

namespace
{

// The rows keep the batting order of `players`. Fours and sixes are asked of the match, the other
// figures come from the player.
std::vector<PlayerMatchData> GetPlayerData(const SimData& match, const SimTeam& side)
{
    std::vector<PlayerMatchData> rows;
    for (const SimPlayer* player : side.players)
    {
        const SimPlayerStatistics& figures = player->statistics;
        rows.push_back({
            .uid = player->uid(),
            .cricketPlayerID = player->data().id,
            .runs = figures.runs,
            .fours = match.GetPlayerFours(*player),
            .sixes = match.GetPlayerSixes(*player),
            .ballsInPlay = figures.ballsFaced,
            .ballsBowled = figures.ballsBowled,
            .runConceded = figures.runsConceded,
            .wicketsTaken = figures.wicketsTaken,
            .partialOversBowled = figures.totalOversBowled,
            .fitnessState = player->fitness.fitnessState,
            .fitness = FloatMath::RoundToInt(player->fitness.fitness),
            .playersCaught = figures.catches,
        });
    }
    return rows;
}

// A side that has not begun its innings has no `battingState` and counts 0 overs.
float GetOversFaced(const SimTeam& side)
{
    return side.battingState ? side.battingState->GetOversCompletion(true) : 0;
}

/// Runs an over for the net run rate, by cricket's rule: a side that is bowled out is charged the full quota of overs
/// of the match's format, however soon its innings ended.
float RunRateForNetRunRate(const SimData& match, const SimTeam& side)
{
    // All out for 120 after 15 overs of a 20-over match, a side is charged 120 / 20 = 6 an over,
    // not 8.
    if (side.wickets >= match.format.wicketsPerInning)
        return static_cast<float>(side.runs) / static_cast<float>(match.format.oversPerInning);
    return side.averageRunRatePerOver();
}

// The match's switch chooses between the club's raw rating of its starting eleven and the rating
// the side has in the match.
float GetRating(const SimData& match, const SimTeam& side)
{
    if (match.switches.matchResultsGenerationRawTeamRatings)
        return side.team.squadManager.GetStartingElevenRatingRaw();
    return side.GetSquadOverall();
}

// 0 stands for no league: no user's side, no league data or no career league. Each is tested
// before the next is read.
int GetUsersLeagueID(const SimData& match)
{
    const SimTeam* user = match.FindPlayerTeam();
    const LeagueUserData* league = user ? user->team.leagueUserData().get() : nullptr;
    return league && league->careerLeagueData ? league->careerLeagueData->leagueID : 0;
}

}

// The two net run rates are one difference with opposite signs: 8 against 6.5 gives 1.5 and -1.5.
// `homeBatFirst` is also false while the home side has no innings.
MatchHistoryEntry BuildMatchHistoryEntry(const SimData& match)
{
    const SimTeam& home = *match.teams()[0];
    const SimTeam& away = *match.teams()[1];
    return {
        .leagueID = GetUsersLeagueID(match),
        .seed = match.seed(),
        .homeTeamPlayfabID = home.team.playfabID,
        .awayTeamPlayfabID = away.team.playfabID,
        .homeBatFirst = home.battingState && home.battingState->index == 0,
        .homeOvers = GetOversFaced(home),
        .homeRuns = home.runs,
        .homeExtraRuns = home.extraRuns,
        .homeNetRunRate = RunRateForNetRunRate(match, home) - RunRateForNetRunRate(match, away),
        .awayOvers = GetOversFaced(away),
        .awayRuns = away.runs,
        .awayExtraRuns = away.extraRuns,
        .awayNetRunRate = RunRateForNetRunRate(match, away) - RunRateForNetRunRate(match, home),
        .homeWickets = home.wickets,
        .awayWickets = away.wickets,
        .homeMaxWicketsPerOver = match.GetMaxWicketsPerOver(home.team.playfabID),
        .awayMaxWicketsPerOver = match.GetMaxWicketsPerOver(away.team.playfabID),
        .homeOVR = GetRating(match, home),
        .awayOVR = GetRating(match, away),
        .homeTeamPlayerData = GetPlayerData(match, home),
        .awayTeamPlayerData = GetPlayerData(match, away),
    };
}

}
