/*
 * Drives the store screens, the pack and item reveals and the event shop through a running game
 * and its backend, and checks what a player would see and own afterwards. The fixtures build on
 * one another: the plain store adds navigation, tile lookup and pack tapping, and the derived ones
 * change how the device's store starts or which event is on. A typical test changes data first,
 * then enters the screen, waits for it to settle, finds nodes by name or tag and presses them.
 * Real-money purchases also pass through the device's store, whose offer has to be accepted before
 * any pack is revealed. State lives on both the backend's career and the client's managers, so a
 * change made on the server has to be refreshed, parsed or applied before the interface can show
 * it.
 */
#include "backend/Server.h"
#include "backend/career/Cards.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "client/Client.h"
#include "contract/functions/SharedResults.h"
#include "game/economy/EventStoreManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/PackManager.h"
#include "game/economy/StoreManager.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/StoreEventDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/club/ItemRevealScreen.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/home/dialogs/UIMissedRewardsDialogBox.h"
#include "ui/store/PackRevealScreen.h"
#include "ui/store/SeasonStoreScreen.h"
#include "ui/store/StoreScreen.h"
#include "ui/store/StoreScreenScroll.h"
#include "ui/store/UIEventStoreDialogBox.h"

using namespace std::chrono_literals;
using game::Screen;
using game::StoreMode;
using ui::PackRevealScreen;
using ui::StoreScreen;

namespace
{

/// The store over a new career, with the real catalogue.
struct Store : UiTest
{
    // The reference is to the manager's own screen, not a fresh object, so tests keep it across
    // visits to other screens and read the later state through it. Without a section the screen is
    // changed directly and no link is sent, which leaves the choice of tab to the store.
    StoreScreen& OpenStore(std::optional<StoreMode> section = {})
    {
        if (section)
            manager->Open(game::StoreSection{*section});
        else
            manager->ChangeScreen(Screen::StoreScreen, true);
        // Entering is not finished when the call returns; the wait lets the tabs and tiles reach
        // the state that callers read next.
        Wait();
        return *manager->GetScreen<StoreScreen>();
    }

    /// The section whose tab is on.
    std::optional<StoreMode> TabOn(const StoreScreen& store) const
    {
        // Stays empty when no tab is on. Were two on at once, the later one would win, so this
        // does not by itself prove that a single tab is lit.
        std::optional<StoreMode> on;
        // A tab's position is taken as its StoreMode value, so the children of the toggle node
        // must stand in the order of the enum. If the first two are off and the third is on, the
        // result is the mode with value 2.
        int index = 0;
        for (const scene::Node& tab : scene::Node(&store, "navigationToggles").Each())
        {
            if (tab.GetBool("isOn"))
                on = static_cast<StoreMode>(index);
            ++index;
        }
        return on;
    }

    /// Tiles carry their product's id as their tag.
    template <class Entry>
    Entry* TileOf(const StoreScreen& store, const std::string& productID) const
    {
        // Ids are looked for in all five product grids, so a caller need not know which section a
        // product is in. Nodes without the wanted behaviour are passed over even if their tag
        // matches, and asking for the wrong entry type therefore gives null, which callers assert
        // on before pressing anything.
        for (const char* grid : {"bundlesGrid", "influenceGrid", "energyGrid", "fitnessGrid", "packGrid"})
            for (const scene::Node& tile : scene::Node(&store, grid).children())
                if (Entry* entry = tile.GetBehaviour<Entry>(); entry && tile.GetString("tag") == productID)
                    return entry;
        return nullptr;
    }

    device::LocalPurchasingService& appStore() { return run->device.purchasing; }

    void Grant(const std::string& packID, int count)
    {
        run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
            backend::GrantPacks(career, packID, count, model::RewardSource::LeagueReward);
        });
    }

    /// Goes through every queued pack of the reveal screen, and leaves it.
    void RevealEveryPack(PackRevealScreen& reveal)
    {
        // The loop ends as soon as another screen is current. The limit of 60 taps keeps a reveal
        // that never finishes from hanging the run; the reveal is then still current, and the
        // caller's later checks show it.
        for (int taps = 0; manager->currentScreen() == &reveal && taps < 60; ++taps)
        {
            // The state is read after this tap, so the long wait is used only when the tap has led
            // on to an unopened pack; the other steps of the sequence need just 150 ms.
            reveal.OnContinueRevealSequence();
            // A new pack is shown for a moment before a tap opens it.
            Wait(reveal.state() == PackRevealScreen::State::PrePackOpen ? 1500ms : 150ms);
        }
    }
};

}

