/*
 * Drives the game's dialogs on a running UI fixture and checks what a player would see and what
 * the caller hears back. A test opens a dialog straight from `ui::GetDialog` or through the ports,
 * waits for the UI, looks up nodes by name to read their text and active state, and taps buttons.
 * Callbacks append to local lists or counters, so the order and number of answers can be compared
 * at the end. A dialog object is shown again and again within a test, so many checks are about
 * what a second showing keeps or drops. Device facts, language and window size are set on the
 * fixture before the showing that depends on them.
 */
#include "foundation/text/Localisation.h"
#include "model/team/Team.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/framework/dialogs/UILoadingDialogBox.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/interface/UIDialogPorts.h"
#include "ui/interface/dialogs/ConsentDialogs.h"
#include "ui/interface/dialogs/UIErrorDialogs.h"
#include "ui/interface/dialogs/UIHelpDialogs.h"
#include "ui/interface/dialogs/UINetworkErrorDialogBox.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using Icon = game::ConfirmIcon;
using NetworkErrorMode = client::Dialogs::NetworkErrorMode;

namespace
{

/// The framework's dialogs behind the ports.
struct FrameworkDialogs final : ui::UIDialogPorts
{};

}

// Adds node lookup, text reading and tapping inside one dialog to the general UI fixture, plus a
// set of ports to open dialogs as the client does.
struct DialogsTest : UiTest
{
    // The name may be a bare node name or a path. A path such as "actionButtons/closeButton" names
    // the close button under one parent, where the bare name would leave the parent open.
    scene::Node Element(const ui::UIDialogBox& dialog, std::string_view name) const
    {
        return dialog.node.FindDeep(name);
    }
    std::string Text(const ui::UIDialogBox& dialog, std::string_view name) const
    {
        return Element(dialog, name).GetString("value");
    }
    // Waits after the tap, so that a dialog which closes on the answer has had time to do so
    // before the next check. Tests that need the state right after a tap call `Tap` themselves.
    void TapIn(const ui::UIDialogBox& dialog, std::string_view name)
    {
        Tap(Element(dialog, name));
        Wait();
    }

    // Overrides nothing, so a call made here runs the behaviour that `ui::UIDialogPorts` itself
    // supplies.
    FrameworkDialogs ports;
};

// Uses one dialog three times in a row, with different labels, icons and buttons, to show that
// nothing of the earlier use leaks into the next.
TEST_F(DialogsTest, TheConfirmDialogCallsBackAndEachUseStartsFromItsOwnLabels)
{
    ui::UIConfirmDialogBox& dialog = ui::GetDialog<ui::UIConfirmDialogBox>();
    std::vector<std::string> heard;
    // The final false keeps the dialog open after the confirm tap. That is why one showing can
    // yield both answers below, "save" and then "discard".
    ui::UIConfirmDialogBox::ShowConfirmChanges([&] { heard.push_back("save"); }, [&] { heard.push_back("discard"); },
                                               {}, {}, {}, {}, false);
    Wait();
    EXPECT_EQ(Text(dialog, "continueText"), "Save");
    EXPECT_EQ(Text(dialog, "cancelText"), "Discard");
    TapIn(dialog, "confirmButton");
    EXPECT_TRUE(dialog.IsShown()) << "It was asked to stay open";
    Tap(Element(dialog, "actionButtons/closeButton"));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_THAT(heard, ElementsAre("save", "discard"));

    // Gives no labels, so the defaults "Continue" and "Cancel" have to replace the "Save" and
    // "Discard" of the showing before. The empty body must also hide the text container.
    dialog.Setup(Icon::SkipMatch, "Skip the match?", "", [&] { heard.push_back("skip"); });
    dialog.Show();
    Wait();
    EXPECT_EQ(Text(dialog, "continueText"), "Continue");
    EXPECT_EQ(Text(dialog, "cancelText"), "Cancel");
    EXPECT_FALSE(Element(dialog, "contentTextContainer").activeSelf());
    const std::vector<scene::Node> icons = Element(dialog, "iconParentContainer").Find("icon").Each();
    // Stops the test here on another count: with fewer than ten icons the loop would find all of
    // them inactive and pass without ever reaching index 9, the one this icon lights.
    ASSERT_EQ(icons.size(), 11u);
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i].activeSelf(), i == 9) << i;
    TapIn(dialog, "confirmButton");
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(heard.back(), "skip");

    // `Icon::None` hides the whole icon container and the final false hides the buttons. Both are
    // checked without a wait, so they must be in place as soon as `Show` returns.
    dialog.Setup(Icon::None, "Note", "Nothing to choose.", {}, {}, false);
    dialog.Show();
    EXPECT_FALSE(Element(dialog, "iconParentContainer").activeSelf());
    EXPECT_FALSE(Element(dialog, "actionButtons").activeSelf());
}

