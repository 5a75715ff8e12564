/*
 * Measures regenerating the cricketers and choosing the best formation on large squads. Each
 * benchmark builds a side and grows it to the requested card count before its timed loop, so that
 * setup stays out of the result.
 */
#include "model/design/DesignDataRows.h"
#include "model/save/TrainingUserData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <benchmark/benchmark.h>

using namespace model;

namespace
{

/// The worst case: copies of a few cards, every one of them tired, trained and unsellable.
void GrowSquad(Team& team, int64_t cards)
{
    team.isOwnedByPlayer = true;
    team.data->fitnessUserData = std::make_shared<FitnessUserData>();
    team.data->trainingUserData = std::make_shared<TrainingUserData>();
    auto& players = team.squadUserData()->players;
    // Counting starts at the number of entries, which must not be zero because of the modulo. With
    // 60 entries and 200 cards, 140 copies are added, the first to entry 0.
    for (int64_t card = std::ssize(players); card < cards; ++card)
    {
        const std::string uid = NewGuid();
        players[card % players.size()].uids.push_back(uid);
        players[card % players.size()].unsellableUids.push_back(uid);
        team.fitnessUserData()->players.push_back({uid, 50});
        team.trainingUserData()->focusData.push_back({uid, 1});
    }
    // Builds the cricketers from the grown records, since ChooseBestFormation does not regenerate
    // them itself.
    team.squadManager.GenerateCricketers();
}

void RebuildSquad(benchmark::State& state)
{
    Team team("user", SideBuilder::BuildSide("user", {SideBuilder::PickPlayers(60, 1)}));
    GrowSquad(team, state.range());
    for (auto _ : state)
        team.squadManager.GenerateCricketers();
}

void ChooseBestFormation(benchmark::State& state)
{
    Team team("user", SideBuilder::BuildSide("user", {SideBuilder::PickPlayers(60, 1, 60)}));
    GrowSquad(team, state.range());
    for (auto _ : state)
        benchmark::DoNotOptimize(team.squadManager.GetBestFormation());
}

}

BENCHMARK(RebuildSquad)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseBestFormation)->Arg(2000)->Unit(benchmark::kMillisecond);
