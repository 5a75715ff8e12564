/*
 * Gives a card's fitness, taking a full one where no entry is stored, and grades the number into a
 * level.
 */
#include "model/team/FitnessUserData.h"

#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/design/DesignData.h"

namespace model
{

Fitness PlayerFitnessData::fitness() const
{
    const auto design = DesignData::instance();
    // The first threshold that the number reaches decides, so they must run from high to low. With
    // thresholds 80, 50 and 20, a fitness of 60 gives level 1.
    for (int level = 0; level < std::ssize(design->fitnessThresholds); ++level)
        if (design->fitnessThresholds[level] <= static_cast<float>(fitnessNum))
            return Fitness(level);
    return Fitness(-1);
}

PlayerFitnessData FitnessUserData::GetFitnessData(const Cricketer& cricketer) const
{
    const auto* entry = Find(players, [&](const PlayerFitnessData& player) { return player.uid == cricketer.uid; });
    return entry ? *entry : FullFitness(cricketer);
}

PlayerFitnessData FitnessUserData::FullFitness(const Cricketer& cricketer)
{
    // `fitnessUTC` stays 0, as nothing is left to recover.
    return {.uid = cricketer.uid, .fitnessNum = cricketer.fitnessMax()};
}

}
