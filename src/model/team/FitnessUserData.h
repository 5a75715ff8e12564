#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <string>
#include <vector>

namespace model
{

class Cricketer;

struct PlayerFitnessData
{
    std::string uid;
    int fitnessNum = 0;
    /// When the card next recovers, in ticks; 0 when it need not.
    int64_t fitnessUTC = 0;

    RECORD(PlayerFitnessData, uid, fitnessNum, fitnessUTC);

    /// The level that `DesignData::fitnessThresholds` gives the number; -1 below the last threshold.
    Fitness fitness() const;
};

/// How tired a club's cards are. A card without an entry is fully fit.
struct FitnessUserData
{
    using PlayerFitnessData = model::PlayerFitnessData;

    std::vector<PlayerFitnessData> players;
    /// When fitness recovers, in ticks, soonest first.
    std::vector<int64_t> fitnessTimers;

    RECORD(FitnessUserData, players, fitnessTimers);

    PlayerFitnessData GetFitnessData(const Cricketer& cricketer) const;
    static PlayerFitnessData FullFitness(const Cricketer& cricketer);
};

}
