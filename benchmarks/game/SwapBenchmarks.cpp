/*
 * Times the swap of a reserve wicketkeeper with a starter in a headless game, from the change in
 * the squad to the service's callback, for clubs given 200 or 2000 cards. SwapAStarter prepares
 * the game in a temporary folder, SignCards enlarges the collection on the server and in the game,
 * and TimeSwaps repeats the swap.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/career/SquadService.h"
#include "headless/HeadlessGame.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <benchmark/benchmark.h>

using namespace model;

namespace
{

void SignCards(headless::HeadlessGame& run, int64_t count)
{
    std::shared_ptr<SquadUserData> record;
    run.backend.server().WithCareer(run.game().team().playfabID, [&](backend::Career& career) {
        const auto& players = Databases::instance().playerDatabase().basePlayers;
        for (int64_t card = 0; card < count; ++card)
            career.cards().Add(players[card % players.size()]);
        // Taken while the career is at hand and kept past the callback, so that the game can be
        // given it below.
        record = career.Share<SquadUserData>();
    });
    run.game().Apply(record);
    run.Settle();
}

void TimeSwaps(benchmark::State& state, headless::HeadlessGame& run)
{
    SquadManager& squad = run.game().team().squadManager;
    for (auto _ : state)
    {
        // Keeps under the limit on calls.
        state.PauseTiming();
        run.RunFrames(1, std::chrono::seconds(2));
        state.ResumeTiming();

        const CricketerPtr keeper = squad.GetReserves(Position::WicketKeeper).back();
        // Changes the squad in the game first; ExecuteDirtySwaps then carries the change out.
        squad.SwapPlayers(*keeper, *squad.GetStarters(Position::WicketKeeper).front());
        bool isDone = false;
        run.game().squadService.ExecuteDirtySwaps([&] { isDone = true; });
        // The callback alone does not prove the swap, so the keeper must also be found among the
        // starters.
        if (!run.RunUntil([&] { return isDone; }) || !squad.IsPlayerInStarters(keeper->uid))
            return state.SkipWithError("The swap was not made");
    }
}

/// From the tap to the rebuilt squad, with the backend's work and its write to the file. The limit is 50 ms.
void SwapAStarter(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("zembrolt-" + NewGuid());
    {
        VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};
        headless::HeadlessGame run(clock, folder);
        run.PlayToHomeScreen();
        SignCards(run, state.range());
        TimeSwaps(state, run);
    }
    // The game and its clock are gone by here, so nothing of theirs still uses the folder.
    std::filesystem::remove_all(folder);
}

BENCHMARK(SwapAStarter)->Arg(200)->Arg(2000)->Iterations(40)->Unit(benchmark::kMillisecond);

}
