#include "../../tests/engine/playout/WatchedMatch.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <numeric>

namespace
{

/// A ball is played out within one frame of the screen, celebration and all, so each may take 4 ms.
void PlayOutsOfAMatch(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    // Each ball's best time, so that the slowest ball is not merely the one that was interrupted.
    std::vector<double> times;
    for (auto _ : state)
    {
        engine::WatchedMatch watched(1);
        engine::DeliverySimData playOut = watched.StartPlayOut();
        for (size_t index = 0; const engine::BallState* ball = watched.NextBall(); ++index)
        {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(playOut.SimulatePlay(*ball));
            const double time = Milliseconds(Clock::now() - start).count();
            times.resize(std::max(times.size(), index + 1), time);
            times[index] = std::min(times[index], time);
        }
    }
    state.counters["mean_ball_ms"] = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    state.counters["slowest_ball_ms"] = std::ranges::max(times);
}
BENCHMARK(PlayOutsOfAMatch)->Unit(benchmark::kMillisecond)->Iterations(5);

}