TEST_F(Store, EachKindOfProductIsListedInItsOwnSectionAndLimitedOffersComeFirst)
{
    StoreScreen& store = OpenStore();
    const auto bundles = store.ShownProducts("bundlesGrid");
    ASSERT_FALSE(bundles.empty());
    // Turns true at the first bundle without a time limit and stays true, which makes one pass
    // enough to check the order. Limited, limited, ordinary passes; limited, ordinary, limited
    // fails at the third.
    bool hasOrdinary = false;
    for (const std::string& id : bundles)
    {
        const auto product = game().storeManager.GetStoreProductById(id);
        EXPECT_FALSE(product->IsKitPurchase() || product->IsBadgePurchase() || product->IsSeasonItem()) << id;
        EXPECT_FALSE(hasOrdinary && product->IsLimitedTimePurchase()) << id << " comes after an ordinary bundle";
        hasOrdinary = hasOrdinary || !product->IsLimitedTimePurchase();
    }
    // ElementsAre fixes the order as well as the set, so rearranging the influence bundles in the
    // catalogue fails here, while the energy and fitness grids are held only to their number.
    EXPECT_THAT(store.ShownProducts("influenceGrid"),
                testing::ElementsAre("kvo_rq_bundle_influence_one", "kvo_rq_bundle_influence_two",
                                     "kvo_rq_bundle_influence_three", "kvo_rq_bundle_influence_four",
                                     "kvo_rq_bundle_influence_five", "kvo_rq_bundle_influence_six"));
    EXPECT_THAT(store.ShownProducts("energyGrid"), testing::SizeIs(3));
    EXPECT_THAT(store.ShownProducts("fitnessGrid"), testing::SizeIs(3));
    const auto packs = store.ShownProducts("packGrid");
    EXPECT_THAT(packs, testing::Contains("kvo_rq_pack_bronze"));
    // Season packs belong to the season store, which a later test looks at, and must not turn up
    // among the ordinary ones.
    EXPECT_THAT(packs, testing::Not(testing::Contains("kvo_rq_pack_season_gold")));
    Shoot("store-bundles");
}

TEST_F(Store, ADeepLinkTurnsTheStoreToItsSectionAndAPlainEntryLeavesItThere)
{
    StoreScreen& store = OpenStore();
    EXPECT_EQ(store.currentMode(), StoreMode::Bundles) << "the first entry without a link";
    EXPECT_EQ(TabOn(store), StoreMode::Bundles);

    // Leaving for the home screen makes the next call a real entry, which is when a link or the
    // lack of one decides the tab.
    GoTo(Screen::HomeScreen);
    OpenStore(StoreMode::Consumable);
    EXPECT_EQ(store.currentMode(), StoreMode::Consumable);
    EXPECT_EQ(TabOn(store), StoreMode::Consumable);
    Shoot("store-consumables");

    GoTo(Screen::HomeScreen);
    OpenStore();
    EXPECT_EQ(TabOn(store), StoreMode::Consumable);

    // Told while it is current, it turns at once; the tab's own press does the same.
    EXPECT_TRUE(manager->Send(game::StoreSection{StoreMode::Currency}));
    // No screen change takes place here: the message goes to the store that is already open, and
    // the return value says that it was taken.
    Wait();
    EXPECT_EQ(TabOn(store), StoreMode::Currency);
    // Picks the tab by its enum value, relying on the same order of toggles as the lookup of the
    // lit tab does.
    Tap(scene::Node(&store, "navigationToggles").Each().at(static_cast<int>(StoreMode::Packs)));
    Wait();
    EXPECT_EQ(TabOn(store), StoreMode::Packs);
}

TEST_F(Store, TheInventoryGroupsUnopenedPacksByKindAndItsTabGoesWithThem)
{
    const auto entry = [](const char* id) { return model::UserPackEntry{.packID = id}; };
    using Groups = std::vector<std::pair<std::string, int>>;
    // Ids are compared whole, so the unsellable gold pack makes a group of its own. Kinds keep the
    // order of their first appearance: the gold at positions one and three gives a count of 2 and
    // stays ahead of silver.
    EXPECT_EQ(ui::UIPlayerPackInventoryWidget::GroupPacks(
                  {entry("gold"), entry("silver"), entry("gold"), entry("gold_Unsellable")}),
              (Groups{{"gold", 2}, {"silver", 1}, {"gold_Unsellable", 1}}));

    StoreScreen& store = OpenStore();
    // With no packs the tab is hidden. This is the starting point that the check after the packs
    // arrive is compared with.
    EXPECT_FALSE(store.isInventoryToggleShown());

    // As the record of packs would come from the backend after a reward.
    game().packManager.userData()->packEntries = {entry("silver"), entry("gold"), entry("silver")};
    // The records are written straight into the client's data, so the store is left and entered
    // again before its tab and rows are read.
    GoTo(Screen::HomeScreen);
    OpenStore(StoreMode::Inventory);
    EXPECT_TRUE(store.isInventoryToggleShown());
    EXPECT_EQ(TabOn(store), StoreMode::Inventory);
    Shoot("store-inventory");

    // A row for each kind, in the order of its first pack.
    std::vector<ui::UIPlayerClaimablePackEntry*> rows;
    // The rows sit one level down, under the first child of the inventory node. Nodes that are
    // inactive or are not claimable packs are left out, so that the count is of what the player
    // sees.
    for (const scene::Node& row : scene::Node(&store, "m_PackInventory").children().front().children())
        if (auto* claim = row.GetBehaviour<ui::UIPlayerClaimablePackEntry>(); claim && row.activeSelf())
            rows.push_back(claim);
    // Asserted rather than expected, since the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->packID(), "silver");
    EXPECT_EQ(rows[0]->quantity(), 2);
    EXPECT_EQ(rows[1]->packID(), "gold");
}

