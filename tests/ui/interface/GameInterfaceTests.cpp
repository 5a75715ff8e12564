#include "foundation/text/Localisation.h"
#include "game/GameTest.h"
#include "game/career/CareerXPManager.h"
#include "game/economy/FinancesManager.h"
#include "model/save/CareerXPUserData.h"
#include "platform/scene/Sound.h"
#include "presentation/audio/AudioManager.h"
#include "support/Gestures.h"
#include "ui/club/TitleScreen.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/currency/UICurrencyWidget.h"
#include "ui/interface/GameCatalogue.h"
#include "ui/interface/GameInterface.h"
#include "ui/interface/StandInOverlays.h"

#include <fmt/format.h>

using game::Screen;

/// The interface that the window gives the game, beside a career whose own ports are recorded.
struct GameInterfaceTest : GameTest, Gestures
{
    // Builds from the ground up: the base gives the run and the career, then comes the window,
    // then the interface. The last half second lets the title screen come up, which the tests take
    // as their starting point.
    void SetUp() override
    {
        GameTest::SetUp();
        window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Offscreen});
        interface.emplace(ui::GameCatalogue());
        interface->LoadBootUpScreens();
        run->RunFor(std::chrono::milliseconds(500));
    }

    // Takes things down in reverse, the interface first while its window still exists. The layout
    // warnings are read before the window goes, so a layout that raises one fails the test that
    // used it.
    void TearDown() override
    {
        interface.reset();
        EXPECT_THAT(window->layoutWarnings(), testing::IsEmpty());
        window.reset();
        GameTest::TearDown();
    }

    void RunFrame() override { run->RunFrames(); }
    void Wait() { run->RunFor(std::chrono::milliseconds(400)); }

    /// Starts the stand-in's rewarded video, on the next frame.
    void ShowAdvert()
    {
        // Mediation is started once; a second advert in the same test finds it running and skips
        // this.
        if (!run->device.ads.IsYeltraInitialized())
            run->device.ads.StartMediation({}, [](bool, const std::string&) {});
        Wait();
        // An advert that is ready is used as it is, and one is loaded only if none is. A failed
        // ASSERT leaves just this helper, not the test that called it, so the caller goes on to
        // its own checks.
        ASSERT_TRUE(run->device.ads.IsReady(device::AdFormat::RewardedVideos) ||
                    run->device.ads.LoadAd(device::AdFormat::RewardedVideos));
        Wait();
        ASSERT_TRUE(run->device.ads.ShowAd(device::AdFormat::RewardedVideos, {}));
    }
    // The interface has no manager between OnReset and the next boot, so this must not be called
    // then.
    ui::UIManager& manager() { return *interface->manager(); }

    // Both are optional so that SetUp can build them after the base has made its run, and TearDown
    // can destroy them in a chosen order.
    std::optional<scene::Window> window;
    std::optional<ui::GameInterface> interface;
};

TEST_F(GameInterfaceTest, TheBootComesUpOnTheTitleScreenWithEveryNameOfItsLayoutsBound)
{
    EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
    EXPECT_TRUE(interface->CanShow());
    EXPECT_THAT(window->UnboundNames(window->canvas()), testing::IsEmpty());
}

namespace
{

/// The members that name a layer of the interface, the dialogs', the bars' and the tutorial's, not a screen.
constexpr Screen kLayers[] = {Screen::DialogBoxes, Screen::Navigation, Screen::Tutorial};

}

TEST(GameCatalogueTest, EveryScreenTheGameNamesHasItsScreenUnlessItIsUnusedOrALayer)
{
    const ui::Catalogue catalogue = ui::GameCatalogue();
    for (const Screen screen : EnumValues<Screen>())
    {
        SCOPED_TRACE(EnumName(screen));
        if (screen == Screen::None)
            continue;
        const bool layer = std::ranges::find(kLayers, screen) != std::end(kLayers);
        // Adds up the three groups a screen may belong to. Exactly one is right: 0 means that an
        // enum member was left out of all of them, 2 that it is, say, both in the catalogue and
        // listed as unused.
        const int kinds =
            int{catalogue.screens.contains(screen)} + int{ui::UnusedScreens().contains(screen)} + int{layer};
        EXPECT_EQ(kinds, 1);
        EXPECT_EQ(catalogue.built.contains(screen), catalogue.screens.contains(screen));
    }
}

