/*
 * Drives the batting and bowling order editor through the UI and checks both what the player sees
 * and what reaches the saved squad data. The usual path is to open the screen, edit the widget's
 * own copy of an order by taps or by calling its handlers, then leave for another screen and
 * compare. Edits stay in that copy until a leave sends them, so delayed and unreadable save
 * answers are tested at the leave. Tests clear the call log just before the step they count, and
 * set a fault before the request that it should affect.
 */
#include "foundation/json/Json.h"
#include "foundation/text/Formatting.h"
#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "model/team/PlayerOrders.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UINavigation.h"
#include "ui/squad/orders/PlayerOrderScreen.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>

using namespace ui;
using namespace std::chrono_literals;
using model::CricketerList;
using model::CricketerPtr;
using model::PlayerOrder;
using model::Position;
using OverState = UIBowlingOrderOverEntry::State;
using RowState = UIPlayerOrderScreenBattingEntry::State;

namespace
{

// The accessors look everything up again on each call instead of keeping pointers, so they follow
// a change of screen or a replaced save record. A test that needs an old value must copy it first.
struct PlayerOrderTest : UiTest
{
    // The tab travels with the navigation request, so the screen comes up on it without a tap on
    // the toggle. The frames run before the screen is fetched, because the lookup needs it to be
    // the current one.
    PlayerOrderScreen& Open(PlayerOrder tab = PlayerOrder::Batting)
    {
        manager->Open(PlayerOrderTab{tab});
        run->RunFrames(3);
        return screen();
    }
    // The cast is to a reference, so it throws std::bad_cast when another screen is current. Tests
    // that have left the screen must come back before they use editor() or popup().
    PlayerOrderScreen& screen() const { return dynamic_cast<PlayerOrderScreen&>(*manager->currentScreen()); }
    UIPlayerOrderWidget& editor() const { return *screen().widget(); }
    UIPlayerOrderScreenSelectBowlerWidget& popup() const { return *editor().popup(); }
    game::Screen current() const { return manager->currentScreen()->ScreenType(); }

    // This is the stored record, not the editor's copy: it keeps the old order while an edit is
    // open, and shows the new one after a save has gone through.
    const model::SquadUserData& saved() const { return *game().save().squadUserData; }
    const model::SquadManager& squad() const { return game().team().squadManager; }

    std::vector<std::string> Shown(const CricketerList& order) const { return model::UidsOf(order); }
    // Matches by uid, not by pointer, and skips rows that hold no player. The result is null when
    // the bowler has no row, and callers use it without a check, so pass a bowler who is listed.
    UIPlayerOrderScreenBowlingEntry* RowOf(const CricketerPtr& bowler) const
    {
        for (UIPlayerOrderScreenBowlingEntry* row : editor().bowlingRows())
            if (row->player() && row->player()->uid == bowler->uid)
                return row;
        return nullptr;
    }
    // Asks for visibility in the whole hierarchy: a control whose own flag is on still counts as
    // hidden when a parent is switched off.
    bool IsShown(const char* name) const { return editor().node.FindDeep(name).activeInHierarchy(); }

    /// The edited batting order.
    std::vector<std::string> OpenAndSwapTheFirstAndLastBatters()
    {
        // The handlers take row indexes from zero, so 0 and 10 are the first and the eleventh
        // batter. Nothing is sent here; the caller gets the uids as edited and can compare them
        // with the save later.
        Open();
        editor().OnBattingSwapButton(0);
        editor().OnBattingSelectSwap(10);
        return Shown(editor().currentBattingOrder());
    }
    /// Leaves for home, and lets the backend answer.
    void Leave()
    {
        manager->ChangeScreen(game::Screen::HomeScreen);
        Wait(1s);
    }
    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(16s); }
    // Counts since the log was last cleared, so a test that does not clear it between two leaves
    // sees the sum of both.
    int Saves() const { return CallsOf("RequestSetPlayerOrder"); }
};

