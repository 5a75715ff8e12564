/*
 * Drives the tactics screen for the batting and the bowling side, in the list of save slots and in
 * the editing of one set, and checks it against the saved record and the number of backend calls.
 * Making or renaming a set is sent when its name is confirmed. The choice of the active set waits
 * until the screen is left, and changed options are saved after a question on the way back to the
 * list. The helpers look up nodes on whatever screen is current, so Open has to come before them.
 * The last test leaves the screen out and sets up the summary widgets on a bench.
 */
#include "game/Game.h"
#include "game/career/TacticsManager.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/tactics/TacticsSelectionScreen.h"

using namespace scene;
using namespace ui;
using model::PlayerOrder;
using model::TacticsUserData;

namespace
{

struct TacticsTest : UiTest
{
    // Opens the screen straight for one side instead of walking through the menus. The cast to a
    // reference throws if another screen is current after the three frames.
    TacticsSelectionScreen& Open(PlayerOrder context)
    {
        manager->Open(game::TacticsOfSide{context});
        run->RunFrames(3);
        return dynamic_cast<TacticsSelectionScreen&>(*manager->currentScreen());
    }

    Node Find(std::string_view path) const { return manager->currentScreen()->node.FindDeep(path); }
    /// The n-th element of a name on the current screen.
    Node Nth(std::string_view name, int n) const
    {
        const std::vector<Node> all = Node(manager->currentScreen(), name).Each();
        // A number past the last match gives an empty Node rather than an exception. Each() lists
        // what is there at this moment, so a result should not be kept across a change of screen.
        return n < static_cast<int>(all.size()) ? all[n] : Node();
    }
    Node SlotControl(int slot, std::string_view name) const { return Nth("tacticsSlot", slot).FindDeep(name); }
    /// The toggle of an option of one of the choosers of the edited set.
    Toggle Option(std::string_view choosers, int chooser, int option) const
    {
        const UITacticWidget* widget = Nth(choosers, chooser).GetBehaviour<UITacticWidget>();
        // A chooser that is not found gives an empty Toggle, while an option number past the last
        // one throws from at().
        return widget ? Toggle(Node(widget, "optionToggle").Each().at(option)) : Toggle();
    }

    const TacticsUserData& saved() const { return *game().team().tacticsUserData(); }
    int SavedActive(PlayerOrder context) const
    {
        return saved().GetTacticsDataByContext(context)->selectedSaveSlotIndex;
    }
    int SlotCount(PlayerOrder context) const
    {
        return static_cast<int>(saved().GetTacticsDataByContext(context)->tacticSaveSlots.size());
    }

    void Back()
    {
        manager->OnBackButton();
        Answered();
    }

    /// Through the empty slot's button and the name panel.
    void CreateSet(int emptySlot, const std::string& name)
    {
        // The order matters: the button opens the panel, the text replaces the default name, and
        // the confirm button sends it. After the answer the new set is also the active one, which
        // the tests below depend on. The slot given must be one that is still empty.
        Tap(SlotControl(emptySlot, "newSlotButton"));
        InputField(Find("newTacticInput")).SetText(name);
        Tap(Find("confirmNewTacticButton"));
        Answered();
    }

    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(std::chrono::seconds(16)); }

    int Updates() const { return CallsOf("RequestUserTacticsUpdate"); }
};

}

TEST_F(TacticsTest, TheListShowsTheSavedSetsAndAnEmptyPlaceForEachFreeSlot)
{
    TacticsSelectionScreen& screen = Open(PlayerOrder::Bowling);
    Shoot("tactics-slots");
    EXPECT_EQ(screen.mode(), TacticsSelectionScreen::Mode::Slots);
    EXPECT_EQ(Find("slotsHeaderMain").GetString("value"), "Bowling Tactics");
    // The rest of the test assumes a single saved set: place 0 is filled, and places 1 to 3 of the
    // four are empty.
    ASSERT_EQ(SlotCount(PlayerOrder::Bowling), 1);
    EXPECT_TRUE(SlotControl(0, "filledObject").activeSelf());
    EXPECT_TRUE(Toggle(SlotControl(0, "activeSlotToggle")).isOn());
    for (int slot = 1; slot < 4; ++slot)
    {
        EXPECT_TRUE(SlotControl(slot, "emptyObject").activeSelf());
        EXPECT_FALSE(SlotControl(slot, "filledObject").activeSelf());
        EXPECT_FALSE(SlotControl(slot, "aggressionWidget").activeSelf());
        EXPECT_EQ(SlotControl(slot, "presetName").GetString("value"), "");
    }
}

