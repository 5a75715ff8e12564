#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/OrderedMap.h"
#include "model/cards/CricketVocabulary.h"

#include <string>

namespace model
{

/// The career figures of one card.
struct CricketerStatContainer
{
    /// Keyed by the number of a `HistoryStat`, as text.
    OrderedMap<std::string, float> stats;

    RECORD(CricketerStatContainer, stats);

    /// Strike rate and economy are worked out from the others and never stored.
    float GetStat(HistoryStat stat) const;
    void AddToStat(HistoryStat stat, float amount);
};

/// The career figures of a club's cards, by uid.
struct CricketerHistoryUserData
{
    OrderedMap<std::string, CricketerStatContainer> statData;

    RECORD(CricketerHistoryUserData, statData);

    /// Adds an empty entry for a card that has none.
    CricketerStatContainer& GetCricketerHistory(const std::string& uid) { return statData[uid]; }
    float GetCricketerHistoryStat(std::string_view uid, HistoryStat stat) const;
};

}
