#pragma once

#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "headless/HeadlessGame.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"
#include "platform/scene/Elements.h"
#include "platform/scene/Window.h"
#include "ui/framework/UIManager.h"
#include "ui/interface/GameCatalogue.h"
#include "ui/interface/GameInterface.h"
#include "ui/widgets/players/UIPlayerGridList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

// What the benchmarks of long lists of cards share: a squad of thousands, and frame times told by their percentiles.

namespace benchmarks
{

/// A layout's player lists by position, as the squad, market and training screens list their cards.
class PositionLists : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    scene::One<ui::UIPlayerPositionGridList> lists{this, "lists"};
};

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

/// A career with a squad of so many more cards, played to home, and its interface in a window without a display. The
/// interface stands on the title screen's set, or with `coreScreens` on the front end's too.
class CardSession
{
public:
    CardSession(int cards, bool coreScreens) : mRun(mClock, mFolder)
    {
        mRun.PlayToHomeScreen();
        SignCards(mRun, cards);
        mInterface.emplace(ui::GameCatalogue());
        mInterface->LoadBootUpScreens();
        if (coreScreens)
            manager().LoadCoreScreens({});
        mRun.RunFor(std::chrono::milliseconds(500));
    }

    CardSession(const CardSession&) = delete;

    ~CardSession()
    {
        mInterface.reset();
        mWindow.reset();
        std::filesystem::remove_all(mFolder);
    }

    headless::HeadlessGame& run() { return mRun; }
    scene::Window& window() { return *mWindow; }
    ui::UIManager& manager() { return *mInterface->manager(); }
    const model::CricketerList& squad() const { return mRun.game().team().squadManager.cricketers(); }

private:
    const std::filesystem::path mFolder = std::filesystem::temp_directory_path() / ("zembrolt-" + NewGuid());
    /// Noon on Monday, 2 March 2026.
    VirtualClock mClock{MakeDateTime(2026, 3, 2, 12)};
    headless::HeadlessGame mRun;
    std::optional<scene::Window> mWindow{scene::Window::Options{.mode = scene::Window::Mode::Offscreen}};
    std::optional<ui::GameInterface> mInterface;
};

inline void Report(benchmark::State& state, const std::string& name, std::vector<double> frames)
{
    std::ranges::sort(frames);
    state.counters[name + "_p50_ms"] = frames[frames.size() / 2];
    state.counters[name + "_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters[name + "_max_ms"] = frames.back();
}

/// Scrolls a list down to its end and back in `frames` frames, and reports each frame's own work and its processor
/// time by their percentiles; the drawing of each frame is left out.
template <class Session>
void ScrollThrough(benchmark::State& state, Session& session, const scene::ScrollView& cells, int frames)
{
    using Stopwatch = std::chrono::steady_clock;
    std::vector<double> ownWork, ownProcessorTime;
    for (auto _ : state)
    {
        const float end = cells.maximumOffset().y;
        for (int frame = 0; frame < frames; ++frame)
        {
            const float along = static_cast<float>(frame) / (frames / 2);
            const Stopwatch::time_point start = Stopwatch::now();
            const double processorStart = ThreadMilliseconds();
            cells.SetOffset({0, end * (along <= 1 ? along : 2 - along)});
            session.run().RunFrames();
            ownProcessorTime.push_back(ThreadMilliseconds() - processorStart);
            ownWork.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
            session.window().DrawFrame();
        }
    }
    Report(state, "own", std::move(ownWork));
    Report(state, "own_cpu", std::move(ownProcessorTime));
}

}
