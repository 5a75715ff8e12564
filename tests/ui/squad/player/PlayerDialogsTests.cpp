/*
 * Tests the two dialogs that show a player's card, the one that sells it, and the recovery, sale
 * and listing that start from them. Actions go through taps or the dialogs' own methods, and
 * results are read back from the squad, the wallet or the dialog. Where a test needs a tired card
 * or an empty wallet, it changes the career on the server and then applies the resulting record to
 * the game, in that order. The info and sell dialogs come from the dialog manager, while the
 * squad's popup is placed on a bench of its own.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/career/FitnessManager.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/FinancesManager.h"
#include "model/databases/Databases.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/market/TransferStatusScreen.h"
#include "ui/squad/player/UIPlayerDialogBox.h"
#include "ui/squad/player/UIPlayerInfoDialogBox.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"
#include <array>
#include <set>

using namespace scene;
using namespace ui;
using model::CricketerPtr;

namespace
{

// Cards are usually looked up again by uid after a server answer, so a test does not depend on the
// old object having been updated.
struct PlayerDialogsTest : UiTest
{
    model::SquadManager& squad() const { return game().team().squadManager; }

    // Works directly on the server's copy of this club's career, past the game's own requests. The
    // game does not learn of the change until a record is applied to it.
    void Behind(const std::function<void(backend::Career&)>& action)
    {
        run->backend.server().WithCareer(game().team().playfabID, action);
    }

    /// The starters play matches, and the game hears of their fitness.
    void TireStarters(int matches)
    {
        // Filled inside the action and read after it, so the action must have finished when Behind
        // returns.
        std::shared_ptr<model::FitnessUserData> record;
        // The starters are read anew for each match and the fitness loss adds up. The record is
        // taken after the last match, so one Apply brings the game up to date.
        Behind([&](backend::Career& career) {
            for (int match = 0; match < matches; ++match)
                career.condition().AfterMatch(career.Read<model::SquadUserData>().starters, career.now());
            record = career.Share<model::FitnessUserData>();
        });
        game().Apply(record);
        run->Settle();
    }

    CricketerPtr Reserve() const
    {
        // Picks the first card outside the starting eleven. The result is null if there is none,
        // and the tests use it unchecked, so they rely on a squad with at least one reserve.
        for (const CricketerPtr& card : squad().cricketers())
            if (!card->IsStarter())
                return card;
        return nullptr;
    }

    // Hosts the popup as a child bound by the name "popup", so it can be tested without opening
    // the screen it normally belongs to.
    struct PopupBench : Behaviour
    {
        using Behaviour::Behaviour;
        One<UIPlayerDialogBox> popup{this, "popup"};
    };

    // Builds the bench on first use and returns the same popup afterwards. OnStart is called by
    // hand, once, before anything is shown, so repeated calls do not set it up twice.
    UIPlayerDialogBox& Popup()
    {
        if (!popupBench)
        {
            popupBench = &Place<PopupBench>("PlayerPopupBench");
            popupBench->popup->OnStart();
        }
        return *popupBench->popup;
    }

    // Null until Popup() is first called. Each test has its own fixture object, so a bench is not
    // carried over to the next test.
    PopupBench* popupBench = nullptr;

    UIPlayerInfoDialogBox& Info() { return manager->dialogBoxManager.GetDialog<UIPlayerInfoDialogBox>(); }
    UISellPlayerDialogBox& Sell() { return manager->dialogBoxManager.GetDialog<UISellPlayerDialogBox>(); }
    Node In(const Behaviour& dialog, std::string_view name) const { return dialog.node.FindDeep(name); }
};

TEST_F(PlayerDialogsTest, TheInfoDialogOffersToSellOnlyAReserveAndShowsAStrangersCardAlone)
{
    UIPlayerInfoDialogBox& info = Info();
    info.Show(squad().starters().front(), model::KitMode::Count);
    Wait();
    EXPECT_TRUE(In(info, "sellContainers").activeInHierarchy());
    EXPECT_FALSE(In(info, "sellButton").IsInteractable());
    EXPECT_FALSE(In(info, "notFoundContainers").activeSelf());
    EXPECT_FALSE(In(info, "captainContainers").activeSelf());
    // The button only looks unavailable; a press on it sells nothing.
    Tap(In(info, "sellButton"));
    Wait();
    // The lookup comes back empty, so the tap on the greyed button has not brought up a sell
    // dialog.
    EXPECT_FALSE(manager->dialogBoxManager.GetDialogCached<UISellPlayerDialogBox>());

    // The open dialog is given another card without being hidden first, so the state left by the
    // starter must be replaced.
    info.Show(Reserve(), model::KitMode::Count);
    EXPECT_TRUE(In(info, "sellButton").IsInteractable());
    Wait();
    Shoot("player-info-reserve");

    // Made from the player database and not taken from the squad, so the club does not own this
    // card.
    const auto stranger = model::Cricketer::Create(model::Databases::instance().playerDatabase().basePlayers.front());
    info.Show(stranger, model::KitMode::NationalColours);
    EXPECT_TRUE(In(info, "notFoundContainers").activeSelf());
    EXPECT_FALSE(In(info, "recoverFitnessContainers").activeSelf());
    // A card of another club has nothing to sell.
    EXPECT_FALSE(In(info, "sellContainers").activeInHierarchy());
    EXPECT_FALSE(In(info, "sellButton").activeInHierarchy());
}

TEST_F(PlayerDialogsTest, TheInfoDialogsPaidRecoveryRestsTheCard)
{
    TireStarters(3);
    const CricketerPtr card = squad().starters().front();
    const int fitness = card->fitnessNum();
    // A fully fit card would offer no recovery, so the test needs a real loss first.
    ASSERT_LT(fitness, card->fitnessMax());

    UIPlayerInfoDialogBox& info = Info();
    info.Show(card, model::KitMode::Count);
    Wait();
    ASSERT_TRUE(In(info, "recoverFitnessContainers").activeInHierarchy());
    // The label is found once and read again after the wallet changes; its text must follow the
    // currency that would be charged.
    const Label price(In(info, "recoverFitnessHCButton").FindDeep("currencyLabel"));
    const auto& wallet = game().financesManager;
    // Copied as numbers, because wallet is a reference to the live balances and will show the new
    // ones after the purchase.
    const int teaBreaks = wallet.teabreak(), influence = wallet.influence();
    ASSERT_GT(teaBreaks, 0);
    // While the club has a tea break, the server takes one: the button says so.
    EXPECT_THAT(price.GetString("text"), testing::StartsWith(R"(<img src="image://art/Icons/Sprite4")"));
    Shoot("player-info-tired");
    Tap(In(info, "recoverFitnessHCButton").FindDeep("button"));
    // Waits for the fitness to rise on the card found by uid, because the tap only sends a request
    // and the result comes with the answer.
    ASSERT_TRUE(run->RunUntil([&] { return squad().GetCricketer(card->uid)->fitnessNum() > fitness; }));
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 1);
    EXPECT_EQ(wallet.teabreak(), teaBreaks - 1);
    // One tea break paid for the whole recovery, so Influence must be untouched.
    EXPECT_EQ(wallet.influence(), influence);
    // The dialog shows the rested card.
    EXPECT_GT(info.player()->fitnessNum(), fitness);

    // Without tea breaks, the price is the Influence that the server charges instead.
    contract::FinanceModifyResult balances;
    Behind([&](backend::Career& career) {
        // Charging exactly the current balance leaves zero. The balances are read after the charge
        // and applied to the game below, or the dialog would still count the old tea breaks.
        career.wallet().Charge(model::Currency::TeaBreak, career.wallet().Balance(model::Currency::TeaBreak));
        balances = career.wallet().Result();
    });
    game().Apply(balances);
    ASSERT_EQ(wallet.teabreak(), 0);
    // The card is shown again so that the price is worked out from the new balances.
    info.Show(squad().GetCricketer(card->uid), model::KitMode::Count);
    EXPECT_THAT(price.GetString("text"), testing::StartsWith(R"(<img src="image://art/Icons/Sprite3")"));
}

TEST_F(PlayerDialogsTest, TheInfoDialogsAdvertRestsTheCardOnceWatched)
{
    TireStarters(3);
    const CricketerPtr card = squad().starters().front();
    const int fitness = card->fitnessNum();
    UIPlayerInfoDialogBox& info = Info();
    info.Show(card, model::KitMode::Count);
    Wait();
    ASSERT_TRUE(In(info, "recoverFitnessWatchAdContainer").activeInHierarchy());

    Tap(In(info, "recoverFitnessWatchAdButton"));
    // SecondsLeft has a value while an advert is running, so this waits for it to start.
    ASSERT_TRUE(run->RunUntil([&] { return run->device.ads.SecondsLeft().has_value(); }));
    // The cast drops the fraction, and two seconds are added to get past the end: 14.6 seconds
    // left would give a run of 16.
    run->RunFor(std::chrono::seconds(static_cast<int>(*run->device.ads.SecondsLeft()) + 2));
    ASSERT_TRUE(run->RunUntil([&] { return squad().GetCricketer(card->uid)->fitnessNum() > fitness; }));
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 1);
}

TEST_F(PlayerDialogsTest, ACardWithoutARecoveryTimeCountsNoOtherCardsDown)
{
    TireStarters(3);
    const CricketerPtr tired = squad().starters().front();
    // The first card must have a recovery time, otherwise no countdown would run that the second
    // card could wrongly inherit.
    ASSERT_NE(tired->fitnessUTC(), 0);
    UIPlayerInfoDialogBox& info = Info();
    info.Show(tired, model::KitMode::Count);
    Wait();
    EXPECT_TRUE(info.timers().isFitnessCountdownRunning());

    const CricketerPtr rested = Reserve();
    ASSERT_EQ(rested->fitnessUTC(), 0);
    info.Show(rested, model::KitMode::Count);
    // Both the stored time and the running flag must be reset, since the same dialog goes from one
    // card to the other.
    EXPECT_EQ(info.timers().fitnessUpdateTime(), 0);
    EXPECT_FALSE(info.timers().isFitnessCountdownRunning());
}

TEST_F(PlayerDialogsTest, TheSellersFeeRoundsHalvesToTheEvenNeighbour)
{
    // The cases fit a fee of a twentieth, with exact halves going to the even side: 150 gives 7.5
    // and becomes 8, 30 gives 1.5 and becomes 2, but 10 gives 0.5 and becomes 0. Rounding halves
    // up would make that last fee 1.
    const struct
    {
        int price, fee;
    } cases[] = {{100, 5}, {150, 8}, {10, 0}, {30, 2}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(UISellPlayerDialogBox::Fee(c.price), c.fee) << c.price;
}

TEST_F(PlayerDialogsTest, ATypedPriceIsAWholeNumberWithinTheCeiling)
{
    // Thousands commas and outer blanks are accepted. A negative number, trailing letters, an
    // empty text and a number too large for an int all read as 0. A readable number above the
    // ceiling is cut down to it, so 900000 becomes 50000 while 99999999999 becomes 0.
    const struct
    {
        const char* text;
        int price;
    } cases[] = {{"1,500", 1500}, {" 42 ", 42}, {"-5", 0}, {"12x", 0}, {"", 0}, {"99999999999", 0}, {"900000", 50000}};
    for (const auto& c : cases)
        EXPECT_EQ(UISellPlayerDialogBox::ReadPrice(c.text, 50000), c.price) << c.text;
}

TEST_F(PlayerDialogsTest, ThePriceDecidesWhetherTheCardCanBeListed)
{
    UISellPlayerDialogBox& sell = Sell();
    // No price can be -1, so the value shows that the callback has not run.
    int listedAt = -1;
    sell.Show(Reserve(), {}, [&](int price) { listedAt = price; }, {});
    Wait();
    const int max = sell.maxPriceOfCard();
    // The highest and lowest prices must differ, or the two listings tried below would be the same
    // case.
    ASSERT_GT(max, sell.minPriceOfCard());
    const InputField price(In(sell, "setPrice"));
    const Node auction = In(sell, "auctionButton"), exceed = In(sell, "exceedMaxPriceContainer");

    // The ceiling itself is still allowed; one more closes the button and shows the warning.
    price.SetText(std::to_string(max));
    EXPECT_TRUE(auction.IsInteractable());
    EXPECT_FALSE(exceed.activeSelf());
    price.SetText(std::to_string(max + 1));
    EXPECT_FALSE(auction.IsInteractable());
    EXPECT_TRUE(exceed.activeSelf());
    // A press on the button that looks unavailable lists nothing.
    Tap(auction);
    EXPECT_EQ(listedAt, -1);

    // The lowest price is allowed too. The callback gets exactly the number typed, and the dialog
    // closes itself after listing.
    price.SetText(std::to_string(sell.minPriceOfCard()));
    Tap(auction);
    EXPECT_EQ(listedAt, sell.minPriceOfCard());
    Wait();
    EXPECT_FALSE(sell.IsShown());
}

TEST_F(PlayerDialogsTest, TheSaleComparesTheCardWithSixToElevenListings)
{
    UISellPlayerDialogBox& sell = Sell();
    sell.Show(Reserve(), {}, {}, {});
    Wait();
    std::vector<int> costs;
    // The dialog may hold rows that are switched off, and these are no part of the comparison, so
    // they are skipped.
    for (UIMarketplaceEntry* row : sell.node.GetBehavioursInChildren<UIMarketplaceEntry>())
        if (row->node.activeSelf())
            costs.push_back(row->mData().cost);
    EXPECT_GE(costs.size(), 6u);
    EXPECT_LE(costs.size(), 11u);
    // Dearest first; equal costs are fine.
    EXPECT_TRUE(std::ranges::is_sorted(costs, std::greater<>()));
    Shoot("sell-player");

    // Once the career is closed, the dialog still opens on a card without asking the market for listings.
    const CricketerPtr card = Reserve();
    // The card is fetched before this call, because Reserve() reads the squad through the running
    // game.
    app().EndGame();
    EXPECT_NO_THROW(sell.Show(card, {}, {}, {}));
    EXPECT_TRUE(sell.IsShown());
}

TEST_F(PlayerDialogsTest, AReserveSoldFromItsInfoDialogLeavesTheSquadForItsPrice)
{
    const CricketerPtr card = Reserve();
    const int money = game().financesManager.money();
    Info().Show(card, model::KitMode::Count);
    Wait();
    Tap(In(Info(), "sellButton"));
    Wait();
    ASSERT_TRUE(Sell().IsShown());
    Tap(In(Sell(), "quickSellButton"));
    // The sale is done when the uid is no longer found in the squad.
    ASSERT_TRUE(run->RunUntil([&] { return !squad().GetCricketer(card->uid); }));
    // The money is read after things have settled, so a balance that arrives later than the squad
    // change is included.
    run->Settle();
    EXPECT_GT(game().financesManager.money(), money);
    Wait();
    // The info dialog was open beneath the sale and must close too, as its card is gone.
    EXPECT_FALSE(Info().IsShown());
}

TEST_F(PlayerDialogsTest, TheSquadsPopupOpensEachCardOnItsStatsAndMarksTheCaptainOfTheEleven)
{
    UIPlayerDialogBox& popup = Popup();
    const CricketerPtr starter = squad().starters().front();
    popup.Show(starter);
    Wait();
    // Tabs and pages are matched by position: 0 is Stats, 1 is Improve and 2 is History.
    const std::vector<Node> tabs = In(popup, "stateToggles").Each(), pages = In(popup, "statePages").Each();
    ASSERT_EQ(tabs.size(), 3u);
    ASSERT_EQ(pages.size(), 3u);
    Tap(tabs[2]);
    EXPECT_EQ(popup.state(), UIPlayerDialogBox::State::History);
    EXPECT_TRUE(pages[2].activeSelf());
    EXPECT_FALSE(pages[0].activeSelf());
    Shoot("player-popup-history");
    Tap(tabs[1]);
    EXPECT_EQ(popup.state(), UIPlayerDialogBox::State::Improve);
    Shoot("player-popup-improve");

    // The popup was left on Improve, so opening on Stats shows that each Show resets the tab.
    popup.Show(Reserve());
    EXPECT_EQ(popup.state(), UIPlayerDialogBox::State::Stats);
    EXPECT_TRUE(pages[0].activeSelf());
    EXPECT_FALSE(In(popup, "captainContainers").activeSelf());
    EXPECT_TRUE(In(popup, "sellContainers").activeSelf());
    Shoot("player-popup-reserve");

    popup.Show(starter);
    EXPECT_TRUE(In(popup, "captainContainers").activeSelf());
    EXPECT_FALSE(In(popup, "sellContainers").activeSelf());
    // Compared with the team's captain instead of a fixed value, so the check holds whether or not
    // the first starter leads the side.
    EXPECT_EQ(Toggle(In(popup, "captainButton")).isOn(), game().team().GetCaptainID() == starter->uid);
}

TEST_F(PlayerDialogsTest, CareerFiguresShowUpToTwoDecimals)
{
    // Decimals appear only where they say something: 12.333 is cut to 12.33, 12.5 gets no extra
    // zero, and 12.0 loses its point.
    EXPECT_EQ(PlayerCardState::HistoryValue(12.5f), "12.5");
    EXPECT_EQ(PlayerCardState::HistoryValue(12.333f), "12.33");
    EXPECT_EQ(PlayerCardState::HistoryValue(12.0f), "12");
    EXPECT_EQ(PlayerCardState::HistoryValue(0.0f), "0");
}

TEST_F(PlayerDialogsTest, ATeaBreakFromTheSquadsPopupRestsTheCardAndForgetsNoCountdownOfAnother)
{
    TireStarters(3);
    const CricketerPtr card = squad().starters().front();
    const int fitness = card->fitnessNum(), teaBreaks = game().financesManager.teabreak();
    UIPlayerDialogBox& popup = Popup();
    popup.Show(card);
    Wait();
    ASSERT_TRUE(In(popup, "recoverFitnessContainers").activeInHierarchy());
    EXPECT_TRUE(In(popup, "m_UnfitNotification").activeSelf());
    EXPECT_TRUE(popup.timers().isFitnessCountdownRunning());
    Shoot("player-popup-tired");

    Tap(In(popup, "recoverFitnessTeaButton"));
    ASSERT_TRUE(run->RunUntil([&] { return squad().GetCricketer(card->uid)->fitnessNum() > fitness; }));
    run->Settle();
    EXPECT_EQ(game().financesManager.teabreak(), teaBreaks - 1);
    // The popup must hold the rested card itself, not just the squad.
    EXPECT_GT(popup.player()->fitnessNum(), fitness);

    // The tired card had a countdown running; a reserve without a recovery time must end it.
    popup.Show(Reserve());
    EXPECT_EQ(popup.timers().fitnessUpdateTime(), 0);
    EXPECT_FALSE(popup.timers().isFitnessCountdownRunning());
}

/// The marker of a card that is not fully fit names the card's own state, as the fitness screen counts it: a card
/// that is only a little down is not called tired.
TEST_F(PlayerDialogsTest, TheSquadsPopupNamesTheFitnessStateTheCardIsIn)
{
    UIPlayerDialogBox& popup = Popup();
    // The order matters: each marker is found by the index of the fitness state, so a name in the
    // wrong place would be checked against another state.
    const std::array<const char*, 4> markers{"unfitFit", "unfitNormal", "unfitTired", "unfitExhausted"};
    std::set<model::Fitness> seen;
    // One match is added per round, so the card sinks in small steps and passes through the states
    // on its way. The loop ends once Tired is met, or after four matches.
    for (int matches = 1; matches <= 4 && !seen.contains(model::Fitness::Tired); ++matches)
    {
        TireStarters(1);
        const CricketerPtr card = squad().starters().front();
        ASSERT_LT(card->fitnessNum(), card->fitnessMax());
        popup.Show(card);
        Wait();
        ASSERT_TRUE(In(popup, "m_UnfitNotification").activeSelf());
        // All four markers are checked each time, so exactly one may be on.
        for (int level = 0; level < std::ssize(markers); ++level)
            EXPECT_EQ(In(popup, markers[level]).activeSelf(), level == ToIndex(card->fitness()))
                << markers[level] << " after " << matches << " matches at " << card->fitnessNum();
        Shoot("player-popup-unfit-" + std::to_string(card->fitnessNum()));
        seen.insert(card->fitness());
    }
    // Without this the test could pass after skipping the mild state, which is the one most easily
    // mistaken for tired.
    EXPECT_TRUE(seen.contains(model::Fitness::Normal)) << "a card a little down is met";
}

TEST_F(PlayerDialogsTest, TheSquadsPopupHandsAWatchedAdvertToItsScreen)
{
    TireStarters(3);
    UIPlayerDialogBox& popup = Popup();
    int watched = 0;
    // The test listens in place of the screen and counts just the signals that report a watched
    // advert, so a recovery asked for without one would not end the wait below.
    popup.OnRecoverFitness.Connect(popup.lifetime, [&](bool withAdvert) { watched += withAdvert ? 1 : 0; });
    popup.Show(squad().starters().front());
    Wait();
    Tap(In(popup, "recoverFitnessWatchAdButton"));
    ASSERT_TRUE(run->RunUntil([&] { return run->device.ads.SecondsLeft().has_value(); }));
    run->RunFor(std::chrono::seconds(static_cast<int>(*run->device.ads.SecondsLeft()) + 2));
    ASSERT_TRUE(run->RunUntil([&] { return watched == 1; }));
}

TEST_F(PlayerDialogsTest, TheDialogsReadInGerman)
{
    SetLanguage(GameLanguage::German);
    TireStarters(3);
    Info().Show(squad().starters().front(), model::KitMode::Count);
    Wait();
    std::vector<std::pair<std::string, int>> texts;
    // One known German string proves that the dialog was translated; the other texts are left to
    // the pictures.
    CollectTexts(Info().node, texts);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) { return text.first == "Schnellverkaufswert"; }));
    Shoot("player-info-de");
    Info().Hide();
    Sell().Show(Reserve(), {}, {}, {});
    Wait();
    Shoot("sell-player-de");
    Sell().Hide();
    Popup().Show(squad().starters().front());
    Wait();
    Shoot("player-popup-de");
}

}

TEST_F(PlayerDialogsTest, AListedReserveCountsItsListingDownInBothDialogsInPlaceOfTheSale)
{
    const CricketerPtr card = Reserve();
    // Three states are needed: empty means no answer yet, and after that true or false tells
    // whether the listing succeeded.
    std::optional<bool> listed;
    game().auctionManager.RequestAuctionPlayer(*card, 500, [&](bool success) { listed = success; });
    ASSERT_TRUE(run->RunUntil([&] { return listed.has_value(); }));
    ASSERT_TRUE(*listed);
    run->Settle();
    // Fetched again after the listing, so the dialogs get the card as the squad now holds it.
    const CricketerPtr shown = squad().GetCricketer(card->uid);
    // The end time comes from the auction itself, and the dialog's timer must count to that same
    // moment.
    const int64_t ends = game().auctionManager.GetItem(card->uid).item->endTimeUTC;

    UIPlayerInfoDialogBox& info = Info();
    info.Show(shown, model::KitMode::Count);
    Wait();
    EXPECT_TRUE(In(info, "transferListContainers").activeInHierarchy());
    EXPECT_FALSE(In(info, "sellContainers").activeSelf());
    EXPECT_EQ(info.timers().transferListEndTime(), ends);
    EXPECT_TRUE(info.timers().isListingCountdownRunning());
    EXPECT_FALSE(In(info, "transferListRemainingTime").GetString("value").empty());
    info.Hide();

    UIPlayerDialogBox& popup = Popup();
    popup.Show(shown);
    Wait();
    EXPECT_TRUE(In(popup, "transferListContainers").activeInHierarchy());
    EXPECT_FALSE(In(popup, "sellContainers").activeSelf());
    EXPECT_TRUE(popup.timers().isListingCountdownRunning());
    Shoot("player-popup-listed");
    // Its listing is among the club's running ones, where both dialogs lead.
    const auto leadsToTheRunningListings = [&](const Node& button) {
        Tap(button);
        Wait();
        auto* listings = dynamic_cast<TransferStatusScreen*>(manager->currentScreen());
        ASSERT_NE(listings, nullptr);
        EXPECT_EQ(listings->state(), TransferSection::Active);
        // Goes home again, so the second call cannot pass merely because the listings are still
        // open from the first.
        manager->ChangeScreen(game::Screen::HomeScreen);
        Wait();
    };
    leadsToTheRunningListings(In(popup, "m_ViewMarketplaceButtons"));
    // The info dialog was hidden before the popup was tested, so it has to be shown again to press
    // its button.
    info.Show(shown, model::KitMode::Count);
    Wait();
    leadsToTheRunningListings(In(info, "marketButton"));
    EXPECT_FALSE(info.IsShown());
    // A card that is not listed counts nothing down.
    popup.Show(squad().starters().front());
    // The same popup showed the listed card before, so its countdown must stop with the change of
    // card.
    EXPECT_FALSE(In(popup, "transferListContainers").activeSelf());
    EXPECT_FALSE(popup.timers().isListingCountdownRunning());
}
