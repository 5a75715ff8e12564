/*
 * Runs tutorials over blank screens and checks their steps, pop-ups, masks, events, checkpoints
 * and saves. JSON is read into a TutorialDataAsset, which is shared by the whole process; a
 * TutorialManager takes it up in LoadScene, and a tutorial started by its id then moves on as
 * frames run and taps or events arrive. What the player sees is read from the overlay of
 * TutorialSceneManager, and the checkpoint from the platform's preferences. Data, manager, scene
 * and start have to come in that order, and the shared data and the checkpoint must be put back
 * between tests.
 */
#include "engine/playout/SimTimeManager.h"
#include "foundation/json/Serialise.h"
#include "game/career/LeagueManager.h"
#include "model/save/TutorialPlayerData.h"
#include "platform/core/Platform.h"
#include "ui/UiTest.h"
#include "ui/competitions/LeagueDialogs.h"
#include "ui/framework/dialogs/UISmallInfoDialogBox.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/framework/navigation/sections/UINavSectionController.h"
#include "ui/framework/tutorial/TutorialActions.h"
#include "ui/framework/tutorial/TutorialManager.h"
#include "ui/framework/tutorial/TutorialSceneManager.h"

using namespace std::chrono_literals;
using ui::TutorialDataAsset;
using ui::TutorialManager;

namespace
{

// Every kind of action, in the form that the game's tutorials are written in.
constexpr std::string_view kGuidedTutorials = R"({"data": [
  {"id": 1, "name": "First run", "enabled": false, "checkSum": 3, "steps": [
    {"id": 10, "name": "Welcome", "sceneName": "HomeScreen", "actions": [
      {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
       "bodyLocalisationID": "KVO_Tutorial_4"},
      {"type": "TutorialActionPauseMatch"}]},
    {"id": 11, "name": "Press", "sceneName": "HomeScreen", "isCheckPoint": true, "checkPointID": 2, "actions": [
      {"type": "TutorialActionOpenMask", "masksData": [
        {"targetPath": {"pathReferenceNames": ["button"]}, "padding": {"x": 10, "y": 10}}]}]},
    {"id": 12, "name": "Team", "sceneName": "NavigationMenu", "actions": [
      {"type": "TutorialActionWaitTutorialEvent", "tutorialEventTypeName": "Tutorial_HomeScreen_Tab_Team",
       "delaySec": 0.5, "delayAfterTriggerSec": 2},
      {"type": "TutorialActionWaitDialogBoxClose"}]},
    {"id": 13, "name": "League", "sceneName": "HomeScreen", "actions": [
      {"type": "TutorialActionOpenDialogBox", "targetDialogBox": "JoinLeague"}]}]},
  {"id": 2, "name": "Event", "enabled": false, "steps": [
    {"id": 1, "sceneName": "NavigationMenu", "actions": [
      {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
       "bodyLocalisationID": "KVO_Tutorial_4", "tapContinue": false, "buttonActive": true,
       "continueType": "TriggerTutorialEvent", "tutorialEventTypeName": "Tutorial_ScreenLoaded"}]}]},
  {"id": 3, "name": "Look", "enabled": false, "steps": [
    {"id": 1, "sceneName": "NavigationMenu", "actions": [
      {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
       "bodyLocalisationID": "KVO_Tutorial_4", "buttonActive": true}]},
    {"id": 2, "sceneName": "NavigationMenu", "actions": [
      {"type": "TutorialActionOpenMask", "masksData": [
        {"targetPath": {"pathReferenceNames": ["bottomBar", "continueButton"]}, "padding": {"x": 12, "y": 12},
         "touchInvertX": true, "touchInvertY": true},
        {"targetPath": {"pathReferenceNames": ["refreshButton"]}, "buttonEnabled": false,
         "touchEnabled": false, "padding": {"x": 8, "y": 8}}]}]}]}
]})";

// Throws JsonError when the text cannot be read, which includes an action of a type that is not
// known.
TutorialDataAsset Asset(std::string_view json)
{
    return Deserialise<TutorialDataAsset>(json);
}

class TutorialTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The preferences may still hold a checkpoint from an earlier test. LoadScene takes up a
        // guided tutorial from there, so the key has to go before it is called.
        Platform::instance().preferences.DeleteKey(ui::TutorialCheckpointManager::checkpoint_key);
        TutorialDataAsset::Use(Asset(kGuidedTutorials));
        tutorials.emplace();
        tutorials->LoadScene({});
        tutorials->matchClock = &matchClock;
        run->RunFrames();
    }

    void TearDown() override
    {
        // The manager holds a pointer to matchClock, a member declared after it and so destroyed
        // before it. Resetting it here means that it does not outlive the clock.
        tutorials.reset();
        // Use replaced the data for the whole process, so the shipped tutorials are read in again
        // for whatever runs next.
        TutorialDataAsset::Reload();
        UiTest::TearDown();
    }

    void Start(int id)
    {
        // The callback counts how often the tutorial reports its end, so tests can tell one end
        // from two. The frame that follows lets the first step begin.
        tutorials->StartTutorial(id, [this] { ++ends; });
        run->RunFrames();
    }

    scene::Node Overlay(std::string_view name) const
    {
        return ui::TutorialSceneManager::instance()->node.FindDeep(name);
    }
    /// The element of that name in the first overlay that is shown.
    scene::Node Shown(std::string_view name) const
    {
        // Overlays share element names: the pop-up alone has a continueButton in more than one of
        // its forms. A plain search could return a hidden one, so every match is tried. An empty
        // node, which counts as false, means that none is on the screen.
        for (const scene::Node& each : Overlay(name).Each())
            if (each.activeInHierarchy())
                return each;
        return {};
    }
    std::string SavedCheckpoint() const
    {
        return Platform::instance().preferences.GetString(ui::TutorialCheckpointManager::checkpoint_key);
    }

    std::optional<TutorialManager> tutorials;
    engine::SimTimeManager matchClock;
    int ends = 0;
};

TEST_F(TutorialTest, TheShippedFirstRunWaitsForTheSquadThenJoinsTheLeagueAndLeadsOnToHome)
{
    TutorialDataAsset::Reload();
    // Builds a new manager over the shipped data. The clock set by the fixture belonged to the
    // manager that is replaced, so this one has none.
    tutorials.emplace();
    tutorials->LoadScene({});
    run->RunFrames();
    const ui::TutorialData* first = TutorialManager::TryGetTutorialData(ui::TutorialData::kGuidedTutorialID);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->enabled) << "the screens' own runner must leave it alone";
    const ui::TutorialData* chosen = TutorialManager::GetRandomTutorial(true);
    // There may be no tutorial left to choose, and a null result is accepted. What must not happen
    // is that the guided one is picked.
    EXPECT_TRUE(!chosen || chosen->id != ui::TutorialData::kGuidedTutorialID);
    EXPECT_TRUE(TutorialManager::TryGetTutorialData(21));

    Start(ui::TutorialData::kGuidedTutorialID);
    Wait();
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 10);
    EXPECT_FALSE(Shown("continueButton"));

    // The squad reveal never leaves by itself: the tutorial goes on when it says it has ended.
    tutorials->QueueTutorialEvent("Tutorial_Event_SquadScreen_End");
    // The pop-up ignores taps at first, so that one meant for the screen before does not answer
    // it. The 600 ms outlast that time; a shorter wait would lose the tap below.
    Wait(600ms);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 20);
    Shoot("first-run-welcome");
    Tap(Shown("continueButton"));
    Wait();

    auto& join = ui::GetDialog<ui::UIJoinLeagueDialogBox>();
    ASSERT_TRUE(join.IsShown());
    const model::LeagueUserData* league = game().leagueManager.leagueUserData();
    ASSERT_TRUE(league);
    EXPECT_EQ(league->Progress(), model::LeagueProgress::LeagueStart);
    // Closing the invitation is what takes the player into the league. The league's progress is
    // therefore read on both sides of this tap.
    Tap(scene::Node(&join, "closeButton"));
    ASSERT_TRUE(run->RunUntil([&] { return !join.IsShown(); }));
    EXPECT_NE(game().leagueManager.leagueUserData()->Progress(), model::LeagueProgress::LeagueStart);

    Wait();
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 50);
    EXPECT_TRUE(Shown("continueButton"));
    EXPECT_EQ(Deserialise<ui::TutorialCheckpointSaveData>(SavedCheckpoint()).checkPointID, 2);

    // Home, the next fixture and the way to the first match each take a tap, and then the tutorial is over.
    for (const int next : {60, 70})
    {
        Wait(600ms);
        Tap(Shown("continueButton"));
        Wait();
        EXPECT_EQ(tutorials->TryGetCurrentStepID(), next);
        Shoot("first-run-" + std::to_string(next));
    }
    Wait(600ms);
    Tap(Shown("continueButton"));
    Wait();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tutorials->IsGuidedTutorialActive());
}

/// The guided tutorial as it begins: over the squad's reveal.
struct TutorialOverTheSquadTest : TutorialTest
{
    // In the constructor, so that the set is ready before the fixture's SetUp runs.
    TutorialOverTheSquadTest() { blankScreens.insert(game::Screen::SquadScreen_Tutorial); }
};

