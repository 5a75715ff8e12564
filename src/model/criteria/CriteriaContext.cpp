/*
 * Builds the shared resolver table and gives resolvers checked access to the club and the save.
 */
#include "model/criteria/CriteriaContext.h"

#include "model/criteria/resolvers/Registration.h"
#include "model/team/Team.h"

namespace model
{

const CriteriaResolvers& ModelCriteria()
{
    // It is built once, on the first call, and lives on because each context points to it by
    // default.
    static const CriteriaResolvers table = [] {
        CriteriaResolvers resolvers;
        RegisterRootCriteria(resolvers);
        RegisterPersonCriteria(resolvers);
        RegisterTeamCriteria(resolvers);
        RegisterCareerCriteria(resolvers);
        RegisterCompetitionCriteria(resolvers);
        RegisterTradeChallengeCriteria(resolvers);
        return resolvers;
    }();
    return table;
}

const Team& CriteriaContext::RequireTeam() const
{
    return Required(team, "club of the user's");
}

const SaveData& CriteriaContext::RequireSave() const
{
    // An explicit save takes precedence over the club's; with neither, RequireTeam throws.
    return save ? *save : *RequireTeam().data;
}

}