/// An answer whose result is lost on its way: what the game reads is no result at all.
std::string WithoutResult(std::string answer)
{
    // The lambda calls itself for nested objects, which is why it is a named std::function
    // captured by reference. The search goes depth first and stops at the first FunctionResult it
    // meets, so one result is dropped per answer.
    const std::function<bool(Json&)> drop = [&](Json& json) {
        // Arrays and plain values end the search on their branch; a result inside an array would
        // not be found.
        if (!json.IsObject())
            return false;
        for (auto& [name, member] : json.AsObject())
        {
            if (name == "FunctionResult")
            {
                // The key stays and its value becomes a default Json, so the rest of the answer
                // keeps its shape and still parses.
                member = Json();
                return true;
            }
            if (drop(member))
                return true;
        }
        return false;
    };
    Json json = Json::Parse(answer);
    // The call to drop does the editing, so it must come before the dump. A failed expectation
    // marks the test but does not stop it, and the unchanged answer is still returned.
    EXPECT_TRUE(drop(json)) << "The answer has no result";
    return json.Dump();
}

// Has the shape that faults expects: it is asked by request name and gives back what to do with
// that request. Names other than the save get a default fault, so the rest of the traffic is left
// as it was.
backend::Fault SavesLoseTheirResult(const std::string& name)
{
    backend::Fault fault;
    if (name == "RequestSetPlayerOrder")
        fault.rewrite = WithoutResult;
    return fault;
}

// Checks three rules on uids: each over has a bowler, nobody bowls two overs in a row, and nobody
// exceeds the limit. A, B, A, B passes, while A, A, B fails because its first two entries are
// equal neighbours.
bool IsLegalBowlingOrder(const std::vector<std::string>& order)
{
    return std::ranges::none_of(order, &std::string::empty) && std::ranges::adjacent_find(order) == order.end() &&
           std::ranges::all_of(order, [&](const std::string& uid) {
               // Counting anew for each entry is quadratic, which does not matter for twenty
               // overs.
               return std::ranges::count(order, uid) <= model::PlayerOrders::kMaxOversPerBowler;
           });
}

}

