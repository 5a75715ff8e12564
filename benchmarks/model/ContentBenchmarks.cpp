/*
 * Times one load of the game's content: a single pass calls the getter of one table after another
 * on the shared Databases instance, discarding what they return, and then loads the localisation
 * data.
 */
#include "foundation/text/Localisation.h"
#include "model/databases/Databases.h"

#include <benchmark/benchmark.h>

namespace
{

/// Tables load once a process, so run this one alone: model_benchmarks --benchmark_filter=LoadAllContent
void LoadAllContent(benchmark::State& state)
{
    const model::Databases& tables = model::Databases::instance();
    for (auto _ : state)
    {
        tables.playerDatabase();
        tables.playerTraitDatabase();
        tables.playerVisualsDatabase();
        tables.leaguesDatabase();
        tables.leagueRewardsDatabase();
        tables.specialStringsDatabase();
        tables.storeBundlesDatabase();
        tables.catalogDatabase();
        tables.nameDatabase();
        tables.fieldingSetupDatabase();
        tables.careerXPDatabase();
        tables.packDatabase();
        tables.teamEmblemDatabase();
        tables.teamKitDatabase();
        tables.competitionsDatabase();
        tables.missionDatabase();
        tables.eosMissionDatabase();
        tables.tacticsDatabase();
        tables.matchPrepDatabase();
        tables.matchPrepBonusDatabase();
        tables.matchFeedbackDatabase();
        tables.generalNotificationsDatabase();
        tables.matchNotificationsDatabase();
        tables.matchCommentaryDatabase();
        tables.achievementDatabase();
        tables.tradeChallengeDatabase();
        Localisation::LoadData();
    }
}
// The iteration count is fixed because the library would otherwise repeat the loop to gather
// enough time, and later passes would find the tables already loaded and pull the average down.
BENCHMARK(LoadAllContent)->Iterations(1)->Unit(benchmark::kMillisecond);

}