TEST_F(TutorialOverTheSquadTest, AGameStartedAgainInTheSameProcessInvitesThePlayerIntoTheLeagueAgain)
{
    GoTo(game::Screen::SquadScreen_Tutorial);
    auto& join = ui::GetDialog<ui::UIJoinLeagueDialogBox>();
    const auto startShipped = [&] {
        // Replacing the manager drops the running tutorial without finishing it, as the end of a
        // process would. The checkpoint stays in the preferences, and LoadScene finds it there.
        tutorials.emplace();
        // The interface of a game started again shows no dialog.
        join.Hide();
        tutorials->LoadScene({});
        run->RunFrames();
        Start(ui::TutorialData::kGuidedTutorialID);
        Wait();
    };
    TutorialDataAsset::Reload();
    startShipped();
    tutorials->QueueTutorialEvent("Tutorial_Event_SquadScreen_End");
    Wait(600ms);
    Tap(Shown("continueButton"));
    Wait();
    ASSERT_TRUE(join.IsShown());

    // The game ends with the invitation open, and starts again from the checkpoint after the squad.
    startShipped();
    // The new manager has had no event from the squad screen, so reaching step 20 shows that the
    // start was made from the saved checkpoint and not from step 10.
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 20);
    Wait(600ms);
    Tap(Shown("continueButton"));
    Wait();
    EXPECT_TRUE(join.IsShown());

    // Once the league is joined, the game starts again at home and goes on from there, asking nothing again.
    Tap(scene::Node(&join, "closeButton"));
    ASSERT_TRUE(run->RunUntil([&] { return !join.IsShown(); }));
    Wait();
    // The saved number decides where the next start resumes. It has to have moved on from 1 before
    // the restart, or the player would be asked to join again.
    EXPECT_NE(Deserialise<ui::TutorialCheckpointSaveData>(SavedCheckpoint()).checkPointID, 1);
    startShipped();
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 50);
    EXPECT_FALSE(join.IsShown());
}

TEST_F(TutorialTest, AnActionOfAnUnknownKindIsRefusedAndAWaitForAnEventThatNothingRaisesIsWarnedOf)
{
    EXPECT_THROW(Asset(R"({"data": [{"id": 5, "steps": [{"id": 1, "actions": [{"type": "Dance"}]}]}]})"), JsonError);

    // The two names differ only in their ending. Taking up the data is enough to bring the
    // warning, as no tutorial is started here, and the count of one shows that the known name is
    // not warned of.
    TutorialDataAsset::Use(Asset(R"({"data": [{"id": 5, "steps": [{"id": 1, "actions": [
        {"type": "TutorialActionWaitTutorialEvent", "tutorialEventTypeName": "Tutorial_HomeScreen_Enter"},
        {"type": "TutorialActionWaitTutorialEvent", "tutorialEventTypeName": "Tutorial_HomeScreen_Entered"}]}]}]})"));
    const auto warnings = log.Texts(LogType::Warning);
    EXPECT_EQ(
        std::ranges::count_if(warnings, [](const std::string& text) { return text.find("waits for") != text.npos; }),
        1);
    EXPECT_TRUE(
        std::ranges::any_of(warnings, [](const std::string& text) { return text.find("Entered") != text.npos; }));
}

TEST_F(TutorialTest, ProgressResumesAfterTheLastFinishedStepAndRestartsWithoutIt)
{
    const ui::TutorialData& tutorial = *TutorialManager::TryGetTutorialData(1);
    const ui::TutorialData empty;
    // Tutorial 1 has steps 10 to 13. Nothing finished starts it at 10, and 11 finished goes on at
    // 12. With 13 finished it is complete and has no step to run. Step 99 is not in it, so the
    // progress is set back to -1 and it begins again at 10. A tutorial without steps has nothing
    // to run and does not count as complete.
    const struct
    {
        const ui::TutorialData& tutorial;
        int lastStepId;
        bool complete;
        int stepToRun;
        int lastStepIdAfter;
    } cases[] = {
        {tutorial, -1, false, 10, -1}, {tutorial, 11, false, 12, 11}, {tutorial, 13, true, -1, 13},
        {tutorial, 99, false, 10, -1}, {empty, -1, false, -1, -1},
    };
    for (const auto& c : cases)
    {
        model::TutorialSaveData saved{.lastStepId = c.lastStepId};
        // The progress works on `saved` itself and not on a copy, which is why the checks read the
        // results from there.
        ui::TutorialProgress progress(saved);
        progress.SetTutorial(c.tutorial);
        EXPECT_EQ(saved.complete, c.complete) << c.lastStepId;
        EXPECT_EQ(progress.step() ? progress.step()->id : -1, c.stepToRun) << c.lastStepId;
        EXPECT_EQ(saved.lastStepId, c.lastStepIdAfter) << c.lastStepId;
    }
}