TEST_F(Store, TheStoreScrollEasesAStripToItsTargetAndNoFurtherThanItsEnd)
{
    auto& scroll = Place<ui::StoreScreenScroll>("StoreScrollBench");
    Wait();
    const scene::ScrollView view(scroll.node);
    const scene::Node middle = scroll.node.FindDeep("middleTile");
    const scene::Node last = scroll.node.FindDeep("lastTile");
    // Remembered because the scroll changes the view's own bounds setting while it eases; the last
    // check on it makes sure that exactly this value is put back.
    const int elasticity = view.GetInt("boundsBehavior");
    // Targets are offsets of the strip. The middle tile can be centred, at 25, but the last one
    // stops at 150, since the strip has nothing further to bring into view.
    EXPECT_FLOAT_EQ(scroll.GetTargetXPosition(middle), 25) << "its middle to the view's";
    EXPECT_FLOAT_EQ(scroll.GetTargetXPosition(last), 150) << "the strip's end";
    EXPECT_FALSE(scroll.IsAnimating());

    scroll.SetTarget(last);
    ASSERT_TRUE(scroll.IsAnimating());
    EXPECT_NE(view.GetInt("boundsBehavior"), elasticity) << "no overshoot while it eases";
    Wait(std::chrono::milliseconds(200));
    // Taken 200 ms into the movement. 75 is half of the final 150, so an even or slow start that
    // had not passed the half by now would fail, and so would a jump straight to the end.
    const float partWay = view.offset().x;
    EXPECT_GT(partWay, 75) << "it starts fast";
    EXPECT_LT(partWay, 150);
    // Long enough for the easing to finish; only then are the exact end and the restored bounds
    // setting checked.
    Wait(1s);
    EXPECT_FALSE(scroll.IsAnimating());
    EXPECT_FLOAT_EQ(view.offset().x, 150);
    EXPECT_EQ(view.GetInt("boundsBehavior"), elasticity);

    // Sets the strip at the last tile without asking for a movement, so that tile no longer calls
    // for a scroll while the middle one does.
    scroll.UpdateInitialPosition(last);
    EXPECT_FALSE(scroll.WillScrollToTarget(last));
    EXPECT_TRUE(scroll.WillScrollToTarget(middle));
    scroll.ResetStoreScroll();
    EXPECT_FLOAT_EQ(view.offset().x, 0);
}

TEST_F(Store, TheMissedRewardsLeadToTheUnopenedPacksOnTopOfWhereThePlayerWas)
{
    game().packManager.userData()->packEntries = {{.packID = "silver"}, {.packID = "gold"}};
    auto& missed = manager->dialogBoxManager.GetDialog<ui::UIMissedRewardsDialogBox>();
    missed.Show();
    Wait();
    // The depth is taken with the dialog already up and before the tap, so the later check sees
    // only what the confirm button adds.
    const size_t stacked = ui().backStack.size();
    Tap(missed.node.FindDeep("mConfirmButton"));
    Wait();
    EXPECT_FALSE(missed.IsShown());
    // Tapping only asks for a section here. The test first checks that there was exactly one
    // request and that it names the inventory, and then opens that same link itself.
    const auto links = ui().Requested<game::StoreSection>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front().mode, StoreMode::Inventory);
    EXPECT_EQ(ui().backStack.size(), stacked + 1) << "the back key leads back from the store";

    // What the game asked for, in the window.
    manager->Open(links.front());
    Wait(1s);
    auto* store = manager->GetScreen<StoreScreen>();
    ASSERT_EQ(manager->currentScreen(), store);
    EXPECT_EQ(store->currentMode(), StoreMode::Inventory);
    EXPECT_EQ(TabOn(*store), StoreMode::Inventory);
    // The pager has come to rest on the packs, whose rows are in view.
    const scene::Rect view = scene::Node(store, "m_NavSectionController").canvasRect();
    const scene::Rect inventory = scene::Node(store, "m_PackInventory").canvasRect();
    EXPECT_GE(inventory.x, view.x - 1);
    EXPECT_LT(inventory.x, view.x + view.width / 2);
    Shoot("missed-rewards-inventory");
}

