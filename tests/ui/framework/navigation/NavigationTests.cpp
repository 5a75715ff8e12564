/*
 * Checks the top and bottom bars: balances that count up or down as icons fly, taps that lead to
 * the store, the buy button, and the menu of pages with its pager. A balance is changed as an
 * answer of the backend would change it, through FinancesManager, and the bars are then watched
 * over simulated time. Bar options belong to the blank screen and reach the bars when its
 * navigation is refreshed. The pager and the menu's toggles meet in the navigation section
 * manager, so a snap, a tap or a drag has to show on both sides.
 */
#include "contract/functions/SharedResults.h"
#include "foundation/text/Formatting.h"
#include "game/career/CareerXPManager.h"
#include "game/economy/FinancesManager.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/sections/UINavSectionController.h"

using namespace std::chrono_literals;
using contract::FinanceModifyResult;
using game::Screen;
using GameUtility::LabelText::IntValue;
using model::Currency;
using ui::UINavSectionType;

namespace
{

class NavigationTest : public UiTest
{
protected:
    /// The bars are tried over blank screens, the store's among them.
    NavigationTest() { blankScreens.insert(Screen::StoreScreen); }

    ui::UINavigation& bars() { return *manager->navigation; }
    scene::Node Element(std::string_view path) { return bars().node.FindDeep(path); }
    std::string Shown(Currency currency)
    {
        return bars().GetFinanceWidget(currency)->ParticleTarget().GetString("value");
    }

    // The whole set of options is replaced, so what a caller does not name goes back to its
    // default, and Apply({}) resets everything. The refresh has to come after the assignment,
    // since it hands the options to the bars.
    void Apply(const ui::UINavigationScreenOptions& options)
    {
        blankScreen().navigationOptions = options;
        blankScreen().RefreshNavigation();
        Wait();
    }

    /// As an answer of the backend would.
    void SetBalance(int FinanceModifyResult::*balance, int value)
    {
        game::FinancesManager& wallet = game().financesManager;
        // Starts from the balances as they are, so that the one picked by the member pointer is
        // the only one that differs. The values are given by position and must keep the order of
        // the struct's fields.
        FinanceModifyResult result{wallet.money(),
                                   wallet.influence(),
                                   wallet.fans(),
                                   wallet.energy(),
                                   wallet.teabreak(),
                                   wallet.seasonEndCurrency(),
                                   wallet.eventStoreToken(),
                                   true};
        result.*balance = value;
        wallet.ParseResult(result);
    }

    /// Every text that the widget shows in the next seconds, without repeats.
    std::vector<std::string> Watch(Currency currency)
    {
        std::vector<std::string> texts;
        const scene::Label label = bars().GetFinanceWidget(currency)->ParticleTarget();
        const Lifetime watching;
        // Notes the text at each change of the value rather than once per frame. The subscription
        // ends with `watching`, when the function returns, so a later change does not write to the
        // list.
        label.On("value", watching, [&] { texts.push_back(label.text()); });
        Wait(4s);
        return texts;
    }

    /// A pager of the layout, entered as its screen enters it, with the menu offered for its pages. The pager runs each
    /// frame while the connection that `updates` is given holds.
    ui::UINavSectionController& EnterPager(std::string_view layout, Connection& updates)
    {
        auto& pager = Place<ui::UINavSectionController>(layout);
        pager.OnStart();
        pager.OnEnter();
        blankScreen().RefreshNavigation();
        // The lambda holds the pager by reference, so the connection has to be dropped before the
        // pager is destroyed. Tests keep it in a local variable, which goes at the end of the test
        // body, before teardown.
        updates = FrameLoop::instance().update.Connect([&pager] { pager.OnUpdate(); });
        return pager;
    }

