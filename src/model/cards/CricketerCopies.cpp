/*
 * Makes one card for each uid in a saved record by cloning a single original, so the template,
 * trait and record are looked up once and shared, and also stores a fitness handed to a card.
 */
#include "model/cards/Cricketer.h"

#include "foundation/util/Collections.h"
#include "model/team/CricketerUserData.h"
#include "model/team/FitnessUserData.h"

#include <unordered_set>

namespace model
{

std::vector<std::shared_ptr<Cricketer>> Cricketer::CreateCopies(const CricketerUserData& userData)
{
    const auto original = Create(userData, {}, nullptr);
    const std::unordered_set<std::string_view> unsellable(userData.unsellableUids.begin(),
                                                          userData.unsellableUids.end());
    return Select(userData.uids, [&](const std::string& copyUid) {
        // Only the uid and the unsellable flag differ between copies.
        auto copy = std::make_shared<Cricketer>(*original);
        copy->uid = copyUid;
        copy->mUnsellable = unsellable.contains(copyUid);
        return copy;
    });
}

void Cricketer::SetFitness(const PlayerFitnessData& fitness)
{
    mFitnessNum = fitness.fitnessNum;
    mFitnessUTC = fitness.fitnessUTC;
}

}
