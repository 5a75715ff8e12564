#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"

#include <array>
#include <string>

namespace model
{

/// A cricketer's ten skills, each from 0 to 1.
struct CricketPlayerStats
{
    using Stat = model::Stat;

    static constexpr float maxValue = 1.0f;

    std::array<float, ToIndex(Stat::Count)> stats = {};

    RECORD(CricketPlayerStats, stats);

    /// What a stat of 1 is shown as.
    static float GetStatScale();

    void Clear() { stats = {}; }
    CricketPlayerStats& operator+=(const CricketPlayerStats& other);
    CricketPlayerStats& operator*=(float factor);

    float GetStat01(Stat stat) const { return stats.at(static_cast<size_t>(stat)); }
    /// The mean of the category's stats; 0 for a value that is no category.
    float GetStat01(StatCategory category) const;
    /// The highest stat, and at least 0.
    float GetStat01() const;
    /// The mean of all ten.
    float GetAllStatsQuality01() const;
    /// Clamps the value to the range of a stat.
    void SetStat01(Stat stat, float value);
    /// Rounded to nearest, where a card's own shown values are rounded up.
    int GetStatForUI(Stat stat) const;

    std::string ToString() const;
    bool operator==(const CricketPlayerStats&) const = default;
};

}
