#pragma once

#include "engine/match/SimPlayerStats.h"
#include "engine/match/statistics/SimPlayerStatistics.h"
#include "engine/match/strategy/SimStrategy.h"
#include "model/cards/Cricketer.h"
#include "model/team/CricketerList.h"

namespace engine
{

class SimTeam;

/// How fresh a player is. It is fixed for the match.
struct SimPlayerFitness
{
    model::Fitness fitnessState = model::Fitness::Normal;
    /// 100 is fully fit.
    float fitness = 0;
    /// Added to every stat.
    Fix fitnessStatValue = 0;
};

/// How sharp training has made a player. It is fixed for the match.
struct SimPlayerFocus
{
    int focus = 0;
    /// Added to every stat.
    Fix focusStatValue = 0;
};

/// One cricketer during a match: a card, and all that exists of him only while he plays.
class SimPlayer
{
public:
    SimTeam& team;
    const model::CricketerPtr player;
    int shirtNumber = -1;
    SimPlayerFitness fitness;
    SimPlayerFocus focus;
    SimPlayerStats stats{*this};
    SimPlayerStatistics statistics;
    SimPlayerStrategy strategy;

    /// Draws fitness, focus and stats, in that order, on the generator of the side's match. In a side without a match
    /// each of the three starts a generator of its own from 0.
    SimPlayer(model::CricketerPtr card, SimTeam& side);
    SimPlayer(const SimPlayer&) = delete;
    SimPlayer& operator=(const SimPlayer&) = delete;

    const model::PlayerDatabaseEntry& data() const { return player->data(); }
    const std::string& uid() const { return player->uid; }
    std::string name() const { return player->fullName(); }
    const std::string& forename() const { return player->firstName(); }
    const std::string& surname() const { return player->lastName(); }
    /// The first word of the name, or else its initial and the second word: "A. Sharma".
    std::string GetName(bool getFirstName) const;
};

}