TEST_F(TutorialTest, OnlyTheRunnersOwnEventNamesAreSystemEvents)
{
    const std::pair<std::string_view, ui::TutorialEventSystemType> cases[] = {
        {"StepOnExit_HandledBySystem", ui::TutorialEventSystemType::StepOnExit_HandledBySystem},
        {"GetStatus_HandledBySystem", ui::TutorialEventSystemType::GetStatus_HandledBySystem},
        {"stepOnExit_HandledBySystem", ui::TutorialEventSystemType::Invalid},
        {"Tutorial_HomeScreen_Enter", ui::TutorialEventSystemType::Invalid},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(ui::TutorialEvent{.tutorialEventTypeName = std::string(name)}.TryGetTutorialEventSystemType(), type);
}

TEST_F(TutorialTest, TheGuidedTutorialLeadsThroughItsPopupMaskAndEventAndEndsOnce)
{
    Start(1);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 10);
    // The first step's second action pauses the match. The pause belongs to the step and has to be
    // lifted when the step is left, which is checked once step 11 is reached.
    EXPECT_TRUE(matchClock.IsPaused());
    const scene::Node popup = Shown("continueButton");
    ASSERT_TRUE(popup);

    // A tap that was meant for the screen before is not taken for an answer.
    Tap(popup);
    run->RunFrames(2);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 10);
    Wait(600ms);
    Tap(popup);
    run->RunFrames(2);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 11);
    EXPECT_FALSE(matchClock.IsPaused());

    // The mask rings the real button, and passes a press on it through, once it has been shown for a second.
    int presses = 0;
    blankScreen().button.OnClick(blankScreen().lifetime, [&] { ++presses; });
    const scene::Rect target = blankScreen().button.canvasRect();
    const scene::Rect hole = Shown("autoSizingRect").canvasRect();
    // The padding of 10 is added once to the width and once to the height, 5 on each side, so the
    // centre of the hole stays on the centre of the button.
    EXPECT_NEAR(hole.width, target.width + 10, 0.5);
    EXPECT_NEAR(hole.height, target.height + 10, 0.5);
    EXPECT_NEAR(hole.center().x, target.center().x, 0.5);
    EXPECT_NEAR(hole.center().y, target.center().y, 0.5);
    Tap(blankScreen().button);
    run->RunFrames(2);
    EXPECT_EQ(presses, 0);
    Wait(1100ms);
    // A press beside the hole must neither reach the button nor end the step. The count after this
    // press and the tap on the button together is still 1.
    window->PointerDown({640, 300});
    window->PointerUp({640, 300});
    Tap(blankScreen().button);
    run->RunFrames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 12);
    EXPECT_FALSE(Shown("fakeButton"));
    EXPECT_EQ(Deserialise<ui::TutorialCheckpointSaveData>(SavedCheckpoint()).checkPointID, 2);

    // An event that comes too soon is not heard; the one after it ends the step two seconds later.
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_Team");
    Wait(600ms);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 12);
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_Team");
    run->RunFrames();
    // The step's delayAfterTriggerSec is 2. At 1.8 seconds after the event it must still be
    // running, and the 400 ms more take it past the end.
    Wait(1800ms);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 12);
    Wait(400ms);

    // The game has no league invitation yet, so its step goes on without it, and the tutorial is over.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tutorials->IsGuidedTutorialActive());
    EXPECT_EQ(SavedCheckpoint(), "");
    // Some more time, to show that the end is not reported a second time. The checkpoint is
    // already gone, so a later start would not resume a finished tutorial.
    Wait();
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialTest, AReloadUnderAMaskLetsGoOfItAndTheNextGameTakesTheTutorialUpAtItsCheckpoint)
{
    // Reloads in a step with a mask, which has saved a checkpoint: the game reads its tutorials again in each.
    const auto toTheMask = [&] {
        Start(1);
        Wait(600ms);
        Tap(Shown("continueButton"));
        run->RunFrames(2);
        ASSERT_EQ(tutorials->TryGetCurrentStepID(), 11);
        ASSERT_TRUE(Shown("fakeButton"));
    };
    const auto reload = [&](bool careerEnded) {
        // The interface goes with the overlay, which the step's frames must no longer reach.
        manager->PrepareForReset();
        manager.reset();
        run->RunFrames(3);
        // Both stop the running tutorial. OnReload leaves the way open to resume it, while
        // OnCareerEnded also clears the saved checkpoint.
        careerEnded ? tutorials->OnCareerEnded() : tutorials->OnReload();
        EXPECT_FALSE(tutorials->IsAnyTutorialActive());
        EXPECT_EQ(tutorials->matchClock, nullptr) << "The match's clock goes with the game";
        TutorialDataAsset::Use(Asset(kGuidedTutorials));
        BuildInterface();
        // No tutorial is started by hand after this: LoadScene itself takes the guided one up
        // again, if there is one to take up.
        tutorials->LoadScene({});
        Wait();
    };
    toTheMask();
    reload(false);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 11);
    EXPECT_TRUE(tutorials->IsGuidedTutorialActive());

    // The mask shown again rings the new home's button and passes the press on.
    int presses = 0;
    // The interface was built anew, so the button is fetched again, and the handler and the
    // counter are new as well.
    blankScreen().button.OnClick(blankScreen().lifetime, [&] { ++presses; });
    EXPECT_NEAR(Shown("autoSizingRect").canvasRect().width, blankScreen().button.canvasRect().width + 10, 0.5);
    Wait(1100ms);
    Tap(blankScreen().button);
    run->RunFrames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 12);

    // A career that ends there leaves nothing for the next to take up.
    tutorials->StopTutorial(true);
    TutorialDataAsset::Use(Asset(kGuidedTutorials));
    toTheMask();
    reload(true);
    EXPECT_FALSE(tutorials->IsAnyTutorialActive());
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), -1);
    EXPECT_FALSE(Shown("fakeButton"));
    EXPECT_EQ(SavedCheckpoint(), "");

    // One reloaded before it saved a checkpoint is taken up at its first.
    Start(1);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 10);
    // Step 11 is the only one marked as a checkpoint, so that is where the tutorial goes on, and
    // the pop-up of step 10 is not shown again.
    reload(false);
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 11);
}