// A bundle of a bronze, a silver and a gold pack once showed three bronze packs, and asked for two the player lacked.
TEST_F(Store, ABundleOfDifferentPacksRevealsEachPackByItsOwnId)
{
    StoreScreen& store = OpenStore();
    auto* ladder = TileOf<ui::UIStoreScreenBundleShopEntry>(store, "kvo_rq_bundle_ladder");
    ASSERT_NE(ladder, nullptr);
    // Checked before buying, on the product alone, so a wrong list of packs can be told apart from
    // a fault in the purchase or the reveal.
    EXPECT_THAT(ui::UIStoreScreenBundleShopEntry::PacksToReveal(*ladder->storeProduct()),
                testing::ElementsAre("bronze", "silver", "gold"));
    // The tile names each pack, rather than three of the first.
    EXPECT_EQ(ladder->node.FindDeep("packLabel").GetString("value"), "Bronze Pack, Silver Pack, Gold Pack");

    ladder->OnPurchaseButton();
    // The offer comes up some time after the button is pressed, and can be accepted only once it
    // is there. The assertion ends the test if it never appears.
    ASSERT_TRUE(run->RunUntil([&] { return appStore().offer().has_value(); }));
    appStore().AcceptOffer();
    // There can be a moment without a current screen during a change, so the pointer is tested
    // before its type is asked for.
    ASSERT_TRUE(run->RunUntil([&] {
        return manager->currentScreen() && manager->currentScreen()->ScreenType() == Screen::PackRevealScreen;
    }));
    auto& reveal = dynamic_cast<PackRevealScreen&>(*manager->currentScreen());
    RevealEveryPack(reveal);
    // One request for each of the three packs, and none left unopened: together these show that
    // every pack was opened once and under an id the player owned.
    EXPECT_EQ(CallsOf("RequestOpenPack"), 3);
    EXPECT_EQ(game().packManager.GetUnopenedPacks(), 0);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::StoreScreen);
}

TEST_F(Store, ThePackTileBuysItsPackThroughTheRevealAndItsCardsJoinTheSquad)
{
    const int money = 30000;
    // The money is granted in the backend's career only. The refresh that follows brings the
    // balance to the client, which needs it before the tile can be bought.
    run->backend.server().WithCareer(
        app().GetPlayerID(), [&](backend::Career& career) { career.wallet().Grant(model::Currency::Money, money); });
    game().financesManager.RefreshFinances();
    StoreScreen& store = OpenStore(StoreMode::Packs);
    Wait(1s);
    auto* bronze = TileOf<ui::UIPlayerPackShopEntry>(store, "kvo_rq_pack_bronze");
    ASSERT_NE(bronze, nullptr);
    EXPECT_EQ(bronze->GetPackID(), "bronze");
    // Counted before the purchase, because a new career already has a squad and only the
    // difference of three cards belongs to the pack.
    const int squadBefore = static_cast<int>(game().team().squadManager.cricketers().size());
    bronze->OnPurchaseButton();
    Wait();
    // A pack bought with game money needs no offer from the device's store, so the reveal is
    // expected straight after a plain wait.
    auto* reveal = manager->GetScreen<PackRevealScreen>();
    ASSERT_EQ(manager->currentScreen(), reveal);
    RevealEveryPack(*reveal);
    EXPECT_EQ(static_cast<int>(game().team().squadManager.cricketers().size()), squadBefore + 3);
    EXPECT_EQ(CallsOf("RequestPurchasePack"), 1);
}

TEST_F(Store, TheSeasonStoreSaysItIsShutBetweenSeasonsAndSellsTheSeasonsPacksDuringOne)
{
    GoTo(Screen::SeasonStoreScreen);
    // The pointer stays in use after leaving and returning, so the same screen object is seen
    // first shut and then open.
    auto* season = manager->GetScreen<ui::SeasonStoreScreen>();
    ASSERT_NE(season, nullptr);
    EXPECT_FALSE(season->isOpen());
    EXPECT_TRUE(scene::Node(season, "noSeasonContainer").activeSelf());
    Shoot("season-store-shut");

    client::TitleDataManager& titles = app().client.titleDataManager;
    model::SeasonGlobalData seasons;
    // Season times are ticks, and the spans are added to them directly, so both have to count the
    // same unit. Now falls inside the season, from a day ago to 20 days ahead, and inside its
    // store's shorter window, from an hour ago to a day ahead.
    const int64_t now = ToTicks(game().now());
    seasons.activeSeason = model::SeasonData{
        .uid = "summer",
        .iteration = 3,
        .startTimeUTC = now - TimeSpan(24h).count(),
        .endTimeUTC = now + TimeSpan(24h * 20).count(),
        .storeToSpend = model::SeasonStoreData{
            .id = "spend", .startTimeUTC = now - TimeSpan(1h).count(), .endTimeUTC = now + TimeSpan(24h).count()}};
    titles.SetData(seasons);
    // The season data is set while the shut store is still on screen; going home and back makes
    // the store read it on entry.
    GoTo(Screen::HomeScreen);
    GoTo(Screen::SeasonStoreScreen);
    EXPECT_TRUE(season->isOpen());
    EXPECT_TRUE(scene::Node(season, "seasonContainer").activeSelf());
    // Counts only visible tiles with a season pack's tag, so a spare or hidden tile neither adds
    // to the five nor has its price checked.
    int shown = 0;
    for (const scene::Node& tile : scene::Node(season, "packGrid").children())
        if (tile.activeSelf() && tile.GetString("tag").starts_with("kvo_rq_pack_season_"))
        {
            ++shown;
            // Priced in the season's currency, never as free.
            EXPECT_THAT(tile.FindDeep("currencyLabel").GetString("value"), testing::StartsWith("<sprite=")) << shown;
        }
    EXPECT_EQ(shown, 5);
    Shoot("season-store-open");
}

