/*
 * Ties the preparation record to the round of the next league fixture, checked on each request to
 * edit it.
 */
#include "backend/career/Preparation.h"

#include "backend/career/Career.h"
#include "model/competitions/LeagueUserData.h"
#include "model/save/MatchPreparationUserData.h"

namespace backend
{

using namespace model;

namespace
{

int NextRound(Career& career)
{
    LeagueUserData league = career.Read<LeagueUserData>();
    if (!league.careerLeagueData || !league.careerLeagueData->IsRunning())
        return MatchPreparationUserData::kNoMatch;
    league.OnParse();
    const auto fixture = league.careerLeagueData->GetNextMatchData(career.id());
    return fixture ? fixture->r : MatchPreparationUserData::kNoMatch;
}

}

MatchPreparationUserData& EditPreparation(Career& career)
{
    MatchPreparationUserData& preparation = career.Edit<MatchPreparationUserData>();
    // With 3 stored and 4 next, the other fields return to their defaults; an unchanged round,
    // kNoMatch included, keeps them.
    if (const int round = NextRound(career); preparation.matchIndex != round)
        preparation = {.matchIndex = round};
    return preparation;
}

}