TEST_F(PlayerOrderTest, TheSavedOrdersAreShownAndLeavingWithoutAnEditSendsNothing)
{
    Open();
    ASSERT_EQ(editor().battingRows().size(), 11u);
    // Indexes start at zero and the label at one: row 0 must show the ordinal of 1, and row 10
    // that of 11.
    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ(editor().battingRows()[i]->player()->uid, saved().battingOrder.at(i));
        EXPECT_EQ(editor().battingRows()[i]->node.FindDeep("orderText").GetString("value"),
                  *GameUtility::LabelText::Ordinal(i + 1));
    }
    Shoot("orders-batting");

    Tap(editor().node.FindDeep("bowlingOrderToggle"));
    run->RunFrames(2);
    EXPECT_EQ(editor().playerOrder(), PlayerOrder::Bowling);
    // Every starter but the keeper bowls; a full order leaves nothing to fill.
    const std::vector<UIPlayerOrderScreenBowlingEntry*> rows = editor().bowlingRows();
    // The expected count comes from the squad and not from a constant, so it holds for however
    // many keepers the starters include.
    EXPECT_EQ(rows.size(), squad().starters().size() - squad().GetStarters(Position::WicketKeeper).size());
    for (const UIPlayerOrderScreenBowlingEntry* row : rows)
        EXPECT_NE(row->player()->data().position, Position::WicketKeeper);
    // Neighbouring rows are compared from the second one on, so the list must run from the best
    // bowler to the weakest. Equal ratings may stand in either order.
    for (int k = 1; k < std::ssize(rows); ++k)
        EXPECT_GE(rows[k - 1]->player()->GetStat01(model::StatCategory::Bowling),
                  rows[k]->player()->GetStat01(model::StatCategory::Bowling));
    EXPECT_TRUE(IsShown("autoOrderButton"));
    EXPECT_TRUE(IsShown("clearBowlingOrderButton"));
    EXPECT_FALSE(IsShown("autoFillContainer"));
    EXPECT_FALSE(IsShown("confirmButton"));
    Shoot("orders-bowling");

    // Clears what opening and switching tabs may have sent, so the count below belongs to the
    // leave alone.
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    // A few frames are enough, since an unedited order needs no answer from the backend before the
    // screen may change.
    run->RunFrames(3);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(PlayerOrderTest, TwoTapsSwapTwoBattersAndTheNewOrderIsSavedBeforeTheScreenChanges)
{
    Open();
    const std::vector<UIPlayerOrderScreenBattingEntry*>& rows = editor().battingRows();
    // A copy, because the save further down replaces what saved() returns.
    const std::vector<std::string> before = saved().battingOrder;

    // The picked row's own target ends the swap and changes nothing.
    Tap(rows[3]->node.FindDeep("selectSwapButton"));
    run->RunFrames(2);
    // One pick changes the state of all rows: the picked one is Selected and the other ten become
    // possible targets.
    for (const UIPlayerOrderScreenBattingEntry* row : rows)
        EXPECT_EQ(row->state(), row == rows[3] ? RowState::Selected : RowState::Swapping);
    Shoot("orders-batting-swapping");
    // Index 3 is the row already picked, so the swap has the same row at both ends.
    editor().OnBattingSelectSwap(3);
    EXPECT_EQ(Shown(editor().currentBattingOrder()), before);

    // Picking one row and then another, whatever state they were in, leaves only the last picked.
    Tap(rows[0]->node.FindDeep("selectSwapButton"));
    run->RunFrames(2);
    // selectSwapButton makes a new pick even during a swap, so row 5 takes over from row 0. The
    // exchange itself takes the confirmSwapButton of another row.
    Tap(rows[5]->node.FindDeep("selectSwapButton"));
    run->RunFrames(2);
    for (const UIPlayerOrderScreenBattingEntry* row : rows)
        EXPECT_EQ(row->state(), row == rows[5] ? RowState::Selected : RowState::Swapping);
    Tap(rows[0]->node.FindDeep("confirmSwapButton"));
    run->RunFrames(2);
    // The expected order is built from the copy: with row 5 picked and row 0 confirmed, entries 0
    // and 5 trade places and the other nine stay.
    std::vector<std::string> swapped = before;
    std::swap(swapped[0], swapped[5]);
    EXPECT_EQ(Shown(editor().currentBattingOrder()), swapped);
    // The row objects stay where they are and get new players, so the pointers taken at the start
    // are still good for this check.
    EXPECT_EQ(rows[0]->player()->uid, swapped[0]);
    EXPECT_EQ(rows[5]->player()->uid, swapped[5]);
    for (const UIPlayerOrderScreenBattingEntry* row : rows)
        EXPECT_EQ(row->state(), RowState::Normal);

    // The best order is offered until it is the one shown.
    const scene::Node automatic = editor().node.FindDeep("autoOrderButton");
    EXPECT_TRUE(automatic.IsInteractable());
    Tap(automatic);
    run->RunFrames(2);
    EXPECT_EQ(Shown(editor().currentBattingOrder()), Shown(squad().AutoOrder(PlayerOrder::Batting)));
    EXPECT_FALSE(automatic.IsInteractable());
    // Moves the order away from the best one again, which must bring the button back and leaves an
    // edit to be saved.
    editor().OnBattingSwapButton(1);
    editor().OnBattingSelectSwap(2);
    EXPECT_TRUE(automatic.IsInteractable());
    const std::vector<std::string> sent = Shown(editor().currentBattingOrder());
    // If the edited order happened to equal the saved one, the leave would send nothing and the
    // checks below would prove nothing, so the test stops here.
    ASSERT_NE(sent, before);

    // Holding back the save's answer for two seconds opens a gap in which the loading state and a
    // second request can be observed. Other requests are not delayed.
    faults = [](const std::string& name) {
        return name == "RequestSetPlayerOrder" ? backend::Fault::Delay(2s) : backend::Fault();
    };
    // Kept to show that saving a batting edit leaves the bowling order as it was.
    const std::vector<std::string> bowling = saved().bowlingOrder;
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    run->RunFrames(3);
    EXPECT_EQ(current(), game::Screen::PlayerOrderScreen);
    EXPECT_TRUE(ui().isLoadingShown);
    // A second change asked for while the save runs is held and dropped.
    manager->ChangeScreen(game::Screen::SquadScreen);
    // Waits well past the two seconds of delay, so a second save or a late jump to the squad
    // screen would have time to show up.
    Answered();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_EQ(saved().battingOrder, sent);
    EXPECT_EQ(saved().bowlingOrder, bowling);
    // The squad's live order has to follow as well as the stored record.
    EXPECT_EQ(Shown(squad().battingOrder()), sent);
}