namespace
{

/// The device's store never starts.
struct StoreWithoutPurchasing : Store
{
    // Replaces the base set-up rather than extending it, because the failing starts have to be in
    // place after launch but before the game is played to the home screen. The remaining steps
    // build the window and interface that the tests read.
    void SetUp() override
    {
        Launch().device.purchasing.failingStarts = 3;
        run->PlayToHomeScreen();
        // Forgets the backend calls made on the way to the home screen, so that counts in the test
        // cover only what the test does.
        calls.clear();
        window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Offscreen});
        // Set before the interface is built, so that labels can be localised from the first time
        // they are drawn.
        window->translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
        BuildInterface();
    }
};

}

// A purchase for real money while the device's store had not started kept the loading dialog up for ever.
TEST_F(StoreWithoutPurchasing, ARealMoneyPurchaseFailsAtOnceAndSaysSo)
{
    run->RunFor(2s);
    StoreScreen& store = OpenStore(StoreMode::Currency);
    auto* tokens = TileOf<ui::UICurrencyShopEntry>(store, "kvo_rq_bundle_influence_one");
    ASSERT_NE(tokens, nullptr);
    const int influence = game().financesManager.GetCurrency(model::Currency::Influence);
    tokens->OnPurchaseButton();
    Wait();
    // The cached lookup may give null for a dialog that was never made. For the loading dialog
    // that is as good as being hidden; for the notice below it is a failure, since the player has
    // to be told.
    auto* loading = manager->dialogBoxManager.GetDialogCached<ui::UILoadingDialogBox>();
    EXPECT_TRUE(!loading || !loading->IsShown());
    auto* notice = manager->dialogBoxManager.GetDialogCached<ui::UISmallInfoDialogBox>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    Shoot("store-purchase-failed");
    // The balance is the same as before the press and no purchase was sent for parsing, so the
    // failure ended on the device and granted nothing.
    EXPECT_EQ(game().financesManager.GetCurrency(model::Currency::Influence), influence);
    EXPECT_EQ(CallsOf("RequestParsePurchases"), 0);
}

namespace
{

/// An event store that runs from a day ago to a week ahead, with the tokens of a club that has earned some.
struct EventStoreDialog : Store
{
    // The earning window's end is relative to now and may lie in the past: six days keeps it open,
    // while minus one hour closes it an hour ago with the spending window still open for a week.
    // Both windows and the event itself start a day ago.
    void StartEvent(TimeSpan earningLeft, int tokens)
    {
        model::StoreEventDesignData events;
        // The design data holds timed events as soon as it is constructed. The first is moved to
        // the present with its own items kept, which is where most of the rows that the tests
        // count come from.
        model::EventStore& store = events.timedStoreEvents.front();
        const int64_t now = ToTicks(game().now());
        store.startDateUTC = store.earningWindowStartUTC = store.spendingWindowStartUTC = now - TimeSpan(24h).count();
        store.endDateUTC = store.spendingWindowEndUTC = now + TimeSpan(24h * 7).count();
        store.earningWindowEndUTC = now + earningLeft.count();
        // Adds an item of a kind that has no row in either grid, so the counts in the tests also
        // show that it is left out.
        store.items.push_back({{model::RewardItemType::Energy, "energy", 5}, 0, 1});
        app().client.titleDataManager.SetData(events);
        // As the backend's answer to a match that earned them would.
        game::FinancesManager& wallet = game().financesManager;
        // The result replaces the whole wallet, so every other balance is read from the wallet and
        // passed back unchanged, and only the tokens differ.
        wallet.ParseResult({wallet.money(), wallet.influence(), wallet.fans(), wallet.energy(), wallet.teabreak(),
                            wallet.seasonEndCurrency(), tokens, true});
        Wait();
    }

    ui::UIEventStoreDialogBox& Show()
    {
        auto& dialog = manager->dialogBoxManager.GetDialog<ui::UIEventStoreDialogBox>();
        dialog.Show();
        Wait();
        return dialog;
    }

    /// The rows of a grid that show, with their items.
    std::vector<ui::UIEventStoreItemEntry*> Rows(const ui::UIEventStoreDialogBox& dialog, const char* grid) const
    {
        // Hidden rows are skipped, which makes the size of the result the number of offers on
        // show, in the order of the grid.
        std::vector<ui::UIEventStoreItemEntry*> rows;
        for (const scene::Node& row : scene::Node(&dialog, grid).children())
            if (auto* entry = row.GetBehaviour<ui::UIEventStoreItemEntry>(); entry && row.activeSelf())
                rows.push_back(entry);
        return rows;
    }
};

}

