/*
 * Drives screen navigation, dialogs and popups through a shared manager and checks which screens
 * stay loaded, which one is current and what the back button reports. Requests such as a screen
 * change or a hide finish over later frames, so a check placed before the next wait looks at the
 * state in between, and one placed after it looks at the settled result. Small dialog and popup
 * subclasses expose protected parts or change one behaviour, so that each case can reach it.
 */
#include "ui/UiTest.h"
#include "ui/framework/UIScreenPopup.h"

#include <cctype>
#include <cmath>
#include <set>

using game::NavigationResult;
using game::Screen;
using testing::ElementsAre;
using testing::HasSubstr;

struct FullDialog : ui::UIDialogBox
{
    using UIDialogBox::closeButtons;
    using UIDialogBox::UIDialogBox;
};

struct BareDialog : ui::UIDialogBox
{
    using UIDialogBox::UIDialogBox;
    // Makes HideClosableDialogs pass this dialog by, so only an explicit Hide takes it away.
    bool ClosesOnBackKey() const override { return false; }
};

struct FullPopup : ui::UIScreenPopup
{
    // The flag is set at construction so that it already holds at the first Show, when the popup
    // decides whether the screen behind it stays visible.
    explicit FullPopup(scene::Node element) : UIScreenPopup(element) { hideBackgroundScreen = true; }
    using UIScreenPopup::closeButtons;
};

struct ScreenTest : UiTest
{
    // The news and club screens stand for any screen that is loaded on request.
    ScreenTest() { blankScreens.insert({Screen::NewsScreen, Screen::ClubScreen}); }

    // Needs a current screen. After UnloadScreenSet has taken it away currentScreen() is null, and
    // this must not be called.
    Screen current() const { return manager->currentScreen()->ScreenType(); }
};

TEST_F(ScreenTest, AScreenThatWasAskedForStaysLoadedOnlyWhileTheBackButtonCanReachIt)
{
    GoTo(Screen::NewsScreen);
    GoTo(Screen::ClubScreen);
    EXPECT_THAT(manager->GetLoadedScreenList(),
                ElementsAre(Screen::HomeScreen, Screen::NewsScreen, Screen::ClubScreen));
    EXPECT_TRUE(manager->isReady());

    EXPECT_EQ(manager->OnBackButton(), NavigationResult::HandledByNavigationStack);
    run->RunFrames(3);
    // ClubScreen has left the back stack and is unloaded, while NewsScreen stays because it is
    // current. previousScreen() still names ClubScreen, so it can refer to a screen that is no
    // longer loaded.
    EXPECT_THAT(manager->GetLoadedScreenList(), ElementsAre(Screen::HomeScreen, Screen::NewsScreen));
    EXPECT_EQ(manager->previousScreen(), Screen::ClubScreen);

    EXPECT_EQ(manager->OnBackButton(), NavigationResult::HandledByNavigationStack);
    EXPECT_EQ(current(), Screen::HomeScreen);
    // Going to the screen that is already current adds no step to the back stack: the next back
    // press finds nothing to return to.
    GoTo(Screen::HomeScreen);
    EXPECT_EQ(manager->OnBackButton(), NavigationResult::LetGameStateHandle);
    EXPECT_THAT(manager->GetLoadedScreenList(), ElementsAre(Screen::HomeScreen));
}

TEST_F(ScreenTest, AChangeCallsBackAroundTheEntryAndDropsAnotherMeanwhile)
{
    std::vector<int> entries;
    // Records the entry count at the moment of the call. The same callback serves before and after
    // the change, so 0 then 1 shows that the screen was entered exactly once between the two.
    const auto note = [&](ui::UIScreen&) { entries.push_back(blankScreen().entries); };
    manager->ChangeScreen(Screen::NewsScreen, true, note, note);
    EXPECT_TRUE(run->ui.isLoadingShown);
    // This request arrives while the first change is running and is dropped, not queued. The
    // frames that pass here complete the change to NewsScreen instead.
    GoTo(Screen::ClubScreen);

    EXPECT_EQ(current(), Screen::NewsScreen);
    EXPECT_THAT(entries, ElementsAre(0, 1));
    EXPECT_FALSE(run->ui.isLoadingShown);
}

namespace
{
// Open takes an object that names its target through a static member, where ChangeScreen takes the
// screen value itself.
struct ToClub
{
    static constexpr Screen screen = Screen::ClubScreen;
};
}

