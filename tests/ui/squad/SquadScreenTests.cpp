/*
 * Drives the squad screen through taps on named nodes and then compares what is shown, what the
 * game holds and what the backend has stored. A test usually gives the club cards first, opens the
 * screen, acts on it and lets frames or seconds pass before it looks. Cards and tiredness are made
 * in the backend's career and then applied to the game, while swaps and formations start on the
 * screen and reach the backend by a call. The tests clear the list of calls just before the step
 * whose calls they count, and delay chosen calls through the faults hook to look at the screen
 * while it waits.
 */
#include "backend/Server.h"
#include "backend/squad/SignCard.h"
#include "game/Game.h"
#include "game/career/FitnessManager.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/team/FitnessUserData.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/squad/SquadScreen.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"

#include <fmt/format.h>

using namespace scene;
using namespace ui;
using namespace std::chrono_literals;
using model::CricketerPtr;
using model::Position;

namespace
{

// Two copies of the squad are in play here: squad() is the game's, Behind reaches the backend's.
// Sign carries a change from the backend to the game, and leaving the screen carries swaps and the
// formation the other way. An expectation has to pick the right one of the two.
struct SquadScreenTest : UiTest
{
    model::SquadManager& squad() const { return game().team().squadManager; }

    // The cast is to a reference, so it throws if another screen is current, and the test ends
    // there. The reference belongs to this visit; after a change of screen, Open has to be called
    // again.
    SquadScreen& Open()
    {
        GoTo(game::Screen::SquadScreen);
        return dynamic_cast<SquadScreen&>(*manager->currentScreen());
    }

    // Runs the action on the user's own career within the server, without a call from the client,
    // so nothing is added to the calls that a test counts. The game does not learn of the change
    // from this alone.
    void Behind(const std::function<void(backend::Career&)>& action)
    {
        run->backend.server().WithCareer(game().team().playfabID, action);
    }

    /// Cards that the player has just been given, as a result would bring them.
    void Sign(const std::function<void(backend::Career&)>& signing)
    {
        // The record is taken inside the career's callback, after the signing, but applied outside
        // it. Taken before the signing, it would not be sure to hold the new cards.
        std::shared_ptr<model::SquadUserData> record;
        Behind([&](backend::Career& career) {
            signing(career);
            record = career.Share<model::SquadUserData>();
        });
        game().Apply(record);
        run->Settle();
    }

    /// Reserves of the position, up to the count.
    void FillReserves(Position position, int count)
    {
        // It tops up and takes nothing away: with 5 reserves and a count of 12 it adds 7, and with
        // 12 or more it adds none.
        Sign([&](backend::Career& career) {
            const auto& players = model::Databases::instance().playerDatabase().basePlayers;
            // The game's squad does not change until Sign applies the record, so the count is read
            // once and then kept by hand. The outer loop goes through the players again when one
            // pass gives too few of the position, so the same player can be given twice. The inner
            // test of i stops the adding in the middle of a pass.
            for (int i = std::ssize(squad().GetReserves(position)); i < count;)
                for (const auto& player : players)
                    if (player.position == position && i < count)
                    {
                        career.cards().Add(player);
                        ++i;
                    }
        });
    }

    // Reads the backend's record and not the game's, so it shows whether a swap was really saved.
    std::vector<std::string> StoredStarters()
    {
        std::vector<std::string> starters;
        Behind([&](backend::Career& career) { starters = career.Read<model::SquadUserData>().starters; });
        return starters;
    }

    // Searches from the screen that is current at the time of the call. A node kept from an
    // earlier call still belongs to the screen it was found on.
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    std::string PageText() const { return Element("m_PageNumberText").GetString("value"); }
    int ShownReserves() const
    {
        int shown = 0;
        // The list can hold children that are not cards on show: one counts if it is active and
        // has an implicitWidth. Without both conditions the count could exceed the page.
        for (const Node& entry : Element("reservePlayerList").children())
            shown += entry.activeSelf() && entry.Has("implicitWidth") ? 1 : 0;
        return shown;
    }

