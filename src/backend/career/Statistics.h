#pragma once

#include "model/save/PlayerStats.h"

#include <functional>

namespace backend
{

class Career;

/// The player's counters. A change counts in every period that is running.
class Statistics
{
public:
    using Counter = model::PlayerStatsEnum;

    explicit Statistics(Career& career) : mCareer(career) {}

    int Get(Counter counter, model::StatType period = model::StatType::AllTimeStats) const;

    void Add(Counter counter, int amount = 1);
    /// For a best so far.
    void RaiseTo(Counter counter, int value);
    void Set(Counter counter, int value);
    /// For a counter that follows from others of its period, such as the longest streak.
    void ForEachPeriod(const std::function<void(model::PlayerStatsContainer&)>& change);

    /// Starts the period from nothing. The day, the week and the month restart by themselves.
    void Restart(model::StatType period);

private:
    Career& mCareer;
};

}