TEST_F(ScreenTest, AnOpenAskedForDuringAChangeWaitsForItAndThenGoesAheadWithItsCallbacks)
{
    std::vector<std::string> notes;
    manager->ChangeScreen(Screen::NewsScreen, true);
    manager->Open(
        ToClub{}, true, [&](ui::UIScreen& screen) { notes.push_back("before " + EnumName(screen.ScreenType())); },
        [&](ui::UIScreen& screen) { notes.push_back("after " + EnumName(screen.ScreenType())); });
    // Neither callback may run while NewsScreen is still on its way, not even the one meant for
    // before the change.
    EXPECT_TRUE(notes.empty());
    run->RunFrames(6);

    EXPECT_EQ(current(), Screen::ClubScreen);
    EXPECT_THAT(notes, ElementsAre("before ClubScreen", "after ClubScreen"));
    // Going back leads to NewsScreen and not to HomeScreen, so the waiting open ran as a second
    // full change with its own step on the stack.
    EXPECT_EQ(manager->OnBackButton(), NavigationResult::HandledByNavigationStack);
    EXPECT_EQ(current(), Screen::NewsScreen);
    EXPECT_FALSE(manager->isChangingScreen());
}

TEST_F(ScreenTest, AHeldChangeGoesAheadWhenTheScreenResumesIt)
{
    BlankScreen& home = blankScreen();
    home.holdsChanges = true;
    GoTo(Screen::NewsScreen);
    EXPECT_EQ(current(), Screen::HomeScreen);

    home.holdsChanges = false;
    // The exchange empties heldChange before the call, so the stored function is taken once and
    // the member is free again while the change runs.
    std::exchange(home.heldChange, {})();
    EXPECT_EQ(current(), Screen::NewsScreen);
}

TEST_F(ScreenTest, AChangeToAScreenThatCannotBeLoadedLeavesTheCurrentOneAlive)
{
    GoTo(Screen::None);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("non-existent screen"), HasSubstr("Could not find screen")));
    ForgetErrors();
    EXPECT_TRUE(blankScreen().node.activeInHierarchy());
    EXPECT_FALSE(manager->isChangingScreen());
    EXPECT_FALSE(run->ui.isLoadingShown);
}

TEST_F(ScreenTest, ASetBringsItsImmediateScreensAndTakesTheCurrentOneAway)
{
    // SquadScreen is listed twice but must load once, HomeScreen is already there, and NewsScreen
    // is loaded on request. Loading the set therefore leaves just HomeScreen and SquadScreen, and
    // progress still reaches 1 without NewsScreen.
    const game::ScreenSet set{Screen::HomeScreen, Screen::SquadScreen, Screen::NewsScreen, Screen::SquadScreen};
    int completions = 0;
    manager->LoadScreenSet(set, [&] { ++completions; });
    EXPECT_FALSE(manager->isReady());
    Wait();
    EXPECT_THAT(manager->GetLoadedScreenList(), ElementsAre(Screen::HomeScreen, Screen::SquadScreen));
    EXPECT_EQ(manager->loading01(), 1);

    // SquadScreen is made current first, so that unloading the set has to remove the screen on
    // show and clear the back stack with it.
    GoTo(Screen::SquadScreen);
    manager->UnloadScreenSet(set, [&] { ++completions; });
    Wait();
    EXPECT_FALSE(manager->currentScreen());
    EXPECT_FALSE(manager->hasBackstack());

    manager->LoadScreenSet(set, [&] { ++completions; });
    // The reset comes before the load has finished and discards its completion: the count stays at
    // 2, one from the first load and one from the unload.
    manager->PrepareForReset();
    Wait();
    EXPECT_EQ(completions, 2);
}

TEST_F(ScreenTest, TheLoadingScreensFigureReadsWhatItsBarShows)
{
    GoTo(Screen::LoadingScreen);
    const scene::Node screen = manager->currentScreen()->node;
    const scene::Slider bar(screen.FindDeep("loadingSlider"));
    const scene::Node label = screen.FindDeep("loadingLabel");
    manager->LoadScreenSet({Screen::SquadScreen, Screen::NewsScreen, Screen::ClubScreen});
    std::set<int> figures;
    // Being ready is not enough to stop, since the bar may still be moving towards its end. The
    // limit of 200 frames keeps a stuck bar from looping for ever.
    for (int frame = 0; frame < 200 && (!manager->isReady() || bar.normalizedValue() < 1); ++frame)
    {
        RunFrame();
        const std::string text = label.GetString("value");
        // The number is read from the first digit onwards, whatever text precedes it, and stoi
        // stops at the first character after it that is not a digit.
        const auto digits = std::ranges::find_if(text, [](char c) { return std::isdigit(c); });
        ASSERT_NE(digits, text.end()) << text;
        const int figure = std::stoi(std::string(digits, text.end()));
        // The label must round to the nearest whole number: a bar at 0.426 gives 42.6 and so 43,
        // where cutting off would give 42.
        EXPECT_EQ(figure, static_cast<int>(std::lround(bar.normalizedValue() * 100))) << text;
        figures.insert(figure);
    }
    // The set is ordered, so its last element is the highest figure seen. More than three
    // different figures rule out a label that jumps straight from 0 to 100.
    EXPECT_EQ(*figures.rbegin(), 100);
    EXPECT_GT(figures.size(), 3u) << "the figure counts up with the bar";
}

