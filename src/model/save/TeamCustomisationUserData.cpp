/*
 * Makes sure a club has a customisation record whose emblem and kits can be found in the
 * databases. Sponsor, cosmetics and unlocked lists are not checked.
 */
#include "model/save/TeamCustomisationUserData.h"

#include "model/databases/Databases.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"

namespace model
{

namespace
{

constexpr int kDefaultEmblemID = 0;
constexpr int kDefaultKitID = 0;

}

void TeamCustomisationUserData::Validate(std::shared_ptr<TeamCustomisationUserData>& record)
{
    if (!record)
    {
        record = std::make_shared<TeamCustomisationUserData>();
        // The fields start at -1, so a new record is given the default choices before the checks
        // below.
        record->selectedEmblemID = kDefaultEmblemID;
        record->selectedKitStyleID = record->selectedAwayKitStyleID = kDefaultKitID;
    }

    const TeamKitDatabase& kits = Databases::instance().teamKitDatabase();
    if (!Databases::instance().teamEmblemDatabase().HasEntry(record->selectedEmblemID))
        record->selectedEmblemID = kDefaultEmblemID;
    if (!kits.GetEntry(record->selectedKitStyleID))
        record->selectedKitStyleID = kDefaultKitID;
    // Must follow the home kit's check, as it copies that result: if kits 7 and 9 are both gone,
    // both become 0.
    if (!kits.GetEntry(record->selectedAwayKitStyleID))
        record->selectedAwayKitStyleID = record->selectedKitStyleID;
}

}