// Offers the account switch twice and answers it once each way, checking that each tap reaches its
// own callback and closes the dialog.
TEST_F(DialogsTest, TheClientsOfferOfAnotherAccountIsAWarningThatAnswersEitherWay)
{
    ui::UIConfirmDialogBox& dialog = ui::GetDialog<ui::UIConfirmDialogBox>();
    std::vector<std::string> heard;
    // The close button comes first, so the list must read "stay" and then "switch". Swapped
    // callbacks would turn that order round.
    for (const char* answer : {"closeButton", "confirmButton"})
    {
        ports.Show(client::Dialogs::AccountSwitchOffer{.title = MainText(3059),
                                                       .body = MainText(3060),
                                                       .onConfirm = [&] { heard.push_back("switch"); },
                                                       .onCancel = [&] { heard.push_back("stay"); }});
        Wait();
        ASSERT_TRUE(dialog.IsShown());
        // The offer carries text keys, and the dialog has to show their localised form. Comparing
        // with `Localise` keeps the check free of the wording.
        EXPECT_EQ(Text(dialog, "titleText"), Localisation::Localise(MainText(3059)));
        const std::vector<scene::Node> icons = Element(dialog, "iconParentContainer").Find("icon").Each();
        ASSERT_EQ(icons.size(), 11u);
        for (size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i].activeSelf(), i == 6) << "Only the device warning: " << i;
        TapIn(dialog, answer);
        Wait();
        EXPECT_FALSE(dialog.IsShown());
    }
    EXPECT_THAT(heard, ElementsAre("stay", "switch"));
}

// Covers both shapes of the damaged career dialog: with a backup day it offers to restore or quit,
// and without one the confirm button itself becomes the way to quit.
TEST_F(DialogsTest, ADamagedCareerOffersItsBackupOrOnlyTheWayOut)
{
    ui::UIConfirmDialogBox& dialog = ui::GetDialog<ui::UIConfirmDialogBox>();
    std::vector<std::string> heard;
    // Shows the same fault each time and varies just the backup day, where an empty string means
    // that there is no backup to offer.
    const auto offer = [&](std::string backupDay) {
        ports.Show(client::Dialogs::DamagedCareer{.file = "/home/player/zembrolt/career.db",
                                                  .backupDay = std::move(backupDay),
                                                  .onRestore = [&] { heard.push_back("restore"); },
                                                  .onQuit = [&] { heard.push_back("quit"); }});
        Wait();
    };

    offer("2026-03-02");
    EXPECT_EQ(Text(dialog, "titleText"), "Your Career Cannot Be Opened");
    EXPECT_THAT(Text(dialog, "contentText"), testing::StartsWith("Your career file is damaged"));
    EXPECT_THAT(Text(dialog, "contentText"), testing::HasSubstr("Backup from: 2026-03-02"));
    EXPECT_EQ(Text(dialog, "continueText"), "Restore Backup");
    EXPECT_EQ(Text(dialog, "cancelText"), "Quit");
    TapIn(dialog, "confirmButton");
    // Shown afresh because the first showing was answered with a restore. This time the close
    // button is tapped, and it has to run `onQuit`.
    offer("2026-03-02");
    Tap(Element(dialog, "actionButtons/closeButton"));
    Wait();

    // With no backup day the text must end in the folder, not the file:
    // "/home/player/zembrolt/career.db" becomes "/home/player/zembrolt".
    offer("");
    // A folder that still holds the career's backups or the device's id would not found a new club.
    EXPECT_THAT(Text(dialog, "contentText"),
                testing::EndsWith("To start a new career, quit and move everything in this folder to another "
                                  "place:\n\n/home/player/zembrolt"));
    EXPECT_EQ(Text(dialog, "continueText"), "Quit");
    // The close button is gone, as it would repeat what the confirm button now does. Tapping
    // confirm must therefore run `onQuit` and not `onRestore`, which gives "restore", "quit",
    // "quit" over the three showings.
    EXPECT_FALSE(Element(dialog, "actionButtons/closeButton").activeInHierarchy());
    TapIn(dialog, "confirmButton");
    EXPECT_THAT(heard, ElementsAre("restore", "quit", "quit"));
}

// Faults other than damage leave nothing for a backup to mend, so each one must explain itself and
// leave quitting as the single answer.
TEST_F(DialogsTest, ACareerOutOfReachSaysWhyAndOffersNoBackup)
{
    using enum contract::CareerFault;
    // Pairs each fault with a piece of its text that tells it from the others. A new fault of this
    // kind needs a row here to be covered.
    const std::pair<contract::CareerFault, std::string> cases[] = {
        {InUse, "Another copy of the game is using this career"},
        {Newer, "saved by a newer version of the game"},
        {Inaccessible, "cannot read or write this file: check its permissions"},
        {DiskFull, "The disk is full"},
    };
    ui::UIConfirmDialogBox& dialog = ui::GetDialog<ui::UIConfirmDialogBox>();
    for (const auto& [fault, text] : cases)
    {
        SCOPED_TRACE(EnumName(fault));
        std::vector<std::string> heard;
        // Passes a backup day and a restore callback on purpose: the fault alone must keep the
        // restore from being offered, even when a backup exists.
        ports.Show(client::Dialogs::DamagedCareer{.fault = fault,
                                                  .file = "/home/player/career.db",
                                                  .backupDay = "2026-03-02",
                                                  .onRestore = [&] { heard.push_back("restore"); },
                                                  .onQuit = [&] { heard.push_back("quit"); }});
        Wait();
        EXPECT_THAT(Text(dialog, "contentText"), testing::HasSubstr(text));
        EXPECT_THAT(Text(dialog, "contentText"), testing::Not(testing::HasSubstr("damaged")));
        // Compares two booleans, so the check works in both directions: the path must appear for
        // `Inaccessible`, where the player has to find the file, and must be absent for the other
        // three.
        EXPECT_EQ(Text(dialog, "contentText").find("/home/player/career.db") != std::string::npos,
                  fault == Inaccessible);
        EXPECT_EQ(Text(dialog, "continueText"), "Quit");
        EXPECT_FALSE(Element(dialog, "actionButtons/closeButton").activeInHierarchy());
        TapIn(dialog, "confirmButton");
        EXPECT_THAT(heard, ElementsAre("quit"));
    }
}

