/*
 * Times two actions in a headless game whose club has been given hundreds or thousands of cards:
 * swapping a reserve wicketkeeper into the side, and opening a pack. WithCards sets up the game in
 * a temporary folder, has SignCards fill the collection and then calls the timed action. Each
 * action runs the game until its callback has arrived, and ends the benchmark with an error if the
 * result is not there.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "game/career/SquadService.h"
#include "game/economy/PackManager.h"
#include "headless/HeadlessGame.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <benchmark/benchmark.h>

using namespace model;

namespace
{

constexpr int kRepeats = 40;

// Adds the cards to the career on the server, without a call for each, then applies the changed
// record to the game so that both sides hold the same squad.
void SignCards(headless::HeadlessGame& run, int64_t count)
{
    std::shared_ptr<SquadUserData> record;
    run.backend.server().WithCareer(run.game().team().playfabID, [&](backend::Career& career) {
        const auto& players = Databases::instance().playerDatabase().basePlayers;
        for (int64_t card = 0; card < count; ++card)
            career.cards().Add(players[card % players.size()]);
        record = career.Share<SquadUserData>();
    });
    run.game().Apply(record);
    run.Settle();
}

void KeepUnderCallLimit(benchmark::State& state, headless::HeadlessGame& run)
{
    state.PauseTiming();
    // One frame that moves the game's time on by two seconds, with the timer stopped.
    run.RunFrames(1, std::chrono::seconds(2));
    state.ResumeTiming();
}

void TimeSwaps(benchmark::State& state, headless::HeadlessGame& run)
{
    SquadManager& squad = run.game().team().squadManager;
    for (auto _ : state)
    {
        KeepUnderCallLimit(state, run);
        // Held by its own pointer, since the uid is needed after the swap has changed the lists.
        // There must be a keeper among both the reserves and the starters.
        const CricketerPtr keeper = squad.GetReserves(Position::WicketKeeper).back();
        squad.SwapPlayers(*keeper, *squad.GetStarters(Position::WicketKeeper).front());
        bool isDone = false;
        run.game().squadService.ExecuteDirtySwaps([&] { isDone = true; });
        if (!run.RunUntil([&] { return isDone; }) || !squad.IsPlayerInStarters(keeper->uid))
            return state.SkipWithError("The swap was not made");
    }
}

void TimePackOpenings(benchmark::State& state, headless::HeadlessGame& run)
{
    run.backend.server().WithCareer(run.game().team().playfabID, [](backend::Career& career) {
        // One pack for each iteration, so the registration below has to use the same constant.
        backend::GrantPacks(career, "premiumgold", kRepeats, RewardSource::LeagueReward);
    });
    for (auto _ : state)
    {
        KeepUnderCallLimit(state, run);
        bool isOpen = false;
        // A null result leaves isOpen false, so it ends as an error and not as a fast opening.
        run.game().packManager.OpenPacks("premiumgold", [&](const auto& opened) { isOpen = opened != nullptr; });
        if (!run.RunUntil([&] { return isOpen; }))
            return state.SkipWithError("The pack did not open");
    }
}

/// From the tap to the rebuilt squad, with the backend's work and its write to the file. The limit is 50 ms.
void WithCards(benchmark::State& state, void (*timeAction)(benchmark::State&, headless::HeadlessGame&))
{
    const auto folder = std::filesystem::temp_directory_path() / ("zembrolt-" + NewGuid());
    {
        VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};
        headless::HeadlessGame run(clock, folder);
        run.PlayToHomeScreen();
        SignCards(run, state.range());
        timeAction(state, run);
    }
    // Comes after the inner scope, whose end closes the game that works in this folder.
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(WithCards, SwapAStarter, TimeSwaps)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(kRepeats)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WithCards, OpenAPack, TimePackOpenings)
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(kRepeats)
    ->Unit(benchmark::kMillisecond);

}
