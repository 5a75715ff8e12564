/*
 * Measures multiplication for the fixed-point type beside double, and the fixed-point square root.
 * Each step needs the result of the last, so the processor cannot overlap them.
 */
#include "foundation/fixed/FixMath.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

constexpr int kChainLength = 1024;

/// Each product waits for the one before. `Fix` should stay within eight times the cost of `double`.
template <class Number>
void DependentMultiplication(benchmark::State& state)
{
    std::vector<Number> factors;
    // The factors alternate between 1/1.1 and 1.1, so the product swings between about 3.36 and
    // 3.7 instead of growing out of range.
    for (int i = 0; i < kChainLength; ++i)
        factors.push_back(Number(i % 2 ? 1.1f : 1 / 1.1f));

    for (auto _ : state)
    {
        benchmark::DoNotOptimize(factors.data());
        Number product(3.7f);
        for (const Number factor : factors)
            product = product * factor;
        const Number result = product;
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kChainLength);
}
BENCHMARK(DependentMultiplication<double>);
BENCHMARK(DependentMultiplication<Fix>);

void DependentSquareRoot(benchmark::State& state)
{
    // Settles near 32.13, where the root of value + 1000 is value again.
    Fix value = 2;
    for (auto _ : state)
        value = FixMath::Sqrt(value + 1000);
    benchmark::DoNotOptimize(value);
}
BENCHMARK(DependentSquareRoot);

}