TEST_F(EventStoreDialog, ItemsGoToTheirGridAndAreBoughtWithinTheBalanceAndTheirLimit)
{
    // The balance of 40 is chosen to fall between prices: it covers the gold and silver packs but
    // neither the premium gold pack nor the first card.
    StartEvent(24h * 6, 40);
    auto& dialog = Show();
    const auto large = Rows(dialog, "largeGrid");
    const auto small = Rows(dialog, "smallGrid");
    // Four cards and four packs, then tea breaks and three badges; the energy offer has no row.
    ASSERT_EQ(large.size(), 8u);
    ASSERT_EQ(small.size(), 4u);
    EXPECT_EQ(small.front()->item().itemType, model::RewardItemType::Fitness);

    // An empty limit means that the row should show no limit at all. The card's uid is built from
    // the first row, since an item's uid is its kind, an underscore and its id.
    const struct
    {
        std::string uid;
        bool isBuyable;
        std::string limit;
    } cases[] = {
        {"Pack_premiumgold", false, "3 left"},
        {"Pack_gold", true, "5 left"},
        {"Pack_silver", true, ""},
        {"Player_" + large.front()->item().itemID, false, ""},
    };
    for (const auto& c : cases)
    {
        const auto row = std::ranges::find_if(large, [&](const auto* entry) { return entry->item().uid() == c.uid; });
        // Asserted before the row is used, because the iterator of a failed search must not be
        // dereferenced.
        ASSERT_NE(row, large.end()) << c.uid;
        EXPECT_EQ(scene::Node(*row, "purchaseButton").IsInteractable(), c.isBuyable) << c.uid;
        // Dark on the gold of a price that can be paid, pale on the dark face of one that cannot.
        const scene::Tint price = scene::Node(*row, "priceText").GetColor("color");
        // Weighs the colour into one brightness from 0 for black to 1 for white. A grey of 0.2 in
        // each channel gives 0.2, which counts as dark and is right only for a price that can be
        // paid; 0.9 counts as pale and is right only for one that cannot.
        EXPECT_EQ(0.2126f * price.r + 0.7152f * price.g + 0.0722f * price.b > 0.5f, !c.isBuyable) << c.uid;
        const scene::Node limit(*row, "limitContainer");
        EXPECT_EQ(limit.activeSelf(), !c.limit.empty()) << c.uid;
        if (!c.limit.empty())
        {
            EXPECT_EQ(scene::Node(*row, "limitText").GetString("value"), c.limit) << c.uid;
        }
    }
    EXPECT_TRUE(dialog.isAdvertOffered());
    Shoot("event-store");
}

/// A day of the winter event, which the game has known since it started.
struct WinterEventStore : EventStoreDialog
{
    // GoogleTest constructs the fixture before it calls SetUp, so the clock already stands at this
    // day when the game launches.
    WinterEventStore() { clock.SetUtcNow(MakeDateTime(2026, 1, 5, 12)); }
};

TEST_F(WinterEventStore, AnItemWhoseLimitIsBoughtIsSoldOut)
{
    auto& records = game().eventStoreManager.data()->purchaseRecords;
    // The numbers are purchases already made. Against limits of five and three they leave 1 gold
    // pack and 0 premium gold packs, the two cases that the table below tells apart.
    records = {{"Pack_gold", 4}, {"Pack_premiumgold", 3}};
    // The badges too, which show first.
    const auto event = model::StoreEventDesignData::instance()->GetActiveEventStore(game().now());
    ASSERT_TRUE(event);
    // Each limited badge is recorded as bought exactly as often as allowed. Badges without a
    // positive limit are passed over, as no number of purchases could sell them out.
    for (const model::EventStoreItem& item : event->items)
        if (item.itemType == model::RewardItemType::Emblem && item.maxPurchases > 0)
            records.push_back({item.uid(), item.maxPurchases});
    // Opened only after the records are complete, so the rows are filled from them.
    auto& dialog = Show();
    for (const ui::UIEventStoreItemEntry* badge : Rows(dialog, "smallGrid"))
        if (badge->item().itemType == model::RewardItemType::Emblem)
        {
            EXPECT_TRUE(scene::Node(badge, "soldOutContainer").activeSelf()) << badge->item().uid();
        }
    const auto large = Rows(dialog, "largeGrid");
    const struct
    {
        std::string uid;
        bool isSoldOut;
        std::string limit;
    } cases[] = {{"Pack_gold", false, "1 left"}, {"Pack_premiumgold", true, "0 left"}, {"Pack_silver", false, ""}};
    for (const auto& c : cases)
    {
        const auto row = std::ranges::find_if(large, [&](const auto* entry) { return entry->item().uid() == c.uid; });
        ASSERT_NE(row, large.end()) << c.uid;
        EXPECT_EQ(scene::Node(*row, "soldOutContainer").activeSelf(), c.isSoldOut) << c.uid;
        // Only a sold-out row has its button checked. For the others the button also depends on
        // the token balance, which this test does not set.
        if (c.isSoldOut)
        {
            EXPECT_FALSE(scene::Node(*row, "purchaseButton").IsInteractable()) << c.uid;
        }
        if (!c.limit.empty())
        {
            EXPECT_EQ(scene::Node(*row, "limitText").GetString("value"), c.limit) << c.uid;
        }
    }
    Shoot("event-store-sold-out");
}

