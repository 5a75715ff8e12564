#include "backend/functions/Families.h"

namespace backend
{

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

    // squad/

    // missions/
    RegisterMissions(handlers);
    RegisterWeeklyReward(handlers);
    RegisterCareerRoad(handlers);
    RegisterNews(handlers);

    // store/

    // market/
}

}
