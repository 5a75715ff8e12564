#pragma once

#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "headless/HeadlessGame.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

// What the benchmarks of long lists of cards share: a squad of thousands, and frame times told by their percentiles.

namespace benchmarks
{

/// Gives the career that many more cards, the base players in turn, and waits until the squad holds them.
inline void SignCards(headless::HeadlessGame& run, int count)
{
    std::shared_ptr<model::SquadUserData> record;
    run.backend.server().WithCareer(run.game().team().playfabID, [&](backend::Career& career) {
        const auto& players = model::Databases::instance().playerDatabase().basePlayers;
        for (int card = 0; card < count; ++card)
            career.cards().Add(players[card % players.size()]);
        record = career.Share<model::SquadUserData>();
    });
    run.game().Apply(record);
    run.Settle();
}

/// The processor time that this thread has used, in milliseconds: a frame's own work without the time that the
/// machine gave to other programs meanwhile.
inline double ThreadMilliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

inline void Report(benchmark::State& state, const std::string& name, std::vector<double> frames)
{
    std::ranges::sort(frames);
    state.counters[name + "_p50_ms"] = frames[frames.size() / 2];
    state.counters[name + "_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters[name + "_max_ms"] = frames.back();
}

}