TEST_F(TutorialTest, AResumedTutorialStartsAtItsCheckpointWhileTheTutorialIsUnchanged)
{
    // The first checkpoint fits tutorial 1, whose checkSum is 3, and resumes at step 11. The
    // others fall back to step 10: a checkSum of 4 says that the tutorial has changed since,
    // checkpoint 7 does not exist in it, and the last text is cut off and cannot be read.
    const struct
    {
        std::string saved;
        int firstStep;
    } cases[] = {
        {R"({"checkPointID": 2, "tutorialID": 1, "tutorialStepID": 11, "checkSum": 3})", 11},
        {R"({"checkPointID": 2, "tutorialID": 1, "tutorialStepID": 11, "checkSum": 4})", 10},
        {R"({"checkPointID": 7, "tutorialID": 1, "tutorialStepID": 11, "checkSum": 3})", 10},
        {R"({"checkPointID": 2, "tutorialID": 1,)", 10},
    };
    for (const auto& [saved, firstStep] : cases)
    {
        Platform::instance().preferences.SetString(ui::TutorialCheckpointManager::checkpoint_key, saved);
        // The manager was set up before this text was written, so it is made to read the
        // preferences again.
        tutorials->checkPoints.TryLoadData();
        Start(1);
        EXPECT_EQ(tutorials->TryGetCurrentStepID(), firstStep) << saved;
        // The step that it resumed at is not saved again.
        EXPECT_EQ(SavedCheckpoint(), saved);
        // The next case needs a manager with nothing running and no checkpoint left from this one.
        tutorials->StopTutorial(true);
        Platform::instance().preferences.DeleteKey(ui::TutorialCheckpointManager::checkpoint_key);
    }
}

TEST_F(TutorialTest, EventsReachTheListenersNewestFirstAndOnlyWhileATutorialRuns)
{
    std::vector<std::string> heard;
    tutorials->RegisterTutorialEventListener(&heard, [&](const ui::TutorialEvent& event) {
        // Events queued by name alone carry -1 as their tutorial. The test on the id and the name
        // keeps out the runner's own events, which are raised as steps come and go.
        if (event.tutorialID == -1 && event.tutorialEventTypeName.starts_with("Tutorial_"))
            heard.push_back(event.tutorialEventTypeName);
    });
    // With no tutorial running the event is dropped, not put off: it does not turn up in the list
    // after the start below.
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Enter");
    run->RunFrames(2);
    EXPECT_THAT(heard, testing::IsEmpty());

    Start(1);
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_Home");
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_Team");
    run->RunFrames();
    // Both events were queued before the frame, and the later one is heard first.
    EXPECT_THAT(heard, testing::ElementsAre("Tutorial_HomeScreen_Tab_Team", "Tutorial_HomeScreen_Tab_Home"));

    // One that waits for the dialogs waits; one that does not is delivered at once.
    heard.clear();
    static_cast<ui::UIDialogBox&>(manager->dialogBoxManager.GetDialog<ui::UISmallInfoDialogBox>()).Show();
    Wait();
    // Queued first but held back while the dialog is open. The event for World is queued with
    // false arguments and passes it, so the order heard in the end is World and then Market.
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_Market");
    tutorials->QueueTutorialEvent("Tutorial_HomeScreen_Tab_World", false, false);
    run->RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("Tutorial_HomeScreen_Tab_World"));
    manager->dialogBoxManager.CloseAll();
    Wait();
    EXPECT_THAT(heard, testing::ElementsAre("Tutorial_HomeScreen_Tab_World", "Tutorial_HomeScreen_Tab_Market"));
}

