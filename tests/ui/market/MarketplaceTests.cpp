/*
 * Drives the marketplace screen through its own controls and compares what it shows with the
 * game's state and the server's. The tests steer by the screen's state: a search takes it from
 * Filter through Searching to Marketplace, and Back leads from there to Filter. The fixture opens
 * the screen, presses search and collects the visible rows, looking the current screen up afresh
 * on each call. Server answers are delayed or rewritten through the faults hook, and the clock is
 * moved forward to reach a rotation without waiting for it.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/MarketplaceManager.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/market/MarketplaceScreen.h"

using namespace scene;
using namespace ui;
using namespace std::chrono_literals;
using State = MarketplaceScreen::State;

namespace
{

struct MarketplaceTest : UiTest
{
    MarketplaceScreen& Open()
    {
        GoTo(game::Screen::MarketplaceScreen);
        return screen();
    }
    // The cast to a reference throws if another screen is current, so this, panel() and Search()
    // may be used only while the marketplace is up. Element() and OnMarketplace() work on any
    // screen.
    MarketplaceScreen& screen() const { return dynamic_cast<MarketplaceScreen&>(*manager->currentScreen()); }
    UICricketerFilter& panel() const { return *screen().filterPanel(); }
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    bool OnMarketplace() const { return manager->currentScreen()->ScreenType() == game::Screen::MarketplaceScreen; }

    /// Presses the panel's search and waits for the lists.
    void Search()
    {
        Element("m_SearchButton").Call("click");
        // The frames give the screen time to enter Searching. Without them the wait below could
        // end at once, with the state still Filter.
        run->RunFrames(2);
        // A failed assertion here returns from this helper but not from the test, so callers check
        // the state or the list before they rely on it.
        ASSERT_TRUE(run->RunUntil([&] { return screen().state() != State::Searching; }, 30s));
        Wait();
    }

    /// The rows in view, with their listings.
    std::vector<UIMarketplaceEntry*> Rows() const
    {
        std::vector<UIMarketplaceEntry*> shown;
        // Inactive rows and rows without a player are skipped, so the result can be shorter than
        // availablePlayers() and changes as the lists scroll.
        for (auto* row : manager->currentScreen()->node.GetBehavioursInChildren<UIMarketplaceEntry>())
            if (row->node.activeInHierarchy() && row->Player())
                shown.push_back(row);
        return shown;
    }
    UIMarketComparePlayerDialogBox& Comparison()
    {
        return manager->dialogBoxManager.GetDialog<UIMarketComparePlayerDialogBox>();
    }

    int StoredMoney()
    {
        int money = 0;
        // The balance is read inside the server's career and not from financesManager, so a
        // purchase can be checked on both sides.
        run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
            money = career.wallet().Balance(model::Currency::Money);
        });
        return money;
    }
    int StoredCopies(int playerID)
    {
        int copies = 0;
        // Counts in the game's own squad list. A match adds 1, so two cards with the same id give
        // 2, whatever their variants.
        for (const model::CricketerPtr& card : game().team().squadManager.cricketers())
            copies += card->databaseId == playerID;
        return copies;
    }
};

}

TEST_F(MarketplaceTest, ASearchByPositionListsThatPositionAloneAndBackReturnsToTheSearch)
{
    MarketplaceScreen& shown = Open();
    EXPECT_EQ(shown.state(), State::Filter);
    EXPECT_FALSE(Element("debugRefershButton").activeSelf());
    EXPECT_TRUE(Rows().empty());
    Shoot("MarketplaceFilter");

    panel().m_PositionDropDown.SetValue(model::Position::Bowler);
    // The filter follows the drop-down at once, before any search is pressed.
    EXPECT_EQ(panel().filter().position, model::Position::Bowler);
    Search();
    ASSERT_EQ(shown.state(), State::Marketplace);
    ASSERT_FALSE(shown.availablePlayers().empty());
    EXPECT_LE(shown.availablePlayers().size(), 30u);
    for (const UIMarketplaceEntry* row : Rows())
        EXPECT_EQ(row->Player()->data().position, model::Position::Bowler);
    EXPECT_FALSE(Element("m_PositionTogglesContainer").activeSelf());
    // The toggles and the containers both stand in the order of the Position values, so one index
    // picks the matching pair.
    EXPECT_TRUE(Toggle(Element("positionToggles").Each()[ToIndex(model::Position::Bowler)]).isOn());
    EXPECT_TRUE(Element("positionContainers").Each()[ToIndex(model::Position::Bowler)].activeSelf());
    Shoot("MarketplaceBowlers");

    // Back goes to the search first, and only then off the screen.
    manager->OnBackButton();
    run->RunFrames(3);
    EXPECT_TRUE(OnMarketplace());
    EXPECT_EQ(shown.state(), State::Filter);
    manager->OnBackButton();
    run->RunFrames(3);
    EXPECT_FALSE(OnMarketplace());
}

TEST_F(MarketplaceTest, APositionChosenAfterScrollingEveryPositionShowsThatPositionsCardsInView)
{
    MarketplaceScreen& shown = Open();
    Search();
    ASSERT_EQ(shown.state(), State::Marketplace);
    // A search with no position chosen must leave every position showing, or there would be no
    // mixed lists to scroll through.
    ASSERT_TRUE(Toggle(Element("allPositionsToggle")).isOn());
    const ScrollView view(Element("positionScroll"));
    // A row in view lies within the panel's bounds, and not only in its lists.
    const auto seenRowsOf = [&](model::Position position) {
        // A row counts when its vertical span overlaps the panel's. With a panel from 100 to 500,
        // a row from 480 to 530 is seen, while one that starts at 500 only touches the edge and is
        // not.
        const Rect panel = view.canvasRect();
        int seen = 0;
        for (const UIMarketplaceEntry* row : Rows())
        {
            const Rect shown = row->node.canvasRect();
            seen += row->Player()->data().position == position && shown.y < panel.y + panel.height &&
                    shown.y + shown.height > panel.y;
        }
        return seen;
    };
    // From the foot of every position's lists, as from anywhere in them.
    for (const float share : {1.0f, 0.5f})
    {
        // The previous pass left a single position chosen, so all of them are brought back before
        // scrolling.
        Tap(Element("allPositionsToggle"));
        Wait();
        // With a maximum offset of 1200, the passes start from 1200 and from 600.
        view.SetOffset({0, view.maximumOffset().y * share});
        Wait();
        for (const model::Position position : {model::Position::Bowler, model::Position::WicketKeeper})
        {
            // A position for which the search brought no cards has no row to look for.
            if (!Element("positionGridList").GetBehaviour<UIPlayerPositionGridList>()->PlayersAt(position))
                continue;
            Tap(Element("positionToggles").Each()[ToIndex(position)]);
            Wait();
            EXPECT_GT(seenRowsOf(position), 0) << EnumName(position) << " from " << share;
            Shoot("MarketplaceChosenPosition");
        }
    }
}

TEST_F(MarketplaceTest, ASearchThatFindsNothingSaysSoWhereThePlayerLooks)
{
    // The message is compared through its localisation key, so the test does not depend on its
    // wording.
    const std::string nothing = Localisation::Localise("KVO_Market_23");
    // Where the lists would be: within the window, below the bar of positions.
    const auto saysNothingFound = [&] {
        const Rect window = this->window->canvas().canvasRect();
        std::vector<Node> seen;
        // The walk calls itself, hence a std::function captured by reference. It stops at an
        // inactive node and so leaves out everything below it.
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (!node.activeInHierarchy())
                return;
            // Has comes first, so GetString is asked only of nodes that hold a value.
            if (node.Has("value") && node.GetString("value") == nothing && node.IsSeen())
                seen.push_back(node);
            for (const Node& child : node.children())
                walk(child);
        };
        walk(manager->currentScreen()->node);
        return std::ranges::any_of(seen,
                                   [&](const Node& label) { return window.Contains(label.canvasRect().center()); });
    };
    MarketplaceScreen& shown = Open();
    // A price range narrow enough that no listing is expected to match; the empty list is
    // confirmed below before the message is looked for.
    panel().SetPriceFilterRange(-1, 1);
    Search();
    ASSERT_EQ(shown.state(), State::Marketplace);
    EXPECT_TRUE(shown.availablePlayers().empty());
    EXPECT_TRUE(saysNothingFound());
    Shoot("MarketplaceNothingFound");

    manager->OnBackButton();
    run->RunFrames(3);
    // Without the reset the narrow price range would still apply to the second search.
    panel().ResetFilter(true, true);
    Search();
    ASSERT_FALSE(shown.availablePlayers().empty());
    EXPECT_FALSE(saysNothingFound());
}

TEST_F(MarketplaceTest, BuyingAFixedPriceCardPaysItsPriceOnceAndPutsItInTheSquad)
{
    // Enough for any card of the lowest bands.
    contract::FinanceModifyResult wallet;
    // The money is granted on the server, and its result is then parsed into the game. Both sides
    // must hold the same balance, because the checks at the end compare both with one starting
    // sum.
    run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
        career.wallet().Grant(model::Currency::Money, 20'000);
        wallet = career.wallet().Result();
    });
    game().financesManager.ParseResult(wallet);
    Wait();
    MarketplaceScreen& shown = Open();
    Search();
    ASSERT_EQ(shown.state(), State::Marketplace);
    const int money = game().financesManager.money();
    // A fixed-price listing that the club can afford, and its row; a row knows only its price and end.
    model::TransferMarketItem listing;
    // Keeps the cheapest fixed-price listing within the balance; an empty id means that none has
    // been taken yet. With 20,000 to spend and costs of 9,000, 25,000 and 6,000, it takes the
    // first, passes over the second and ends with the third.
    for (const model::TransferMarketItem& each : shown.availablePlayers())
        if (!each.isPlayerListed && each.cost <= money && (listing.id.empty() || each.cost < listing.cost))
            listing = each;
    ASSERT_FALSE(listing.id.empty()) << "the rotation must offer a card that the club can afford";
    UIMarketplaceEntry* row = nullptr;
    const auto findRow = [&] {
        // If several rows match in player and price, the last one is kept.
        for (UIMarketplaceEntry* each : Rows())
            if (each->Player()->databaseId == listing.playerID && each->Data().cost == listing.cost)
                row = each;
    };
    const model::Position listed = model::Cricketer::Create(listing.playerID, listing.variant)->data().position;
    // Choosing the card's position leaves only that position's lists to scroll through.
    Toggle(Element("positionToggles").Each()[ToIndex(listed)]).SetIsOn(true);
    Wait();
    findRow();
    // Rows() sees only what is laid out, so the list is moved down 300 at a time, from 0 to at
    // most 11,700, until the row turns up.
    for (int step = 0; !row && step < 40; ++step)
    {
        ScrollView(Element("positionGridList").parent()).SetOffset({0, 300.0f * step});
        Wait();
        findRow();
    }
    ASSERT_NE(row, nullptr);
    const int copies = StoredCopies(listing.playerID);

    // The row's button opens the comparison, whose own button buys.
    Button(row->node.FindDeep("purchaseButton")).Click();
    Wait();
    ASSERT_TRUE(Comparison().IsShown());
    const model::Position position = model::Cricketer::Create(listing.playerID, listing.variant)->data().position;
    // It ranks below every better card, and anywhere among those of its own rating.
    const float rating = model::Cricketer::Create(listing.playerID, listing.variant)->GetOverall01();
    // The bounds of the rank, counted from zero. For a card rated 0.7 among 0.8, 0.7, 0.7 and 0.6,
    // better is 1 and asGood is 3, so any rank from 1 to 3 is accepted.
    int better = 0, asGood = 0;
    for (const model::CricketerPtr& card : game().team().squadManager.GetPlayers(position))
    {
        better += card->GetOverall01() > rating;
        asGood += card->GetOverall01() >= rating;
    }
    EXPECT_GE(Comparison().listingRank(), better);
    EXPECT_LE(Comparison().listingRank(), asGood);
    Shoot("MarketplaceCompare");

    // A second press while the first is answered buys nothing more.
    const Button buy(Comparison().node.FindDeep("targetPlayerMarketInfo").FindDeep("purchaseButton"));
    // No frame runs between the two clicks, so the second comes before any answer can be handled.
    buy.Click();
    buy.Click();
    // The comparison closes first and the screen returns to its lists afterwards, so both are
    // awaited before the balances are read.
    ASSERT_TRUE(run->RunUntil([&] { return !Comparison().IsShown(); }, 30s));
    run->Settle();
    ASSERT_TRUE(run->RunUntil([&] { return shown.state() == State::Marketplace; }, 30s));
    EXPECT_EQ(CallsOf("RequestPurchasePlayer"), 1);
    EXPECT_EQ(game().financesManager.money(), money - listing.cost);
    EXPECT_EQ(StoredMoney(), money - listing.cost);
    EXPECT_EQ(money, StoredMoney() + listing.cost);
    EXPECT_EQ(StoredCopies(listing.playerID), copies + 1);
    // Only the fixed-price listing has to be gone; one listed by a player does not count, even
    // with the same id.
    for (const model::TransferMarketItem& still : shown.availablePlayers())
        EXPECT_FALSE(still.id == listing.id && !still.isPlayerListed);
}

TEST_F(MarketplaceTest, ARotationIsReloadedOnceAndTheScreenLandsOnTheSearch)
{
    MarketplaceScreen& shown = Open();
    const auto rotation = model::MarketplaceGlobalData::instance();
    ASSERT_TRUE(rotation && rotation->nextRotationUTC > 0);
    const DateTime turn = FromTicks(rotation->nextRotationUTC);
    // Stops two seconds short of the moment the refresh is due, and the wait of three seconds
    // carries the clock across it. If the turn were 600 seconds away and the lead 20, the clock
    // would advance by 578.
    clock.Advance(turn - game().now() - MarketplaceScreen::kRotationLead - 2s);
    Wait(3s);
    ASSERT_EQ(shown.state(), State::Refreshing);
    EXPECT_TRUE(shown.refreshingMarketplace());
    Shoot("MarketplaceRefreshing");
    const TimeSpan countdown = shown.countdownDateTime() - game().now();
    EXPECT_GE(countdown, 14s);
    EXPECT_LE(countdown, 30s);

    // The reload's answer comes a while after the screen has gone back to the search, so the rotation it replaces is
    // what the screen knows then. It is asked for once, however long the screen is watched.
    faults = [](const std::string& call) {
        // Only the reload's call is delayed; other calls get a default Fault.
        return call == "GetTitleData" ? backend::Fault::Delay(2s) : backend::Fault();
    };
    // Earlier calls are subtracted, so the check counts only those made while the reload is
    // watched.
    const int asked = CallsOf("GetTitleData");
    Wait(80s);
    EXPECT_EQ(CallsOf("GetTitleData") - asked, 1);
    EXPECT_EQ(shown.state(), State::Filter);
    EXPECT_FALSE(shown.refreshingMarketplace());
    // The countdown takes the time of the rotation that came in.
    const auto next = model::MarketplaceGlobalData::instance();
    ASSERT_TRUE(next);
    // A time later than the old turn shows that new rotation data has arrived. The screen's
    // refresh time must then lie one lead before it: 11:59:40 for a rotation at 12:00:00 and a
    // lead of 20 seconds.
    EXPECT_GT(FromTicks(next->nextRotationUTC), turn);
    EXPECT_EQ(shown.refreshDateTime(), FromTicks(next->nextRotationUTC) - MarketplaceScreen::kRotationLead);
}

TEST_F(MarketplaceTest, AnUnreadableSearchAnswerEndsTheSearchAndLeavesTheScreen)
{
    // An answer that holds no search result reaches the screen as a failed search.
    faults = [](const std::string& call) {
        backend::Fault fault;
        // The delay keeps the search open long enough to observe Searching and press Back during
        // it.
        fault.delay = call == "RequestSearchPlayers" ? std::chrono::milliseconds(600) : TimeSpan{};
        if (call == "RequestSearchPlayers")
            fault.rewrite = [](const std::string&) {
                // The envelope still reports code 200, so the failure comes from the content: a
                // bare number stands where the search result belongs.
                return std::string("{\"code\":200,\"data\":{\"FunctionResult\":7}}");
            };
        return fault;
    };
    MarketplaceScreen& shown = Open();
    panel().m_TraitRarityDropDown.SetValue(model::TraitRarity::Epic);
    // The button is pressed directly because Search() would wait for the search to end, and this
    // test has to act during it.
    Element("m_SearchButton").Call("click");
    run->RunFrames(2);
    EXPECT_EQ(shown.state(), State::Searching);
    // Back waits while the search is under way.
    manager->OnBackButton();
    run->RunFrames(3);
    EXPECT_TRUE(OnMarketplace());
    ASSERT_TRUE(run->RunUntil([&] { return shown.state() != State::Searching; }, 60s));
    run->Settle();
    Wait();
    // The screen is read through the reference taken earlier, since screen() would throw now that
    // another one is current.
    EXPECT_EQ(shown.state(), State::Filter);
    EXPECT_FALSE(OnMarketplace());
    faults = {};
    ForgetErrors();
}