TEST_F(EventStoreDialog, AfterTheEarningWindowTheItemsAreStillSoldButNoAdvertIsOffered)
{
    // Earning closed an hour ago while spending goes on, so the advert, a way to earn tokens, has
    // to go and the eight large rows have to stay.
    StartEvent(-1h, 100);
    auto& dialog = Show();
    EXPECT_FALSE(dialog.isAdvertOffered());
    EXPECT_THAT(Rows(dialog, "largeGrid"), testing::SizeIs(8));
}

TEST_F(EventStoreDialog, WithoutAnEventTheShopSaysSo)
{
    model::StoreEventDesignData events;
    // Freshly made design data brings its own events, so the list has to be emptied to get a shop
    // with none.
    events.timedStoreEvents.clear();
    app().client.titleDataManager.SetData(events);
    auto& dialog = Show();
    EXPECT_TRUE(scene::Node(&dialog, "noEventContainer").activeSelf());
    EXPECT_THAT(Rows(dialog, "largeGrid"), testing::IsEmpty());
    EXPECT_FALSE(dialog.isAdvertOffered());
}

TEST_F(Store, InGermanEveryPackOfTheBundlesShowsItsWholeName)
{
    SetLanguage(GameLanguage::German);
    StoreScreen& store = OpenStore(StoreMode::Bundles);
    Wait(1s);
    const std::vector<scene::Node> names = ShownNodesNamed(store.node, "packName");
    // Keeps the loop below from passing with nothing to look at, for instance if the name nodes
    // were renamed or hidden.
    EXPECT_GE(names.size(), 4u);
    for (const scene::Node& name : names)
        EXPECT_FALSE(name.GetBool("truncated")) << name.GetString("value");
    Shoot("store-bundles-de");
    // Puts back the language whose texts the other tests compare with.
    SetLanguage(GameLanguage::English);
}

TEST_F(Store, ABundlesKitIsUnwrappedAfterItsPacksAndCanBeWornAtOnce)
{
    screensInWindow = {Screen::ItemRevealScreen};
    StoreScreen& store = OpenStore();
    auto* captain = TileOf<ui::UIStoreScreenBundleShopEntry>(store, "kvo_rq_bundle_captain");
    ASSERT_NE(captain, nullptr);
    captain->OnPurchaseButton();
    ASSERT_TRUE(run->RunUntil([&] { return appStore().offer().has_value(); }));
    appStore().AcceptOffer();
    ASSERT_TRUE(run->RunUntil([&] {
        return manager->currentScreen() && manager->currentScreen()->ScreenType() == Screen::PackRevealScreen;
    }));
    RevealEveryPack(dynamic_cast<PackRevealScreen&>(*manager->currentScreen()));
    // The two packs of the bundle are opened before anything else is shown; the count is taken
    // here so that the kit's reveal cannot add to it.
    EXPECT_EQ(CallsOf("RequestOpenPack"), 2);

    // The packs first, and then the kit, which is worn at home and away with one tap.
    auto* reveal = dynamic_cast<ui::ItemRevealScreen*>(manager->currentScreen());
    // The cast gives null if another screen followed the packs, and the message then names that
    // screen.
    ASSERT_NE(reveal, nullptr) << EnumName(manager->currentScreen()->ScreenType());
    EXPECT_EQ(reveal->state(), ui::ItemRevealScreen::InternalState::Kit);
    Tap(reveal->node.FindDeep("kitRevealButton"));
    // The equip button belongs to the kit once it is unwrapped, so the unwrapping is given a
    // second before the next tap.
    Wait(1s);
    Tap(reveal->node.FindDeep("equipButton"));
    ASSERT_TRUE(run->RunUntil([&] { return manager->currentScreen()->ScreenType() == Screen::CareerRoadScreen; }));
    // Read from the backend's career rather than the client, which shows that the choice was sent
    // and stored. Home and away are separate fields, and the single tap must have set both.
    run->backend.server().WithCareer(app().GetPlayerID(), [](backend::Career& career) {
        const auto& look = career.Read<model::TeamCustomisationUserData>();
        EXPECT_EQ(look.selectedKitStyleID, 15);
        EXPECT_EQ(look.selectedAwayKitStyleID, 15);
    });

    // Seen once: the next packs lead back to where the player was.
    EXPECT_FALSE(game().storeManager.TakeRevealAfterPacks());
}

