#pragma once

#include "model/criteria/CriteriaResolvers.h"

// What makes up `ModelCriteria()`.

namespace model
{

/// The names that belong to no record: the text variables, the time, the store and fixed values.
void RegisterRootCriteria(CriteriaResolvers& resolvers);
void RegisterPersonCriteria(CriteriaResolvers& resolvers);
/// A team, its customisation and its tactics.
void RegisterTeamCriteria(CriteriaResolvers& resolvers);
/// The career road, the statistics, the missions, match preparation and the free rewards.
void RegisterCareerCriteria(CriteriaResolvers& resolvers);
/// The league, the cup, a competition's row and a fixture.
void RegisterCompetitionCriteria(CriteriaResolvers& resolvers);
/// The cards placed in a trade challenge.
void RegisterTradeChallengeCriteria(CriteriaResolvers& resolvers);

}
