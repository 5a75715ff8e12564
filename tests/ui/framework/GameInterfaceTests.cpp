#include "game/GameTest.h"
#include "support/Gestures.h"
#include "ui/GameCatalogue.h"
#include "ui/framework/GameInterface.h"
#include "ui/framework/PlaceholderScreen.h"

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
    EXPECT_EQ(ui::ReadableScreenName(Screen::Trade_ChallengeSelectScreen), "Trade Challenge Select");
    EXPECT_EQ(ui::ReadableScreenName(Screen::PostMatchHistoryScreen), "Post Match History");
    EXPECT_EQ(ui::ReadableScreenName(Screen::SquadScreen_Tutorial), "Squad Screen Tutorial");
    EXPECT_THAT(window->UnboundNames(window->canvas()), testing::IsEmpty());
}

TEST_F(GameInterfaceTest, TheBackKeyLeavesAFailureShownAndClosesAQuestionWithoutAnsweringIt)
{
    int answers = 0;
    interface->ShowBackendError({.message = "The store is shut"});
    interface->ShowConfirmation({.title = "Sell?", .onConfirm = [&] { ++answers; }, .onCancel = [&] { ++answers; }});
    Wait();
    ASSERT_TRUE(Shown<ui::FaultNoticeDialog>());
    ASSERT_TRUE(Shown<ui::NoticeDialog>());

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
    ui::NoticeDialog& notice = *manager().dialogBoxManager.GetDialogCached<ui::NoticeDialog>();
    EXPECT_EQ(scene::Button(&notice, "confirmButton").GetString("text"), "Fire");
    EXPECT_EQ(scene::Button(&notice, "cancelButton").GetString("text"), "Cancel");
    Tap(scene::Button(&notice, "confirmButton"));
    Tap(scene::Button(&notice, "confirmButton"));
    Wait();
    EXPECT_FALSE(notice.IsShown());

    ask();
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
    EXPECT_EQ(interface->manager(), nullptr);
    EXPECT_EQ(interface->currentScreen(), Screen::None);
    EXPECT_FALSE(interface->CanShow());
    interface->ShowSmallInfo("Nobody sees this");

    interface->LoadBootUpScreens();
    Wait();
    EXPECT_EQ(interface->currentScreen(), Screen::TitleScreen);
    EXPECT_FALSE(interface->IsShowingAnyDialog());
}