TEST_F(Store, WithAFullSquadEveryTileThatBringsCardsSaysSoAndOffersNoPurchase)
{
    // Collects the visible tiles whose product holds at least one pack; a bundle of currency alone
    // is left out, as a full squad does not stand in its way. It is called anew after each entry
    // to the store, so that the list matches the tiles then on show.
    const auto tilesWithCards = [&](const StoreScreen& store) {
        std::vector<const ui::UIBaseShopEntry*> tiles;
        for (const char* grid : {"bundlesGrid", "packGrid"})
            for (const scene::Node& tile : scene::Node(&store, grid).children())
                if (const auto* entry = tile.GetBehaviour<ui::UIBaseShopEntry>();
                    entry && tile.activeSelf() && entry->storeProduct() && !entry->storeProduct()->GetPacks().empty())
                    tiles.push_back(entry);
        return tiles;
    };
    const auto buttonOf = [](const ui::UIBaseShopEntry& tile) {
        return tile.node.FindDeep("financesButton").GetBehaviour<ui::UIFinancesButton>();
    };
    // Every price can be paid, so that only the squad can turn a button off.
    std::shared_ptr<model::SquadUserData> squad;
    // Filled inside the callback and parsed after it, so the client takes over the balances as
    // they stand once both grants are made.
    contract::FinanceModifyResult wallet;
    run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
        career.wallet().Grant(model::Currency::Money, 1'000'000);
        career.wallet().Grant(model::Currency::Influence, 100'000);
        wallet = career.wallet().Result();
    });
    game().financesManager.ParseResult(wallet);
    Wait();
    ASSERT_FALSE(game().team().squadManager.IsSquadFull());
    // The same tiles are first checked with room in the squad. Without this, a warning that is
    // always shown or a button that is always off would pass the second half unnoticed.
    for (const StoreMode section : {StoreMode::Bundles, StoreMode::Packs})
    {
        StoreScreen& store = OpenStore(section);
        Wait(1s);
        // Makes sure that each section has tiles to check, since an empty list would pass the loop
        // below.
        ASSERT_FALSE(tilesWithCards(store).empty()) << EnumName(section);
        for (const ui::UIBaseShopEntry* tile : tilesWithCards(store))
        {
            EXPECT_FALSE(tile->node.FindDeep("squadFullContainers").activeSelf()) << tile->storeProduct()->id();
            EXPECT_TRUE(buttonOf(*tile)->IsInteractable()) << tile->storeProduct()->id();
        }
    }

    // One card past the most that a squad should hold.
    const int cards = static_cast<int>(game().team().squadManager.cricketers().size());
    run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
        const auto& players = model::Databases::instance().playerDatabase().basePlayers;
        // Adds one card more than there is room for, as the comparison includes the maximum. With
        // 20 cards and a maximum of 25, index runs from 0 to 5, so six cards are added and the
        // squad ends at 26.
        for (int index = 0; cards + index <= model::DesignData::instance()->maximumSquadSize; ++index)
            career.cards().Add(players.at(index));
        squad = career.Share<model::SquadUserData>();
    });
    // The backend's squad is taken out of the career and handed to the client here; until then the
    // client still counts the old cards and the store would offer the packs.
    game().Apply(squad);
    run->Settle();
    ASSERT_TRUE(game().team().squadManager.IsSquadFull());
    for (const StoreMode section : {StoreMode::Bundles, StoreMode::Packs})
    {
        StoreScreen& store = OpenStore(section);
        Wait(1s);
        for (const ui::UIBaseShopEntry* tile : tilesWithCards(store))
        {
            EXPECT_TRUE(tile->node.FindDeep("squadFullContainers").activeSelf()) << tile->storeProduct()->id();
            EXPECT_FALSE(buttonOf(*tile)->IsInteractable()) << tile->storeProduct()->id();
        }
        Shoot("store-squad-full-" + std::string(EnumName(section)));
    }
    // The warning stands clear of what a bundle holds, however many lines that takes, at every size.
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        // The store is opened again after each resize, so that the tiles are measured as laid out
        // for the new window.
        window->Resize(width, height);
        StoreScreen& store = OpenStore(StoreMode::Bundles);
        Wait(1s);
        for (const ui::UIBaseShopEntry* tile : tilesWithCards(store))
        {
            const scene::Rect warning = tile->node.FindDeep("squadFullContainers").canvasRect();
            const scene::Rect contents = tile->node.FindDeep("storeBundleEntry").canvasRect();
            // Tiles that do not show a bundle's contents have nothing for the warning to cover.
            if (!tile->node.FindDeep("storeBundleEntry").IsSeen())
                continue;
            // Clear means wholly below or wholly above, and touching edges are allowed. With
            // contents from 100 to 280, a warning that starts at 280 passes and one that starts at
            // 270 fails, unless it ends at 100 or higher up.
            EXPECT_TRUE(warning.y >= contents.y + contents.height || warning.y + warning.height <= contents.y)
                << tile->storeProduct()->id() << " at " << width << "x" << height;
        }
        Shoot("store-squad-full-bundles-" + std::to_string(width));
    }
    // Back to the first size of the list, so that nothing after the loop sees the widest window.
    window->Resize(1280, 720);
}

TEST_F(Store, EveryBundleSaysWhatItIsInFullAtEverySize)
{
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            StoreScreen& store = OpenStore(StoreMode::Bundles);
            Wait(1s);
            // Found by name across the whole screen, since every bundle uses the same label node
            // for its description.
            const std::vector<scene::Node> descriptions = ShownNodesNamed(store.node, "descriptionLabel");
            EXPECT_FALSE(descriptions.empty());
            for (const scene::Node& description : descriptions)
                EXPECT_FALSE(description.GetBool("truncated"))
                    << width << " " << EnumName(language) << ": " << description.GetString("value");
            // Width and language are both part of the name, so the six combinations give six
            // pictures and none replaces another.
            Shoot("store-bundles-" + std::to_string(width) + std::string(EnumName(language)));
        }
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}
