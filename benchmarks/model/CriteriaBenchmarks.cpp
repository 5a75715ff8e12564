#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"

#include <benchmark/benchmark.h>

using namespace model;

namespace
{

/// Finds a text among the parsed ones and evaluates it, as a design row does. Commentary asks hundreds of statements
/// a ball, so one must take less than 5 microseconds.
void CachedCriteria(benchmark::State& state, const char* text)
{
    SaveData save;
    save.playerUserData = std::make_shared<PlayerUserData>();
    save.playerUserData->playerStats.GetStats(StatType::CurrentSeasonStats)->AddStat(PlayerStatsEnum::Runs, 640);
    const CriteriaContext context{.save = &save};

    const size_t statements = ParsedCriteria(text).logicStatements().size();
    if (statements == 0)
        return state.SkipWithError("The text does not parse");

    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateCriteria(text, context));

    using Counter = benchmark::Counter;
    state.counters["statement"] =
        Counter(static_cast<double>(statements), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

}

BENCHMARK_CAPTURE(CachedCriteria, Goal, "PlayerStats_Season_Runs>=500");
BENCHMARK_CAPTURE(CachedCriteria, Grouped,
                  "(String1==FourRunsBoundary||String1==SixRunsBoundary)&&RandomRoll01<0.5&&Number>=0");
BENCHMARK_CAPTURE(CachedCriteria, Arithmetic,
                  "(PlayerStats_Season_Runs+PlayerStats_Season_Sixes*6)/2>=PlayerStats_AllTime_Wickets");