TEST_F(GameInterfaceTest, NothingOpensOrLoadsAScreenThatTheGameDoesNotHave)
{
    using enum game::Screen;
    // The unused members and the layers, which are no screens.
    const Screen unused[] = {LeagueScreen,
                             PostMatchLeagueScreen,
                             FriendsScreen,
                             FixtureScreen,
                             TeamSheetScreen,
                             TournamentResultsScreen,
                             FansLeaderboardScreen,
                             MidandPostSeasonScreen,
                             PlayerRolesScreen,
                             StarLeagueEndSeasonScreen,
                             TacticsSlotsScreen,
                             BowlingTacticsScreen,
                             DialogBoxes,
                             Navigation,
                             Tutorial};
    // The sets that the game loads name some of them.
    interface->LoadScreenSet(game::ScreenSets::frontEndScreenSet(), {});
    interface->LoadScreenSet(game::ScreenSets::matchScreenSet(), {});
    interface->LoadSharedScreens();
    Wait();
    const ui::Catalogue catalogue = ui::GameCatalogue();
    for (const Screen screen : unused)
    {
        SCOPED_TRACE(EnumName(screen));
        EXPECT_FALSE(catalogue.screens.contains(screen));
        EXPECT_EQ(manager().GetScreen(screen), nullptr);
        // Every way to a screen, a request's too, goes through the manager's change, which loads it first.
        interface->ChangeScreen(screen);
        Wait();
        interface->AddToBackStack(screen);
        EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
        EXPECT_EQ(manager().GetScreen(screen), nullptr);
        // A way that leads to one is a fault, and says so.
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(EnumName(screen))));
        // Empties the log so that the next screen's name is looked for among its own errors only.
        ForgetErrors();
    }
}

TEST_F(GameInterfaceTest, AStoresEndHidesTheWidgetOfItsCurrencyAlone)
{
    ui::UINavigation& bars = *manager().navigation;
    using model::Currency;
    // Both widgets are switched on first, since one that was hidden from the start would pass the
    // check without the call having done anything.
    for (const Currency currency : {Currency::EventStoreToken, Currency::Money})
        bars.GetFinanceWidget(currency)->SetActive(true);
    interface->HideCurrencyWidget(Currency::EventStoreToken);
    EXPECT_FALSE(bars.GetFinanceWidget(Currency::EventStoreToken)->node.activeSelf());
    EXPECT_TRUE(bars.GetFinanceWidget(Currency::Money)->node.activeSelf());
}

TEST_F(GameInterfaceTest, AResetForgetsTheSessionsScreensAndTheNextBootBuildsThemAgain)
{
    // Leaving the title screen first gives the later check its meaning: it takes the new boot to
    // bring that screen back.
    interface->ChangeScreen(Screen::CreateTeamScreen);
    Wait();
    interface->PrepareForReset();
    interface->OnReset();
    EXPECT_EQ(interface->manager(), nullptr);
    EXPECT_EQ(interface->currentScreen(), Screen::None);
    EXPECT_FALSE(interface->CanShow());

    // The same interface object boots a second time: the reset dropped its manager, and this call
    // gives it a new one.
    interface->LoadBootUpScreens();
    Wait();
    EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
    EXPECT_FALSE(interface->IsShowingAnyDialog());
}

TEST_F(GameInterfaceTest, AnXPBurstIntoANewLevelShowsItsRewardOnceTheIconsHaveLanded)
{
    const scene::Node xp = manager().navigation->GetXPWidget().node;
    const scene::Node claim = xp.FindDeep("claimContainer");
    EXPECT_FALSE(claim.activeSelf());
    // Builds the career as it stands after the burst in a copy, and swaps that into the save
    // before the burst is played. The 40 points added here match the 40 passed to PlayXPBurst, and
    // the new tier in achieved leaves a reward to be claimed.
    auto road = std::make_shared<model::CareerXPUserData>(game().careerXPManager.careerXPUserData());
    ++road->tierID;
    road->currentLevelXP += 40;
    road->achieved.push_back(road->tierID);
    game().save().careerXPUserData = road;
    interface->PlayXPBurst(40);
    run->RunFor(std::chrono::seconds(4));
    EXPECT_EQ(xp.FindDeep("currentPoints").GetString("value"), std::to_string(road->currentLevelXP));
    EXPECT_TRUE(claim.activeSelf());
    EXPECT_EQ(xp.FindDeep("claimAmount").GetString("value"), std::to_string(road->GetUnclaimedRewardCount()));
}