TEST_F(TutorialTest, APageOfTheHomeScreenThatIsEnteredTellsARunningTutorial)
{
    std::vector<std::string> heard;
    tutorials->RegisterTutorialEventListener(&heard, [&](const ui::TutorialEvent& event) {
        if (event.tutorialEventTypeName.starts_with("Tutorial_HomeScreen_Tab"))
            heard.push_back(event.tutorialEventTypeName);
    });
    auto& pager = Place<ui::UINavSectionController>("ThreePages");
    pager.OnStart();
    pager.OnEnter();
    const Connection updates = FrameLoop::instance().update.Connect([&] { pager.OnUpdate(); });
    // The page is entered before a tutorial runs, so Team is missing from the list that is checked
    // at the end.
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Team);
    Wait();
    EXPECT_THAT(heard, testing::IsEmpty());

    Start(1);
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Training);
    Wait();
    manager->navSectionManager.SnapInstantly(ui::UINavSectionType::Home);
    Wait();
    EXPECT_THAT(heard, testing::ElementsAre("Tutorial_HomeScreen_Tab_Training", "Tutorial_HomeScreen_Tab_Home"));
}

TEST_F(TutorialTest, APopupThatRaisesAnEventRaisesItOnceAndStays)
{
    int raised = 0;
    tutorials->RegisterTutorialEventListener(&raised, [&](const ui::TutorialEvent& event) {
        // The comparison adds 1 for a match and 0 otherwise.
        raised += event.tutorialEventTypeName == "Tutorial_ScreenLoaded";
    });
    Start(2);
    Wait(600ms);
    // Looked for inside the form of the pop-up that has a button, since this step sets
    // buttonActive and turns tapContinue off. The form that is tapped anywhere must stay hidden.
    const scene::Node button = Shown("buttonActive").FindDeep("continueButton");
    ASSERT_TRUE(button);
    EXPECT_FALSE(Shown("tapToContinue"));
    Tap(button);
    Wait(100ms);
    Tap(button);
    Wait(100ms);
    EXPECT_EQ(raised, 1);
    // The button's continueType is to raise an event, so pressing it does not finish the step. The
    // second press changes nothing either.
    EXPECT_EQ(tutorials->TryGetCurrentStepID(), 1);
}

TEST_F(TutorialTest, TheMaskAndThePopupLookRightOverTheBars)
{
    // Set before the tutorial starts, because its second step puts masks on the continue and
    // refresh buttons of the bars, which have to be shown by then.
    blankScreen().navigationOptions.showsContinueButton = true;
    blankScreen().navigationOptions.showRefreshButton = true;
    blankScreen().RefreshNavigation();
    Start(3);
    // Nothing behind the pop-up takes a press.
    bool refreshed = false;
    const Lifetime watching;
    const scene::Node refresh = manager->navigation->node.FindDeep("refreshButton");
    refresh.On("clicked", watching, [&] { refreshed = true; });
    Tap(refresh);
    EXPECT_FALSE(refreshed);
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait(1s);
            // Measured after the wait that follows each resize. The panel has to lie within the
            // canvas at both sides, also on the narrow 1024 window and with German texts.
            const scene::Rect panel = Shown("editableRect").canvasRect();
            EXPECT_GE(panel.x, 0);
            EXPECT_LE(panel.x + panel.width, window->canvas().rect().width);
            Shoot("TutorialPopup" + EnumName(language) + std::to_string(width));
        }
    }
    window->Resize(1280, 720);
    Tap(Shown("buttonActive").FindDeep("continueButton"));
    // The tap finishes the pop-up's step. The wait then covers the second in which a new mask lets
    // no press through, which matters for the tap at the end of the test.
    Wait(1100ms);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 2);
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait(300ms);
            // The button moves with the width of the window, so the mask has to follow its target
            // and not keep the place it was opened at. Shown returns the first visible mask, the
            // one on the continue button.
            const scene::Node target = manager->navigation->node.FindDeep("bottomBar/continueButton");
            EXPECT_NEAR(Shown("autoSizingRect").canvasRect().center().x, target.canvasRect().center().x, 0.5);
            Shoot("TutorialMask" + EnumName(language) + std::to_string(width));
        }
    }
    window->Resize(1280, 720);
    bool continued = false;
    manager->navigation->node.FindDeep("bottomBar/continueButton").On("clicked", watching, [&] { continued = true; });
    // The mask is the last step, so this one press has to do two things: reach the real button and
    // end the tutorial.
    Tap(manager->navigation->node.FindDeep("bottomBar/continueButton"));
    run->RunFrames(2);
    EXPECT_TRUE(continued);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(window->UnboundNames(ui::TutorialSceneManager::instance()->node), testing::IsEmpty());
}