// Opens dialogs that the back key may not close, then swaps in closable ones, and checks which
// remain after each press.
TEST_F(DialogsTest, TheBackKeyLeavesTheDialogsThatMustBeAnsweredAndCancelsConsent)
{
    // Five calls follow, but they open four dialogs: the backend error and the unhandled error
    // share `UIPlayfabErrorDialogBox`, and the later text replaces the earlier one.
    ports.ShowNetworkError(NetworkErrorMode::NoInternetRetryAction);
    ports.ShowBackendError({.code = contract::BackendErrorCode::InvalidRequest, .message = "The club is unknown"});
    ports.ShowUnhandledError("Assertion", "The batting order has twelve places");
    ports.Show(client::Dialogs::ForceUpdate{});
    ports.ShowLoading(false);
    Wait();
    // False says that the back key closed nothing, and the count of four after the wait confirms
    // it.
    EXPECT_FALSE(ports.HideClosableDialogs());
    Wait();
    EXPECT_EQ(manager->dialogBoxManager.GetOpenDialogs().size(), 4u);
    EXPECT_EQ(Text(ui::GetDialog<ui::UIPlayfabErrorDialogBox>(), "errorText"), "\nThe batting order has twelve places")
        << "The latest error is the one shown";
    // The client releases the two dialogs it held itself, which leaves the forced update and the
    // error on screen.
    ports.HideLoading();
    ports.HideNetworkError();
    Wait();
    EXPECT_THAT(manager->dialogBoxManager.GetOpenDialogs(),
                ElementsAre("UIUpdateGameDialogBox", "UIPlayfabErrorDialogBox"));
    ForgetErrors();

    // Turns the update dialog that is already open from a forced update into a soft one. This is
    // what lets the next back key close it, while the error dialog still stays.
    manager->dialogBoxManager.GetDialog<ui::UIUpdateGameDialogBox>().ShowSoftUpdate();
    int cancels = 0;
    manager->dialogBoxManager.GetDialog<ui::GDPRDialogBox>().Show(ui::GDPRDialogBox::Type::RevokePerm, {},
                                                                  [&] { ++cancels; });
    // One press closes both the soft update and the consent dialog. Consent counts it as a
    // refusal, so the cancel callback must run exactly once.
    EXPECT_TRUE(ports.HideClosableDialogs());
    Wait();
    EXPECT_EQ(cancels, 1);
    EXPECT_THAT(manager->dialogBoxManager.GetOpenDialogs(), ElementsAre("UIPlayfabErrorDialogBox"));
}

// The callback of the first question opens the second in the same dialog object. A dialog that hid
// itself or cleared its callbacks after calling back would wipe out the question just asked.
TEST_F(DialogsTest, AConsentAnswerMayAskTheNextQuestionWithTheSameDialog)
{
    using Type = ui::GDPRDialogBox::Type;
    auto& dialog = ui::GetDialog<ui::GDPRDialogBox>();
    std::vector<std::string> heard;
    // Runs while the first answer is still being handled, and shows the dialog again from there
    // with another type and another callback.
    const auto askOSRevoke = [&] {
        heard.push_back("revoke refused");
        dialog.Show(Type::OSRevoke, [&] { heard.push_back("settings"); });
    };
    // The back key closes it as a close button does.
    for (const std::string_view answer : {"cancelButton", "confirmButton", "backKey"})
    {
        // Passes the same callback for both answers, so each of the three ways out leads on to the
        // second question.
        dialog.Show(Type::RevokePerm, askOSRevoke, askOSRevoke);
        Wait();
        const std::string asked = Text(dialog, "title");
        if (answer == "backKey")
            EXPECT_TRUE(ports.HideClosableDialogs());
        else
            Tap(Element(dialog, answer));
        Wait();
        ASSERT_TRUE(dialog.IsShown()) << answer;
        // The dialog being shown is not proof enough, since it might never have closed. A changed
        // title shows that the second question took the place of the first.
        EXPECT_NE(Text(dialog, "title"), asked);
        TapIn(dialog, "confirmButton");
        EXPECT_FALSE(dialog.IsShown());
    }
    // Three rounds of two entries each: the first question's answer, then the confirm tap on the
    // second question.
    EXPECT_THAT(heard,
                ElementsAre("revoke refused", "settings", "revoke refused", "settings", "revoke refused", "settings"));
}