TEST_F(GameInterfaceTest, AnAdvertOfTheStandInIsATimedCardThatMayBeClosedEarly)
{
    const ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    const scene::Node advert(&overlays, "advert");
    ShowAdvert();
    run->RunFrames(2);
    EXPECT_TRUE(advert.activeInHierarchy());
    EXPECT_EQ(scene::Label(&overlays, "advertTime").text(), "5");
    Shoot("StandInAdvert");

    run->RunFor(std::chrono::seconds(2));
    // Two seconds off the five leave 3, so the advert is still running when its close button is
    // tapped.
    EXPECT_EQ(scene::Label(&overlays, "advertTime").text(), "3");
    Tap(scene::Button(&overlays, "advertClose"));
    run->RunFrames(3);
    // SecondsLeft() tests false once no advert is running, so the early close has to end the
    // advert itself and not just hide its card.
    EXPECT_FALSE(run->device.ads.SecondsLeft());
    EXPECT_FALSE(advert.activeInHierarchy());
    EXPECT_THAT(window->UnboundNames(overlays.node), testing::IsEmpty());
}

TEST_F(GameInterfaceTest, AnAdvertThatRunsItsTimeTakesAPressOnItsCloseAsItEndsAndEarnsItsReward)
{
    const ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    const scene::Node advert(&overlays, "advert");
    const scene::Button close(&overlays, "advertClose");
    std::vector<device::AdEvent::Kind> events;
    // The connection is kept in a variable for as long as events are wanted. It is declared after
    // the vector its lambda refers to, so it is destroyed before it.
    const Connection listening =
        run->device.ads.OnAdEvent.Connect([&events](const device::AdEvent& event) { events.push_back(event.kind); });
    ShowAdvert();
    run->RunFor(std::chrono::milliseconds(5100));

    // The advert has run its time and paid; a press that came as it ended still lands on its close button.
    ASSERT_FALSE(run->device.ads.SecondsLeft());
    EXPECT_THAT(events, testing::Contains(device::AdEvent::Kind::Rewarded));
    EXPECT_TRUE(advert.activeInHierarchy());
    EXPECT_EQ(scene::Label(&overlays, "advertTime").text(), "0");
    scene::Node pressed;
    // Records which control took the press, since the card going away would not tell a press on
    // its button from the card closing by itself.
    const Connection pressing =
        window->OnControlPressed.Connect([&pressed](const scene::Node& control) { pressed = control; });
    Tap(close);
    EXPECT_TRUE(pressed && pressed.IsWithin(close));
    run->RunFrames(2);
    EXPECT_FALSE(advert.activeInHierarchy());

    // Left alone, it goes by itself.
    ShowAdvert();
    run->RunFor(std::chrono::milliseconds(5100));
    EXPECT_TRUE(advert.activeInHierarchy());
    // The card was still up about 0.1 seconds after the advert's end and must be gone a second
    // later, so it lingers for a time between the two.
    run->RunFor(std::chrono::seconds(1));
    EXPECT_FALSE(advert.activeInHierarchy());
}

