/*
 * Adds the handlers of the whole backend to one Handlers object by calling the registering
 * function of each family in turn, grouped by folder.
 */
#include "backend/functions/Families.h"

namespace backend
{

// A new family needs its declaration in Families.h and a call here; without the call, its handlers
// are not added with the rest.
void RegisterAllFamilies(Handlers& handlers)
{
    // account/
    RegisterLogin(handlers);
    RegisterDataReads(handlers);
    RegisterProfile(handlers);
    RegisterClientVersion(handlers);
    RegisterNewCareer(handlers);
    RegisterProgress(handlers);
    RegisterClub(handlers);
    RegisterLeaderboards(handlers);
    RegisterPersonalData(handlers);

    // league/
    RegisterLeague(handlers);
    RegisterQuickMatch(handlers);

    // squad/
    RegisterLineup(handlers);
    RegisterRelease(handlers);
    RegisterTactics(handlers);
    RegisterTraining(handlers);
    RegisterFitness(handlers);
    RegisterMatchPreparation(handlers);

    // missions/
    RegisterMissions(handlers);
    RegisterWeeklyReward(handlers);
    RegisterCareerRoad(handlers);
    RegisterNews(handlers);

    // store/
    RegisterCatalogue(handlers);
    RegisterPurchases(handlers);
    RegisterPacks(handlers);
    RegisterFreeRewards(handlers);
    RegisterEventStore(handlers);

    // market/
    RegisterMarketplace(handlers);
    RegisterAuctions(handlers);
    RegisterTradeChallenges(handlers);
}

}