    /// A call is answered within a few frames; this also outlasts the backend's limit of ten calls in fifteen seconds.
    void Answered() { Wait(16s); }
};

}

TEST_F(SquadScreenTest, EachTabShowsItsStartersAndItsReservesInPagesOfWhichTheLastIsNeverEmpty)
{
    SquadScreen& screen = Open();
    // The toggles stand in the order of the Position values, so the position's index finds its
    // toggle. The two frames give the screen time to fill the new page before it is read.
    const auto tab = [&](Position position) {
        Tap(Element("positionToggles").Each()[ToIndex(position)]);
        run->RunFrames(2);
    };
    for (const Position position : {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
    {
        tab(position);
        EXPECT_EQ(screen.selectedPosition(), position);
        // Starters are looked up by uid as widgets, while for reserves the length of the list is
        // compared, since a page shows at most twelve of them.
        for (const CricketerPtr& starter : squad().GetStarters(position))
            EXPECT_NE(screen.WidgetOf(starter->uid), nullptr) << EnumName(position);
        EXPECT_EQ(std::ssize(screen.reserves()), std::ssize(squad().GetReserves(position)));
    }

    // Pages of twelve: twelve make one page, thirteen a second page with one card.
    const struct
    {
        int reserves;
        std::string firstPage, lastPage;
        // The cards left for the last page: 25 reserves fill two pages of 12 and leave 1, while 24
        // fill two exactly and must not open a third.
        int onLastPage;
    } cases[] = {{12, "1/1", "1/1", 12}, {13, "1/2", "2/2", 1}, {24, "1/2", "2/2", 12}, {25, "1/3", "3/3", 1}};
    // The cases have to stay in rising order, because FillReserves cannot take cards away: after
    // 25 bowlers a case of 12 would fail at the count.
    for (const auto& c : cases)
    {
        FillReserves(Position::Bowler, c.reserves);
        // The case before ends on its last page. Going to another tab and back starts from the
        // first page again, which the next expectations take for granted.
        tab(Position::Batter);
        tab(Position::Bowler);
        ASSERT_EQ(std::ssize(screen.reserves()), c.reserves);
        EXPECT_EQ(PageText(), c.firstPage);
        EXPECT_EQ(Element("m_PageObject").activeSelf(), c.reserves > 12);
        EXPECT_EQ(ShownReserves(), std::min(12, c.reserves));
        for (int page = 0; page < screen.lastPage(); ++page)
            screen.ChangePage(true);
        // One turn more than there are pages. It has to leave the last page in place, so with 13
        // reserves the text stays at 2/2 and one card is shown.
        screen.ChangePage(true);
        EXPECT_EQ(PageText(), c.lastPage);
        EXPECT_EQ(ShownReserves(), c.onLastPage) << c.reserves;
        EXPECT_FALSE(Element("m_RightButton").IsInteractable());
        // With a single page neither arrow can be used; with more, the way back is open from the
        // last page.
        EXPECT_EQ(Element("m_LeftButton").IsInteractable(), c.reserves > 12);
    }
    Shoot("squad-bowlers");
}

TEST_F(SquadScreenTest, AReserveSwappedInIsSavedOnceOnLeavingAndTheChangeWaitsForTheBackend)
{
    // At least one batter has to be in reserve before the screen opens, or there would be nothing
    // to swap in. No tab is tapped afterwards, so the test relies on the screen opening on the
    // batters.
    FillReserves(Position::Batter, 1);
    SquadScreen& screen = Open();
    const CricketerPtr reserve = screen.reserves().front();
    // The weakest starter is worked out before the swap, while it still counts as a starter. On a
    // tie the first one found is kept.
    CricketerPtr weakest = squad().GetStarters(Position::Batter).front();
    for (const CricketerPtr& starter : squad().GetStarters(Position::Batter))
        if (starter->GetOverall01() < weakest->GetOverall01())
            weakest = starter;

    // A tap on the card itself leads to the bubble with its buttons, while the selectButton within
    // a card, used further down, acts directly.
    Tap(screen.WidgetOf(reserve->uid)->node);
    Wait(1500ms);
    const Node bubble = Element("selectCricketerWidget");
    ASSERT_TRUE(bubble.activeSelf());
    Tap(bubble.FindDeep("swapButton"));
    run->RunFrames(3);
    // Several batters start, so the player picks the one who makes room, and they are offered best first.
    const Node chooser = Element("swapCricketerWidget");
    ASSERT_TRUE(chooser.activeSelf());
    Shoot("squad-swap-chooser");
    // A press on the chooser's blank panel, over a card of the screen beneath, opens nothing and keeps the choice.
    const std::vector<Node> own = chooser.FindDeep("cricketers").Each();
    std::optional<Point> blank;
    // A point is blank if it lies on the chooser but on none of its cards that are showing, nor on
    // the incoming card or the close button. Hidden nodes are passed over, as their rectangles
    // would rule out points where nothing is drawn.
    const auto isBlank = [&](Point point) {
        const auto on = [&](const Node& c) { return c.activeInHierarchy() && c.canvasRect().Contains(point); };
        return chooser.canvasRect().Contains(point) && std::ranges::none_of(own, on) &&
               !on(chooser.FindDeep("swapInCricketer")) && !on(chooser.FindDeep("closeButton"));
    };
    for (const CricketerPtr& card : squad().cricketers())
        if (const UISquadCricketerWidget* beneath = screen.WidgetOf(card->uid))
        {
            const Rect rect = beneath->node.canvasRect();
            // Tries a grid of 7 by 7 points inside the card, at eighths of its size, so the edges
            // are left out. On a card 80 wide at x 100 the columns fall at 110, 120 and so on to
            // 170. Once a point is found, the conditions on blank end both loops and skip them for
            // the remaining cards.
            for (int row = 1; row < 8 && !blank; ++row)
                for (int column = 1; column < 8 && !blank; ++column)
                    if (const Point point{rect.x + rect.width * column / 8, rect.y + rect.height * row / 8};
                        isBlank(point))
                        blank = point;
        }
    ASSERT_TRUE(blank);
    // The press goes to the window at a bare point and not to a node, so the window itself decides
    // what lies on top there.
    window->PointerDown(*blank);
    window->PointerUp(*blank);
    // As long as the wait that brought up the bubble before. Had the press reached the card
    // beneath, its bubble would be open by now.
    Wait(1500ms);
    EXPECT_FALSE(Element("playerDialogBox").activeSelf());
    EXPECT_FALSE(Element("selectCricketerWidget").activeSelf());
    EXPECT_TRUE(chooser.activeSelf());
    const std::vector<Node> candidates = chooser.FindDeep("cricketers").Each();
    // Attaches the widget to a candidate's node to read its card. It takes the index as given, so
    // there must be two candidates for the comparison below.
    const auto offered = [&](int i) { return Attach<UISquadCricketerWidget>(candidates[i])->cricketer(); };
    EXPECT_GE(offered(0)->GetOverall01(), offered(1)->GetOverall01());
    const auto slot = std::ranges::find_if(candidates, [&](const Node& c) {
        // The node's own active state is tested first, so that an unused entry of the list is not
        // asked for its card.
        return c.activeSelf() && Attach<UISquadCricketerWidget>(c)->cricketer() == weakest;
    });
    ASSERT_NE(slot, candidates.end());
    Tap(slot->FindDeep("selectButton"));
    run->RunFrames(3);
    // The swap has taken effect in the game's squad already, while the backend has yet to hear of
    // it. HasLocalSwapChanges marks that gap.
    EXPECT_TRUE(reserve->IsStarter());
    EXPECT_FALSE(weakest->IsStarter());
    EXPECT_TRUE(squad().HasLocalSwapChanges());

    // Leaving sends the swap and waits for it; asking again meanwhile sends nothing more.
    faults = [](const std::string& name) {
        return name == "RequestSwapPlayer" ? backend::Fault::Delay(2s) : backend::Fault();
    };
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    run->RunFrames(3);
    EXPECT_TRUE(screen.isSyncing());
    EXPECT_EQ(manager->currentScreen(), &screen);
    // The second request comes while the first still waits. It must neither send the swap again
    // nor cancel the leaving, which goes through once the answer is in.
    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    EXPECT_EQ(CallsOf("RequestSwapPlayer"), 1);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_THAT(StoredStarters(), testing::Contains(reserve->uid));
    EXPECT_THAT(StoredStarters(), testing::Not(testing::Contains(weakest->uid)));

    // Nothing more to save, so the next visit leaves at once.
    Open();
    calls.clear();
    manager->ChangeScreen(game::Screen::HomeScreen);
    // Three frames are too few for the delayed swap call to be answered, so reaching home this
    // soon shows that nothing was waited for.
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    EXPECT_EQ(CallsOf("RequestSwapPlayer"), 0);
}

TEST_F(SquadScreenTest, AnAutomaticPickBringsInTheBetterReserveAndWithNoneSwapsNothing)
{
    SquadScreen& screen = Open();
    // The new club starts with its best eleven.
    EXPECT_FALSE(Element("autoPickButton").IsInteractable());
    // Called directly, since the button cannot be pressed in this state. With no better reserve it
    // must leave the squad unchanged and the screen open to input, without starting the animation
    // that would block it.
    screen.OnAutoPickButton();
    EXPECT_FALSE(squad().HasLocalSwapChanges());
    EXPECT_TRUE(screen.node.IsInteractable());

    // The lambda lets the result be const. It is worked out before the signing, as the new card is
    // chosen by comparison with it.
    const CricketerPtr weakest = [&] {
        CricketerPtr weakest = squad().GetStarters(Position::Bowler).front();
        for (const CricketerPtr& starter : squad().GetStarters(Position::Bowler))
            weakest = starter->GetOverall01() < weakest->GetOverall01() ? starter : weakest;
        return weakest;
    }();
    Sign([&](backend::Career& career) {
        backend::SignCard(career, [&](const model::PlayerDatabaseEntry& player) {
            // The margin of 0.05 keeps the new card clearly ahead: with a weakest bowler at 0.60
            // it must be above 0.65, so neither a tie nor rounding can decide the pick.
            return player.position == Position::Bowler && player.ovr01 > weakest->GetOverall01() + 0.05f;
        });
    });
    Tap(Element("positionToggles").Each()[ToIndex(Position::Bowler)]);
    run->RunFrames(2);
    ASSERT_TRUE(Element("autoPickButton").IsInteractable());
    Tap(Element("autoPickButton"));
    run->RunFrames(3);
    EXPECT_FALSE(weakest->IsStarter());
    EXPECT_TRUE(squad().HasLocalSwapChanges());
    // With the better bowler in the side, no reserve improves it further, so the button goes dark
    // again.
    EXPECT_FALSE(Element("autoPickButton").IsInteractable());
    // The swap's animation gives the cards back.
    Wait(600ms);
    EXPECT_TRUE(screen.node.IsInteractable());
}

TEST_F(SquadScreenTest, AFormationChosenWhileTheChooserIsStillOpenIsSentBeforeTheScreenIsLeft)
{
    // With three to spare in these positions, a formation can ask for up to three more of one of
    // them and still be filled.
    for (const Position position : {Position::Batter, Position::Bowler, Position::AllRounder})
        FillReserves(position, 3);
    SquadScreen& screen = Open();
    const int current = game().team().squadUserData()->formationID;
    Tap(Element("formationButton"));
    run->RunFrames(3);
    Shoot("squad-formations");
    auto* popup = Attach<UISquadScreenFormationPopup>(Element("formationPopup"));
    ASSERT_TRUE(popup->node.activeSelf());
    // Stays at -1 if no row qualifies, and the assertion after the loop then stops the test before
    // it tries to leave.
    int other = -1;
    // Takes the first formation that can really be chosen: its row is shown, is not locked and is
    // not the one already switched on. The loop ends after the tap, because a second choice would
    // replace the first.
    for (const Node& entry : popup->node.FindDeep("formationGrid").children())
        if (auto* row = entry.GetBehaviour<UISquadScreenFormationEntry>();
            row && entry.activeSelf() && !row->isLocked() && !row->toggle().isOn())
        {
            Tap(row->toggle());
            other = popup->SelectedFormationID();
            break;
        }
    ASSERT_GE(other, 0);
    ASSERT_NE(other, current);

    calls.clear();
    // The popup is still open here, and nothing has closed it or confirmed the choice. Leaving
    // must therefore collect the selection itself and save it before home is shown.
    manager->ChangeScreen(game::Screen::HomeScreen);
    Answered();
    EXPECT_EQ(CallsOf("RequestChangeFormation"), 1);
    // Changing the formation is a call of its own; the cards that move because of it must not be
    // sent as swaps as well.
    EXPECT_EQ(CallsOf("RequestSwapPlayer"), 0);
    EXPECT_EQ(game().team().squadUserData()->formationID, other);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::HomeScreen);
    (void)screen;
}

TEST_F(SquadScreenTest, ACardsPopupOpensFromItsSlotAndTheBubbleAndSellsAReserveOnceTheSwapsAreSaved)
{
    // Two batters are needed, as one is swapped in below and a different one is sold.
    FillReserves(Position::Batter, 2);
    SquadScreen& screen = Open();
    UIPlayerDialogBox& popup = *screen.playerPopup();
    const Node faded = Element("mainCanvasGroup");

    // A starter's slot opens its popup at once, over the faded screen: no sale, but the captaincy.
    const CricketerPtr starter = squad().GetStarters(Position::Batter).front();
    Tap(screen.WidgetOf(starter->uid)->node.FindDeep("selectButton"));
    run->RunFrames(3);
    ASSERT_TRUE(screen.AnyPopupVisible());
    EXPECT_EQ(popup.player(), starter);
    EXPECT_EQ(faded.alpha(), 0);
    EXPECT_FALSE(popup.node.FindDeep("sellContainers").activeSelf());
    EXPECT_TRUE(popup.node.FindDeep("captainContainers").activeSelf());
    Tap(popup.node.FindDeep("stateToggles").Each()[ToIndex(UIPlayerDialogBox::State::History)]);
    run->RunFrames(2);
    EXPECT_EQ(popup.state(), UIPlayerDialogBox::State::History);
    Shoot("squad-player-popup-history");
    // The back button closes the popup before it leaves the screen.
    EXPECT_EQ(manager->OnBackButton(), game::NavigationResult::HandledByScreen);
    EXPECT_EQ(manager->currentScreen(), &screen);
    EXPECT_FALSE(screen.AnyPopupVisible());
    EXPECT_EQ(faded.alpha(), 1);
    // With no popup left to hide, the request is answered with false, so the screen does not claim
    // to have handled it.
    EXPECT_FALSE(screen.OnRequest(game::HideSquadPopups{}));

    // A reserve first swapped in and out again leaves the squad with a pending change.
    const CricketerPtr first = screen.reserves().front();
    const CricketerPtr reserve = screen.reserves().back();
    Tap(screen.WidgetOf(first->uid)->node);
    Wait(1500ms);
    Tap(Element("selectCricketerWidget").FindDeep("swapButton"));
    run->RunFrames(3);
    Tap(Element("swapCricketerWidget").FindDeep("cricketers").Each().front().FindDeep("selectButton"));
    // Lasts past the swap's animation, during which the screen takes no input, so that the next
    // tap is not lost.
    Wait(600ms);
    ASSERT_TRUE(squad().HasLocalSwapChanges());

    // The bubble's profile button opens the reserve's popup on its stats.
    Tap(screen.WidgetOf(reserve->uid)->node);
    Wait(1500ms);
    Tap(Element("selectCricketerWidget").FindDeep("profileButton"));
    run->RunFrames(3);
    ASSERT_TRUE(screen.AnyPopupVisible());
    EXPECT_EQ(popup.player(), reserve);
    EXPECT_EQ(popup.state(), UIPlayerDialogBox::State::Stats);
    // Looks at the whole chain of parents, as the sale must be visible on the stats page and not
    // merely switched on within a hidden one.
    ASSERT_TRUE(popup.node.FindDeep("sellContainers").activeInHierarchy());
    Shoot("squad-player-popup");

    // Its sale goes through the sell dialog, and the pending swap is saved before the card is released.
    calls.clear();
    Tap(popup.node.FindDeep("sellButton"));
    Wait();
    // The cached lookup gives a pointer, which is tested along with the dialog's active state
    // before its button is used.
    auto* sell = manager->dialogBoxManager.GetDialogCached<UISellPlayerDialogBox>();
    ASSERT_TRUE(sell && sell->node.activeSelf());
    Tap(sell->node.FindDeep("quickSellButton"));
    Answered();
    EXPECT_EQ(CallsOf("RequestSwapPlayer"), 1);
    EXPECT_EQ(CallsOf("RequestReleasePlayers"), 1);
    // The sold card must be gone from the game's squad and from the screen's widgets, and its
    // popup closed with it.
    EXPECT_FALSE(squad().GetCricketer(reserve->uid));
    EXPECT_FALSE(screen.AnyPopupVisible());
    EXPECT_EQ(screen.WidgetOf(reserve->uid), nullptr);
    EXPECT_FALSE(squad().HasLocalSwapChanges());
}

TEST_F(SquadScreenTest, PositionRatingsAverageTheStartersOverTheFormationsPlacesAndSumTheKeepers)
{
    // Copies a real player from the database and changes just the position and the rating, so the
    // other fields stay plausible.
    const auto card = [](Position position, float ovr01) {
        model::PlayerDatabaseEntry entry = model::Databases::instance().playerDatabase().basePlayers.front();
        entry.position = position;
        entry.ovr01 = ovr01;
        return model::Cricketer::Create(entry);
    };
    const model::FormationData formation{.index = 0, .batterCount = 2, .bowlerCount = 4, .allrounderCount = 3};
    // The side is left short on purpose, as the divisor is the number of places and not of cards:
    // one bowler at 60 over four places gives 15, and three empty places for all-rounders give 0.
    // The keeper has no count in the formation, so that card's 68 stands undivided.
    const std::array<float, 4> ratings =
        SquadScreen::PositionRatings({card(Position::Batter, 0.795f), card(Position::Batter, 0.745f),
                                      card(Position::WicketKeeper, 0.675f), card(Position::Bowler, 0.6f)},
                                     formation);
    EXPECT_EQ(card(Position::Batter, 0.795f)->GetOverallForUI(), 80);
    EXPECT_EQ(ratings[ToIndex(Position::Batter)], 77);
    EXPECT_EQ(ratings[ToIndex(Position::WicketKeeper)], 68);
    // One bowler of four places.
    EXPECT_EQ(ratings[ToIndex(Position::Bowler)], 15);
    EXPECT_EQ(ratings[ToIndex(Position::AllRounder)], 0);

    SquadScreen& screen = Open();
    (void)screen;
    // The ratings are whole numbers, so the two decimals of the label must both be zero.
    for (const Node& label : Element("positionRatings").Each())
        EXPECT_THAT(label.GetString("value"), testing::EndsWith(".00"));
}

TEST_F(SquadScreenTest, ATimerUpdateThatTheFitnessManagerDropsDoesNotStopTheNextOne)
{
    game::FitnessManager& fitness = game().fitnessManager;
    const auto tire = [&] {
        std::shared_ptr<model::FitnessUserData> record;
        Behind([&](backend::Career& career) {
            // Played long enough ago that the first recovery is due.
            career.condition().AfterMatch(career.Read<model::SquadUserData>().starters, career.now() - 2h);
            record = career.Share<model::FitnessUserData>();
        });
        // Applied to the game as well, because its fitness manager decides from the game's record
        // whether a recovery is due.
        game().Apply(record);
    };
    tire();
    ASSERT_TRUE(fitness.ShouldRecoverTimers());
    // Home's own update is under way when the squad asks for one, and so the squad's is dropped.
    faults = [](const std::string& name) {
        return name == "RequestUpdateFitnessTimers" ? backend::Fault::Delay(1s) : backend::Fault();
    };
    // Started before the screen opens, so that the manager is busy when the screen's own request
    // arrives.
    fitness.UpdateSquadTimers(false);
    SquadScreen& screen = Open();
    EXPECT_TRUE(fitness.IsUpdatingTimers());
    EXPECT_TRUE(screen.isRequestingRecoverTimer());
    Wait(3s);
    // The dropped request brings no answer of its own. If the screen's flag stayed set, it would
    // go on believing that it waits and would not ask again.
    EXPECT_FALSE(screen.isRequestingRecoverTimer());

    // The next recovery is due within the hour, and the squad asks for it itself.
    calls.clear();
    // Goes forward a second at a time for up to an hour and stops at the first call. Without a
    // call the loop runs out and the count of one fails.
    for (int second = 0; second < 3600 && CallsOf("RequestUpdateFitnessTimers") == 0; ++second)
        run->RunFor(1s, 1s);
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 1);
    Wait(3s);
    EXPECT_FALSE(screen.isRequestingRecoverTimer());
}