TEST_F(GameInterfaceTest, ThePurchaseSheetOfTheStandInPaysOrCancels)
{
    ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    device::LocalPurchasingService& store = run->device.purchasing;
    ASSERT_THAT(store.products(), testing::Not(testing::IsEmpty()));
    const scene::Node sheet(&overlays, "purchase");

    store.InitiatePurchase(store.products().front().id);
    run->RunFrames(2);
    ASSERT_TRUE(sheet.activeInHierarchy());
    // The sheet names the product as the store lists it, with its price, and not by the catalogue's id.
    const device::Product& offered = store.products().front();
    // If title and id were the same, the label check below could not tell which of them the sheet
    // shows.
    ASSERT_NE(offered.localizedTitle, offered.id);
    EXPECT_EQ(scene::Label(&overlays, "purchaseProduct").text(),
              offered.localizedTitle + "  " + offered.localizedPriceString);
    Shoot("StandInPurchase");
    Tap(scene::Button(&overlays, "purchaseCancel"));
    run->RunFrames(2);
    EXPECT_FALSE(store.offer());
    EXPECT_FALSE(sheet.activeInHierarchy());

    // The back key cancels the purchase, as on a phone, and reaches nothing under the sheet.
    interface->takesBackKey = [&overlays] { return overlays.TakeBackKey(); };
    store.InitiatePurchase(store.products().front().id);
    run->RunFrames(2);
    ASSERT_TRUE(store.offer());
    window->PressBackKey();
    run->RunFrames(2);
    EXPECT_FALSE(store.offer());
    EXPECT_FALSE(manager().dialogBoxManager.IsShowingAnyDialog()) << "the back key asked to quit behind the sheet";
    // The hook holds a reference to the overlays, so it is taken off once the back key has been
    // tested.
    interface->takesBackKey = nullptr;

    // The sheet speaks the player's language, chosen after the overlays were made.
    Localisation::SetCurrentLanguage(GameLanguage::German, false);
    // The window is told of the change separately, here and again when English is restored at the
    // end.
    window->OnLanguageChanged();
    store.InitiatePurchase(store.products().front().id);
    run->RunFrames(2);
    ASSERT_TRUE(sheet.activeInHierarchy());
    EXPECT_EQ(scene::Node(&overlays, "purchaseBuy").GetString("text"), "Kaufen");
    EXPECT_EQ(scene::Node(&overlays, "purchaseCancel").GetString("text"), "Abbrechen");
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2340, 1080), std::pair(1280, 720)})
    {
        window->Resize(width, height);
        run->RunFrames(2);
        // The whole sheet stands within the window.
        const scene::Rect canvas = window->canvas().canvasRect();
        // The panel that holds the column of the product's line.
        const scene::Rect shown = scene::Node(&overlays, "purchaseProduct").parent().parent().canvasRect();
        EXPECT_GE(shown.y, canvas.y) << width;
        EXPECT_LE(shown.y + shown.height, canvas.y + canvas.height) << width;
        Shoot(fmt::format("StandInPurchase-de-{}", width));
    }
    Tap(scene::Button(&overlays, "purchaseCancel"));
    run->RunFrames(2);
    EXPECT_FALSE(sheet.activeInHierarchy());
    // The language is set through a static call and belongs to no fixture object, so it is put
    // back here; otherwise later tests in the same process could read German texts.
    Localisation::SetCurrentLanguage(GameLanguage::English, false);
    window->OnLanguageChanged();
}

TEST_F(GameInterfaceTest, TheMatchLoadingScreenOffersTheTapThatTheMatchWaitsFor)
{
    int taps = 0;
    // Asked for before the screen is current, the tap waits for it.
    EXPECT_FALSE(interface->Send(game::TapToContinue{[&] { ++taps; }}));
    interface->ChangeScreen(Screen::MatchLoadingScreen);
    Wait();
    ASSERT_EQ(interface->currentScreen(), Screen::MatchLoadingScreen);
    const scene::Node waiting(manager().currentScreen(), "continueOnTapContainer");
    ASSERT_TRUE(waiting.activeInHierarchy());

    const scene::Button tap(manager().currentScreen(), "continueOnTapButton");
    // The second tap comes when the first has already used up the callback, so the count stays at
    // 1 and the match is not continued twice.
    Tap(tap);
    Tap(tap);
    Wait();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(waiting.activeInHierarchy());
}

TEST_F(GameInterfaceTest, RewardSoundsGoOnUntilTheyAreStoppedAndAWindowWithoutAStageIsSilent)
{
    EXPECT_FALSE(interface->IsRewardSoundPlaying(ui::RewardSound::BankXP));
    // No AudioManager has been set up in this test yet, so the call plays nothing and does not
    // fail.
    interface->PlayRewardSound(ui::RewardSound::BankXP);
    EXPECT_FALSE(interface->IsRewardSoundPlaying(ui::RewardSound::BankXP));

    scene::SilenceSoundDevice();
    presentation::AudioManager audio;
    audio.Setup();
    interface->PlayRewardSound(ui::RewardSound::BankXP);
    run->RunFor(std::chrono::seconds(5));
    EXPECT_TRUE(interface->IsRewardSoundPlaying(ui::RewardSound::BankXP));
    EXPECT_FALSE(interface->IsRewardSoundPlaying(ui::RewardSound::MoneyGain));

    interface->StopRewardSound(ui::RewardSound::BankXP);
    EXPECT_FALSE(interface->IsRewardSoundPlaying(ui::RewardSound::BankXP));
}