// Runs the retry timer on the fixture's clock: the first delay, the spacing after failures, an
// attempt left unanswered, success, and last a limit on the attempts.
TEST_F(DialogsTest, TheNetworkErrorDialogResendsOnItsTimerUntilAnAnswerComes)
{
    auto& dialog = ui::GetDialog<ui::UINetworkErrorDialogBox>();
    std::vector<TimeSpan> attempts;
    // Needs at least one attempt, since `back` on an empty vector is undefined. The `ASSERT_EQ` on
    // the size before each use sees to that.
    const auto sentAt = [&] { return attempts.back(); };
    const auto now = [&] { return clock.RealTime(); };
    const TimeSpan shown = now();
    // The -1 sets no limit that the seven attempts below would meet. The 3000 is a delay in
    // milliseconds before the usual wait of three seconds, so the first attempt falls at 3 + 3 = 6
    // seconds.
    dialog.Show(
        NetworkErrorMode::NoInternetRetryAction, [&] { attempts.push_back(now()); }, {}, -1, 3000);
    EXPECT_FALSE(Element(dialog, "buttonsContainer").activeSelf());
    // Runs well past the first attempt. The count stays at one because the next attempt waits for
    // an answer to this one.
    run->RunFor(10s);
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_NEAR(std::chrono::duration<double>(sentAt() - shown).count(), 6, 0.05) << "The delay, then the wait";

    for (int failures = 1; failures <= 5; ++failures)
    {
        const TimeSpan answered = now();
        // A failed answer returns false and starts the next wait. The interval is therefore
        // measured from the answer and not from the last attempt.
        EXPECT_FALSE(dialog.OnCompletionHandler(false));
        run->RunFor(6s);
        ASSERT_EQ(attempts.size(), static_cast<size_t>(failures) + 1);
        // Failures one to three are followed by a wait of 3 seconds, failures four and five by one
        // of 5. The run of 6 seconds covers either wait and still leaves room for just one
        // attempt.
        EXPECT_NEAR(std::chrono::duration<double>(sentAt() - answered).count(), failures < 4 ? 3 : 5, 0.05);
    }
    // The first attempt and the five after failures make six. The sixth gets no answer, and within
    // these 301 seconds exactly one more must follow, which makes seven.
    run->RunFor(301s);
    EXPECT_EQ(attempts.size(), 7u) << "An attempt without an answer is made again";

    // A successful answer ends the retrying and closes the dialog. The same call afterwards
    // returns false, as there is no retry left for it to complete.
    EXPECT_TRUE(dialog.OnCompletionHandler(true));
    Wait();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_FALSE(dialog.OnCompletionHandler(true)) << "Nothing is retrying any more";

    int completions = 0;
    attempts.clear();
    // Now with a limit of two attempts. Once they are used up the completion callback runs once,
    // and the dialog stays up while a late success is turned down.
    dialog.Show(
        NetworkErrorMode::NoInternetRetryAction, [&] { attempts.push_back(now()); }, [&] { ++completions; }, 2);
    run->RunFor(1s);
    dialog.OnCompletionHandler(false);
    run->RunFor(20s);
    EXPECT_EQ(attempts.size(), 2u);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(dialog.IsShown()) << "The caller decides what follows";
    EXPECT_FALSE(dialog.OnCompletionHandler(true));
}

// Unlike the loading dialog, this hold is not counted: two calls to show it are undone by a single
// call to hide it.
TEST_F(DialogsTest, TheNetworkErrorThatTheClientAsksForStaysUntilItLetsGo)
{
    // Taken before the first call so that the check can count this test's transitions alone. A
    // second call that showed the dialog again would make it two.
    const int transitions = ambience.transitions;
    ports.ShowNetworkError(NetworkErrorMode::NoInternetRetryAction);
    ports.ShowNetworkError(NetworkErrorMode::NoInternetRetryAction);
    Wait();
    auto& dialog = ui::GetDialog<ui::UINetworkErrorDialogBox>();
    EXPECT_TRUE(dialog.InDisplay());
    EXPECT_EQ(ambience.transitions, transitions + 1) << "A second hold shows nothing new";
    ports.HideNetworkError();
    Wait();
    EXPECT_FALSE(dialog.InDisplay());

    ports.ShowNetworkError(NetworkErrorMode::QuitApp);
    Wait();
    const scene::Node quit = Element(dialog, "quitButton");
    EXPECT_TRUE(quit.activeInHierarchy());
    Tap(quit);
    // Read straight after the tap, without a wait, because a second tap could come at once and
    // must not start another reload.
    EXPECT_FALSE(quit.IsInteractable()) << "It reloads once";
    EXPECT_TRUE(app().IsReloading());
}

// Callers share one loading dialog through a count of holds. The second half checks its notice
// about a lost connection.
TEST_F(DialogsTest, TheLoadingDialogHidesWhenTheLastCallerLetsGo)
{
    auto& dialog = ui::GetDialog<ui::UILoadingDialogBox>();
    ui::UILoadingDialogBox::ShowDialog();
    ui::UILoadingDialogBox::ShowDialog();
    ui::UILoadingDialogBox::HideDialog();
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(manager->dialogBoxManager.IsShowingAnyDialog());
    // With true as its argument the question leaves the loading dialog out, so the answer is false
    // while that dialog is the one open.
    EXPECT_FALSE(manager->dialogBoxManager.IsShowingAnyDialog(true));
    ui::UILoadingDialogBox::HideDialog();
    EXPECT_FALSE(dialog.IsShown());
    // One hide more than there were shows. The count has to stop at zero, since a negative count
    // would swallow the next caller's show.
    ui::UILoadingDialogBox::HideDialog();
    EXPECT_EQ(dialog.openCount(), 0);

    run->device.system.isOnline = false;
    // Gives the network manager time to notice the change. The assertion after it makes sure that
    // the timing below starts from a known offline state.
    run->RunFor(4s);
    ASSERT_FALSE(app().client.networkManager.isOnline());
    ui::UILoadingDialogBox::ShowDialog();
    // The notice is held back at first: it must be absent 1.5 seconds after the dialog opens and
    // present at 2.5 seconds.
    run->RunFor(1500ms);
    EXPECT_FALSE(Element(dialog, "noInternetContainer").activeSelf());
    run->RunFor(1s);
    EXPECT_TRUE(Element(dialog, "noInternetContainer").activeSelf());
    run->device.system.isOnline = true;
    run->RunFor(4s);
    EXPECT_FALSE(Element(dialog, "noInternetContainer").activeSelf());
    // Drops the hold taken above whatever the count is, where `HideDialog` would release one hold
    // at a time.
    ui::UILoadingDialogBox::ResetAndHide();
}

