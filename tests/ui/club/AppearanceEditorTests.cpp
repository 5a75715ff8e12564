/*
 * Tests the editor of a club's emblem, home kit and away kit by tapping through it in an offscreen
 * window. Choices stay in the screen until the player leaves it; then the emblem is sent, the kits
 * after it, and the game's record takes them on. So the tests compare three things: what the
 * screen has selected, what the record holds, and the names of the requests in `calls`, which is
 * cleared just before the step under test. One fixture opens the editor from the club of a founded
 * career, the other during the founding itself.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/economy/FinancesManager.h"
#include "game/states/GameStateManager.h"
#include "model/databases/Databases.h"
#include "model/design/TeamCustomisationDesignData.h"
#include "model/save/TeamCustomisationUserData.h"
#include "ui/UiTest.h"
#include "ui/club/EditApperanceScreen.h"
#include "ui/club/UIKitSelectionEntry.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"

using namespace ui;
using game::Screen;
using Mode = EditApperanceScreen::Mode;
using KitsMode = EditApperanceScreen::KitsMode;

namespace
{

// Begins on the editor with three kits owned: `kits[0]` worn at home, `kits[1]` away and `kits[2]`
// free to pick. The grid lists the last unlocked first and the locked ones after, so these three
// share the first page and can be found without turning it.
struct AppearanceEditorTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        SetLook([&](model::TeamCustomisationUserData& look) {
            look.unlockedKitStyleIDs = {kits[0], kits[1], kits[2]};
            look.selectedKitStyleID = kits[0];
            look.selectedAwayKitStyleID = kits[1];
        });
        // Comes last, so that the editor is entered with this look already in place.
        Open();
    }

    /// The backend's record and the game's, alike.
    void SetLook(const std::function<void(model::TeamCustomisationUserData&)>& edit)
    {
        // The edit runs twice, once on each record, so it must not move from what it captures: a
        // list moved into the backend's record would reach the game's empty.
        run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
            edit(career.Edit<model::TeamCustomisationUserData>());
        });
        edit(record());
    }
    // Read from the backend's wallet and not from the game's finances, so it shows what was really
    // charged.
    int Balance(model::Currency currency)
    {
        int balance = 0;
        run->backend.server().WithCareer(game().team().playfabID,
                                         [&](backend::Career& career) { balance = career.wallet().Balance(currency); });
        return balance;
    }

    // Goes by the club screen and its button, as a player does, so that the club is the screen the
    // back button returns to.
    void Open()
    {
        GoTo(Screen::ClubScreen);
        Tap(manager->currentScreen()->node.FindDeep("editLookButton"));
        run->RunFrames(3);
        screen = dynamic_cast<EditApperanceScreen*>(manager->currentScreen());
        // A fatal failure during SetUp keeps the test's body from running, so the bodies use
        // `screen` unchecked.
        ASSERT_TRUE(screen);
    }

    // The game's side of the two records that SetLook writes.
    model::TeamCustomisationUserData& record() const { return *game().save().teamCustomisationUserData; }
    scene::Node Find(const std::string& name) const { return screen->node.FindDeep(name); }
    std::string PipLabel() const { return scene::Label(Find("pipLabel")).text(); }
    /// The kit entries of the page shown.
    std::vector<UIKitSelectionEntry*> KitEntries() const
    {
        // Entries switched off are left out, so a page with fewer than four kits gives a shorter
        // list.
        std::vector<UIKitSelectionEntry*> shown;
        for (const scene::Node& entry : Find("kitGrid").children())
            if (auto* kit = entry.GetBehaviour<UIKitSelectionEntry>(); kit && entry.activeSelf())
                shown.push_back(kit);
        return shown;
    }
    // Null when the kit is not on the page shown, even if it is on another one; no page is turned
    // to look for it.
    UIKitSelectionEntry* KitEntry(int kitID) const
    {
        for (UIKitSelectionEntry* entry : KitEntries())
            if (entry->KitID() == kitID)
                return entry;
        return nullptr;
    }
    void PickKit(int kitID)
    {
        UIKitSelectionEntry* entry = KitEntry(kitID);
        // Leaves only this function, so after a failure here the calling test still goes on to its
        // next line.
        ASSERT_TRUE(entry) << kitID;
        Tap(entry->node.FindDeep("selectionToggle"));
        RunFrame();
    }
    // Passes over the emblem already selected and those that show their lock, so that the tap
    // really changes the choice. Only the page shown is searched, and the test fails if it has no
    // such emblem.
    void PickFirstOtherEmblem()
    {
        for (const scene::Node& entry : Find("emblemGrid").children())
            if (entry.activeSelf())
                if (auto* emblem = entry.GetBehaviour<UIEmblemSelectionEntry>();
                    emblem && !emblem->IsSelected() && !emblem->node.FindDeep("lockedContainer").activeSelf())
                {
                    Tap(emblem->node.FindDeep("selectionToggle"));
                    RunFrame();
                    return;
                }
        FAIL() << "no other emblem on the page";
    }
    void Tab(Mode mode)
    {
        Tap(Find(mode == Mode::Kits ? "kitsTab" : "emblemsTab"));
        RunFrame();
    }
    void Side(KitsMode mode)
    {
        Tap(Find(mode == KitsMode::Home ? "homeKits" : "awayKits"));
        RunFrame();
    }
    // False also when the kit is not on the page shown, so a test that expects no tag must ask
    // about a kit that is there. The text is compared as displayed, in the current language.
    bool HasTag(int kitID, const std::string& text) const
    {
        const UIKitSelectionEntry* entry = KitEntry(kitID);
        return entry && entry->node.FindDeep("tagContainer").activeSelf() &&
               scene::Label(entry->node.FindDeep("tagText")).text() == text;
    }

    std::vector<int> KitIDs() const
    {
        std::vector<int> ids;
        for (const auto& kit : model::Databases::instance().teamKitDatabase().data)
            ids.push_back(kit.ID);
        return ids;
    }

    // Filled while the fixture is constructed, before SetUp, and in the order of the database.
    const std::vector<int> kits = KitIDs();
    EditApperanceScreen* screen = nullptr;
};

}

// The home kit, `kits[0]`, is the first unlocked and so the last listed: of nine kits it has index
// 8, on page 8 / 4 = 2, counted from 0.
TEST_F(AppearanceEditorTest, PagesHoldFourAndTheArrowsStopAtTheEnds)
{
    // Every kit owned, so that none is appended as locked.
    SetLook([&](model::TeamCustomisationUserData& look) { look.unlockedKitStyleIDs = kits; });
    // SetUp has opened the editor already, so it is left and entered again to take up the longer
    // list.
    GoTo(Screen::ClubScreen);
    Open();
    Tab(Mode::Kits);
    const int count = static_cast<int>(kits.size());
    // Rounded up: nine kits need (9 + 3) / 4 = 3 pages, eight need 2.
    const int pages = (count + 3) / 4;
    // There must be a page between the two ends, which takes nine kits or more.
    ASSERT_GT(pages, 2);
    EXPECT_EQ(screen->kitCount(), count);
    // The last unlocked comes first, and the home kit's page is the one shown.
    EXPECT_EQ(screen->pageOfCurrentTab(), (count - 1) / 4);
    while (screen->pageOfCurrentTab() > 0)
    {
        Tap(Find("leftButton"));
        RunFrame();
    }
    // The label counts pages from 1, while `pageOfCurrentTab` counts from 0.
    EXPECT_EQ(PipLabel(), "1/" + std::to_string(pages));
    EXPECT_FALSE(scene::Button(Find("leftButton")).IsInteractable());
    ASSERT_EQ(KitEntries().size(), 4u);
    EXPECT_EQ(KitEntries()[0]->KitID(), kits.back());
    // Starts at 1 because the first page is already shown: three pages take two taps.
    for (int page = 1; page < pages; ++page)
    {
        Tap(Find("rightButton"));
        RunFrame();
    }
    EXPECT_EQ(PipLabel(), std::to_string(pages) + "/" + std::to_string(pages));
    EXPECT_FALSE(scene::Button(Find("rightButton")).IsInteractable());
    // What the full pages leave over: of nine kits on three pages, 9 - 4 * 2 = 1.
    EXPECT_EQ(static_cast<int>(KitEntries().size()), count - 4 * (pages - 1));
    Shoot("appearance-kits-last-page");
}

TEST_F(AppearanceEditorTest, EachSideMarksTheOthersKitAndTheEmblemIsChosenBesideTheHomeKitOnly)
{
    EXPECT_EQ(screen->mode(), Mode::Emblems);
    Tab(Mode::Kits);
    EXPECT_TRUE(HasTag(kits[1], "Away"));
    // The home kit bears no tag while the home side is shown; a tag tells only of the other side.
    EXPECT_FALSE(HasTag(kits[0], "Home"));
    Shoot("appearance-home-kits");

    Side(KitsMode::Away);
    EXPECT_EQ(screen->kitsMode(), KitsMode::Away);
    EXPECT_TRUE(HasTag(kits[0], "Home"));
    // With the away side shown there is no way to the emblems; going back to the home side opens
    // the tab again.
    EXPECT_FALSE(scene::Toggle(Find("emblemsTab")).IsInteractable());
    EXPECT_TRUE(KitEntry(kits[1])->IsSelected());

    Side(KitsMode::Home);
    EXPECT_TRUE(scene::Toggle(Find("emblemsTab")).IsInteractable());
    EXPECT_TRUE(KitEntry(kits[0])->IsSelected());
}

TEST_F(AppearanceEditorTest, BackWithNothingChangedLeavesWithoutARequest)
{
    // Drops the requests made on the way here, so that only those of leaving are counted.
    calls.clear();
    manager->OnBackButton();
    // A few frames will do, as no answer is waited for; the tests that save allow two seconds.
    run->RunFrames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::ClubScreen);
}

TEST_F(AppearanceEditorTest, BackWithTheAwayKitChangedSendsBothKitsAndGoesToTheClub)
{
    Tab(Mode::Kits);
    Side(KitsMode::Away);
    PickKit(kits[2]);
    EXPECT_EQ(screen->selectedAwayKitID(), kits[2]);
    // The pick went to the side shown and left the other alone.
    EXPECT_EQ(screen->selectedHomeKitID(), kits[0]);
    calls.clear();
    screen->OnBackButton();
    Wait(std::chrono::seconds(2));
    // A single request carries both sides, though only one was changed.
    EXPECT_EQ(calls, std::vector<std::string>{"RequestSetNewKitSelection"});
    EXPECT_EQ(record().selectedKitStyleID, kits[0]);
    EXPECT_EQ(record().selectedAwayKitStyleID, kits[2]);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::ClubScreen);
}

TEST_F(AppearanceEditorTest, LeftByTheTopBarTheEditsAreSavedAsByTheBackButtonBeforeTheScreenChanges)
{
    // Before the away side is shown, since that side locks the emblems' tab.
    PickFirstOtherEmblem();
    const int emblem = screen->selectedEmblemID();
    Tab(Mode::Kits);
    Side(KitsMode::Away);
    PickKit(kits[2]);
    calls.clear();
    // Asking whether the screen could change now sends nothing.
    EXPECT_FALSE(manager->CanChangeScreen());
    // Gives a request sent late the time to show up in `calls`.
    Wait(std::chrono::seconds(2));
    EXPECT_TRUE(calls.empty());
    manager->ChangeScreen(Screen::StoreScreen);
    run->RunFrames(2);
    // The change has been asked for but is held while the edits are being saved. It then goes
    // through without being asked for again.
    EXPECT_EQ(manager->currentScreen(), screen);
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"RequestSetNewEmblemSelection", "RequestSetNewKitSelection"}));
    EXPECT_EQ(record().selectedEmblemID, emblem);
    EXPECT_EQ(record().selectedAwayKitStyleID, kits[2]);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::StoreScreen);
}

TEST_F(AppearanceEditorTest, TheEmblemIsSentFirstAndAFailureKeepsThePlayerAndHisChoices)
{
    const int emblemBefore = record().selectedEmblemID;
    PickFirstOtherEmblem();
    const int emblem = screen->selectedEmblemID();
    // An emblem equal to the record's would be no change, and the failure below would have nothing
    // to strike.
    ASSERT_NE(emblem, emblemBefore);
    Tab(Mode::Kits);
    PickKit(kits[2]);

    // Only the emblem's request is made to fail, so a kit request sent in spite of that would be
    // seen in `calls`.
    faults = [](const std::string& call) {
        return call == "RequestSetNewEmblemSelection" ? backend::Fault::Fail(contract::BackendErrorCode::InvalidRequest)
                                                      : backend::Fault();
    };
    calls.clear();
    screen->OnBackButton();
    Wait(std::chrono::seconds(2));
    ForgetErrors();
    faults = {};
    // The kits wait for the emblem's answer, which never came.
    EXPECT_EQ(calls, std::vector<std::string>{"RequestSetNewEmblemSelection"});
    EXPECT_EQ(manager->currentScreen(), screen);
    EXPECT_EQ(screen->selectedEmblemID(), emblem);
    EXPECT_EQ(screen->selectedHomeKitID(), kits[2]);
    // Clears away any dialog the failure has left open before the second try.
    manager->dialogBoxManager.CloseAll();
    // The career's founding has used most of the backend's rate; the next calls wait for its window.
    Wait(std::chrono::seconds(15));

    calls.clear();
    // Nothing is picked again: the second try sends the choices that the screen has kept.
    screen->OnBackButton();
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"RequestSetNewEmblemSelection", "RequestSetNewKitSelection"}));
    EXPECT_EQ(record().selectedEmblemID, emblem);
    EXPECT_EQ(record().selectedKitStyleID, kits[2]);
    // Never touched in this test, so it is still the kit from SetUp.
    EXPECT_EQ(record().selectedAwayKitStyleID, kits[1]);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::ClubScreen);
}

TEST_F(AppearanceEditorTest, ALockedKitBoughtForTheAwaySideIsPaidOnceAndDropsUnsavedChoices)
{
    Tab(Mode::Kits);
    // A home kit picked and not saved, there to be dropped by the purchase further down.
    PickKit(kits[2]);
    Side(KitsMode::Away);
    // The locked kits follow the owned ones; go to the first page that has one.
    UIKitSelectionEntry* locked = nullptr;
    // Ends with a locked kit found, or on the last page, where the right arrow no longer answers.
    while (!locked)
    {
        for (UIKitSelectionEntry* entry : KitEntries())
            if (entry->isLocked())
            {
                locked = entry;
                break;
            }
        // The break above leaves only the inner loop, so the find is checked again before the page
        // is turned.
        if (locked || !scene::Button(Find("rightButton")).IsInteractable())
            break;
        Tap(Find("rightButton"));
        RunFrame();
    }
    ASSERT_TRUE(locked);
    const int kit = locked->KitID();
    // A locked kit cannot be selected, only bought.
    EXPECT_FALSE(scene::Toggle(locked->node.FindDeep("selectionToggle")).IsInteractable());
    EXPECT_TRUE(locked->node.FindDeep("purchaseButton").activeSelf());
    Shoot("appearance-locked-kit");

    const auto price = model::TeamCustomisationDesignData::instance()->GetPriceOfKit(kit);
    ASSERT_TRUE(price);
    // The money is granted at the backend alone, so the game must refresh its finances before it
    // can know of it.
    run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
        career.wallet().Grant(price->currency, price->amount);
    });
    game().financesManager.RefreshFinances();
    Wait();
    Tap(locked->node.FindDeep("purchaseButton").FindDeep("button"));
    Wait();
    // Taken after the grant and before the confirmation, so the difference is the purchase alone:
    // with 200 held and a price of 500, it is 700 here and 200 afterwards.
    const int before = Balance(price->currency);
    auto& confirm = manager->dialogBoxManager.GetDialog<UIConfirmDialogBox>();
    ASSERT_TRUE(confirm.node.activeSelf());
    calls.clear();
    Tap(confirm.node.FindDeep("confirmButton"));
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(calls, std::vector<std::string>{"RequestPurchaseKit"});
    EXPECT_EQ(Balance(price->currency), before - price->amount);
    EXPECT_TRUE(std::ranges::count(record().unlockedKitStyleIDs, kit));
    // Bought while the away kit was shown, so it is the away kit. The game has the screen rebuilt from the answer,
    // which brings the home kit not yet kept back to the record's.
    EXPECT_EQ(record().selectedAwayKitStyleID, kit);
    // The test does the rebuilding itself, so that the selections below are read from the record.
    manager->RefreshCurrentScreen();
    RunFrame();
    EXPECT_EQ(screen->selectedAwayKitID(), kit);
    EXPECT_EQ(screen->selectedHomeKitID(), kits[0]);
    Shoot("appearance-kit-bought");
}

namespace
{

/// The editor while the career is still being founded: the game waits on the club's creation.
struct AppearanceEditorInTheNewGame : UiTest
{
    void SetUp() override
    {
        // Goes past UiTest's SetUp, which would start from a founded career. The window and the
        // interface are therefore built here, in the same order; UiTest's TearDown still runs and
        // needs the window.
        LaunchTest::SetUp();
        Launch().EnterGame();
        ASSERT_EQ(game().gameStateManager.GetState(), model::GameStateType::NewGameState);
        window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Offscreen});
        window->translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
        BuildInterface();
        // Opened directly, and not by way of the club as in the other fixture.
        GoTo(Screen::EditApperanceScreen);
        screen = dynamic_cast<EditApperanceScreen*>(manager->currentScreen());
        ASSERT_TRUE(screen);
    }

    scene::Node Find(const std::string& name) const { return screen->node.FindDeep(name); }
    void Name(const std::string& text)
    {
        scene::InputField(Find("teamNameInput")).SetText(text);
        // Lets the screen judge the new text before a test reads the verdict.
        run->RunFrames(2);
    }
    bool CanConfirm() const { return scene::Button(Find("tutorialConfirmButton")).IsInteractable(); }

    EditApperanceScreen* screen = nullptr;
};

}

TEST_F(AppearanceEditorInTheNewGame, ListsOnlyWhatIsOwnedChecksTheNameAsTypedAndKeepsThePlayerOnSaving)
{
    const model::TeamCustomisationUserData& look = *game().save().teamCustomisationUserData;
    EXPECT_TRUE(Find("tutorialPanel").activeSelf());
    EXPECT_TRUE(Find("teamNameEntryWidget").activeSelf());
    EXPECT_TRUE(Find("nationalityContainer").activeSelf());
    for (const scene::Node& hidden : scene::Node(screen, "objectsToDisable").Each())
        EXPECT_FALSE(hidden.activeSelf());
    // As many kits as are owned: here no locked ones are appended, as they are in the club's
    // editor.
    EXPECT_EQ(screen->kitCount(), static_cast<int>(look.unlockedKitStyleIDs.size()));
    EXPECT_EQ(screen->emblemCount(), static_cast<int>(look.unlockedEmblemIDs.size()));
    // The name's panel lies below the country's button and the pages' arrows, rather than over them.
    const scene::Rect panel = Find("tutorialPanel").canvasRect();
    // Y grows downwards, so the lower edge of what lies above may at most touch the panel's top.
    for (const char* above : {"nationalityButton", "rightButton"})
        EXPECT_LE(Find(above).canvasRect().y + Find(above).canvasRect().height, panel.y) << above;

    // The name given on entering is a guest's, and passes; each text typed is judged at once.
    const std::string given = scene::InputField(Find("teamNameInput")).text();
    // Five digits without a leading zero, so a number from 10000 to 99999.
    EXPECT_THAT(given, testing::MatchesRegex("Guest Team[1-9][0-9]{4}"));
    EXPECT_TRUE(CanConfirm());
    Shoot("look-new-game");
    Name("Ab");
    EXPECT_FALSE(CanConfirm());
    EXPECT_TRUE(Find("invalidNameContainer").activeSelf());
    EXPECT_THAT(scene::Label(Find("invalidNameReason")).text(), testing::HasSubstr("short"));
    Shoot("look-new-game-refused");
    // One letter more than the 22 that the message allows.
    Name(std::string(23, 'a'));
    EXPECT_THAT(scene::Label(Find("invalidNameReason")).text(), testing::HasSubstr("Longer than 22"));
    Name("Oak Hill Rovers");
    EXPECT_TRUE(CanConfirm());
    EXPECT_FALSE(Find("invalidNameContainer").activeSelf());

    // A kit changed is kept on leaving, and the player stays where the founding goes on.
    Tap(Find("kitsTab"));
    RunFrame();
    // An owned kit that is not worn: with 3, 7 and 9 owned, wearing 3 gives 9 and wearing 7 gives
    // 3. It takes at least two owned kits.
    const int other = look.unlockedKitStyleIDs.front() == look.selectedKitStyleID ? look.unlockedKitStyleIDs.back()
                                                                                  : look.unlockedKitStyleIDs.front();
    screen->SelectKit(other);
    calls.clear();
    // The screen deals with the back button itself, so the kit is saved but the player is not
    // taken elsewhere.
    EXPECT_EQ(screen->OnBackButton(), game::NavigationResult::HandledByScreen);
    Wait(std::chrono::seconds(2));
    EXPECT_EQ(calls, std::vector<std::string>{"RequestSetNewKitSelection"});
    EXPECT_EQ(game().save().teamCustomisationUserData->selectedKitStyleID, other);
    EXPECT_EQ(manager->currentScreen(), screen);
}
