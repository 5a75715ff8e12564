#include "CardBenchmarkSupport.h"
#include "ui/widgets/UIPlayerData.h"
#include "ui/widgets/players/UIPlayerGridList.h"

#include <map>

// A long list of cards in a window without a display: how long it takes to open, and how long each frame's own work
// takes while the player scrolls through it. The window draws with the software renderer when asked: the opening is
// timed to the end of its first drawing, and while scrolling each frame's drawing is timed apart from the game's work.

using namespace model;
using Stopwatch = std::chrono::steady_clock;

namespace
{

constexpr int kCards = 2000;
constexpr int kOpenings = 20;
constexpr int kScrollFrames = 600;

class CardList : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    scene::RecyclingGrid<ui::UIPlayerData> cards{this, "cards"};
};

using benchmarks::PositionLists;

/// A career with a squad of `kCards` cards, and its interface on the title screen.
class Session : public benchmarks::CardSession
{
public:
    Session() : CardSession(kCards, false) {}

    /// Milliseconds spent filling cards, since the session began.
    double filling() const { return mFilling; }

    /// Each step's time is added to its entry of `spent`, when given.
    CardList& Open(std::map<std::string, double>* spent = nullptr)
    {
        Stopwatch::time_point start = Stopwatch::now();
        const auto step = [&](const char* name) {
            const Stopwatch::time_point now = Stopwatch::now();
            if (spent)
                (*spent)[name] += std::chrono::duration<double, std::milli>(now - start).count();
            start = now;
        };
        const scene::Node layout = window().Load("CardListBench", window().canvas());
        CardList& list = *scene::Attach<CardList>(layout);
        step("layout_ms");
        const double filledBefore = mFilling;
        // The grid fills cards again as they come into view, long after this.
        list.cards.Show(
            static_cast<int>(squad().size()),
            [this](ui::UIPlayerData& card, int index) {
                const Stopwatch::time_point start = Stopwatch::now();
                card.Setup(squad()[index], KitMode::Count);
                mFilling += std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
            },
            // As the game's lists of cards do.
            [this](const ui::UIPlayerData& card, int index) { card.PrepareArt(*squad()[index]); });
        step("cards_ms");
        if (spent)
            (*spent)["of_which_filling_ms"] += mFilling - filledBefore;
        run().RunFrames();
        step("frame_ms");
        window().DrawFrame();
        step("draw_ms");
        return list;
    }

    /// Fills the lists with the whole squad and shows one position, to the end of the first drawing.
    PositionLists& OpenPositionLists(Position shown)
    {
        const scene::Node layout = window().Load("PlayerListsBench", window().canvas());
        PositionLists& bench = *scene::Attach<PositionLists>(layout);
        FillPositionLists(bench, shown);
        return bench;
    }

    void FillPositionLists(PositionLists& bench, Position shown)
    {
        ui::UIPlayerPositionGridList& lists = *bench.lists;
        lists.HideAllEntries();
        for (const CricketerPtr& card : squad())
        {
            ui::PlayerGridRow& row = lists.GetOrCreateItem(card->data().position);
            row.Setup(card);
            row.SetActive(true);
        }
        lists.RefreshOrder(false);
        ShowPosition(bench, shown);
    }

    void ShowPosition(PositionLists& bench, Position shown)
    {
        bench.lists->SetActive(ToIndex(shown));
        run().RunFrames();
        window().DrawFrame();
    }

private:
    /// Milliseconds spent filling cards.
    double mFilling = 0;
};

/// From the ask to the end of the first drawing that shows the cards. The limit is 100 ms.
void OpenAListOfCards(benchmark::State& state)
{
    Session session;
    std::map<std::string, double> spent;
    for (auto _ : state)
    {
        CardList& list = session.Open(&spent);
        state.PauseTiming();
        list.node.Destroy();
        session.run().RunFrames();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(session.squad().size());
    for (const auto& [step, total] : spent)
        state.counters[step] = total / static_cast<double>(state.iterations());
}

/// Every frame of a scroll from the top of the list to its end and back, each of which binds the cards that come
/// into view. The game's own work is the whole frame up to the drawing: the wheel's turn, the updates, the cards'
/// filling, the art that has arrived and the layout. The cards' filling is also reported by itself, and the drawing
/// that follows is timed apart. The limit of the own work's 99th percentile is 2 ms. The own work is also given in the
/// processor time of the frame's thread, which leaves out the time that the machine gave to other programs.
void ScrollThroughTheCards(benchmark::State& state)
{
    Session session;
    CardList& list = session.Open();
    std::vector<double> ownWork, ownProcessorTime, filling, drawing;
    for (auto _ : state)
    {
        const float end = list.cards.maximumOffset().y;
        for (int frame = 0; frame < kScrollFrames; ++frame)
        {
            const float along = static_cast<float>(frame) / (kScrollFrames / 2);
            // The wheel's turn is handled in the frame, and binds the cards that come into view.
            const double filledBefore = session.filling();
            const Stopwatch::time_point start = Stopwatch::now();
            const double processorStart = benchmarks::ThreadMilliseconds();
            list.cards.SetOffset({0, end * (along <= 1 ? along : 2 - along)});
            session.run().RunFrames();
            const Stopwatch::time_point laidOut = Stopwatch::now();
            ownProcessorTime.push_back(benchmarks::ThreadMilliseconds() - processorStart);
            session.window().DrawFrame();
            ownWork.push_back(std::chrono::duration<double, std::milli>(laidOut - start).count());
            filling.push_back(session.filling() - filledBefore);
            drawing.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - laidOut).count());
        }
    }
    benchmarks::Report(state, "own", std::move(ownWork));
    benchmarks::Report(state, "own_cpu", std::move(ownProcessorTime));
    benchmarks::Report(state, "draw", std::move(drawing));
    benchmarks::Report(state, "of_which_filling", std::move(filling));
}

/// The squad's lists filled with every card and one position shown, to the end of the first drawing. The limit is
/// 100 ms.
void OpenTheSquadsPositionLists(benchmark::State& state)
{
    Session session;
    for (auto _ : state)
    {
        PositionLists& bench = session.OpenPositionLists(Position::Batter);
        state.PauseTiming();
        bench.node.Destroy();
        session.run().RunFrames();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(session.squad().size());
}

/// A tab of the squad: the lists filled again and another position shown. The limit is 100 ms.
void ChangeThePositionShown(benchmark::State& state)
{
    Session session;
    PositionLists& bench = session.OpenPositionLists(Position::Batter);
    int tab = 0;
    for (auto _ : state)
        session.FillPositionLists(bench, static_cast<Position>(tab++ % ToIndex(Position::Count)));
}

/// Every frame of a scroll through one position's list and back; the limit of the own work's 99th percentile is
/// 2 ms, as for the grid of cards.
void ScrollThroughAPosition(benchmark::State& state)
{
    Session session;
    PositionLists& bench = session.OpenPositionLists(Position::Bowler);
    const scene::ScrollView cells(bench.lists->Grid(Position::Bowler)->node.FindDeep("cells"));
    benchmarks::ScrollThrough(state, session, cells, kScrollFrames);
}

BENCHMARK(OpenAListOfCards)->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollThroughTheCards)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheSquadsPositionLists)->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeThePositionShown)->Iterations(kOpenings)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollThroughAPosition)->Iterations(1)->Unit(benchmark::kMillisecond);

}