TEST_F(TutorialTest, AStepMayShowThePopupWithOtherPicturesOrWithNone)
{
    TutorialDataAsset::Use(Asset(R"({"data": [{"id": 4, "enabled": false, "steps": [
      {"id": 1, "sceneName": "NavigationMenu", "actions": [
        {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
         "bodyLocalisationID": "KVO_Tutorial_4", "swapSprites": true, "sprites": ["Portraits/Blazer"]}]},
      {"id": 2, "sceneName": "NavigationMenu", "actions": [
        {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
         "bodyLocalisationID": "KVO_Tutorial_4", "swapSprites": true, "sprites": [""]}]}]}]})"));
    Start(4);
    Wait(600ms);
    // The node is held across both steps, which relies on the second pop-up being shown in the
    // same overlay as the first. Its picture must then be hidden again, not left over from the
    // step before.
    const scene::Node picture = Shown("editableRect").FindDeep("swappableImage");
    EXPECT_TRUE(picture.activeSelf());
    Tap(Shown("tapToContinue"));
    Wait(600ms);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 2);
    EXPECT_FALSE(picture.activeSelf());
}

TEST_F(TutorialTest, AHighlightIsFittedAroundItsTargetWithItsPadding)
{
    const scene::Node bench = scene::Window::instance().Load("TutorialFitBench", blankScreen().node);
    const scene::Node target = bench.Find("target"), highlight = bench.Find("highlight");
    // As with the masks, 10 is added once to each dimension and shared by the two sides. The size
    // grows and the centre does not move.
    ui::TutorialGameUtility::CopyTransformWithOffset(target, highlight, 10, 10);
    const scene::Rect fitted = highlight.canvasRect();
    EXPECT_FLOAT_EQ(fitted.width, 210);
    EXPECT_FLOAT_EQ(fitted.height, 110);
    EXPECT_FLOAT_EQ(fitted.center().x, target.canvasRect().center().x);
    EXPECT_FLOAT_EQ(fitted.center().y, target.canvasRect().center().y);
}

TEST_F(TutorialTest, PartsOfAScreenAppearAsTheTutorialReachesTheirSteps)
{
    // Events are delivered only while a tutorial runs, so one is started though the parts below
    // belong to another.
    Start(2);
    scene::Window::instance().Load("TutorialObjectsBench", blankScreen().node);
    const std::vector<scene::Node> steps = blankScreen().node.FindDeep("step").Each();
    ASSERT_EQ(steps.size(), 2u);
    // The guided tutorial's own step says nothing of tutorial 21.
    EXPECT_TRUE(steps[0].activeSelf() && steps[1].activeSelf());

    // Tells of step 4 of tutorial 21. The first part belongs to that step and stays, and the
    // second, which belongs to step 5, is hidden until its own step is entered.
    tutorials->QueueTutorialEvent("StepOnEnter_HandledBySystem", 21, 4, true, true);
    run->RunFrames();
    EXPECT_TRUE(steps[0].activeSelf());
    EXPECT_FALSE(steps[1].activeSelf());
    // Step 6 is past the second part's step, but this is not the event of a step being entered, so
    // the part must stay hidden.
    tutorials->QueueTutorialEvent("Tutorial_ScreenLoaded", 21, 6, true, true);
    run->RunFrames();
    EXPECT_FALSE(steps[1].activeSelf());
    tutorials->QueueTutorialEvent("StepOnEnter_HandledBySystem", 21, 5, true, true);
    run->RunFrames();
    EXPECT_TRUE(steps[1].activeSelf());
}

