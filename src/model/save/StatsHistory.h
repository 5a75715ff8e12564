#pragma once

namespace model
{

/// Held by the player's profile and never stored. Criteria paths pass through it on their way to a counter.
struct StatsHistory
{
    struct Stats
    {};

    Stats homeStats;
    Stats awayStats;
    Stats totalStats;
};

}
