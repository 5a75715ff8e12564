/*
 * Runs a launched game against its in-process backend and checks the paths that cross several
 * managers: the start order, the application of a result's records, kit purchases and the warning
 * about an unreachable store. A manager's request is answered only as the run advances, so a test
 * makes the call, checks the waiting state, settles the run and then reads the save. Records in
 * the save are replaced rather than edited when an answer arrives, which is why the tests read
 * them again after each step.
 */
#include "contract/ServerFunctions.h"
#include "game/GameTest.h"
#include "game/StoreBootWarning.h"
#include "game/club/TeamCustomisationManager.h"
#include "game/club/TeamManager.h"
#include "model/databases/Databases.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/design/TeamCustomisationDesignData.h"

using namespace std::chrono_literals;
using namespace model;
using namespace testing;

using GameRootTest = GameTest;

TEST_F(GameRootTest, ManagersStartInTheOrderThatTheyRelyOn)
{
    // clang-format off
    const std::vector<std::string> order{
        "NewGameManager", "LeagueManager", "QuickMatchManager", "FinancesManager", "TeamManager", "LeaderboardManager",
        "GameStateManager", "NotificationsManager", "StoreManager", "TeamCustomisationManager", "TutorialManager",
        "CareerXPManager", "PackManager", "FreeRewardManager", "TrainingManager", "NewsManager", "MissionManager",
        "LiveMatchManager", "MarketplaceManager", "AuctionManager", "TacticsManager", "MatchPreparationManager",
        "MatchManager", "TradeChallengeManager", "EventStoreManager"};
    // clang-format on
    std::vector<std::ptrdiff_t> places;
    // Each manager's name becomes its place in the list above. Names that the list lacks are
    // skipped, so a new manager is not checked until it is added there.
    for (const std::string& name : game().ManagerNames())
        if (const auto found = std::ranges::find(order, name); found != order.end())
            places.push_back(found - order.begin());
    // The places must equal their own sorted copy, which means that they rise. An empty list would
    // pass that too, so the first manager is required as well.
    EXPECT_THAT(places, AllOf(Contains(0), WhenSorted(ElementsAreArray(places))));
}

TEST_F(LaunchTest, NoManagerStartsBeforeTheProfileAndASlowStartIsNamedOnce)
{
    // The answer comes after 40 seconds, so the 35 that follow the login end with the profile
    // still on its way.
    faults = [](const std::string& name) {
        return name == "RequestNewGameUserDataSetup" ? backend::Fault::Delay(40s) : backend::Fault();
    };
    Launch().RunFor(1s);
    app().client.playfabAccountManager.Login();
    run->RunFor(35s, 100ms);
    ASSERT_TRUE(game::Game::exists());
    EXPECT_FALSE(game().teamManager.isStarting());

    run->EnterGame();
    EXPECT_THAT(log.Texts(LogType::Warning),
                Contains(StartsWith("Managers took too long to load: [NewGameManager, ")).Times(1));
}

TEST_F(GameRootTest, AResultsRecordsAreAllInPlaceBeforeAnyWatcherHears)
{
    // Copies the saved record, so that the versions differ only in their number of fans and the
    // current one stays untouched.
    const auto fans = [&](int count) {
        auto record = std::make_shared<PlayerUserData>(*game().save().playerUserData);
        record->totalFans = count;
        return record;
    };
    // Holding the old record keeps it alive after the save lets go of it, so its address can be
    // compared in the watcher.
    const auto formerPlayer = game().save().playerUserData;
    const auto formerMissions = game().save().missionUserData;
    contract::NewDayLoginResult result{.playerUserData = fans(7)};
    // The player's record now comes twice, with 7 fans outside and 3 in the nested result. The
    // outer one must win, and its watcher must hear of a single change.
    result.financesResult = {.moneyAmount = 55, .success = true, .playerUserData = fans(3)};
    result.tradeChallengeUpdateResponse = {std::make_shared<TradeChallengeUserData>()};

    std::vector<std::string> heard;
    const Lifetime listener;
    game().Watch<MissionUserData>(listener, [&](const auto*) { heard.push_back("missions"); });
    game().Watch<PlayerUserData>(listener, [&](const PlayerUserData* former) {
        heard.push_back("player");
        EXPECT_EQ(former, formerPlayer.get());
        // The trade challenge record comes from another part of the result, so finding it here
        // shows that records are stored before watchers are called.
        EXPECT_EQ(game().save().tradeChallengeUserData, result.tradeChallengeUpdateResponse->tradeChallengeUserData);
    });
    // Balances are told last: the expected order is "player", then "55".
    game().OnBalances.Connect(listener,
                              [&](const auto& wallet) { heard.push_back(std::to_string(wallet.moneyAmount)); });
    game().Apply(result);

    EXPECT_EQ(game().save().playerUserData->totalFans, 7) << "The outer copy counts";
    EXPECT_EQ(app().client.userDataManager.GetData<PlayerUserData>(), result.playerUserData);
    // The result brought no missions, so that record stays the same object and its watcher is
    // silent.
    EXPECT_EQ(game().save().missionUserData, formerMissions);
    EXPECT_THAT(heard, ElementsAre("player", "55"));

    result.financesResult->success = false;
    game().Apply(*result.financesResult);
    EXPECT_THAT(heard, SizeIs(2)) << "A failed change of the wallet brings nothing";
}