    int FlyingIcons()
    {
        return static_cast<int>(std::ranges::count_if(bars().node.GetBehavioursInChildren<ui::UIParticle>(),
                                                      [](auto* icon) { return icon->node.activeSelf(); }));
    }
};

TEST_F(NavigationTest, AGainCountsUpIconByIconAndEndsOnTheBalance)
{
    // The gain decides the number of icons, and 25,000 is already in the next band. A step is the
    // gain divided by the icons, with the fraction cut: 24,999 / 10 gives 2,499. Ten such steps
    // make 24,990, so the last icon has to set the exact balance instead of adding one more step.
    const struct
    {
        int gain;
        size_t icons;
        int step;
    } cases[] = {{24'999, 10, 2'499}, {25'000, 25, 1'000}, {100'000, 50, 2'000}};
    for (const auto& [gain, icons, step] : cases)
    {
        const int before = game().financesManager.money();
        SetBalance(&FinanceModifyResult::moneyAmount, before + gain);
        const auto texts = Watch(Currency::Money);
        // One text for each icon means that the label changes when an icon lands and at no other
        // time.
        ASSERT_EQ(texts.size(), icons);
        EXPECT_EQ(texts.front(), IntValue(before + step));
        EXPECT_EQ(texts.back(), IntValue(before + gain));
        EXPECT_FALSE(ambience.IsRewardSoundPlaying(ui::RewardSound::MoneyCashed));
        EXPECT_EQ(FlyingIcons(), 0);
    }
}

TEST_F(NavigationTest, HugeAndTinyGainsAllArriveThoughThePoolIsOutgrown)
{
    const int seasonal = game().financesManager.seasonEndCurrency() + 1234;
    SetBalance(&FinanceModifyResult::seasonalCurrencyAmount, seasonal);
    SetBalance(&FinanceModifyResult::teabreakAmount, game().financesManager.teabreak() + 30);
    // The two gains come to 1,264 units but put 130 icons in the air, so a large gain is not shown
    // by one icon for each unit.
    EXPECT_EQ(FlyingIcons(), 130);
    bool hasXPLanded = false;
    bars().particleWidget->TriggerXP(1, {.onComplete = [&] { hasXPLanded = true; }});
    Wait(1s);
    Shoot("Particles");
    Wait(3s);
    EXPECT_EQ(Shown(Currency::SeasonalCurrency), IntValue(seasonal));
    EXPECT_EQ(Shown(Currency::TeaBreak), IntValue(game().financesManager.teabreak()));
    EXPECT_TRUE(hasXPLanded);
}

TEST_F(NavigationTest, ASpendCountsDownAndIsNotUndoneByIconsStillInFlight)
{
    SetBalance(&FinanceModifyResult::moneyAmount, 1'000);
    Wait(4s);
    SetBalance(&FinanceModifyResult::moneyAmount, 400);
    Wait(500ms);
    // A spend counts down without waiting for icons. From 1,000 to 400 the middle is 700, which is
    // about where the label should be after half a second. Values under a thousand have no
    // separator, so std::stoi reads the whole text.
    EXPECT_NEAR(std::stoi(Shown(Currency::Money)), 700, 40);
    bars().CompletePending();
    run->RunFrames();
    EXPECT_EQ(Shown(Currency::Money), "400");

    // The gain from 400 to 900 is still being carried by icons when the balance falls to 850.
    // Icons that land afterwards must not bring back the 900 they were sent for.
    SetBalance(&FinanceModifyResult::moneyAmount, 900);
    Wait(300ms);
    SetBalance(&FinanceModifyResult::moneyAmount, 850);
    Wait(4s);
    EXPECT_EQ(Shown(Currency::Money), "850");
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(NavigationTest, CompletePendingLandsAGainWithinTwoFrames)
{
    SetBalance(&FinanceModifyResult::moneyAmount, 5'000'000);
    // Three frames start the gain without finishing it, so the call below has icons to bring down.
    run->RunFrames(3);
    bars().particleWidget->CompletePending();
    run->RunFrames(2);
    EXPECT_EQ(Shown(Currency::Money), "5,000,000");
}

TEST_F(NavigationTest, FansAreScaledAndAHiddenWidgetTakesItsValueAtOnce)
{
    SetBalance(&FinanceModifyResult::fansAmount, 12'500);
    // Read with no frame run in between, so the fans' text has to change within the call itself;
    // 12,500 is shown as 12.5k.
    EXPECT_EQ(Shown(Currency::Fans), "12.5k");
    Apply({.showInfluencePanel = false});
    // The panel is hidden, so the text must take the value passed here at once, without icons
    // flying to a widget that nobody sees.
    bars().OnMoneySpent(Currency::Influence, 3);
    EXPECT_EQ(Shown(Currency::Influence), "3");
    EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(NavigationTest, TheBarsSetNoTextUnderFourteenUnits)
{
    Wait();
    std::vector<std::pair<std::string, int>> texts;
    CollectTexts(bars().node, texts);
    // Without this the loop below would also pass on an empty list. Finding a text that the bars
    // are known to show proves that the texts were collected.
    EXPECT_THAT(texts, testing::Contains(testing::Pair("Max", testing::_)));
    for (const auto& [text, size] : texts)
        EXPECT_GE(size, 14) << "\"" << text << "\"";
}

TEST_F(NavigationTest, TapsOnBalancesLeadToTheStoreOnlyWhereTheScreenAllowsIt)
{
    Wait();
    Shoot("Bars");
    EXPECT_FALSE(Element("eventStoreWidget").activeSelf());
    Tap(Element("financesWidget"));
    // Neither the tap on the money before this line nor the one on the influence after it may
    // leave the home screen. With the default options below, the same tap on the influence opens
    // the store.
    Apply({.financeWidgetsInteractable = false});
    Tap(Element("influenceWidget"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);
    EXPECT_FALSE(bars().IsBackButtonInteractable());

    Apply({});
    Tap(Element("influenceWidget"));
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::StoreScreen);
    EXPECT_TRUE(bars().IsBackButtonInteractable());
    // Entering the store gave the back button somewhere to go. This option drops that history, so
    // the button goes dead again though the screen is the same.
    Apply({.clearBackNavigationOnEnter = true});
    EXPECT_FALSE(bars().IsBackButtonInteractable());
}

TEST_F(NavigationTest, OnlyTheButtonUnderThePointerIsDrawnLit)
{
    // The pointer comes to each place it presses, so a button pressed before is not left lit on the screens after it.
    Wait();
    const scene::Node store = Element("storeButton");
    Tap(store);
    Wait();
    ASSERT_EQ(manager->currentScreen()->ScreenType(), Screen::StoreScreen);
    EXPECT_TRUE(store.GetBool("isHovered"));
    Tap(Element("fansWidget"));
    Wait();
    EXPECT_FALSE(store.GetBool("isHovered"));
}

TEST_F(NavigationTest, TheBottomBarIgnoresTapsJustAfterAScreenIsEntered)
{
    int presses = 0;
    const Lifetime watching;
    scene::Button(Element("refreshButton")).OnClick(watching, [&] { ++presses; });
    Apply({.showRefreshButton = true});
    // Starts the bar's short deaf time afresh, as the wait inside Apply has already used up any
    // earlier one. The tap that follows at once is lost, and the one 300 ms later is counted.
    manager->RefreshCurrentScreen();
    Tap(Element("refreshButton"));
    EXPECT_EQ(presses, 0);
    Wait(300ms);
    Tap(Element("refreshButton"));
    EXPECT_EQ(presses, 1);
}

TEST_F(NavigationTest, AScreenThatSellsPutsItsPriceInTheBarUntilTheNextScreen)
{
    constexpr auto kBuyAPlayer = "KVO_Mission_56";
    ui::UIBottomBar& bar = *bars().bottomBar;
    const scene::Node buyButton = Element("buyButton");
    EXPECT_FALSE(buyButton.activeSelf());

    int bought = 0;
    const int price = game().financesManager.money() / 2;
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            // Applied again at each size, and before the button is set up: new options take the
            // buy button away, as the end of this test shows.
            Apply({.showsContinueButton = true, .continueLabel = ui::ContinueLabel::PlayMatch});
            bar.SetupBuyButton(kBuyAPlayer, price, 0, "", [&] { ++bought; });
            // The rectangles below are only worth comparing once the new size, language and price
            // have been laid out.
            bars().node.ForceLayout();
            const scene::Rect buy = buyButton.canvasRect(), proceed = bar.buttonContinue.canvasRect();
            // The buy button has to fit between the last tab on its left and the continue button
            // on its right, at each width and also with the German texts.
            EXPECT_LE(buy.x + buy.width, proceed.x);
            EXPECT_GE(buy.x, Element("tabRanking").canvasRect().x + Element("tabRanking").canvasRect().width);
            Shoot("BarsBuy" + std::to_string(width) + EnumName(language));
        }
    }
    window->Resize(1280, 720);
    EXPECT_EQ(scene::Label(buyButton.FindDeep("currencyLabel")).text(), "<sprite=0>" + IntValue(price) + " ");
    Tap(buyButton.FindDeep("button"));
    EXPECT_EQ(bought, 1);

    bar.SetBuyButtonInteractable(false);
    Tap(buyButton.FindDeep("button"));
    EXPECT_EQ(bought, 1);

    Apply({});
    EXPECT_FALSE(buyButton.activeSelf());
}

TEST_F(NavigationTest, ACareerBegunAgainShowsItsOwnBalancesAndRoad)
{
    // The first career has more of everything than a new one starts with.
    SetBalance(&FinanceModifyResult::teabreakAmount, game().financesManager.teabreak() + 7);
    SetBalance(&FinanceModifyResult::energyAmount, game().financesManager.energy() + 9);
    Wait(4s);
    const std::string oldTea = Shown(Currency::TeaBreak);

    app().EndGame();
    app().StartFreshGame();
    // The order of the conditions matters: instance() is asked for only after exists() has said
    // that there is a game, which is not so for some time after the restart.
    const auto isStarted = [] {
        return game::Game::exists() && game::Game::instance().financesManager.isReady() &&
               game::Game::instance().careerXPManager.isReady();
    };
    for (int step = 0; step < 100 && !isStarted(); ++step)
        Wait();
    ASSERT_TRUE(isStarted());
    Wait();
    // Taken after the restart, as a reference from before EndGame would belong to the career that
    // has ended.
    const game::Game& fresh = game::Game::instance();
    EXPECT_NE(Shown(Currency::TeaBreak), oldTea);
    EXPECT_EQ(Shown(Currency::TeaBreak), IntValue(fresh.financesManager.teabreak()));
    // The slash is part of the prefix, so a balance of 5 does not match a text that begins with
    // 50.
    EXPECT_THAT(Shown(Currency::Energy), testing::StartsWith(IntValue(fresh.financesManager.energy()) + "/"));
    EXPECT_EQ(scene::Label(Element("xpWidget").FindDeep("currentPoints")).text(),
              IntValue(fresh.careerXPManager.careerXPUserData().currentLevelXP));
}

/// Five minutes before an event ends.
class EventNavigationTest : public NavigationTest
{
protected:
    EventNavigationTest() { clock.SetUtcNow(MakeDateTime(2026, 1, 8, 0) - 5min); }
};

TEST_F(EventNavigationTest, EveryWidgetFitsTheBarAndTheEventsGoesWhenItEnds)
{
    ASSERT_TRUE(Element("eventStoreWidget").activeSelf());
    SetBalance(&FinanceModifyResult::moneyAmount, 12'345'678);
    SetBalance(&FinanceModifyResult::influenceAmount, 12'345);
    SetBalance(&FinanceModifyResult::energyAmount, 1);
    Wait(4s);
    SetLanguage(GameLanguage::German);
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        Apply({.showsContinueButton = true, .showRefreshButton = true, .continueLabel = ui::ContinueLabel::PlayMatch});
        // Switched on by hand, after the options are applied, so that the bar is measured at its
        // fullest. The menu button's right edge is then compared with the canvas width.
        Element("seasonEndWidget").SetActive(true);
        bars().node.ForceLayout();
        const scene::Rect last = Element("menuButton").canvasRect();
        EXPECT_LE(last.x + last.width, window->canvas().rect().width);
        Shoot("BarsFull" + std::to_string(width));
    }
    window->Resize(1280, 720);
    Apply({.showBottomBarNavigationMenu = false, .showOptionsPanel = true, .showConfirmButton = true});
    window->PointerMove(Element("eventStoreWidget").canvasRect().center());
    Shoot("BarsOptions");
    // The fixture's clock stands five minutes before the end of the event, so ten minutes carry it
    // well past. No options are applied here: the widget has to go by itself.
    run->RunFor(10min, 1s);
    EXPECT_FALSE(Element("eventStoreWidget").activeSelf());
}

TEST_F(NavigationTest, TheMenuOfPagesIsOfferedOnlyOverAScreenThatHasThosePages)
{
    const scene::Node menu = Element("menuContainer");
    ASSERT_TRUE(menu);
    // A screen reached from the top bar, as the missions are, has no pages for the menu to show.
    Apply({});
    EXPECT_FALSE(menu.IsSeen());

    auto& pager = Place<ui::UINavSectionController>("ThreePages");
    // Placing the pager is not enough. The menu is expected once the pager has started and the
    // options are applied anew.
    pager.OnStart();
    Apply({});
    EXPECT_TRUE(menu.IsSeen());
    manager->navSectionManager.SnapInstantly(UINavSectionType::Team);
    EXPECT_TRUE(scene::Toggle(Element("tabTeam")).isOn());
    EXPECT_FALSE(scene::Toggle(Element("tabMarket")).isOn());
    Apply({.showBottomBarNavigationMenu = false});
    EXPECT_FALSE(menu.IsSeen());
}

TEST_F(NavigationTest, TheMenuFollowsPagesThatComeAndGoFromFrameToFrame)
{
    // Between two screens' options the menu still follows the pages as they come and go, by each toggle's section.
    const scene::Node menu = Element("menuContainer");
    Apply({});
    EXPECT_FALSE(menu.IsSeen());
    auto& pager = Place<ui::UINavSectionController>("ThreePages");
    pager.OnStart();
    RunFrame();
    EXPECT_TRUE(menu.IsSeen());
    // The reference dangles from here on, so the pager is not touched again. The menu has to
    // notice the loss in the next frame, without a refresh.
    pager.node.Destroy();
    RunFrame();
    EXPECT_FALSE(menu.IsSeen());
}

TEST_F(NavigationTest, ThePagerFollowsTogglesAndDragsAndTheTogglesFollowItsSnaps)
{
    Connection updates;
    auto& pager = EnterPager("ThreePages", updates);
    const auto isOn = [&](std::string_view tab) { return scene::Toggle(Element(tab)).isOn(); };
    ASSERT_TRUE(manager->navSectionManager.isNewController());
    manager->navSectionManager.SnapInstantly(UINavSectionType::Home);
    EXPECT_TRUE(isOn("tabHome"));
    Wait();

    Tap(Element("tabTraining"));
    Wait();
    // The view is 400 high and Training is the third page, so its offset is 2 * 400 = 800, and
    // Team's is 400.
    EXPECT_FLOAT_EQ(pager.scrollRect.offset().y, 800);

    // A drag of 120 is less than half a page and still turns it. The toggle does not change with
    // the finger: Training is lit until the pager has settled on Team.
    Drag({400, 200}, {400, 320});
    EXPECT_TRUE(isOn("tabTraining"));
    Wait();
    EXPECT_FLOAT_EQ(pager.scrollRect.offset().y, 400);
    EXPECT_TRUE(isOn("tabTeam"));
    EXPECT_FALSE(isOn("tabTraining"));

    Drag({400, 320}, {400, 200});
    Wait();
    EXPECT_FLOAT_EQ(pager.scrollRect.offset().y, 800);
}

TEST_F(NavigationTest, APageStaysWholeInViewWhenTheWindowChangesItsSize)
{
    Connection updates;
    auto& pager = EnterPager("ThreePages", updates);
    manager->navSectionManager.SnapInstantly(UINavSectionType::Training);
    Wait();
    ASSERT_FLOAT_EQ(pager.scrollRect.offset().y, 800);

    // Each page grows with the view, so the offset that showed the third page would show the end of the second.
    for (const float height : {500.f, 300.f})
    {
        pager.node.SetSize(600, height);
        Wait();
        // The third page starts at 2 * 500 = 1,000 and then at 2 * 300 = 600, so the old 800 would
        // be wrong at both sizes.
        EXPECT_FLOAT_EQ(pager.scrollRect.offset().y, 2 * height);
        EXPECT_TRUE(scene::Toggle(Element("tabTraining")).isOn());
    }
}

TEST_F(NavigationTest, APageLongerThanTheViewIsLeftWhereThePlayerIsInItWhenTheWindowChangesItsSize)
{
    Connection updates;
    auto& pager = EnterPager("LongPages", updates);
    manager->navSectionManager.SnapInstantly(UINavSectionType::Team);
    Wait();
    // The snap goes to the top of the page, so the player's place within it is set by hand. The
    // pager must leave it there both while it idles and after each change of height.
    pager.scrollRect.SetOffset({0, 1300});
    Wait();
    ASSERT_FLOAT_EQ(pager.scrollRect.offset().y, 1300);

    for (const float height : {500.f, 300.f})
    {
        pager.node.SetSize(600, height);
        Wait();
        EXPECT_FLOAT_EQ(pager.scrollRect.offset().y, 1300) << height;
    }
}

TEST(CurrencyWidget, CountingRoundsHalvesToTheEvenNeighbour)
{
    // The exact values are 1.5, 2.5 and 7.5. Rounding halves up would give 3 for the second, and
    // cutting the fraction would give 1 for the first.
    EXPECT_EQ(ui::UICurrencyWidget::LerpInt(0, 3, 0.5f), 2);
    EXPECT_EQ(ui::UICurrencyWidget::LerpInt(0, 5, 0.5f), 2);
    EXPECT_EQ(ui::UICurrencyWidget::LerpInt(10, 0, 0.25f), 8);
}

}