TEST_F(SquadScreenTest, TheRankingsWaitForTheFirstLeagueMatch)
{
    Open();
    EXPECT_FALSE(Element("m_RankingsScreenButton").IsInteractable());
    EXPECT_TRUE(Element("rankingsLocked").activeSelf());

    // With that word below them, the side's buttons still stand above the bottom bar, their words whole.
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait();
            Shoot(fmt::format("squad-side-{}-{}x{}", EnumName(language), width, height));
            // The side column stands in the room that the bars leave.
            const scene::Rect room = Element("teamData").parent().parent().canvasRect();
            const float bar = room.y + room.height;
            for (const char* name :
                 {"autoPickButton", "m_RankingsScreenButton", "battingOrderButton", "bowlingOrderButton"})
            {
                const Node button = Element(name);
                const scene::Rect box = button.canvasRect();
                EXPECT_LE(box.y + box.height, bar) << name << " at " << width << "x" << height;
                std::vector<Node> parts = button.children();
                // Walks through the button's whole tree by adding children to the list it is
                // reading. It goes by index, because push_back may move the storage and would
                // leave an iterator dangling.
                for (size_t i = 0; i < parts.size(); ++i)
                {
                    for (const Node& below : parts[i].children())
                        parts.push_back(below);
                    // Picks out the nodes that carry text. Empty labels are passed over, as they
                    // have no words to cut off.
                    if (parts[i].Has("truncated") && parts[i].Has("value") && !parts[i].GetString("value").empty())
                    {
                        EXPECT_FALSE(parts[i].GetBool("truncated"))
                            << parts[i].GetString("value") << " at " << width << "x" << height;
                    }
                }
            }
        }
    }
    SetLanguage(GameLanguage::English);
    window->Resize(1280, 720);
}

