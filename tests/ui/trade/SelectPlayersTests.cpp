/*
 * Taps through the screen where cards are put into a trade challenge's slots, and checks the
 * slots, the requirement rows, the offered cards and the calls sent. The fixture first adds 14
 * cards to the club's career on the server and applies the record to the game, so that the panel
 * has cards to offer. A test then opens a challenge by its id and moves between the core state,
 * the card panel and the filter. The helpers read the screen afresh when called, so a test that
 * needs an earlier value has to copy it before the next tap.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/economy/TradeChallengeManager.h"
#include "model/cards/Cricketer.h"
#include "model/databases/Databases.h"
#include "model/save/SaveData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/framework/dialogs/UIConfirmDialogBox.h"
#include "ui/trade/Trade_SelectPlayersScreen.h"

using namespace scene;
using namespace ui;
using State = Trade_SelectPlayersScreen::State;

namespace
{

// The first repeatable challenge: six cards of a mean rating of at least 50, with automatic fill.
constexpr int kSixCards = 0;

// The helpers go through the manager's current screen, so they work just while the select-players
// screen is on. After a step back, screen() and all that is built on it would throw.
struct SelectPlayersTest : UiTest
{
    /// A new club has hardly a reserve: it signs the best of the base cards, enough for more than a page.
    void SetUp() override
    {
        // Comes first, since the lines below already use the running game and its backend.
        UiTest::SetUp();
        std::vector<const model::PlayerDatabaseEntry*> best;
        // Iterates by reference, because the addresses kept must be those of the database's own
        // entries and not of a loop copy.
        for (const model::PlayerDatabaseEntry& player : model::Databases::instance().playerDatabase().basePlayers)
            best.push_back(&player);
        // Sorts the pointers by the rating of a card built from each entry. The sort is stable, so
        // equal ratings keep the database's order and the same 14 cards are signed on every run.
        std::ranges::stable_sort(best, std::greater<>(), [](const model::PlayerDatabaseEntry* player) {
            return model::Cricketer(*player).GetOverallForUI();
        });
        // Needs at least 14 base cards: resize would fill a shorter list with null pointers, and
        // the loop below dereferences each one.
        best.resize(14);
        std::shared_ptr<model::SquadUserData> record;
        // The cards go into the server's career, and the squad record is taken after the last of
        // them. Applying it to the game afterwards gives the client the same squad as the server.
        run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
            for (const model::PlayerDatabaseEntry* player : best)
                career.cards().Add(*player);
            record = career.Share<model::SquadUserData>();
        });
        game().Apply(record);
        run->Settle();
    }

    Trade_SelectPlayersScreen& Open(int challengeId)
    {
        manager->Open(SelectTradePlayers{challengeId});
        run->RunFrames(3);
        return screen();
    }
    Trade_SelectPlayersScreen& screen() const
    {
        // The cast to a reference throws std::bad_cast when another screen is on, so a wrong
        // screen fails the test here and not at a later null pointer.
        return dynamic_cast<Trade_SelectPlayersScreen&>(*manager->currentScreen());
    }
    UITradeSelectPlayerPanel& panel() const { return *screen().selectPlayerPanel(); }
    game::TradeChallengeManager& trades() const { return game().tradeChallengeManager; }
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    Node PanelElement(std::string_view name) const { return panel().node.FindDeep(name); }

    std::vector<Node> Shown(const Node& named) const
    {
        // Positions in the result count active nodes alone: if the first and third of three are
        // active, index 1 is the third.
        std::vector<Node> shown;
        for (const Node& each : named.Each())
            if (each.activeSelf())
                shown.push_back(each);
        return shown;
    }
    std::vector<std::string> Slotted() const
    {
        // Follows the order of the progress's own container and drops the slot numbers. An emptied
        // slot is expected to leave no entry, so the size is the number of filled slots.
        std::vector<std::string> uids;
        for (const auto& [slot, uid] : screen().progress()->tradingPlayers)
            uids.push_back(uid);
        return uids;
    }
    /// Taps the slot's button and waits for the panel.
    void TapSlot(int index)
    {
        // The index counts the slots in use and is not range-checked, so it must stay below the
        // number of slots the challenge shows.
        Tap(Shown(Element("m_PlayerSlots"))[index].FindDeep("m_Button"));
        run->RunFrames(3);
    }
    void TapCard(int index)
    {
        // The index is a place on the current page. It matches the index in candidates() on the
        // first page alone, and at() throws past the page's end.
        Tap(panel().pageEntries().at(index)->node.FindDeep("m_SelectButton"));
        run->RunFrames(2);
    }
    void Press(const Node& button)
    {
        Tap(button);
        run->RunFrames(3);
    }
    UIConfirmDialogBox& Confirmation() { return manager->dialogBoxManager.GetDialog<UIConfirmDialogBox>(); }
    /// The requirement rows shown, in order.
    std::vector<Node> Rows() const
    {
        std::vector<Node> rows;
        // Children without a progress text are passed over, so an index here is the number of a
        // requirement and not of a child node.
        for (const Node& row : Element("m_RequirementsTextGrid").children())
            if (row.activeSelf() && row.FindDeep("m_ProgressText"))
                rows.push_back(row);
        return rows;
    }
    std::vector<std::string> RequirementTexts() const
    {
        std::vector<std::string> texts;
        for (const Node& row : Rows())
            texts.push_back(row.FindDeep("m_ProgressText").GetString("value"));
        return texts;
    }
};

}

// Follows one slot through its whole life: tapped, overwritten, given back, confirmed, and at last
// sent to the server on leaving.
TEST_F(SelectPlayersTest, ACardTappedGoesIntoItsSlotAtOnceAndCloseGivesBackTheSlotsCard)
{
    Trade_SelectPlayersScreen& shown = Open(kSixCards);
    EXPECT_EQ(shown.state(), State::Core);
    EXPECT_EQ(Shown(Element("m_PlayerSlots")).size(), 6u);
    EXPECT_FALSE(Element("m_ConfirmButton").IsInteractable());
    EXPECT_FALSE(Element("m_ClearButton").IsInteractable());
    EXPECT_TRUE(Element("m_AutoPickButton").activeSelf());
    EXPECT_FALSE(panel().node.activeSelf());
    // Two requirements, none met yet: the number of cards and their mean rating.
    EXPECT_EQ(Element("m_RequirementsCountText").GetString("value"), "0/2");
    Shoot("TradeSelectPlayersEmpty");

    TapSlot(0);
    EXPECT_EQ(shown.state(), State::SelectPlayer);
    ASSERT_TRUE(panel().node.activeInHierarchy());
    EXPECT_TRUE(Element("m_RequirementsCanvasGroup").IsInteractable());
    // Only free reserves are offered, best first.
    const model::SquadManager& squad = game().team().squadManager;
    // Two cards are tapped below, so the test stops here if fewer are offered.
    ASSERT_GE(panel().candidates().size(), 2u);
    for (const model::CricketerPtr& card : panel().candidates())
        EXPECT_FALSE(squad.IsPlayerInStarters(card->uid));
    EXPECT_GE(panel().candidates().front()->GetOverall01(), panel().candidates().back()->GetOverall01());

    // Each tap writes the card into the slot; closing puts back what the slot had, which was nothing.
    TapCard(0);
    // The second tap replaces the first card in the same slot, which is why one uid is expected
    // below and the first entry is no longer on.
    TapCard(1);
    EXPECT_THAT(Slotted(), testing::ElementsAre(panel().candidates()[1]->uid));
    EXPECT_TRUE(panel().pageEntries()[1]->isOn());
    EXPECT_FALSE(panel().pageEntries()[0]->isOn());
    EXPECT_TRUE(Shown(Element("m_PlayerSlots"))[0].FindDeep("m_FilledObjects").activeSelf());
    Shoot("TradeSelectPlayersPanel");
    Press(PanelElement("m_CloseButton"));
    EXPECT_EQ(shown.state(), State::Core);
    EXPECT_THAT(Slotted(), testing::IsEmpty());

    // Confirm keeps the card; the card is then offered for no other slot.
    TapSlot(0);
    // A copy, because the candidates change when the next slot is opened, and this uid is looked
    // for among them.
    const std::string kept = panel().candidates()[0]->uid;
    TapCard(0);
    Press(PanelElement("m_ConfirmButton"));
    EXPECT_THAT(Slotted(), testing::ElementsAre(kept));
    EXPECT_TRUE(Element("m_ClearButton").IsInteractable());
    // The first row counts cards: one slot of six is filled.
    EXPECT_EQ(RequirementTexts().front(), "1/6");
    TapSlot(1);
    for (const model::CricketerPtr& card : panel().candidates())
        EXPECT_NE(card->uid, kept);
    Press(PanelElement("m_ClearButton"));
    EXPECT_FALSE(PanelElement("m_SelectedPlayerData").activeSelf());
    Press(PanelElement("m_CloseButton"));

    // Leaving sends the changed slots once.
    calls.clear();
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(CallsOf("RequestUpdateChallengeProgress"), 1);
}

// Fills the slots automatically, confirms the trade and checks both results: the cards are gone
// from the squad and the claim is counted.
TEST_F(SelectPlayersTest, AutoFillMeetsTheChallengeAndTheTradeTakesTheCardsForItsReward)
{
    Open(kSixCards);
    Press(Element("m_AutoPickButton"));
    ASSERT_EQ(Slotted().size(), 6u);
    EXPECT_EQ(Element("m_RequirementsCountText").GetString("value"), "2/2");
    EXPECT_TRUE(Element("m_ConfirmButton").IsInteractable());
    Shoot("TradeSelectPlayersFilled");

    // Opening the panel holds the trade back until the panel has done.
    TapSlot(0);
    EXPECT_FALSE(Element("m_ConfirmButton").IsInteractable());
    Press(PanelElement("m_ConfirmButton"));
    EXPECT_TRUE(Element("m_ConfirmButton").IsInteractable());

    // Taken before the trade, which removes these cards from the squad; the uids are needed
    // afterwards to look for them.
    const std::vector<std::string> traded = Slotted();
    calls.clear();
    Press(Element("m_ConfirmButton"));
    ASSERT_TRUE(Confirmation().node.activeSelf());
    Press(Confirmation().node.FindDeep("confirmButton"));
    // Waits for both the claim call and the end of the loading display, since the call is recorded
    // before its result has been applied to the game.
    ASSERT_TRUE(
        run->RunUntil([&] { return CallsOf("RequestClaimTradeChallengeReward") == 1 && !ui().isLoadingShown; }));
    Wait();
    for (const std::string& uid : traded)
        EXPECT_EQ(game().team().squadManager.GetCricketer(uid), nullptr);
    EXPECT_EQ(game().save().tradeChallengeUserData->claimedChallengeIDs[kSixCards], 1);
    // Nothing is sent for the slots of a challenge that was traded.
    EXPECT_EQ(CallsOf("RequestUpdateChallengeProgress"), 0);
}

// Uses the requirement rows as filters on the candidate list, and checks that such a tap also
// empties the open slot.
TEST_F(SelectPlayersTest, ARequirementTapListsTheCardsThatMeetItAndEmptiesTheSlot)
{
    // Two cards of at least a mean of 68, two of them batters.
    constexpr int kBatters = 6;
    Open(kBatters);
    // This challenge has no automatic fill. The press must do nothing, and the single filled slot
    // found after TapCard confirms it: a fill would have taken two.
    Press(Element("m_AutoPickButton"));
    EXPECT_FALSE(Element("m_AutoPickButton").activeSelf());
    TapSlot(0);
    TapCard(0);
    ASSERT_THAT(Slotted(), testing::SizeIs(1));

    // The rows: the card count, then the statements of the expression.
    std::vector<Node> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 is the card count, row 1 the mean and row 2 the batters, so this tap must leave
    // batters alone in the list.
    Press(rows[2].FindDeep("m_Button"));
    EXPECT_THAT(Slotted(), testing::IsEmpty());
    EXPECT_FALSE(panel().candidates().empty());
    for (const model::CricketerPtr& card : panel().candidates())
        EXPECT_EQ(card->data().position, model::Position::Batter);
    EXPECT_TRUE(PanelElement("m_FiltersONObjects").activeSelf());
    EXPECT_EQ(PanelElement("m_FiltersCountText").GetString("value"), "1");

    // The card count narrows nothing; clearing the filter lists every free reserve again.
    const size_t batters = panel().candidates().size();
    Press(rows[0].FindDeep("m_Button"));
    EXPECT_GT(panel().candidates().size(), batters);
    Press(PanelElement("m_FilterButton"));
    EXPECT_EQ(screen().state(), State::Filter);
    Shoot("TradeSelectPlayersFilter");
    Press(Element("m_FilterBackButton"));
    EXPECT_EQ(screen().state(), State::SelectPlayer);
}

// Walks to the last page, turns the sort and then filters by unsellable cards, checking the page
// text and buttons on the way.
TEST_F(SelectPlayersTest, PagesHoldAPageOfCardsEachAndTheSortTurnsBackToTheFirst)
{
    Open(kSixCards);
    TapSlot(0);
    const int k = panel().entriesPerPage();
    const int count = static_cast<int>(panel().candidates().size());
    ASSERT_GT(count, k) << "a new club has more free reserves than one page";
    EXPECT_TRUE(PanelElement("m_PageObject").activeSelf());
    // Pages count from zero, hence the minus one: 24 cards at 12 a page give 23 / 12 = 1, two
    // pages, where 24 / 12 would add an empty third.
    EXPECT_EQ(panel().lastPage(), (count - 1) / k);
    EXPECT_EQ(PanelElement("m_PageNumberText").GetString("value"), "1/" + std::to_string((count - 1) / k + 1));
    EXPECT_EQ(panel().pageEntries().size(), static_cast<size_t>(k));

    for (int page = 0; page < panel().lastPage(); ++page)
        Press(PanelElement("m_RightButton"));
    EXPECT_FALSE(PanelElement("m_RightButton").IsInteractable());
    // The last page holds the rest: 30 cards at 12 a page leave 30 - 2 * 12 = 6.
    EXPECT_EQ(panel().pageEntries().size(), static_cast<size_t>(count - panel().lastPage() * k));
    // A press past the end must leave the page where it is.
    Press(PanelElement("m_RightButton"));
    EXPECT_EQ(panel().currentPage(), panel().lastPage());

    // Read while the best come first, so the last card has the lowest rating. Ratings are compared
    // and not uids, since cards of equal rating may change places when the order turns.
    const float lowest = panel().candidates().back()->GetOverall01();
    Press(PanelElement("m_OVRToggle"));
    EXPECT_EQ(panel().currentPage(), 0);
    EXPECT_FALSE(panel().descendingOrder());
    EXPECT_EQ(panel().candidates().front()->GetOverall01(), lowest);
    EXPECT_FALSE(PanelElement("m_LeftButton").IsInteractable());

    // A club without unsellable cards sees why the list is empty.
    Press(PanelElement("m_ShowUnsellablesToggle"));
    EXPECT_TRUE(panel().unsellablesOnly());
    for (const model::CricketerPtr& card : panel().candidates())
        EXPECT_TRUE(card->Unsellable());
    // The loop above checks nothing on an empty list, so that case has its own checks: its page
    // text still reads one page of one.
    if (panel().candidates().empty())
    {
        EXPECT_TRUE(PanelElement("m_NoPlayersUnsellablesText").activeSelf());
        EXPECT_FALSE(PanelElement("m_NoPlayersMarketText").activeSelf());
        EXPECT_FALSE(PanelElement("m_PageObject").activeSelf());
        EXPECT_EQ(PanelElement("m_PageNumberText").GetString("value"), "1/1");
        Shoot("TradeSelectPlayersNoUnsellables");
    }
}
