#pragma once

// The families of calls. Each has a source file, which holds its handlers and ends by registering them.

namespace backend
{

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

// squad/

// missions/
void RegisterMissions(Handlers& handlers);
void RegisterWeeklyReward(Handlers& handlers);
void RegisterCareerRoad(Handlers& handlers);
void RegisterNews(Handlers& handlers);

// store/

// market/

}