TEST_F(SquadScreenTest, ASquadOfTwoThousandCardsPagesItsReservesByPosition)
{
    Sign([](backend::Career& career) {
        const auto& players = model::Databases::instance().playerDatabase().basePlayers;
        // Starts the player list again when it runs out, so the number of cards does not depend on
        // the size of the database.
        for (int card = 0; card < 2000; ++card)
            career.cards().Add(players[card % players.size()]);
    });
    SquadScreen& screen = Open();
    for (const Position position : {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
    {
        Tap(Element("positionToggles").Each()[ToIndex(position)]);
        run->RunFrames(2);
        const int reserves = static_cast<int>(squad().GetReserves(position).size());
        ASSERT_EQ(std::ssize(screen.reserves()), reserves);
        // Rounds up to whole pages: 12 reserves give 11 / 12 + 1 = 1, and 13 give 12 / 12 + 1 = 2.
        // With none, -1 / 12 is 0 in whole numbers, so the text is still 1/1.
        EXPECT_EQ(PageText(), fmt::format("1/{}", (reserves - 1) / 12 + 1));
        EXPECT_EQ(ShownReserves(), std::min(12, reserves));
    }
    Shoot("squad-2000");

    // In German, a reserve's popup and its sale.
    SetLanguage(GameLanguage::German);
    // The loop ended on the all-rounders' tab, so this is the first reserve from there.
    const CricketerPtr reserve = screen.reserves().front();
    Tap(screen.WidgetOf(reserve->uid)->node);
    Wait(1500ms);
    Shoot("squad-2000-bubble-de");
    Tap(Element("selectCricketerWidget").FindDeep("profileButton"));
    run->RunFrames(3);
    EXPECT_EQ(screen.playerPopup()->player(), reserve);
    Shoot("squad-2000-popup-de");
    Tap(screen.playerPopup()->node.FindDeep("sellButton"));
    Wait();
    Shoot("squad-2000-sell-de");
    // The dialog and the popup are closed before the screen is left, so that they do not cover the
    // pictures of the next screens.
    manager->dialogBoxManager.GetDialog<UISellPlayerDialogBox>().Hide();
    screen.HidePopups();
    Wait();
    GoTo(game::Screen::SetCaptainScreen);
    Shoot("captain-2000-de");
    GoTo(game::Screen::PlayerRankingsScreen);
    Shoot("rankings-2000-de");
}

TEST_F(SquadScreenTest, AnAdvertWatchedInACardsPopupRestsTheCard)
{
    std::shared_ptr<model::FitnessUserData> tired;
    Behind([&](backend::Career& career) {
        // Three matches at the same moment leave no time for recovery between them, so the
        // starters are tired enough for a rest to show.
        for (int match = 0; match < 3; ++match)
            career.condition().AfterMatch(career.Read<model::SquadUserData>().starters, career.now());
        tired = career.Share<model::FitnessUserData>();
    });
    game().Apply(tired);
    run->Settle();
    SquadScreen& screen = Open();
    UIPlayerDialogBox& popup = *screen.playerPopup();
    const CricketerPtr starter = squad().GetStarters(Position::Batter).front();
    // Kept as a number, so that later changes to the card cannot alter what the new value is
    // compared with.
    const int fitness = starter->fitnessNum();
    Tap(screen.WidgetOf(starter->uid)->node.FindDeep("selectButton"));
    run->RunFrames(3);
    ASSERT_EQ(popup.player(), starter);

    calls.clear();
    Tap(popup.node.FindDeep("recoverFitnessWatchAdButton"));
    // The advert does not start in the frame of the tap. SecondsLeft has a value once it plays,
    // and the next line reads that value, so the assertion must come first.
    ASSERT_TRUE(run->RunUntil([&] { return run->device.ads.SecondsLeft().has_value(); }));
    // The cast cuts off the fraction and the 2 makes up for it: 14.6 seconds left become 14 + 2 =
    // 16, which is past the end.
    run->RunFor(std::chrono::seconds(static_cast<int>(*run->device.ads.SecondsLeft()) + 2));
    Answered();
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 1);
    // The card is fetched again by its uid, while the popup is asked for its own copy below, so
    // that both the squad and the display are checked.
    EXPECT_GT(squad().GetCricketer(starter->uid)->fitnessNum(), fitness);
    // The popup shows the rested card, and nothing is left waiting.
    EXPECT_GT(popup.player()->fitnessNum(), fitness);
    EXPECT_FALSE(ui().isLoadingShown);
}