// None of the three is sequential, so they do not wait for one another. Tutorial 21 begins on the
// home screen, 22 waits for the marketplace, and 23 is switched off but is still given a record of
// its progress.
constexpr std::string_view kScreenTutorials = R"({"data": [
  {"id": 21, "sequential": false, "steps": [
    {"id": 1, "sceneName": "HomeScreen", "actions": [
      {"type": "TutorialActionOpenPopup", "tapContinue": false}]},
    {"id": 2, "sceneName": "NavigationMenu"}]},
  {"id": 22, "sequential": false, "steps": [{"id": 1, "sceneName": "MarketplaceScreen"}]},
  {"id": 23, "sequential": false, "enabled": false, "steps": [{"id": 1, "sceneName": "HomeScreen"}]}
]})";

TEST_F(TutorialTest, ScreenTutorialsRunSideBySideAndAreSavedWhenOneIsComplete)
{
    // The fixture's manager goes first, and 16 seconds let the calls already waiting be sent. Only
    // then are the recorded calls cleared, so those counted below come from the new manager.
    tutorials.reset();
    GoTo(game::Screen::TrainingScreen);
    Wait(16s);
    TutorialDataAsset::Use(Asset(kScreenTutorials));
    calls.clear();
    tutorials.emplace();
    tutorials->LoadScene({});

    // Saves are sent after the game's other calls, at the pace that the backend allows.
    Wait(16s);
    const auto& nonsequential = tutorials->nonsequential;
    EXPECT_EQ(CallsOf("UpdateTutorialData"), 1);
    EXPECT_TRUE(nonsequential.IsTutorialActive(21));
    EXPECT_EQ(nonsequential.TryGetTutorialData(21)->lastStepId, -1);
    EXPECT_TRUE(nonsequential.TryGetTutorialData(23));
    EXPECT_TRUE(tutorials->isTutorialActive());

    // Reaching the home screen runs tutorial 21 through both its steps, as its pop-up does not
    // wait for a tap and the second step has no actions. Tutorial 22 stays active, since its
    // screen has not been shown.
    GoTo(game::Screen::HomeScreen);
    EXPECT_TRUE(nonsequential.TryGetTutorialData(21)->complete);
    EXPECT_EQ(nonsequential.TryGetTutorialData(21)->lastStepId, 2);
    EXPECT_TRUE(nonsequential.IsTutorialActive(22));
    Wait(16s);
    // The count runs on from the clearing above, so 2 means a single new save for the tutorial
    // that was completed.
    EXPECT_EQ(CallsOf("UpdateTutorialData"), 2);
}

}

namespace
{

TEST_F(TutorialTest, ThePopupStandsClearOfWhatItsStepHighlights)
{
    // The mask comes first in one step and last in the other.
    TutorialDataAsset::Use(Asset(R"({"data": [
      {"id": 1, "name": "Low", "enabled": false, "steps": [
        {"id": 1, "sceneName": "HomeScreen", "actions": [
          {"type": "TutorialActionOpenMask", "masksData": [{"targetPath": {"pathReferenceNames": ["button"]}}]},
          {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
           "bodyLocalisationID": "KVO_Tutorial_4", "backgroundBlocker": false}]}]},
      {"id": 2, "name": "High", "enabled": false, "steps": [
        {"id": 1, "sceneName": "HomeScreen", "actions": [
          {"type": "TutorialActionOpenPopup", "headerLocalisationID": "KVO_Tutorial_3",
           "bodyLocalisationID": "KVO_Tutorial_4", "backgroundBlocker": false},
          {"type": "TutorialActionOpenMask", "masksData": [{"targetPath": {"pathReferenceNames": ["button"]}}]}]}]}
    ]})"));
    const scene::Node button = blankScreen().button;
    // The comparisons are strict, so rectangles that merely share an edge do not count as
    // overlapping.
    const auto overlaps = [](const scene::Rect& a, const scene::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Low in the middle, where the pop-up stands by default; then high, where it goes instead.
    button.SetPosition({600, 600});
    Start(1);
    Wait(1s);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 1);
    const scene::Rect low = Shown("editableRect").canvasRect();
    EXPECT_FALSE(overlaps(low, button.canvasRect()));
    Shoot("TutorialPopupOverALowTarget");

    // The first tutorial would otherwise still be showing its pop-up and mask when the second is
    // started.
    tutorials->StopTutorial(true);
    button.SetPosition({600, 110});
    Start(2);
    Wait(1s);
    ASSERT_EQ(tutorials->TryGetCurrentStepID(), 1);
    const scene::Rect high = Shown("editableRect").canvasRect();
    EXPECT_FALSE(overlaps(high, button.canvasRect()));
    // Positions grow downwards, so a larger y is lower on the screen. With the button near the top
    // the pop-up returns to its usual place and does not keep the raised one of the tutorial
    // before.
    EXPECT_GT(high.y, low.y) << "Back at the bottom";
}

}