TEST_F(TacticsTest, ANameHoldsThreeToTwentyTwoLettersDigitsOrSpaces)
{
    // The lengths sit on the limits: 2 fails and 3 passes, 22 passes and 23 fails. The name with
    // the exclamation mark is 22 long, so it is refused for the character and not for its length.
    const struct
    {
        std::string_view name;
        bool isValid;
    } cases[] = {
        {"ab", false},
        {"abc", true},
        {"Twenty Two Characters!", false},
        {"Twenty two characters", true},
        {"Twenty two characters2", true},
        {"Twenty three characters", false},
        {"Plan B 2", true},
        {"Plan_B", false},
        {"Plan-B", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TacticsSelectionScreen::IsValidTacticName(c.name), c.isValid) << c.name;
}

TEST_F(TacticsTest, TheNamePanelOffersTheDefaultNameAndRefusesAnInvalidOne)
{
    TacticsSelectionScreen& screen = Open(PlayerOrder::Batting);
    Tap(SlotControl(1, "newSlotButton"));
    ASSERT_TRUE(screen.isNamePanelShown());
    EXPECT_EQ(InputField(Find("newTacticInput")).text(), "My Tactics");
    EXPECT_FALSE(Find("invalidNameContainer").activeSelf());
    // The back key closes the panel and stays.
    Back();
    EXPECT_FALSE(screen.isNamePanelShown());
    // The address is compared, so this is the very same screen and not another one of its type
    // opened anew.
    EXPECT_EQ(manager->currentScreen(), &screen);
    Tap(SlotControl(1, "newSlotButton"));

    // The name is checked as soon as the text changes: the warning and the disabled button are
    // there before anything is tapped.
    InputField(Find("newTacticInput")).SetText("");
    EXPECT_TRUE(Find("invalidNameContainer").activeSelf());
    EXPECT_FALSE(Find("confirmNewTacticButton").IsInteractable());
    Shoot("tactics-name-panel");
    Tap(Find("confirmNewTacticButton"));
    Answered();
    EXPECT_EQ(CallsOf("RequestNewTacticSlot"), 0);

    InputField(Find("newTacticInput")).SetText("Night Watch");
    EXPECT_TRUE(Find("confirmNewTacticButton").IsInteractable());
    Tap(Find("confirmNewTacticButton"));
    Answered();
    EXPECT_FALSE(screen.isNamePanelShown());
    ASSERT_EQ(SlotCount(PlayerOrder::Batting), 2);
    EXPECT_EQ(SlotControl(1, "presetName").GetString("value"), "Night Watch");
    // Making a set also puts it to use, without a tap on its toggle.
    EXPECT_EQ(SavedActive(PlayerOrder::Batting), 1);
    EXPECT_TRUE(Toggle(SlotControl(1, "activeSlotToggle")).isOn());
}

TEST_F(TacticsTest, AFifthSetIsNotAsked)
{
    Open(PlayerOrder::Bowling);
    for (int slot = 1; slot < 4; ++slot)
        CreateSet(slot, "Set " + std::to_string(slot));
    ASSERT_EQ(SlotCount(PlayerOrder::Bowling), 4);
    // Filling the slots used the same request three times, so the count has to start again for the
    // zero below.
    calls.clear();
    // With four sets no empty slot is left to tap, so the manager is called directly. The limit
    // must therefore hold there and not just in the buttons.
    game().tacticsManager.OnNewTacticClicked(PlayerOrder::Bowling, "One Too Many");
    Answered();
    EXPECT_EQ(CallsOf("RequestNewTacticSlot"), 0);
    EXPECT_EQ(SlotCount(PlayerOrder::Bowling), 4);
}

TEST_F(TacticsTest, TheActiveSetIsSentOnceWhenTheScreenIsLeftAndOnlyWhenItChanged)
{
    Open(PlayerOrder::Batting);
    CreateSet(1, "Second");
    CreateSet(2, "Third");
    // The last set made is in use.
    ASSERT_EQ(SavedActive(PlayerOrder::Batting), 2);
    // The set-up is finished and its calls are cleared, so the update count starts at zero with
    // set 2 active.
    Back();
    calls.clear();

    // Each case starts from the set that the one before left active. The active set goes 2, 2, 0,
    // 1, 1, 2, which is a change in the second, third and fifth case, so three updates are sent in
    // all. The fourth ends where it began and sends none.
    const struct
    {
        std::vector<int> picks;
        int saved;
    } cases[] = {
        {{}, 2},
        {{0}, 0},
        // Picking a set, another, and the first again counts the last pick.
        {{1, 2, 1}, 1},
        {{2, 1}, 1},
        {{2}, 2},
    };
    int expectedUpdates = 0;
    for (const auto& c : cases)
    {
        const int before = SavedActive(PlayerOrder::Batting);
        Open(PlayerOrder::Batting);
        for (const int pick : c.picks)
            Tap(SlotControl(pick, "activeSlotToggle"));
        // The button is used without the wait in Back, because the next check needs the moment
        // before the backend has answered.
        manager->OnBackButton();
        // The next screen already reads the pick, before the backend has answered.
        EXPECT_EQ(SavedActive(PlayerOrder::Batting), c.saved);
        Answered();
        expectedUpdates += c.saved != before ? 1 : 0;
        EXPECT_EQ(SavedActive(PlayerOrder::Batting), c.saved);
        EXPECT_EQ(Updates(), expectedUpdates);
    }
}

TEST_F(TacticsTest, APickThatIsNotYetSavedSurvivesARenameAndAnEdit)
{
    TacticsSelectionScreen& screen = Open(PlayerOrder::Bowling);
    CreateSet(1, "Second");
    ASSERT_EQ(SavedActive(PlayerOrder::Bowling), 1);
    // The pick is now held by the screen alone, while the saved record still says set 1. The
    // rename and the edit below both bring back an answer with that older value, which must not
    // replace the pick.
    Tap(SlotControl(0, "activeSlotToggle"));
    ASSERT_EQ(screen.pickedSlot(), 0);

    Tap(SlotControl(1, "editPresetNameButton"));
    EXPECT_EQ(InputField(Find("newTacticInput")).text(), "Second");
    InputField(Find("newTacticInput")).SetText("Seam Attack");
    Tap(Find("confirmNewTacticButton"));
    Answered();
    EXPECT_EQ(SlotControl(1, "presetName").GetString("value"), "Seam Attack");
    EXPECT_EQ(screen.pickedSlot(), 0);
    EXPECT_TRUE(Toggle(SlotControl(0, "activeSlotToggle")).isOn());

    Tap(SlotControl(1, "editButton"));
    Tap(Option("bowlingTacticWidget", 0, 2));
    EXPECT_TRUE(screen.isDirty());
    Back();
    ASSERT_TRUE(GetDialog<UIConfirmDialogBox>().node.activeInHierarchy());
    Tap(GetDialog<UIConfirmDialogBox>().node.FindDeep("confirmButton"));
    Answered();
    // Confirming saves the options and returns to the list. The screen itself stays open, so the
    // pick has still not been sent.
    EXPECT_EQ(screen.mode(), TacticsSelectionScreen::Mode::Slots);
    EXPECT_EQ(screen.pickedSlot(), 0);

    // This second step back leaves the screen, and the pick is saved with it. The name and the
    // option of set 1 must come through that save unchanged.
    Back();
    EXPECT_EQ(SavedActive(PlayerOrder::Bowling), 0);
    EXPECT_EQ(saved().bowlingTacticData->tacticSaveSlots[1].tacticName, "Seam Attack");
    EXPECT_EQ(saved().bowlingTacticData->tacticSaveSlots[1].tacticItems[0].selectedTacticIndex, 2);
}

TEST_F(TacticsTest, EditingASetShowsEachTacticsOptionsAndWhatTheyDo)
{
    TacticsSelectionScreen& screen = Open(PlayerOrder::Batting);
    Tap(SlotControl(0, "editButton"));
    ASSERT_EQ(screen.mode(), TacticsSelectionScreen::Mode::Batting);
    EXPECT_TRUE(Find("battingObject").activeSelf());
    EXPECT_FALSE(Find("bowlingObject").activeSelf());
    EXPECT_FALSE(Find("tacticSlotObject").activeSelf());
    EXPECT_EQ(Nth("tacticNameHeader", 0).GetString("value"), "Tactic 1");

    // The mentality has a picture; the shot preference is drawn on the pitch, at the side it favours.
    const Node mentality = Nth("battingTacticWidget", 0);
    const Node shots = Nth("battingTacticWidget", 2);
    EXPECT_TRUE(mentality.FindDeep("tacticImage").activeSelf());
    EXPECT_FALSE(mentality.FindDeep("pitch").activeSelf());
    EXPECT_EQ(mentality.FindDeep("headerLabel").GetString("value"), "Batting Mentality");
    EXPECT_EQ(mentality.FindDeep("tacticLabel").GetString("value"), "Standard");
    EXPECT_TRUE(mentality.FindDeep("positiveTrait").activeSelf());
    ASSERT_TRUE(shots.FindDeep("pitch").activeSelf());
    // The widget is dereferenced at once, which the ASSERT on the same node before it makes
    // reasonable. The reference is kept to watch the same pitch change after the tap.
    const UIPitchIcon& pitch = *shots.FindDeep("pitch").GetBehaviour<UIPitchIcon>();
    EXPECT_TRUE(pitch.IsShown(model::FieldSection::AreaAll));
    Shoot("tactics-edit");

    // Choosers and options are counted from 0, so this is the first option of the third chooser.
    // Its picture and label follow the tap at once, before anything is saved.
    Tap(Option("battingTacticWidget", 2, 0));
    EXPECT_TRUE(pitch.IsShown(model::FieldSection::AreaLeft));
    EXPECT_FALSE(pitch.IsShown(model::FieldSection::AreaAll));
    EXPECT_EQ(shots.FindDeep("tacticLabel").GetString("value"), "Off Side");
    EXPECT_TRUE(screen.isDirty());

    // Back to the saved option is no change, and back leaves without asking.
    Tap(Option("battingTacticWidget", 2, 1));
    // Being dirty means differing from the saved options, not having been tapped. Going from
    // option 1 to 0 and back to 1 leaves nothing to ask about or to send.
    EXPECT_FALSE(screen.isDirty());
    Back();
    EXPECT_EQ(screen.mode(), TacticsSelectionScreen::Mode::Slots);
    EXPECT_FALSE(GetDialog<UIConfirmDialogBox>().node.activeInHierarchy());
    EXPECT_EQ(Updates(), 0);
}

TEST_F(TacticsTest, CancellingTheQuestionDropsTheEdits)
{
    TacticsSelectionScreen& screen = Open(PlayerOrder::Batting);
    Tap(SlotControl(0, "editButton"));
    Tap(Option("battingTacticWidget", 0, 2));
    Back();
    ASSERT_TRUE(GetDialog<UIConfirmDialogBox>().node.activeInHierarchy());
    Shoot("tactics-confirm-changes");
    // Closing the question does not keep the player in the editor: it returns to the list and
    // throws the edits away.
    Tap(Node(&GetDialog<UIConfirmDialogBox>(), "closeButton"));
    Answered();
    EXPECT_EQ(screen.mode(), TacticsSelectionScreen::Mode::Slots);
    EXPECT_FALSE(screen.isDirty());
    EXPECT_EQ(Updates(), 0);
    Tap(SlotControl(0, "editButton"));
    // Option 2 was tapped, and option 1 is on again when the set is reopened, which is the one in
    // the saved record.
    EXPECT_TRUE(Option("battingTacticWidget", 0, 1).isOn());
}

TEST_F(TacticsTest, TheTacticsScreenFitsEveryWindowInGerman)
{
    SetLanguage(GameLanguage::German);
    TacticsSelectionScreen& screen = Open(PlayerOrder::Bowling);
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
    {
        window->Resize(width, height);
        run->RunFrames(3);
        // Called directly, so the test does not depend on where the edit button lies at this
        // window size.
        screen.OnEditTacticClicked(0);
        screen.node.ForceLayout();
        const Rect canvas = window->canvas().rect();
        for (int chooser = 0; chooser < 4; ++chooser)
        {
            const Rect card = Nth("bowlingTacticWidget", chooser).canvasRect();
            EXPECT_GE(card.x, 0);
            EXPECT_LE(card.x + card.width, canvas.width);
            EXPECT_LE(card.y + card.height, canvas.height);
        }
        Shoot("tactics-edit-de-" + std::to_string(width));
        // Nothing was edited, so this returns to the list without a question, and the next size
        // can open the set again.
        Back();
        Shoot("tactics-slots-de-" + std::to_string(width));
    }
    window->Resize(1280, 720);
}

TEST_F(TacticsTest, TheSummaryOfTheActiveSetNamesItAndPicturesEachTactic)
{
    game().tacticsManager.OnNewTacticClicked(PlayerOrder::Bowling, "Short Stuff");
    Answered();
    // The answer must have arrived by now, because the new set is taken from position 1 of the
    // saved record just below.
    TacticsUserData edited = saved();
    for (model::Tactic& tactic : edited.bowlingTacticData->tacticSaveSlots.at(1).tacticItems)
        tactic.selectedTacticIndex = 0;
    game().tacticsManager.UpdateTacticsData(edited);
    Answered();

    struct Bench : Behaviour
    {
        using Behaviour::Behaviour;
        One<UITacticSaveInfoWidget> batting{this, "battingInfo"};
        One<UITacticSaveInfoWidget> bowling{this, "bowlingInfo"};
        One<UITacticPositioningWidget> positioning{this, "positioning"};
        One<UITacticTraitWidget> trait{this, "trait"};
    };
    Bench& bench = Place<Bench>("TacticsBench");
    // The summaries are told only the side and find its active set themselves, so both changes to
    // the record have to be answered before this point.
    bench.batting->Setup(PlayerOrder::Batting);
    bench.bowling->Setup(PlayerOrder::Bowling);
    bench.positioning->Setup(model::TacticsEnum::BowlLength, 0);
    bench.trait->Setup("Run rate", Tint(1, 0, 0), model::TacticArrowDirection::D);
    Shoot("tactics-summaries");

    EXPECT_EQ(bench.batting->node.FindDeep("tacticName").GetString("value"), "Tactic 1");
    EXPECT_EQ(bench.bowling->node.FindDeep("tacticName").GetString("value"), "Short Stuff");
    EXPECT_FALSE(bench.bowling->node.FindDeep("bonusContainer").activeSelf());
    // The mentality and the keeper have pictures; the line and the length are drawn, here at their first option.
    const UITacticAggressionContainer& summary =
        *bench.bowling->node.FindDeep("aggressionWidget").GetBehaviour<UITacticAggressionContainer>();
    const std::vector<Node> pictured = Node(&summary, "aggressionWidget").Each();
    const std::vector<Node> drawn = Node(&summary, "positioningWidget").Each();
    // The lists are indexed below, so a wrong size has to stop the test here.
    ASSERT_EQ(pictured.size(), 2u);
    ASSERT_EQ(drawn.size(), 2u);
    for (const Node& widget : pictured)
        EXPECT_TRUE(widget.FindDeep("iconObjects").activeSelf());
    // Collects which marks of a name are on, in their order in the widget. A result of true,
    // false, false means that the first of three is lit, which fits the first option chosen above.
    const auto shown = [](const Node& widget, std::string_view name) {
        std::vector<bool> on;
        for (const Node& mark : Node(widget.GetBehaviour<UITacticAggressionWidget>(), name).Each())
            on.push_back(mark.activeSelf());
        return on;
    };
    EXPECT_EQ(shown(pictured[0], "aggression"), (std::vector{true, false, false}));
    EXPECT_EQ(shown(drawn[0], "side"), (std::vector{true, false, false}));
    // The two drawn widgets share one build with side marks and length marks. The first must light
    // a side and no length, and the second lights a length.
    EXPECT_EQ(shown(drawn[0], "length"), (std::vector{false, false, false}));
    EXPECT_EQ(shown(drawn[1], "length"), (std::vector{true, false, false}));

    EXPECT_EQ(bench.positioning->node.FindDeep("positionHeader").GetString("value"), "Length");
    EXPECT_EQ(bench.positioning->node.FindDeep("positionTactic").GetString("value"), "Short");
    // One arrow picture serves the directions by being turned: 180 degrees for this one and 0 for
    // the one checked next.
    EXPECT_EQ(bench.trait->node.FindDeep("arrow").GetFloat("rotation"), 180);
    EXPECT_EQ(UITacticTraitWidget::GetDirection(model::TacticArrowDirection::U), 0);
}
