#include "../../tests/engine/match/PracticeMatch.h"
#include "engine/match/statistics/MatchHistory.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{

size_t HeapInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// A fixture from its two clubs to its history entry, as the backend plays it. It may take 50 ms.
void HeadlessT20Match(benchmark::State& state)
{
    const engine::PracticeSides sides;
    int32_t seed = 0;
    for (auto _ : state)
    {
        auto entry = engine::BuildMatchHistoryEntry(*sides.Play({.matchMode = model::MatchMode::Live, .seed = ++seed}));
        benchmark::DoNotOptimize(entry);
    }
}
BENCHMARK(HeadlessT20Match)->Unit(benchmark::kMillisecond);

/// The most that a match holds while a ball's flights are alive. It may take 20 MB.
void MemoryOfAT20Match(benchmark::State& state)
{
    using engine::MatchState;

    const engine::PracticeSides sides;
    const size_t before = HeapInUse();
    size_t peak = before;
    for (auto _ : state)
    {
        const auto match = sides.Begin();
        while (match->state() != MatchState::Finished)
        {
            match->OnUpdate();
            peak = std::max(peak, HeapInUse());
            match->CompleteMatchStep();
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peak - before) / (1 << 20);
}
BENCHMARK(MemoryOfAT20Match)->Unit(benchmark::kMillisecond)->Iterations(3);

}