TEST_F(GameInterfaceTest, ALoginThatFailsOnTheTitleScreenOnlyAsksForTheWayInAgain)
{
    ASSERT_EQ(interface->currentScreen(), Screen::TitleScreen);
    int after = 0;
    // The title screen is already current, so no other screen comes up, but afterChange must still
    // run exactly once.
    interface->Open(game::TitleScreenMode{game::TitleMode::LoggedOut}, {.afterChange = [&] { ++after; }});
    Wait();
    const auto* title = dynamic_cast<const ui::TitleScreen*>(manager().currentScreen());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->mode(), ui::TitleScreen::Mode::LoggedOut);
    EXPECT_EQ(after, 1);
    // The title screen is not put on its own back stack, so the back key still asks whether to quit.
    EXPECT_EQ(manager().OnBackButton(), game::NavigationResult::LetGameStateHandle);

    EXPECT_TRUE(interface->Send(game::TitleScreenMode{game::TitleMode::Loading}));
    EXPECT_EQ(title->mode(), ui::TitleScreen::Mode::Loading);
    Wait();
    // The same pointer as before: the Loading mode was set on the screen that was there, and no
    // second title screen took its place.
    EXPECT_EQ(manager().GetScreen(Screen::TitleScreen), title);
}

TEST_F(GameInterfaceTest, APriceThatCannotBePaidOnTheStoreSaysThatMoneyIsShortAndBuysNothing)
{
    interface->ChangeScreen(Screen::StoreScreen);
    Wait();
    auto& price =
        *scene::Attach<ui::UIFinancesButton>(window->Load("UIFinancesButton", manager().currentScreen()->node));
    // Clear of the bars.
    price.node.SetPosition({400, 300});
    int bought = 0;
    // One more than the career owns is the smallest whole price that cannot be paid, so a
    // comparison that is off by one would show here.
    price.Setup("", game().financesManager.money() + 1, 0, "", [&] { ++bought; });
    Tap(price.node.FindDeep("button"));

    EXPECT_EQ(bought, 0);
    const auto* info = manager().dialogBoxManager.GetDialogCached<ui::UISmallInfoDialogBox>();
    ASSERT_TRUE(info && info->IsShown());
    EXPECT_EQ(scene::Label(info->node.FindDeep("label")).text(), Localisation::Localise(MainText(712)));
}

TEST_F(GameInterfaceTest, ARequestReachesOnlyTheScreenOrDialogThatTakesIt)
{
    // A dialog is made for the first request it takes; one that no dialog takes yet does nothing.
    interface->Show(game::MissedRewards{});
    Wait();
    EXPECT_TRUE(interface->IsShown<game::MissedRewards>());
    interface->Hide<game::MissedRewards>();
    Wait();
    EXPECT_FALSE(interface->IsShown<game::MissedRewards>());
    interface->Show(game::DeveloperMenu{});
    EXPECT_FALSE(interface->IsShown<game::DeveloperMenu>());

    // A screen takes a request only while it is current.
    ASSERT_EQ(interface->currentScreen(), Screen::TitleScreen);
    // RefreshStore is refused here and taken further down once the store screen is current, so the
    // result of Send depends on the screen and not on the request alone.
    EXPECT_FALSE(interface->Send(game::EditTacticSlot{1}));
    EXPECT_FALSE(interface->Send(game::RefreshStore{}));
    EXPECT_TRUE(interface->Send(game::TitleScreenMode{game::TitleMode::LoggedOut}));
    interface->ChangeScreen(Screen::StoreScreen);
    Wait();
    ASSERT_EQ(interface->currentScreen(), Screen::StoreScreen);
    EXPECT_TRUE(interface->Send(game::RefreshStore{}));
}

namespace
{

/// Takes a request that names another screen.
struct MisnamedScreen : ui::UIScreen
{
    using Requests = std::tuple<game::RefreshNextMatch>;
    using UIScreen::UIScreen;
    void OnRequest(const game::RefreshNextMatch&) {}
};

}

TEST(Catalogue, RefusesAScreenWhoseRequestsNameAnotherScreen)
{
    ui::Catalogue catalogue;
    // The request type carries the screen it is meant for, here the home screen, and AddScreen
    // holds it against the screen being registered: NewsScreen throws, while HomeScreen is
    // accepted and files the handler under the request's type.
    EXPECT_THROW(catalogue.AddScreen<MisnamedScreen>(Screen::NewsScreen), std::logic_error);
    EXPECT_NO_THROW(catalogue.AddScreen<MisnamedScreen>(Screen::HomeScreen));
    EXPECT_TRUE(catalogue.screens.at(Screen::HomeScreen).handlers.contains(typeid(game::RefreshNextMatch)));
}