// Over the loading screen the dialog counts as open while its box stays hidden. The box comes back
// for a lost connection and on other screens.
TEST_F(DialogsTest, OverTheLoadingScreenTheLoadingDialogKeepsTapsOffAndLeavesTheBarInSight)
{
    auto& dialog = ui::GetDialog<ui::UILoadingDialogBox>();
    // Kept so that the test can return to the screen it started from and try the dialog there.
    const game::Screen before = manager->currentScreen()->ScreenType();
    manager->ChangeScreen(game::Screen::LoadingScreen, false);
    Wait();
    ASSERT_EQ(manager->currentScreen()->ScreenType(), game::Screen::LoadingScreen);
    ui::UILoadingDialogBox::ShowDialog();
    run->RunFor(500ms);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_TRUE(manager->dialogBoxManager.IsShowingAnyDialog());
    EXPECT_FALSE(Element(dialog, "boxContainer").activeSelf());

    // A lost connection is still told.
    run->device.system.isOnline = false;
    run->RunFor(4s);
    EXPECT_TRUE(Element(dialog, "boxContainer").activeSelf());
    EXPECT_TRUE(Element(dialog, "noInternetContainer").activeSelf());
    run->device.system.isOnline = true;
    run->RunFor(4s);
    EXPECT_FALSE(Element(dialog, "boxContainer").activeSelf());

    // Over any other screen the box shows as soon as the loading screen is left.
    ui::UILoadingDialogBox::ResetAndHide();
    manager->ChangeScreen(before, false);
    Wait();
    ui::UILoadingDialogBox::ShowDialog();
    EXPECT_TRUE(Element(dialog, "boxContainer").activeSelf());
    // Here the dialog is already open when the screen changes, so the box has to follow the
    // current screen and cannot be decided once in `ShowDialog`.
    manager->ChangeScreen(game::Screen::LoadingScreen, false);
    Wait();
    run->RunFor(100ms);
    EXPECT_FALSE(Element(dialog, "boxContainer").activeSelf());
    ui::UILoadingDialogBox::ResetAndHide();
}

TEST(PersonalDataRequest, TheAddressMustBeOneThatMailCanReach)
{
    // Accepted forms that a stricter check might refuse: hyphens in the domain, a quoted name with
    // a space in it, and a single letter before the sign.
    for (const char* address : {"sam.carter@harbour-herons.co.uk", "\"sam carter\"@example.com", "s@ex.com"})
        EXPECT_TRUE(ui::PersonalDataRequestDialogBox::IsValidEmail(address)) << address;
    // Each address breaks one rule, among them a dot at the edge of the name, two dots in a row, a
    // one-letter domain part, a missing part and the empty string. In the `\x01` sample the escape
    // ends at the next backslash, so it puts in one control character.
    for (const char* address :
         {".sam@example.com", "sam.@example.com", "sam..carter@example.com", "sam@e.com", "sam@example.c",
          "sam@example", "@example.com", "sam", "",
          // The pattern takes these, but the backend keeps no such address.
          "sam@harbour_herons.co.uk", "sam@harbour..herons.co.uk", "\"sam\x01\"@example.com", "sam@herons-.co.uk"})
        EXPECT_FALSE(ui::PersonalDataRequestDialogBox::IsValidEmail(address)) << address;
    // 250 letters and the 12 characters of "@example.com" make 262. Every character is allowed, so
    // the length is what must fail.
    EXPECT_FALSE(ui::PersonalDataRequestDialogBox::IsValidEmail(std::string(250, 's') + "@example.com"));
}