TEST_F(GameRootTest, ABoughtKitIsNewUntilItHasBeenSeen)
{
    // Looks the record up at each call, since an answer puts a new one into the save.
    const auto look = [&] { return game().save().teamCustomisationUserData; };
    const auto& kits = Databases::instance().teamKitDatabase().data;
    // A kit that is already unlocked could not show up as new, so one outside the career's
    // collection is needed.
    const auto kit = std::ranges::find_if(kits, [&](const TeamKitDatabaseEntry& entry) {
        return entry.qualityLevel == 1 && !entry.IsAmong(look()->unlockedKitStyleIDs);
    });
    ASSERT_NE(kit, kits.end());
    game::TeamCustomisationManager& manager = game().teamCustomisationManager;
    const int homeKit = look()->selectedKitStyleID;
    const int refreshes = ui().Count("RefreshCurrentScreen");

    // With `false` the kit is put on as the away kit; the home kit stays as it was.
    manager.PurchaseKit(kit->ID, false);
    EXPECT_TRUE(ui().isLoadingShown);
    run->Settle();
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_EQ(look()->selectedAwayKitStyleID, kit->ID);
    EXPECT_TRUE(manager.HasNewKit());
    EXPECT_EQ(manager.GetNewKitID(), kit->ID);
    EXPECT_FALSE(manager.HasNewBadge());
    EXPECT_EQ(ui().Count("RefreshCurrentScreen"), refreshes + 1);

    manager.ResetNewKitNotification();
    bool isDone = false;
    // The first kit is for home and the second for away, so this swaps the two.
    manager.SetNewKitSelection(kit->ID, homeKit, [&] { isDone = true; });
    run->Settle();
    EXPECT_TRUE(isDone);
    EXPECT_EQ(look()->selectedKitStyleID, kit->ID);
    EXPECT_EQ(manager.GetNewKitID(), -1);
    EXPECT_EQ(ui().Count("RefreshCurrentScreen"), refreshes + 1) << "The completion takes the refresh's place";

    manager.SetNewEmblemSelection(look()->unlockedEmblemIDs.back());
    run->Settle();
    EXPECT_EQ(look()->selectedEmblemID, look()->unlockedEmblemIDs.back());
    // An ID that no kit has throws at once, before anything could be sent.
    EXPECT_THROW(manager.PurchaseKit(-5, true), std::invalid_argument);
}

TEST_F(GameRootTest, OnlyAKitsPriceInMoneyOrInfluenceIsReportedAndAnyOtherIsLeftToTheBackend)
{
    const auto& kits = Databases::instance().teamKitDatabase().data;
    const auto kit = std::ranges::find_if(kits, [&](const TeamKitDatabaseEntry& entry) {
        return entry.qualityLevel == 1 && !entry.IsAmong(game().save().teamCustomisationUserData->unlockedKitStyleIDs);
    });
    ASSERT_NE(kit, kits.end());
    // Level 0 costs 99 in money and the kit's own level 1 gets the price under test, so an answer
    // of 99 would mean that the wrong level was read.
    const auto priceAt = [&](Currency currency, int amount) {
        TeamCustomisationDesignData prices;
        prices.kitsPurchaseCosts = {{0, {Currency::Money, 99}}, {1, {currency, amount}}};
        app().client.titleDataManager.SetData(prices);
        return game::TeamCustomisationManager::ReportedSpendOfKit(kit->ID);
    };
    const auto is = [](Currency currency, int amount) {
        return Optional(AllOf(Field(&CostData::currency, currency), Field(&CostData::amount, amount)));
    };
    EXPECT_THAT(priceAt(Currency::Money, 1), is(Currency::Money, 1));
    EXPECT_THAT(priceAt(Currency::Influence, 10), is(Currency::Influence, 10));
    // A price of nothing is no spend, even in a currency that is reported.
    EXPECT_EQ(priceAt(Currency::Money, 0), std::nullopt);
    for (const Currency other : {Currency::Energy, Currency::XP, Currency::Fans})
        EXPECT_EQ(priceAt(other, 10), std::nullopt) << EnumName(other);

    // Priced in `Fans`: the backend keeps its own prices, so the kit is bought all the same.
    game().teamCustomisationManager.PurchaseKit(kit->ID, true);
    run->Settle();
    EXPECT_EQ(CallsOf("RequestPurchaseKit"), 1);
    EXPECT_TRUE(kit->IsAmong(game().save().teamCustomisationUserData->unlockedKitStyleIDs));

    // With no price for any level the purchase throws, unlike a price in a currency that is merely
    // not reported.
    TeamCustomisationDesignData unpriced;
    unpriced.kitsPurchaseCosts.clear();
    app().client.titleDataManager.SetData(unpriced);
    EXPECT_THROW(game().teamCustomisationManager.PurchaseKit(kit->ID, true), std::invalid_argument);
}

TEST_F(GameRootTest, AStoreThatNeverAnswersSendsThePlayerToItAndReloadsOnTheirReturn)
{
    const auto startedAt = static_cast<float>(run->platform.loop.frame().time);
    game::StoreBootWarning warning;
    // The warning is due somewhere between 14 and 16 seconds after the start: the first update
    // comes too early, the last is late enough.
    run->RunFor(14s, 250ms);
    warning.Update(game(), startedAt);
    run->RunFor(2s, 250ms);
    // A negative start means that no wait is under way, so nothing is shown though 16 seconds have
    // passed.
    warning.Update(game(), -1);
    EXPECT_FALSE(ui().confirmation);

    warning.Update(game(), startedAt);
    ASSERT_TRUE(ui().confirmation);
    EXPECT_THAT(ui().confirmation->content, StartsWith("Zembrolt cannot reach"));
    // The callback is copied before it is called, because closing the confirmation may destroy the
    // original while it runs.
    std::function(ui().confirmation->onCancel)();
    // Coming back after the trip to the store starts a second session.
    run->GoAwayFor(5s);
    EXPECT_EQ(run->runner.sessionCount(), 2);
}
