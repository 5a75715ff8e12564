/*
 * Declares the functions through which the families of calls add their handlers to a Handlers
 * object. RegisterAllFamilies calls all the others, so code that wants the full set needs that one
 * name alone. The groups follow the folders of the sources, in the same order as the calls in
 * Families.cpp.
 */
#pragma once

// The families of calls. Each has a source file, which holds its handlers and ends by registering them.

namespace backend
{

// The functions take it by reference, so a forward declaration is enough and this header needs no
// other.
class Handlers;

void RegisterAllFamilies(Handlers& handlers);

// account/
void RegisterLogin(Handlers& handlers);
void RegisterDataReads(Handlers& handlers);
void RegisterProfile(Handlers& handlers);
void RegisterClientVersion(Handlers& handlers);
void RegisterNewCareer(Handlers& handlers);
void RegisterProgress(Handlers& handlers);
void RegisterClub(Handlers& handlers);
void RegisterLeaderboards(Handlers& handlers);
void RegisterPersonalData(Handlers& handlers);

// league/
void RegisterLeague(Handlers& handlers);
void RegisterQuickMatch(Handlers& handlers);

// squad/
void RegisterLineup(Handlers& handlers);
void RegisterRelease(Handlers& handlers);
void RegisterTactics(Handlers& handlers);
void RegisterTraining(Handlers& handlers);
void RegisterFitness(Handlers& handlers);
void RegisterMatchPreparation(Handlers& handlers);

// missions/
void RegisterMissions(Handlers& handlers);
void RegisterWeeklyReward(Handlers& handlers);
void RegisterCareerRoad(Handlers& handlers);
void RegisterNews(Handlers& handlers);

// store/
void RegisterCatalogue(Handlers& handlers);
void RegisterPurchases(Handlers& handlers);
void RegisterPacks(Handlers& handlers);
void RegisterFreeRewards(Handlers& handlers);
void RegisterEventStore(Handlers& handlers);

// market/
void RegisterMarketplace(Handlers& handlers);
void RegisterAuctions(Handlers& handlers);
void RegisterTradeChallenges(Handlers& handlers);

}
