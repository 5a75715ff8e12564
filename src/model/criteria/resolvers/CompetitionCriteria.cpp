/*
 * Registers the criteria about the league, the cup, a competition's row in the database and a
 * single fixture. League answers come from the saved season, with names looked up in the database.
 * A competition's row supplies its own name and kind, but its rounds are read from the user's cup.
 * Positions, play-offs and rounds are all asked for with the id from `UserID`. Some resolvers
 * demand a season or a cup, while others take its absence as a plain false.
 */
#include "model/competitions/CupUserData.h"
#include "model/competitions/LeagueUserData.h"
#include "model/competitions/RoundText.h"
#include "model/criteria/resolvers/Registration.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CompetitionsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

#include <limits>

namespace model
{
namespace
{

using Context = const CriteriaContext&;
using Row = CompetitionDatabaseEntry;

const std::string& UserID(Context context)
{
    return context.RequireTeam().playfabID;
}

// For answers that make no sense without a season. Where having none is a normal state,
// `careerLeagueData` is tested first.
const CareerLeagueData& SeasonOf(const LeagueUserData& league)
{
    return Required(league.careerLeagueData, "league season");
}

// The save holds only the league's id; the name comes from its row in the database.
std::string LeagueName(const LeagueUserData& league)
{
    const LeagueDatabaseEntry* row = Databases::instance().leaguesDatabase().GetLeague(SeasonOf(league).leagueID);
    return Required(row, "such league").GetName();
}

// Measures to the start of the league. Without league data the answer is the largest int, so
// "starts within 24 hours" is false and not an error.
CriteriaValue HoursUntilLeagueStarts(const LeagueUserData& league, Context context)
{
    const auto& season = league.careerLeagueData;
    if (!season || !season->leagueData)
        return std::numeric_limits<int>::max();
    return TotalHours(FromTicks(season->leagueData->startTimeUTC) - context.now);
}

/// The user's season while it is in its play-offs, or null.
const CareerLeagueData* SeasonInPlayoffs(Context context)
{
    const auto& league = context.RequireSave().leagueUserData;
    // The order matters: `SeasonOf` demands a season, so its presence has to be settled first.
    const bool isInPlayoffs = league && league->careerLeagueData && SeasonOf(*league).IsInPlayoffs(UserID(context));
    return isInPlayoffs ? &SeasonOf(*league) : nullptr;
}

bool IsInPlayoffFinal(Context context)
{
    const CareerLeagueData* season = SeasonInPlayoffs(context);
    return season && season->GetCurrentPlayoffProgress(UserID(context)) == PlayoffProgress::Final;
}

void AddLeague(CriteriaResolvers& resolvers)
{
    using League = LeagueUserData;
    // Two words for the same record.
    for (const Criteria name : {Criteria::League, Criteria::CurrentLeague})
        resolvers.AddRoot(name, [](Context context) { return context.RequireSave().leagueUserData; });
    // These two roots answer yes or no by themselves, so no further word is needed. Both are false
    // when there is no league or season.
    resolvers.AddRoot(Criteria::IsPlayoff, [](Context context) { return SeasonInPlayoffs(context) != nullptr; });
    resolvers.AddRoot(Criteria::IsPlayoffFinal, IsInPlayoffFinal);

    resolvers.AddKind<League>("League Criteria type is not implemented: {0}");
    resolvers.Add<League>(Criteria::Name, LeagueName);
    resolvers.Add<League>(Criteria::ID, [](const League& league) { return SeasonOf(league).leagueID; });
    resolvers.Add<League>(Criteria::SeasonPosition, [](const League& league, Context context) {
        return SeasonOf(league).GetPlayerPosition(UserID(context));
    });
    resolvers.Add<League>(Criteria::NextMatchTimeHours, HoursUntilLeagueStarts);
}

void AddCup(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::CareerCup, [](Context context) { return context.RequireSave().careerCupData(); });
    resolvers.AddKind<CareerCupData>("CareerCup Criteria type is not implemented: {0}");
    resolvers.Add<CareerCupData>(Criteria::Round, &CareerCupData::GetCurrentRound);
    resolvers.Add<CareerCupData>(Criteria::MaxRound, &CareerCupData::GetMaxRoundNumber);
}

// A competition's rounds are those of the user's cup, whichever row is asked.

const CareerCupData& UserCup(Context context)
{
    return Required(context.RequireSave().careerCupData(), "cup");
}

bool IsCup(const Row& row)
{
    return row.competition == Competition::Cup;
}

int NextRound(const Row&, Context context)
{
    return UserCup(context).GetNextRoundNumber(UserID(context));
}

// One less than the next round but never below 0: a next round of 3 gives 2, while 1 and 0 both
// give 0.
int CurrentRound(const Row& row, Context context)
{
    return std::max(NextRound(row, context), 1) - 1;
}

std::string RoundName(const Row& row, Context context)
{
    return GetRoundText(CurrentRound(row, context), UserCup(context).GetMaxRoundNumber());
}

// Goes by the user's next fixture and not by `NextRound`. When there is none, the text for round 0
// is used.
std::string NextRoundName(const Row&, Context context)
{
    const CareerCupData& cup = UserCup(context);
    const std::optional<MatchData> next = cup.GetNextPlayerMatchData(UserID(context));
    return GetRoundText(next ? next->r : 0, cup.GetMaxRoundNumber());
}

// Takes the last entry of `matchData` as the final, so the bracket has to be kept in playing
// order. A league row or a missing cup gives false. The test for an empty list has to come before
// `back()`, which is undefined on one.
bool HasFinalBeenPlayed(const Row& row, Context context)
{
    const CareerCupData* cup = IsCup(row) ? context.RequireSave().careerCupData() : nullptr;
    return cup && !cup->knockoutData.matchData.empty() && cup->knockoutData.matchData.back().IsMatchComplete();
}

// Builds a test for one exact round, counted back from the last. If the last round is 4, an
// argument of 1 asks for round 3, and the answer is false again once the user is in round 4.
auto HasReachedRound(int roundsBeforeLast)
{
    return [roundsBeforeLast](const Row& row, Context context) {
        // Comes before `UserCup`, so that a league row gives false even for a user who has no cup.
        if (!IsCup(row))
            return false;
        const KnockoutData& bracket = UserCup(context).knockoutData;
        return bracket.GetCurrentPlayerRound(UserID(context)) == bracket.GetMaxRoundNumber() - roundsBeforeLast;
    };
}

void AddCompetitionRow(CriteriaResolvers& resolvers)
{
    resolvers.AddKind<Row>("Competition Criteria type is not implemented: {0}");
    resolvers.Add<Row>(Criteria::Name, &Row::GetName);
    resolvers.Add<Row>(Criteria::Round, CurrentRound);
    resolvers.Add<Row>(Criteria::NextRound, NextRound);
    resolvers.Add<Row>(Criteria::RoundName, RoundName);
    resolvers.Add<Row>(Criteria::NextRoundName, NextRoundName);
    resolvers.Add<Row>(Criteria::IsGroupStage, IsCup);
    resolvers.Add<Row>(Criteria::IsFinalMatch, HasFinalBeenPlayed);
    resolvers.Add<Row>(Criteria::IsSemiFinalMatch, HasReachedRound(0));
    resolvers.Add<Row>(Criteria::IsQuarterFinalMatch, HasReachedRound(1));
    resolvers.AddConstant<Row>(Criteria::PlayerInGroupStage, false);
}

void AddFixture(CriteriaResolvers& resolvers)
{
    resolvers.AddKind<MatchData>("MatchDetails Criteria type is not implemented: {0}");
    resolvers.Add<MatchData>(Criteria::PlayerAtHome,
                             [](const MatchData& fixture, Context context) { return fixture.x == UserID(context); });
    // The difference reads as 1 for each fixture, so ">=1" holds and ">1" does not.
    resolvers.AddConstant<MatchData>(Criteria::TeamsOVRDiff, 1);
    resolvers.AddConstant<MatchData>(Criteria::TeamsOVRDiffAbs, 1);
}

}

void RegisterCompetitionCriteria(CriteriaResolvers& resolvers)
{
    AddLeague(resolvers);
    AddCup(resolvers);
    AddCompetitionRow(resolvers);
    AddFixture(resolvers);
}

}
