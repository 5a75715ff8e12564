#include "CardBenchmarkSupport.h"
#include "ui/widgets/players/UIMarketplaceEntry.h"
#include "ui/widgets/players/UIPlayerGridList.h"

// The market's lists holding the listings of a search of 2,000 cards: how long a search's lists take to fill, and how
// long each frame's own work takes while the player scrolls through a position's listings.

using namespace model;
using Stopwatch = std::chrono::steady_clock;

namespace
{

constexpr int kListings = 2000;
constexpr int kSearches = 20;
constexpr int kScrollFrames = 600;

/// A career with a listing for each of its `kListings` cards, and the market's lists.
class Session : public benchmarks::CardSession
{
public:
    Session() : CardSession(kListings, false)
    {
        const scene::Node layout = window().Load("MarketListsBench", window().canvas());
        mLists = scene::Attach<benchmarks::PositionLists>(layout);
    }

    /// Fills the lists as a search's answer does: a row for each listing, with its price, end and buy button.
    void Search()
    {
        ui::UIPlayerPositionGridList& lists = *mLists->lists;
        lists.HideAllEntries();
        const int64_t end = ToTicks(run().game().now() + std::chrono::hours(20));
        int price = 100;
        for (const CricketerPtr& card : squad())
        {
            ui::PlayerGridRow& row = lists.GetOrCreateItem(card->data().position);
            row.Setup(card);
            row.cost = price;
            row.timerUTC = end - price;
            row.onAction = [this] { ++mBuys; };
            row.SetActive(true);
            price += 7;
        }
        lists.RefreshOrder(false);
        lists.SetActive(ToIndex(Position::Batter));
        run().RunFrames();
        window().DrawFrame();
    }

    benchmarks::PositionLists& lists() const { return *mLists; }

private:
    benchmarks::PositionLists* mLists = nullptr;
    int mBuys = 0;
};

}

/// A search's answer turned into the lists, to the end of the first drawing. The limit is 100 ms.
void FillTheMarketsLists(benchmark::State& state)
{
    Session session;
    for (auto _ : state)
        session.Search();
    state.counters["listings"] = static_cast<double>(session.squad().size());
}

/// Every frame of a scroll through the batters' listings and back, each of which binds the rows that come into view
/// and starts their countdowns. The limit of the own work's 99th percentile is 2 ms.
void ScrollThroughTheListings(benchmark::State& state)
{
    Session session;
    session.Search();
    const scene::ScrollView cells(session.lists().lists->Grid(Position::Batter)->node.FindDeep("cells"));
    benchmarks::ScrollThrough(state, session, cells, kScrollFrames);
}

BENCHMARK(FillTheMarketsLists)->Iterations(kSearches)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollThroughTheListings)->Iterations(1)->Unit(benchmark::kMillisecond);