TEST_F(ScreenTest, RebuildingTheInterfaceLeavesNothingOfTheFormerOne)
{
    for (int i = 0; i < 20; ++i)
    {
        ui::GetDialog<FullDialog>().Show();
        // The watches do not keep their objects alive; they expire once the dialog and the screen
        // are destroyed, which is how the rebuild is checked.
        const auto dialog = ui::GetDialog<FullDialog>().lifetime.Watch();
        const auto screen = blankScreen().lifetime.Watch();
        // The change is left unfinished on purpose, so the rebuild happens with a dialog open and
        // a load under way. Repeating it would let leftovers pile up as extra children of the
        // canvas.
        manager->ChangeScreen(Screen::NewsScreen);
        BuildInterface();
        EXPECT_TRUE(dialog.expired() && screen.expired());
        EXPECT_EQ(window->canvas().children().size(), 1u);
    }
    EXPECT_FALSE(run->ui.isLoadingShown);
}

using DialogTest = UiTest;

TEST_F(DialogTest, TheScreenComesBackAsTheOutroBeginsAndIsRefreshedOnce)
{
    FullDialog& dialog = ui::GetDialog<FullDialog>();
    dialog.Show();
    // Both refreshes are asked for while the dialog hides the screen. They are held back, leaving
    // entries at 1, and merge into one when the screen returns, giving 2 and not 3.
    manager->RefreshCurrentScreen();
    manager->RefreshCurrentScreen();
    Wait();
    Shoot("PanelDialog");
    EXPECT_FALSE(blankScreen().IsVisible());
    EXPECT_EQ(blankScreen().entries, 1);

    Tap(dialog.closeButtons);
    // Checked before waiting: the dialog still counts as shown during its outro while the screen
    // is already visible beneath it.
    EXPECT_TRUE(dialog.IsShown() && blankScreen().IsVisible());
    EXPECT_EQ(blankScreen().entries, 2);
    Wait();
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(DialogTest, OneThatIsShownDuringItsOutroStays)
{
    FullDialog& dialog = ui::GetDialog<FullDialog>();
    dialog.Show();
    dialog.Hide();
    // One frame lets the outro start without finishing. If its end were still carried out after
    // the second Show, the dialog would be gone after the wait.
    RunFrame();
    dialog.Show();
    Wait();
    EXPECT_TRUE(dialog.IsShown() && dialog.closeButtons.IsInteractable());
    EXPECT_EQ(dialog.node.GetFloat("presence"), 1);
}

TEST_F(DialogTest, TheyStandInTheirOrderAndTheBackKeySparesOneThatMustBeAnswered)
{
    ui::UIDialogBoxManager& dialogs = manager->dialogBoxManager;
    FullDialog& full = ui::GetDialog<FullDialog>();
    BareDialog& bare = ui::GetDialog<BareDialog>();
    full.Show();
    bare.Show();
    // FullDialog was shown first yet comes last in the list and has the higher sibling index, so
    // the list and the scene agree on the order.
    EXPECT_THAT(dialogs.GetOpenDialogs(), ElementsAre("BareDialog", "FullDialog"));
    EXPECT_LT(bare.node.siblingIndex(), full.node.siblingIndex());

    // The first call finds FullDialog and closes it. The second finds only BareDialog, which
    // refuses the back key, and returns false.
    EXPECT_TRUE(dialogs.HideClosableDialogs());
    Wait();
    EXPECT_FALSE(dialogs.HideClosableDialogs());

    // Shows are not counted: BareDialog is already open, and a single Hide still closes it. No
    // frame runs before the checks, so a dialog in its outro no longer counts as showing.
    bare.Show();
    bare.Hide();
    EXPECT_FALSE(dialogs.IsShowingAnyDialog());
    EXPECT_TRUE(blankScreen().IsVisible());
}

TEST_F(DialogTest, APopupThatHidesItsScreenTakesPressesAndGivesTheScreenBack)
{
    BlankScreen& home = blankScreen();
    FullPopup& popup = Place<FullPopup>("FullPopup");
    popup.Show();
    Wait();
    EXPECT_FALSE(home.IsVisible());
    Tap(popup.closeButtons);
    Wait();
    EXPECT_TRUE(home.IsVisible());
    EXPECT_FALSE(popup.node.activeInHierarchy());

    popup.Show();
    // Leaving the screen closes its popup as well, and the screen gets its visibility back even
    // though it is no longer current. Otherwise it would still be hidden on return.
    GoTo(Screen::NewsScreen);
    EXPECT_FALSE(popup.node.activeInHierarchy());
    EXPECT_TRUE(home.IsVisible());
}

TEST_F(DialogTest, APopupTakesEveryPressInsideItsBoundsAndNoneOutside)
{
    int pressed = 0;
    // Declared after the counter, so it is destroyed before the counter that the click callback
    // refers to.
    Lifetime taps;
    blankScreen().button.OnClick(taps, [&] { ++pressed; });
    ui::UIScreenPopup& popup = Place<ui::UIScreenPopup>("SmallPopup");
    popup.Show();
    Wait();
    // Without this overlap the press would prove nothing about the popup. This popup leaves the
    // screen behind it visible, so only the popup itself can keep the press from the button.
    ASSERT_TRUE(popup.node.canvasRect().Contains(blankScreen().button.canvasRect().center()));
    // Blank space of the popup lies over the button: the press stays with the popup.
    Tap(blankScreen().button);
    Wait();
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(popup.node.activeInHierarchy());

    popup.Hide();
    Tap(blankScreen().button);
    Wait();
    EXPECT_EQ(pressed, 1);
}

TEST_F(ScreenTest, TapsGoForwardThroughScreensAndADialogAndTheBackKeyReturnsThroughThemInOrder)
{
    // The key does what the game does with it: it closes a dialog first, and else goes back a screen.
    std::vector<game::NavigationResult> backs;
    // The connection is held in a local for the whole test. Only presses that no dialog used up
    // are recorded in backs.
    const Connection backKey = window->OnBackKey.Connect([&] {
        if (!manager->dialogBoxManager.HideClosableDialogs())
            backs.push_back(manager->OnBackButton());
    });
    FullDialog& dialog = ui::GetDialog<FullDialog>();
    Lifetime taps;
    // Looks up blankScreen() at each call, so a step is bound to the button of the screen that is
    // on show at that moment.
    const auto leadTo = [&](std::function<void()> step) { blankScreen().button.OnClick(taps, std::move(step)); };

    leadTo([&] { manager->ChangeScreen(Screen::ClubScreen); });
    Tap(blankScreen().button);
    Wait();
    ASSERT_EQ(current(), Screen::ClubScreen);
    leadTo([&] { manager->ChangeScreen(Screen::NewsScreen); });
    Tap(blankScreen().button);
    Wait();
    ASSERT_EQ(current(), Screen::NewsScreen);
    int dialogsAsked = 0;
    leadTo([&] {
        ++dialogsAsked;
        dialog.Show();
    });
    Tap(blankScreen().button);
    Wait();
    ASSERT_TRUE(dialog.IsShown());
    // The dialog hides its screen, so a tap where the screen's button was does not reach it.
    Tap(blankScreen().button);
    EXPECT_EQ(dialogsAsked, 1);

    window->PressBackKey();
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(current(), Screen::NewsScreen);
    EXPECT_TRUE(backs.empty());

    for (const Screen expected : {Screen::ClubScreen, Screen::HomeScreen})
    {
        window->PressBackKey();
        Wait();
        EXPECT_EQ(current(), expected);
    }
    window->PressBackKey();
    Wait();
    EXPECT_EQ(current(), Screen::HomeScreen);
    // Four presses give three results, because the first one closed the dialog. The last finds
    // HomeScreen at the bottom of the stack and is left to the game state.
    EXPECT_THAT(backs, ElementsAre(NavigationResult::HandledByNavigationStack,
                                   NavigationResult::HandledByNavigationStack, NavigationResult::LetGameStateHandle));
    EXPECT_THAT(manager->GetLoadedScreenList(), ElementsAre(Screen::HomeScreen));
}