// Follows the address field from empty to invalid to valid, then sends an export request and two
// deletion requests and checks what the player is told after each.
TEST_F(DialogsTest, ThePersonalDataRequestWaitsForAnAddress)
{
    auto& dialog = ui::GetDialog<ui::PersonalDataRequestDialogBox>();
    dialog.Show(ui::PersonalDataRequestDialogBox::Mode::DataRequest);
    Wait();
    const scene::Node confirm = Element(dialog, "confirmButton");
    const scene::Node invalid = Element(dialog, "invalidAddressContainer");
    EXPECT_FALSE(confirm.IsInteractable());
    EXPECT_FALSE(invalid.activeSelf()) << "an empty field is asked for by its notice";
    // An address that mail cannot reach says so where it was typed, as a club's name does.
    scene::InputField(Element(dialog, "emailAddressInputField")).SetText("sam.carter@example");
    // The field is checked as frames run, so one frame has to pass before the button and the
    // notice reflect the new text.
    RunFrame();
    EXPECT_FALSE(confirm.IsInteractable());
    EXPECT_TRUE(invalid.activeInHierarchy());
    std::vector<std::pair<std::string, int>> said;
    CollectTexts(invalid, said);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.front().first, "Invalid e-mail address");
    EXPECT_THAT(CutTexts(invalid), testing::IsEmpty());
    Shoot("personal-data-invalid-address");
    SetLanguage(GameLanguage::German);
    RunFrame();
    Shoot("personal-data-invalid-address-de");
    // Back to English before going on, because "Request Sent" is compared literally further down.
    SetLanguage(GameLanguage::English);
    scene::InputField(Element(dialog, "emailAddressInputField")).SetText("sam.carter@example.com");
    RunFrame();
    EXPECT_TRUE(confirm.IsInteractable());
    EXPECT_FALSE(invalid.activeSelf());
    Tap(confirm);
    // Lets the request to the backend finish. The dialog closes and the confirm dialog reports the
    // result after that.
    run->Settle();
    Wait();
    EXPECT_GE(CallsOf("GDPR_ExportAccount"), 1);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Text(ui::GetDialog<ui::UIConfirmDialogBox>(), "titleText"), "Request Sent");

    dialog.Show(ui::PersonalDataRequestDialogBox::Mode::DeleteAllData);
    // The address from the export must not carry over, or a deletion could be confirmed for an
    // address that nobody typed this time.
    EXPECT_EQ(scene::InputField(Element(dialog, "emailAddressInputField")).text(), "");
    scene::InputField(Element(dialog, "emailAddressInputField")).SetText("sam.carter@example.com");
    Tap(confirm);
    run->Settle();
    Wait();
    EXPECT_GE(CallsOf("GDPR_DeleteAccount"), 1);
    // The confirm dialog now serves as a blocker: it reports the deletion and has buttons to
    // accept it or take it back.
    auto& blocker = ui::GetDialog<ui::UIConfirmDialogBox>();
    EXPECT_TRUE(blocker.IsShown());
    EXPECT_TRUE(Element(blocker, "actionButtons").activeSelf());
    // Accepting removes the buttons but leaves the dialog up, so the player cannot go on with an
    // account that is to be deleted.
    TapIn(blocker, "confirmButton");
    EXPECT_TRUE(blocker.IsShown()) << "The deletion stands, and says so";
    EXPECT_FALSE(Element(blocker, "actionButtons").activeSelf());

    // Asks for the deletion again to try the other answer. Showing the blocker anew has to bring
    // back the buttons that were just removed.
    dialog.Show(ui::PersonalDataRequestDialogBox::Mode::DeleteAllData);
    scene::InputField(Element(dialog, "emailAddressInputField")).SetText("sam.carter@example.com");
    Tap(confirm);
    run->Settle();
    Wait();
    Tap(Element(blocker, "actionButtons/closeButton"));
    run->Settle();
    Wait();
    // Exactly one call, so accepting the first deletion must not have withdrawn it as well.
    EXPECT_EQ(CallsOf("GDPR_RemoveDeletionRequest"), 1);
    EXPECT_TRUE(blocker.IsShown());
}

// Confirming without a choice, or with the language already in use, must not reload the game. The
// caller's callback still runs once.
TEST_F(DialogsTest, ConfirmingTheLanguagesWithoutAChoiceKeepsTheLanguage)
{
    auto& dialog = ui::GetDialog<ui::LanguageSelectDialogBox>();
    int panelUpdates = 0;
    dialog.Show([&] { ++panelUpdates; });
    Wait();
    const std::vector<scene::Node> markers = Element(dialog, "languageList").Find("activeLanguageImage").Each();
    // The first marker is read next, so the test stops here if the list does not hold its five
    // languages.
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_TRUE(markers[0].activeSelf());
    TapIn(dialog, "confirmLanguageButton");
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(panelUpdates, 1);
    EXPECT_EQ(Localisation::currentLanguage(), GameLanguage::English);
    EXPECT_FALSE(app().IsReloading());

    dialog.Show();
    Wait();
    const std::vector<scene::Node> toggles = Element(dialog, "languageList").Find("languageToggle").Each();
    EXPECT_EQ(scene::Label(toggles[3].Find("languageName")).text(), "Deutsch");
    // Picks the current language explicitly, where the first half left the list untouched. Both
    // have to count as no change.
    Tap(toggles[0]);
    TapIn(dialog, "confirmLanguageButton");
    EXPECT_FALSE(app().IsReloading()) << "The language it had";
}

// Checks which buttons the device and the settings allow, then that rating and closing both lead
// on to the caller's next step.
TEST_F(DialogsTest, TheRateDialogOffersOnlyWhatTheDeviceCanDoAndAlwaysGoesOnWithWhatCameNext)
{
    auto& dialog = ui::GetDialog<ui::UIRateGameDialogBox>();
    // The two rows are opposites. Linux with a help desk address takes feedback but no rating, and
    // Android without an address takes a rating but no feedback.
    const struct
    {
        const char* platform;
        const char* helpDesk;
        bool rates;
        bool takesFeedback;
    } cases[] = {{"linux", "https://help.example", false, true}, {"android", "", true, false}};
    for (const auto& c : cases)
    {
        run->device.system.facts.platform = c.platform;
        run->platform.settings.Set("HELP_DESK_ADDRESS", c.helpDesk);
        ports.Show(game::RateGame{});
        Wait();
        EXPECT_EQ(dialog.node.FindDeep("positiveButton").activeInHierarchy(), c.rates) << c.platform;
        EXPECT_EQ(dialog.node.FindDeep("negativeButton").activeInHierarchy(), c.takesFeedback) << c.platform;
        // Closes the dialog for the next row, so that it opens anew with that row's platform and
        // address.
        EXPECT_TRUE(ports.HideClosableDialogs());
    }

    int continued = 0;
    // The platform is still "android" from the last row, which is why the positive button is there
    // to tap.
    ports.Show(game::RateGame{[&] { ++continued; }});
    Wait();
    TapIn(dialog, "positiveButton");
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(continued, 1);

    ports.Show(game::RateGame{[&] { ++continued; }});
    // Dismissing the dialog with the back key must also run the continuation, or the flow that
    // opened it would stop there. The count goes from one to two.
    EXPECT_TRUE(ports.HideClosableDialogs());
    EXPECT_EQ(continued, 2);
}

