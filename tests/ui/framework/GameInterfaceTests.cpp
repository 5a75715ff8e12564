#include "game/GameTest.h"
#include "support/Gestures.h"
#include "ui/GameCatalogue.h"
#include "ui/framework/GameInterface.h"
#include "ui/framework/PlaceholderScreen.h"
#include "ui/framework/StandInOverlays.h"

using game::Screen;

/// The interface that the window gives the game, beside a career whose own ports are recorded.
struct GameInterfaceTest : GameTest, Gestures
{
    void SetUp() override
    {
        GameTest::SetUp();
        window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Offscreen});
        interface.emplace(ui::GameCatalogue());
        interface->LoadBootUpScreens();
        run->RunFor(std::chrono::milliseconds(500));
    }

    void TearDown() override
    {
        interface.reset();
        EXPECT_THAT(window->layoutWarnings(), testing::IsEmpty());
        window.reset();
        GameTest::TearDown();
    }

    void RunFrame() override { run->RunFrames(); }
    void Wait() { run->RunFor(std::chrono::milliseconds(400)); }
    ui::UIManager& manager() { return *interface->manager(); }
    // Null both when no dialog of this type has been made yet and when one was made but is hidden,
    // so a test can use the result as a plain yes or no. The pointer belongs to the dialog
    // manager.
    template <class T>
    T* Shown()
    {
        T* dialog = manager().dialogBoxManager.GetDialogCached<T>();
        return dialog && dialog->IsShown() ? dialog : nullptr;
    }

    std::optional<scene::Window> window;
    std::optional<ui::GameInterface> interface;
};

TEST_F(GameInterfaceTest, TheBootComesUpOnTheTitleScreenAndAScreenYetToBeBuiltNamesItself)
{
    EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
    EXPECT_TRUE(interface->CanShow());

    interface->ChangeScreen(Screen::CreateTeamScreen);
    Wait();
    ASSERT_EQ(interface->currentScreen(), Screen::CreateTeamScreen);
    EXPECT_EQ(scene::Label(manager().currentScreen(), "screenName").text(), "Create Team");
    // The three names pin the rule: underscores become spaces, words are split at capitals and a
    // closing "Screen" is dropped. In SquadScreen_Tutorial the word stands in the middle, so it
    // stays.
    EXPECT_EQ(ui::ReadableScreenName(Screen::Trade_ChallengeSelectScreen), "Trade Challenge Select");
    EXPECT_EQ(ui::ReadableScreenName(Screen::PostMatchHistoryScreen), "Post Match History");
    EXPECT_EQ(ui::ReadableScreenName(Screen::SquadScreen_Tutorial), "Squad Screen Tutorial");
    EXPECT_THAT(window->UnboundNames(window->canvas()), testing::IsEmpty());
}

TEST_F(GameInterfaceTest, TheBackKeyLeavesAFailureShownAndClosesAQuestionWithoutAnsweringIt)
{
    // Both callbacks raise the same counter, so a zero at the end shows that neither answer was
    // run.
    int answers = 0;
    interface->ShowBackendError({.message = "The store is shut"});
    interface->ShowConfirmation({.title = "Sell?", .onConfirm = [&] { ++answers; }, .onCancel = [&] { ++answers; }});
    Wait();
    ASSERT_TRUE(Shown<ui::FaultNoticeDialog>());
    ASSERT_TRUE(Shown<ui::NoticeDialog>());

    // The first call finds the question and closes it. The second finds the failure notice alone,
    // which the back key may not close, so it returns false and the notice stays.
    EXPECT_TRUE(interface->HideClosableDialogs());
    Wait();
    EXPECT_FALSE(interface->HideClosableDialogs());
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(Shown<ui::NoticeDialog>());
    ASSERT_TRUE(Shown<ui::FaultNoticeDialog>());

    // Its one button reloads the game.
    Tap(scene::Button(Shown<ui::FaultNoticeDialog>(), "confirmButton"));
    EXPECT_TRUE(app().IsReloading());
    ForgetErrors();
}

TEST_F(GameInterfaceTest, AQuestionRunsTheAnswerOfTheButtonThatIsPressedOnce)
{
    std::vector<std::string> answers;
    const auto ask = [&] {
        interface->ShowConfirmation({.title = "Fire the coach?",
                                     .onConfirm = [&] { answers.push_back("yes"); },
                                     .onCancel = [&] { answers.push_back("no"); },
                                     .confirmLabel = "Fire"});
        Wait();
    };
    ask();
    // Taken once and used for both questions, which relies on the second question being shown in
    // the same dialog object.
    ui::NoticeDialog& notice = *manager().dialogBoxManager.GetDialogCached<ui::NoticeDialog>();
    EXPECT_EQ(scene::Button(&notice, "confirmButton").GetString("text"), "Fire");
    EXPECT_EQ(scene::Button(&notice, "cancelButton").GetString("text"), "Cancel");
    Tap(scene::Button(&notice, "confirmButton"));
    // This press comes before any wait, while the dialog is still on its way out. It must not add
    // a second "yes" to the list that is compared at the end.
    Tap(scene::Button(&notice, "confirmButton"));
    Wait();
    EXPECT_FALSE(notice.IsShown());

    ask();
    // Closing by the dialog's own button counts as a refusal and runs onCancel, unlike the back
    // key in the test above, which runs neither callback.
    Tap(scene::Button(&notice, "closeButton"));
    Wait();
    EXPECT_THAT(answers, testing::ElementsAre("yes", "no"));
}

