#include "CardBenchmarkSupport.h"
#include "ui/squad/SquadScreen.h"

// The squad screen over a squad of 2,000 cards, in a window without a display: opening it and changing its tab, each
// timed to the end of the first drawing that shows it, and a scroll of its cards, each frame's own work timed apart
// from the software renderer's drawing.

using namespace model;
using Stopwatch = std::chrono::steady_clock;

namespace
{

constexpr int kCards = 2000;
constexpr int kOpenings = 20;
constexpr int kScrollFrames = 600;

double MillisecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// A career with `kCards` cards, its interface in the front end on home.
class Session : public benchmarks::CardSession
{
public:
    /// The front end's screens are built while the game loads it, as the game does on its way to home.
    Session() : CardSession(kCards, true)
    {
        bool loaded = false;
        manager().LoadScreenSet(game::ScreenSets::frontEndScreenSet(), [&loaded] { loaded = true; });
        while (!loaded)
            run().RunFrames();
        Show(game::Screen::HomeScreen);
    }

    ui::SquadScreen& screen() { return dynamic_cast<ui::SquadScreen&>(*manager().currentScreen()); }

    /// Until the screen is current and drawn.
    void Show(game::Screen screen)
    {
        manager().ChangeScreen(screen, false);
        while (!manager().currentScreen() || manager().currentScreen()->ScreenType() != screen)
            run().RunFrames();
        window().DrawFrame();
    }
};

/// From home to the squad screen's first drawing. The limit is 100 ms.
void OpenTheSquadScreen(benchmark::State& state)
{
    Session session;
    std::vector<double> openings;
    for (auto _ : state)
    {
        const Stopwatch::time_point start = Stopwatch::now();
        session.Show(game::Screen::SquadScreen);
        openings.push_back(MillisecondsSince(start));
        state.PauseTiming();
        session.Show(game::Screen::HomeScreen);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(session.squad().size());
    // The first also lays out what no screen of the session has shown yet. Its cards' art that no screen has painted
    // yet is painted aside and comes a frame or two later.
    state.counters["open_first_ms"] = openings.front();
    benchmarks::Report(state, "open", std::move(openings));
}

/// From a tab's tap to the first drawing of its cards, round the four positions. The limit is 100 ms.
void ChangeTheSquadScreensTab(benchmark::State& state)
{
    Session session;
    session.Show(game::Screen::SquadScreen);
    const std::vector<scene::Node> tabs = session.screen().node.FindDeep("positionToggles").Each();
    std::vector<double> changes;
    int next = 0;
    for (auto _ : state)
    {
        const Stopwatch::time_point start = Stopwatch::now();
        scene::Toggle(tabs[next++ % tabs.size()]).SetIsOn(true);
        session.run().RunFrames();
        session.window().DrawFrame();
        changes.push_back(MillisecondsSince(start));
    }
    benchmarks::Report(state, "tab", std::move(changes));
}

/// Every frame of a scroll of the cards from the top to the end and back. The limit of the own work's 99th
/// percentile is 2 ms.
void ScrollTheSquadScreen(benchmark::State& state)
{
    Session session;
    session.Show(game::Screen::SquadScreen);
    const scene::ScrollView view(session.screen().node.FindDeep("cardView"));
    std::vector<double> ownWork, ownProcessorTime, drawing;
    for (auto _ : state)
    {
        const float end = view.maximumOffset().y;
        for (int frame = 0; frame < kScrollFrames; ++frame)
        {
            const float along = static_cast<float>(frame) / (kScrollFrames / 2);
            const Stopwatch::time_point start = Stopwatch::now();
            const double processorStart = benchmarks::ThreadMilliseconds();
            view.SetOffset({0, end * (along <= 1 ? along : 2 - along)});
            session.run().RunFrames();
            ownWork.push_back(MillisecondsSince(start));
            ownProcessorTime.push_back(benchmarks::ThreadMilliseconds() - processorStart);
            const Stopwatch::time_point laidOut = Stopwatch::now();
            session.window().DrawFrame();
            drawing.push_back(MillisecondsSince(laidOut));
        }
    }
    benchmarks::Report(state, "own", std::move(ownWork));
    benchmarks::Report(state, "own_cpu", std::move(ownProcessorTime));
    benchmarks::Report(state, "draw", std::move(drawing));
}

BENCHMARK(OpenTheSquadScreen)->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeTheSquadScreensTab)->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollTheSquadScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}