TEST_F(DialogsTest, TheGraphicsPromptLowersTheQualityOrRemembersTheRefusal)
{
    using Level = presentation::GraphicsQualityManager::Level;
    // The dialog is not handed this manager, yet its buttons change the quality and the refusal
    // read from it below. It is therefore set up before the dialog opens.
    presentation::GraphicsQualityManager quality;
    quality.Setup();
    auto& dialog = ui::GetDialog<ui::UIAppGraphicsSettingDialog>();
    dialog.Show();
    Wait();
    TapIn(dialog, "acceptButton");
    EXPECT_EQ(quality.currentQuality(), Level::VeryLow);
    EXPECT_TRUE(dialog.IsShown()) << "It stays, with the change behind it";
    EXPECT_FALSE(quality.promptDenied());

    // Closing records a refusal even after the change was accepted. Up to this tap `promptDenied`
    // has to be false.
    TapIn(dialog, "closeButton");
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(quality.promptDenied());
}

/// Every dialog as a player meets it, for the pictures.
TEST_F(DialogsTest, EveryDialogShowsWithRealData)
{
    using Setup = std::function<void()>;
    // Each entry pairs a picture's name with a function that opens the dialog. The functions run
    // once for each language and window size, so they must bear being repeated.
    std::vector<std::pair<std::string, Setup>> dialogs = {
        {"Confirm", [] { ui::UIConfirmDialogBox::ShowConfirmChanges({}, {}); }},
        {"ConfirmSell",
         [this] {
             ports.ShowConfirmation({.icon = Icon::SellPlayer,
                                     .title = "Sell Player",
                                     .content = "Sell your wicket-keeper and leave " + app().PlayerTeam()->name() +
                                                " without a spare for the next match?",
                                     .confirmLabel = "Sell"});
         }},
        {"Loading", [] { ui::UILoadingDialogBox::ShowDialog(); }},
        {"LoadingAdvert", [] { ui::UILoadingDialogBox::ShowDialog(true); }},
        {"SmallInfo", [] { ui::UISmallInfoDialogBox::Show("Your squad has been saved."); }},
        {"Block",
         [this] {
             ports.ShowBlock("Something went wrong",
                             "The changes you made could not be saved. Please try again later.");
         }},
        {"SeasonReset", [] { ui::GetDialog<ui::UISeasonResetInfoDialogBox>().ShowWithIterations(25, 26); }},
        {"NetworkError", [this] { ports.ShowNetworkError(NetworkErrorMode::NoInternetRetryAction); }},
        {"NetworkQuit", [this] { ports.ShowNetworkError(NetworkErrorMode::QuitApp); }},
        {"BackendError",
         [this] {
             ports.ShowBackendError({.code = contract::BackendErrorCode::InvalidRequest,
                                     .message = "The squad holds a player who is not in the club",
                                     .operation = "SetSquadOrder"});
         }},
        {"GenericError", [this] { ports.ShowGenericError({.action = [] {}}); }},
        {"Unhandled",
         [] {
             ui::GetDialog<ui::UIUnhandledExceptionWarning>().Show(
                 "NullReference", "at SquadManager.GetStarters()\nat HomeScreen.OnEnter()");
         }},
        {"ForceUpdate", [this] { ports.Show(client::Dialogs::ForceUpdate{}); }},
        {"SoftUpdate", [this] { ports.Show(client::Dialogs::SoftUpdateOffer{}); }},
        {"Consent", [] { ui::GetDialog<ui::GDPRDialogBox>().Show(ui::GDPRDialogBox::Type::TargetedAd); }},
        {"ConsentOS", [] { ui::GetDialog<ui::GDPRDialogBox>().Show(ui::GDPRDialogBox::Type::OSEnable); }},
        {"PersonalData",
         [] {
             ui::GetDialog<ui::PersonalDataRequestDialogBox>().Show(
                 ui::PersonalDataRequestDialogBox::Mode::DeleteAllData);
         }},
        {"Language", [this] { ports.Show(game::LanguageSelect{}); }},
        {"Backup",
         [this] {
             auto& dialog = ui::GetDialog<ui::UIBackupSaveDialog>();
             // `Setup` chooses the sign-in buttons from the platform, so Android is set around
             // that call alone to get a picture with one of them. The platform goes back before
             // `Show`.
             run->device.system.facts.platform = "android";
             dialog.Setup();
             run->device.system.facts.platform = "linux";
             dialog.Show();
         }},
        {"Notifications", [this] { ports.Show(game::NotificationReminder{}); }},
        {"GraphicsPrompt", [] { ui::GetDialog<ui::UIAppGraphicsSettingDialog>().Show(); }},
        {"FriendsPush",
         [] {
             auto& dialog = ui::GetDialog<ui::UIPushNotificationsFriendsDialogBox>();
             dialog.Setup({});
             dialog.Show();
         }},
        {"CheckNotifications",
         [] {
             auto& dialog = ui::GetDialog<ui::UICheckNotificationsDialogBox>();
             dialog.Setup("Match Reminders", "Shall we tell you when your next league match is about to begin?", {});
             dialog.Show();
         }},
        {"RateGame", [this] { ports.Show(game::RateGame{}); }},
        {"NoAdverts", [this] { ports.Show(game::NoAdverts{}); }},
    };
    // These pages need no arguments, so they are opened by class name through the manager and the
    // picture takes the same name.
    const std::vector<std::string> pages = {
        "UICaptainScreenHelpDialogBox",    "UIFieldingScreenHelpDialogBox",    "UIFitnessScreenHelpDialogBox",
        "UIGlossaryHelpDialogBox",         "UIMarketplaceScreenHelpDialogBox", "UIPlayerOrderScreenHelpDialogBox",
        "UIQuickMatchScreenHelpDialogBox", "UISellPlayerScreenHelpDialogBox",  "UISquadScreenHelpDialogBox",
        "UIStrategiesScreenHelpDialogBox", "UITradeScreenHelpDialogBox",       "UITrainingScreenHelpDialogBox",
        "UITraitCollectionDialogBox",      "UISeasonEndStoreInfoDialogBox",    "UILinkAccountDialogBox"};
    for (const std::string& page : pages)
        dialogs.emplace_back(page, [this, page] { manager->dialogBoxManager.GetDialog(page)->Show(); });
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [name, setup] : dialogs)
        {
            // The sizes stand for 16:9, 4:3 and a long phone screen. With 40 dialogs and two
            // languages they give 240 pictures. The three widths differ, so the width is enough to
            // keep the file names apart.
            for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2340, 1080)})
            {
                window->Resize(width, height);
                setup();
                Wait(250ms);
                Shoot(name + "-" + EnumName(language) + "-" + std::to_string(width));
                manager->dialogBoxManager.CloseAll();
                // The loading dialog counts its holds, so the count is cleared here to keep one
                // picture's hold from reaching the next.
                ui::UILoadingDialogBox::ResetAndHide();
                Wait();
            }
        }
    }
    SetLanguage(GameLanguage::English);
    window->Resize(1280, 720);
    ForgetErrors();
}

