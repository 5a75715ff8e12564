#include "../../tests/engine/delivery/PracticeDelivery.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kBallsInAT20Match = 250;

/// The flights are most of what a match costs, and a T20 match may take 50 ms in all.
void FlightsOfAMatch(benchmark::State& state)
{
    engine::FastRandom random(1);
    for (auto _ : state)
        for (int ball = 0; ball < kBallsInAT20Match; ++ball)
        {
            engine::PracticeDelivery delivery(random);
            benchmark::DoNotOptimize(delivery);
        }
}
BENCHMARK(FlightsOfAMatch)->Unit(benchmark::kMillisecond);

}