TEST_F(GameInterfaceTest, AResetForgetsTheSessionsScreensAndTheNextBootBuildsThemAgain)
{
    interface->ChangeScreen(Screen::CreateTeamScreen);
    Wait();
    interface->PrepareForReset();
    interface->OnReset();
    // Asked of the interface directly, since the fixture's manager() would dereference the null
    // pointer here.
    EXPECT_EQ(interface->manager(), nullptr);
    EXPECT_EQ(interface->currentScreen(), Screen::None);
    EXPECT_FALSE(interface->CanShow());
    // With no manager there is nothing to show the text on. The call must do nothing now and must
    // not be kept either, which the last check after the new boot confirms.
    interface->ShowSmallInfo("Nobody sees this");

    interface->LoadBootUpScreens();
    Wait();
    EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
    EXPECT_FALSE(interface->IsShowingAnyDialog());
}

TEST_F(GameInterfaceTest, AnAdvertOfTheStandInIsATimedCardThatMayBeClosedEarly)
{
    const ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    const scene::Node advert(&overlays, "advert");
    if (!run->device.ads.IsYeltraInitialized())
        run->device.ads.StartMediation({}, [](bool, const std::string&) {});
    Wait();
    ASSERT_TRUE(run->device.ads.IsReady(device::AdFormat::RewardedVideos) ||
                run->device.ads.LoadAd(device::AdFormat::RewardedVideos));
    Wait();
    ASSERT_TRUE(run->device.ads.ShowAd(device::AdFormat::RewardedVideos, {}));
    run->RunFrames(2);
    EXPECT_TRUE(advert.activeInHierarchy());
    EXPECT_EQ(scene::Label(&overlays, "advertTime").text(), "5");
    Shoot("StandInAdvert");

    run->RunFor(std::chrono::seconds(2));
    // The card counts in simulated time: it shows 5 at first and 3 two seconds later. The tap
    // below therefore closes it with seconds still to run, and SecondsLeft must then hold nothing.
    EXPECT_EQ(scene::Label(&overlays, "advertTime").text(), "3");
    Tap(scene::Button(&overlays, "advertClose"));
    run->RunFrames(3);
    EXPECT_FALSE(run->device.ads.SecondsLeft());
    EXPECT_FALSE(advert.activeInHierarchy());
    EXPECT_THAT(window->UnboundNames(overlays.node), testing::IsEmpty());
}

TEST_F(GameInterfaceTest, ThePurchaseSheetOfTheStandInPaysOrCancels)
{
    const ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    device::LocalPurchasingService& store = run->device.purchasing;
    ASSERT_THAT(store.products(), testing::Not(testing::IsEmpty()));
    const scene::Node sheet(&overlays, "purchase");

    // The assertion above is needed for this line, as front() of an empty container is undefined.
    store.InitiatePurchase(store.products().front().id);
    run->RunFrames(2);
    ASSERT_TRUE(sheet.activeInHierarchy());
    EXPECT_THAT(scene::Label(&overlays, "purchaseProduct").text(), testing::HasSubstr(store.products().front().id));
    Shoot("StandInPurchase");
    Tap(scene::Button(&overlays, "purchaseCancel"));
    run->RunFrames(2);
    EXPECT_FALSE(store.offer());
    EXPECT_FALSE(sheet.activeInHierarchy());
}

TEST_F(GameInterfaceTest, TheReturnOfTheConnectionHidesOnlyItsOwnNoticeAndASmallInfoGoesByItself)
{
    interface->ShowNetworkError(client::Dialogs::NetworkErrorMode::NoInternetRetryAction);
    Wait();
    ASSERT_TRUE(Shown<ui::FaultNoticeDialog>());
    EXPECT_FALSE(scene::Button(Shown<ui::FaultNoticeDialog>(), "confirmButton").activeInHierarchy());
    interface->HideNetworkError();
    Wait();
    EXPECT_FALSE(Shown<ui::FaultNoticeDialog>());

    interface->ShowBackendError({.message = "The store is shut"});
    // The same dialog class shows both kinds of notice, so hiding the network error has to check
    // whose notice is up and leave the store's alone.
    interface->HideNetworkError();
    Wait();
    EXPECT_TRUE(Shown<ui::FaultNoticeDialog>());

    interface->ShowSmallInfo("You cannot go back during a match.");
    run->RunFor(std::chrono::seconds(1));
    EXPECT_TRUE(Shown<ui::InfoNoticeDialog>());
    run->RunFor(std::chrono::seconds(2));
    EXPECT_FALSE(Shown<ui::InfoNoticeDialog>());
    EXPECT_TRUE(Shown<ui::FaultNoticeDialog>());
}

TEST_F(GameInterfaceTest, TheLoadingDialogBlocksTapsWhileItIsHeldAndAsksNothingOfTheBackKey)
{
    interface->OpenTitleScreen(game::TitleMode::LoggedOut);
    Wait();
    const scene::Button way(manager().currentScreen(), "actionButton");
    ASSERT_TRUE(way.activeInHierarchy());

    // The career's own client holds the recorded dialog, so this one is shown by hand.
    {
        interface->ShowLoading(false);
        run->RunFor(std::chrono::seconds(1));
        EXPECT_TRUE(interface->IsShowingAnyDialog());
        // With true the loading dialog is left out of the answer, though it is on the screen.
        EXPECT_FALSE(interface->IsShowingAnyDialog(true));
        EXPECT_FALSE(interface->HideClosableDialogs());
        Shoot("WaitingDialog");

        bool isPressed = false;
        // Listens for a press on whichever control gets it, so the check covers more than the
        // button aimed at. The connection is declared after the flag it writes to and so is cut
        // before the flag goes.
        const Connection listening = window->OnControlPressed.Connect([&](const scene::Node&) { isPressed = true; });
        Tap(way);
        EXPECT_FALSE(isPressed);
        interface->HideLoading();
    }
    Wait();
    EXPECT_FALSE(interface->IsShowingAnyDialog());
}