TEST_F(DialogsTest, TheUpdateAndRetryButtonsDoWhatTheySay)
{
    // Empty until the callback runs, so the check below can tell a callback that never came from
    // one that came with false.
    std::optional<bool> accepted;
    int declined = 0;
    ports.Show(client::Dialogs::SoftUpdateOffer{.onDeclined = [&] { ++declined; },
                                                .onAccepted = [&](bool noted) { accepted = noted; }});
    Wait();
    auto& update = ui::GetDialog<ui::UIUpdateGameDialogBox>();
    Tap(Element(update, "updateWithRewardButton"));
    run->Settle();
    EXPECT_EQ(accepted, true) << "The backend notes the update";
    EXPECT_TRUE(update.IsShown()) << "What follows is the caller's";
    // Accepting left the dialog open, so the same showing can still be closed, and that runs the
    // declined callback as well.
    Tap(Element(update, "softUpdate/closeButton"));
    Wait();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(update.IsShown());

    int retries = 0;
    ports.ShowGenericError({.action = [&] { ++retries; }});
    Wait();
    auto& error = ui::GetDialog<ui::UIGenericErrorDialogBox>();
    EXPECT_EQ(Text(error, "retryButtonText"), "Retry");
    TapIn(error, "retryButton");
    EXPECT_EQ(retries, 1);
    // Shown a second time to close it without a retry. The count has to stay at the one from the
    // first showing.
    ports.ShowGenericError({.action = [&] { ++retries; }});
    Wait();
    Tap(error.node.FindDeep("closeButton"));
    Wait();
    EXPECT_FALSE(error.IsShown());
    EXPECT_EQ(retries, 1) << "Closing is not trying again";
}

// Google's sign-in belongs to Android and Apple's to iOS. Elsewhere a notice says that there is
// nothing to link, and the Facebook button stays hidden on all three platforms.
TEST_F(DialogsTest, TheBackupOffersAPlatformsSignInOnlyOnItsOwnDevices)
{
    auto& dialog = ui::GetDialog<ui::UIBackupSaveDialog>();
    const struct
    {
        const char* platform;
        bool google, apple;
    } cases[] = {{"linux", false, false}, {"android", true, false}, {"ios", false, true}};
    for (const auto& c : cases)
    {
        run->device.system.facts.platform = c.platform;
        // Has to follow the change of platform and come before `Show`, since it is what fits the
        // buttons to the device on each pass.
        dialog.Setup();
        dialog.Show();
        Wait();
        EXPECT_EQ(dialog.node.FindDeep("googleButton").activeInHierarchy(), c.google) << c.platform;
        EXPECT_EQ(dialog.node.FindDeep("appleButton").activeInHierarchy(), c.apple) << c.platform;
        EXPECT_FALSE(dialog.node.FindDeep("facebookButton").activeInHierarchy()) << c.platform;
        EXPECT_EQ(dialog.node.FindDeep("nothingToLink").activeInHierarchy(), !c.google && !c.apple) << c.platform;
        dialog.Hide();
    }
    run->device.system.facts.platform = "linux";
}
