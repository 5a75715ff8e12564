#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <vector>

namespace model
{

struct CaptaincyBoostValues
{
    /// By `StatCategory`.
    std::vector<float> data;

    RECORD(CaptaincyBoostValues, data);
};

/// What a captain of one position adds to the stats of the team-mates he inspires. The rows are part of the match
/// engine's balance data.
struct CaptainBoost
{
    Position captainPosition = Position::WicketKeeper;
    /// By the captain's `Rarity`.
    std::vector<CaptaincyBoostValues> data;

    RECORD(CaptainBoost, captainPosition, data);
};

}