TEST_F(PlayerOrderTest, TwoCopiesOfOnePlayerThatChangePlacesLeaveTheOrderAsItWas)
{
    Open();
    const std::vector<UIPlayerOrderScreenBattingEntry*>& rows = editor().battingRows();
    // The second batter is another card of the first batter's player.
    rows[1]->player()->databaseId = rows[0]->player()->databaseId;
    // The swap exchanges two uids, which the assertion below confirms, but both cards now carry
    // the same databaseId. The leave finds no change worth sending, so the comparison before a
    // save cannot rest on uids alone.
    editor().OnBattingSwapButton(0);
    editor().OnBattingSelectSwap(1);
    ASSERT_NE(Shown(editor().currentBattingOrder()), saved().battingOrder);

    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    run->RunFrames(3);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(PlayerOrderTest, TheOverPopupGivesABowlerFourOversAtMostAndNeverTwoInARow)
{
    Open(PlayerOrder::Bowling);
    EXPECT_EQ(editor().playerOrder(), PlayerOrder::Bowling);
    // The pointer is taken before the order is cleared and then names the same bowler through the
    // whole test, whatever the rows show.
    const CricketerPtr bowler = editor().bowlingRows().at(0)->player();
    // Overs 1, 3 and 10 are his, and the others nobody's.
    editor().OnClearBowlingOrder();
    editor().OnEditBowlingOrderButton(bowler);
    run->RunFrames(2);
    ASSERT_TRUE(popup().node.activeSelf());
    ASSERT_EQ(popup().OverEntries().size(), model::PlayerOrders::kT20Overs);
    // The popup counts overs from zero, so 0, 2 and 9 are the overs shown as 1, 3 and 10.
    for (const int over : {0, 2, 9})
        popup().OnAssignPlayer(over);
    // Fetches the entry again on each call, so states are read as they are after the latest
    // assignment.
    const auto slot = [&](int over) { return popup().OverEntries()[over]; };
    const scene::Node revert = popup().node.FindDeep("revertButton");
    EXPECT_TRUE(revert.IsInteractable());

    struct Case
    {
        int over;
        OverState state;
        bool isMaxOvers, isConsecutive;
    };
    // For the first over only the second counts as a neighbour; for the last only the one before it.
    const Case withThree[] = {{0, OverState::Selected, false, false},   {1, OverState::Unavailable, false, true},
                              {3, OverState::Unavailable, false, true}, {4, OverState::Empty, false, false},
                              {8, OverState::Unavailable, false, true}, {19, OverState::Empty, false, false}};
    for (const Case& expected : withThree)
    {
        EXPECT_EQ(slot(expected.over)->state(), expected.state) << expected.over;
        EXPECT_EQ(slot(expected.over)->IsConsecutiveOver(), expected.isConsecutive) << expected.over;
        EXPECT_EQ(slot(expected.over)->IsMaxOvers(), expected.isMaxOvers) << expected.over;
    }
    EXPECT_TRUE(slot(0)->IsSelf());
    EXPECT_FALSE(popup().node.FindDeep("maxOverContainers").activeSelf());

    // A fourth over with no neighbour of his, and then every free over is closed to him.
    Tap(slot(19)->node.FindDeep("assignButton"));
    run->RunFrames(2);
    EXPECT_EQ(slot(19)->state(), OverState::Selected);
    EXPECT_TRUE(popup().node.FindDeep("maxOverContainers").activeSelf());
    // The sixteen overs he does not hold are all closed now, including 4, which was open to him
    // with three overs.
    for (int over = 0; over < 20; ++over)
        if (!ContainsElement(std::vector{0, 2, 9, 19}, over))
        {
            EXPECT_EQ(slot(over)->state(), OverState::Unavailable) << over;
            EXPECT_TRUE(slot(over)->IsMaxOvers()) << over;
            EXPECT_TRUE(slot(over)->node.FindDeep("isMaxOversContainers").activeSelf()) << over;
        }
    // Between two of his overs both reasons show.
    EXPECT_TRUE(slot(1)->node.FindDeep("isMaxOversContainers").activeSelf());
    EXPECT_TRUE(slot(1)->node.FindDeep("isConsecutiveOverContainers").activeSelf());
    // Index 5 has free overs on both sides, so the limit is the one reason shown there.
    EXPECT_FALSE(slot(5)->node.FindDeep("isConsecutiveOverContainers").activeSelf());
    // Allocated overs are zero-based and in ascending order, unlike the numbers printed for the
    // player.
    EXPECT_THAT(
        popup().node.FindDeep("currentBowler").GetBehaviour<UIPlayerOrderScreenBowlingEntry>()->AllocatedOvers(),
        testing::ElementsAre(0, 2, 9, 19));
    Wait();
    Shoot("orders-popup-four-overs");

    // The editor's order is untouched until a confirm; revert and close leave it so.
    EXPECT_EQ(editor().currentBowlingOrder(), CricketerList(20));
    popup().OnRevertButton();
    EXPECT_FALSE(revert.IsInteractable());
    // Assigning and then unassigning the same over leads back to the order the popup was opened
    // with. Revert must go dark again, so it depends on a difference in content and not on whether
    // anything was touched.
    popup().OnAssignPlayer(4);
    popup().OnUnassignPlayer(4);
    EXPECT_FALSE(revert.IsInteractable());
    popup().OnConfirmButton();
    EXPECT_EQ(editor().currentBowlingOrder(), CricketerList(20));
    EXPECT_FALSE(popup().node.activeSelf());

    // The same assignment is made twice, first dropped by Close and then kept by a confirm, so the
    // confirm is what makes the difference.
    editor().OnEditBowlingOrderButton(bowler);
    popup().OnAssignPlayer(7);
    popup().Close();
    Wait();
    EXPECT_EQ(editor().currentBowlingOrder(), CricketerList(20));

    // A confirmed over reaches the editor's copy and the bowler's row.
    editor().OnEditBowlingOrderButton(bowler);
    popup().OnAssignPlayer(7);
    popup().OnConfirmButton();
    run->RunFrames(2);
    EXPECT_EQ(editor().currentBowlingOrder().at(7)->uid, bowler->uid);
    EXPECT_THAT(RowOf(bowler)->AllocatedOvers(), testing::ElementsAre(7));
}

TEST_F(PlayerOrderTest, AnOverWithoutABowlerKeepsThePlayerOnTheScreenUntilAutomaticFillCompletesTheOrder)
{
    Open(PlayerOrder::Bowling);
    const std::vector<std::string> before = saved().bowlingOrder;
    // The bowler of the first over, and all his overs.
    const CricketerPtr bowler = squad().GetCricketer(before.at(0));
    // Holds over numbers counted from one, because they are compared with the text on screen. A
    // bowler at indexes 0 and 2 gives 1 and 3, and the label must read "1, 3".
    std::vector<int> his;
    for (int over = 0; over < std::ssize(before); ++over)
        if (before[over] == bowler->uid)
            his.push_back(over + 1);
    // With a single over the list would have no separator, and the joined text would be only half
    // tested.
    ASSERT_GE(his.size(), 2u);

    Tap(RowOf(bowler)->node.FindDeep("clearButton"));
    run->RunFrames(2);
    // An order with gaps is not valid, and that one fact drives the rest: the automatic and clear
    // buttons give way to the fill panel, and the back button is disabled.
    EXPECT_FALSE(editor().IsValid());
    EXPECT_FALSE(IsShown("autoOrderButton"));
    EXPECT_FALSE(IsShown("clearBowlingOrderButton"));
    EXPECT_TRUE(IsShown("autoFillContainer"));
    EXPECT_EQ(editor().node.FindDeep("autoFillOvers").GetString("value"), fmt::format("{}", fmt::join(his, ", ")));
    // He has no overs left, so there is nothing more to clear on his row.
    EXPECT_FALSE(RowOf(bowler)->node.FindDeep("clearButton").IsInteractable());
    EXPECT_FALSE(manager->navigation->IsBackButtonInteractable());
    Shoot("orders-bowling-incomplete");
    SetLanguage(GameLanguage::German);
    // The texts are longest to judge by eye in narrow and wide windows, so each size gets a
    // picture. 1280x720 comes last and is the size for the rest of the test.
    for (const auto& [width, height] : {std::pair{1024, 768}, {2340, 1080}, {1280, 720}})
    {
        window->Resize(width, height);
        run->RunFrames(3);
        Shoot(fmt::format("orders-bowling-incomplete-de-{}x{}", width, height));
    }
    // Later checks compare with fixed digits and with Localise, so the language is put back before
    // them.
    SetLanguage(GameLanguage::English);

    Tap(editor().node.FindDeep("autoFillButton"));
    run->RunFrames(2);
    EXPECT_TRUE(editor().IsValid());
    EXPECT_TRUE(manager->navigation->IsBackButtonInteractable());
    EXPECT_FALSE(IsShown("autoFillContainer"));
    const std::vector<std::string> filled = Shown(editor().currentBowlingOrder());
    EXPECT_TRUE(IsLegalBowlingOrder(filled)) << fmt::format("{}", fmt::join(filled, ", "));
    // The fill may choose bowlers for the gaps only. The index is zero-based and his list starts
    // at one, hence the added one in the lookup.
    for (int over = 0; over < std::ssize(before); ++over)
    {
        if (!ContainsElement(his, over + 1))
        {
            EXPECT_EQ(filled[over], before[over]) << over;
        }
    }

    // The best order replaces the whole of it.
    Tap(editor().node.FindDeep("autoOrderButton"));
    run->RunFrames(2);
    // Unlike the fill, the automatic order also replaces overs that already had a bowler, and its
    // button goes dark once that order is shown.
    EXPECT_EQ(Shown(editor().currentBowlingOrder()), Shown(squad().AutoOrder(PlayerOrder::Bowling)));
    EXPECT_FALSE(editor().node.FindDeep("autoOrderButton").IsInteractable());
    Tap(editor().node.FindDeep("clearBowlingOrderButton"));
    run->RunFrames(2);
    EXPECT_EQ(editor().currentBowlingOrder(), CricketerList(20));
    EXPECT_EQ(editor().node.FindDeep("autoFillOvers").GetString("value"),
              "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20");

    // Asking whether the screen could change now says no, without a word to the player.
    calls.clear();
    EXPECT_FALSE(manager->CanChangeScreen());
    // This must come before the real attempts below, which do put the same message on the list.
    EXPECT_THAT(run->ui.smallInfos, testing::Not(testing::Contains(Localisation::Localise("KVO_Order_2"))));

    // The device's back key and any other way out keep the player here as the back button does, and say why.
    window->PressBackKey();
    Wait(1s);
    EXPECT_EQ(current(), game::Screen::PlayerOrderScreen);
    manager->ChangeScreen(game::Screen::HomeScreen);
    Wait(1s);
    EXPECT_EQ(current(), game::Screen::PlayerOrderScreen);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(editor().currentBowlingOrder(), CricketerList(20));
    // Two attempts were refused, and the check asks for the message to be present without fixing
    // how often it appears.
    EXPECT_THAT(run->ui.smallInfos, testing::Contains(Localisation::Localise("KVO_Order_2")));

    // Once the order is complete, the way is open and the order is saved.
    Tap(editor().node.FindDeep("autoFillButton"));
    run->RunFrames(2);
    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_TRUE(manager->navigation->IsBackButtonInteractable());
}

TEST_F(PlayerOrderTest, AFilledBowlingOrderIsSavedAndANewOpeningBowlerTakesNoPlaceInTheField)
{
    Open(PlayerOrder::Bowling);
    const std::vector<std::string> before = saved().bowlingOrder;
    const std::string opener = before.at(0);
    // A fielder who bowls neither the first nor the second over opens instead.
    std::string newOpener;
    // The empty check keeps the first fielder that fits, since the loop runs on after a match.
    for (const CricketerPtr& fielder : squad().GetFielders())
        if (newOpener.empty() && fielder->uid != before.at(1))
            newOpener = fielder->uid;
    ASSERT_FALSE(newOpener.empty());
    // Returns a copy of the order read from the current save, so calls before and after the save
    // can give different answers.
    const auto fieldOf = [&] { return saved().GetFieldingData(model::Playstyle::Guardplay)->order; };
    ASSERT_TRUE(ContainsElement(fieldOf(), newOpener));
    ASSERT_FALSE(ContainsElement(fieldOf(), opener));
    // For a uid that is absent this gives the length of the order. The assertion above guarantees
    // that the new opener is present, so place is a real position.
    const auto placeOf = [](const std::vector<std::string>& order, const std::string& uid) {
        return std::ranges::find(order, uid) - order.begin();
    };
    const auto place = placeOf(fieldOf(), newOpener);

    // Over 1 goes to him, and the fill finds bowlers for the overs that he leaves empty.
    editor().OnClearBowler(squad().GetCricketer(newOpener));
    popup().Show(squad().GetCricketer(newOpener), editor().currentBowlingOrder());
    // Clearing the new opener's overs left over 1 with the old opener, so it is emptied first and
    // then assigned.
    popup().OnUnassignPlayer(0);
    popup().OnAssignPlayer(0);
    popup().OnConfirmButton();
    editor().OnAutoFillBowlingOrderButton();
    const std::vector<std::string> sent = Shown(editor().currentBowlingOrder());
    // The fill must leave the over chosen by hand alone, and a full legal order is needed before
    // the screen lets the player go.
    ASSERT_EQ(sent.at(0), newOpener);
    ASSERT_TRUE(IsLegalBowlingOrder(sent));

    // Kept to show that a bowling save does not touch the batting order.
    const std::vector<std::string> batting = saved().battingOrder;
    calls.clear();
    Leave();
    Answered();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_EQ(saved().bowlingOrder, sent);
    EXPECT_EQ(saved().battingOrder, batting);
    // The old opener fields where the new one stood.
    EXPECT_FALSE(ContainsElement(fieldOf(), newOpener));
    EXPECT_EQ(placeOf(fieldOf(), opener), place);

    // The tab shown at the save opens the next visit.
    manager->ChangeScreen(game::Screen::PlayerOrderScreen);
    run->RunFrames(3);
    // This visit names the screen but no tab, so the bowling tab can come only from what was
    // remembered.
    EXPECT_EQ(editor().playerOrder(), PlayerOrder::Bowling);
    EXPECT_EQ(Shown(editor().currentBowlingOrder()), sent);
}

TEST_F(PlayerOrderTest, ASaveWhoseAnswerCannotBeReadSaysSoKeepsTheEditsAndIsNotSentAgainByItself)
{
    const std::vector<std::string> edited = OpenAndSwapTheFirstAndLastBatters();
    // Read after the edit, yet still the old order, because the swap lives in the widget until a
    // save succeeds.
    const std::vector<std::string> before = saved().battingOrder;

    faults = SavesLoseTheirResult;
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(current(), game::Screen::PlayerOrderScreen);
    // Exactly one blocking message is expected, so a repeated one would fail as well.
    EXPECT_THAT(ui().blocks, testing::ElementsAre(Localisation::Localise("KVO_Order_15")));
    EXPECT_FALSE(ui().isLoadingShown);
    EXPECT_EQ(Shown(editor().currentBattingOrder()), edited);
    EXPECT_EQ(editor().battingRows()[0]->player()->uid, edited[0]);
    // A second long wait gives an automatic retry time to appear; the count must stay at one.
    Answered();
    EXPECT_EQ(Saves(), 1);

    // The player's next try goes out, and with a good answer the change goes on.
    faults = {};
    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    // The log was not cleared after the first attempt, so two means one failed save and one good
    // one.
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_EQ(saved().battingOrder, edited);
    EXPECT_NE(saved().battingOrder, before);
}

TEST_F(PlayerOrderTest, AskedWhetherItMayBeLeftTheScreenAnswersAndOnlyARealLeaveSaves)
{
    // Puts the home screen behind the order screen, so the back press at the end has a known place
    // to return to.
    GoTo(game::Screen::HomeScreen);
    const std::vector<std::string> edited = OpenAndSwapTheFirstAndLastBatters();

    // The tutorials ask every frame. Asking sends nothing, so a save that would fail says nothing either.
    faults = SavesLoseTheirResult;
    calls.clear();
    EXPECT_TRUE(AskedWhetherItMayBeLeft(3));
    Answered();
    EXPECT_EQ(Saves(), 0);
    EXPECT_THAT(ui().blocks, testing::IsEmpty());

    // A back press just after a question is the player's leave: it saves and goes.
    faults = [](const std::string& name) {
        return name == "RequestSetPlayerOrder" ? backend::Fault::Delay(2s) : backend::Fault();
    };
    // The question is asked right before the press, so a leave that followed it could be mistaken
    // for another question.
    EXPECT_TRUE(manager->CanChangeScreen());
    run->RunFrames(2);
    manager->OnBackButton();
    run->RunFrames(2);
    // The same question was answered with yes a few frames earlier. The save now waits for its
    // delayed answer, and the screen must not change under it.
    EXPECT_FALSE(manager->CanChangeScreen()) << "a save under way holds the way out";
    Answered();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(current(), game::Screen::HomeScreen);
    EXPECT_EQ(saved().battingOrder, edited);
}

TEST_F(PlayerOrderTest, EveryBowlingTypeFitsItsBowlersRowInEveryLanguageAndWindow)
{
    Open(PlayerOrder::Bowling);
    const std::vector<UIPlayerOrderScreenBowlingEntry*> rows = editor().bowlingRows();
    ASSERT_FALSE(rows.empty());
    // One row's label stands for all of them. The test writes each type's name straight into it,
    // so no bowler of that type is needed.
    const scene::Node shown = rows.front()->node.FindDeep("bowlingType");
    ASSERT_TRUE(shown.activeInHierarchy());
    for (const GameLanguage language : Localisation::supportedLanguages)
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2340, 1080}})
        {
            window->Resize(width, height);
            run->RunFrames(2);
            for (const model::BowlType type : EnumValues<model::BowlType>())
            {
                if (type == model::BowlType::Count)
                    continue;
                shown.Set("value", Localisation::Localise(type));
                // The new text needs a layout pass before its truncated flag means anything, so
                // frames run between the write and the read.
                run->RunFrames(3);
                EXPECT_FALSE(shown.GetBool("truncated"))
                    << shown.GetString("value") << " at " << width << "x" << height;
            }
        }
    }
    // The loop ends on the last supported language, so English is put back.
    SetLanguage(GameLanguage::English);
}
