/*
 * Plays the fitness screen as a user would, with cards tired on the backend beforehand where rows
 * are needed, and checks rows, labels, balances and the calls sent. A test changes the backend's
 * career through Tire, which also hands the changed record to the device, and then opens the
 * screen. Taps go out as backend calls, so a test waits for the answer before it reads fitness or
 * tea breaks. The helpers look the current screen up afresh on each call and keep no state of
 * their own.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "game/Game.h"
#include "game/career/FitnessManager.h"
#include "game/economy/FinancesManager.h"
#include "game/ports/ScreenRequests.h"
#include "model/design/DesignData.h"
#include "model/team/SquadUserData.h"
#include "ui/UiTest.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/squad/player/UIPlayerInfoDialogBox.h"
#include "ui/squad/player/UISellPlayerDialogBox.h"
#include "ui/squad/training/FitnessScreen.h"

using namespace scene;
using namespace ui;
using namespace std::chrono_literals;
using model::CricketerPtr;

namespace
{

struct FitnessScreenTest : UiTest
{
    model::SquadManager& squad() const { return game().team().squadManager; }

    FitnessScreen& Open()
    {
        GoTo(game::Screen::FitnessScreen);
        return dynamic_cast<FitnessScreen&>(*manager->currentScreen());
    }
    // The cast to a reference throws std::bad_cast while another screen is current, so call this
    // just when the fitness screen is up. Rows and Element take whatever screen is current and
    // have no such limit.
    FitnessScreen& screen() const { return dynamic_cast<FitnessScreen&>(*manager->currentScreen()); }

    // Touches the backend's career and nothing on the device. A test that wants the device to see
    // the change must apply the record as well, as Tire does.
    void Behind(const std::function<void(backend::Career&)>& action)
    {
        run->backend.server().WithCareer(game().team().playfabID, action);
    }
    /// Changes the fitness of cards on the backend, played `hoursAgo`, and hands the device the record.
    void Tire(const std::function<void(backend::Career&)>& change)
    {
        std::shared_ptr<model::FitnessUserData> record;
        Behind([&](backend::Career& career) {
            change(career);
            // Shared after the change, so that the record carries it. The action has to have run
            // by the time Behind returns, because the record is applied straight afterwards.
            record = career.Share<model::FitnessUserData>();
        });
        game().Apply(record);
        run->Settle();
    }
    void TireStarters(std::chrono::hours ago = 0h)
    {
        Tire([&](backend::Career& career) {
            // Dating the match back gives the cards recovery that is already due: with 2h the loss
            // is two hours old at the moment the device first hears of it.
            career.condition().AfterMatch(career.Read<model::SquadUserData>().starters, career.now() - ago);
        });
    }

    /// The rows shown, grouped by position in the layout's order.
    std::vector<UIFitnessScreenEntry*> Rows() const
    {
        std::vector<UIFitnessScreenEntry*> shown;
        // The search also turns up rows that are switched off or hold no card, and these must not
        // count as shown.
        for (auto* row : manager->currentScreen()->node.GetBehavioursInChildren<UIFitnessScreenEntry>())
            if (row->node.activeInHierarchy() && row->Player())
                shown.push_back(row);
        return shown;
    }
    // Compares pointers and not uids, so the card must be the very object that the row holds.
    // Gives null when no shown row has it, which the tests use to prove that a card has left the
    // list.
    UIFitnessScreenEntry* RowOf(const CricketerPtr& card) const
    {
        for (UIFitnessScreenEntry* row : Rows())
            if (row->Player() == card)
                return row;
        return nullptr;
    }
    /// The cards of one position's list, in the order in which it shows them.
    std::vector<CricketerPtr> ShownAt(model::Position position) const
    {
        std::vector<CricketerPtr> cards;
        auto* grid = screen().node.GetBehavioursInChildren<UIPlayerPositionGridList>().front()->Grid(position);
        for (const PlayerGridRow* row : grid->ShownRows())
            cards.push_back(row->player);
        return cards;
    }
    Node Element(std::string_view name) const { return manager->currentScreen()->node.FindDeep(name); }
    // The toggles are found by their place under "sortToggles", so their order in the layout must
    // match the order of SortType.
    Node Sort(FitnessScreen::SortType type) const { return Element("sortToggles").Each()[ToIndex(type)]; }
    /// The backend sends no more than ten calls in fifteen seconds.
    void Answered() { Wait(16s); }
};

}

TEST_F(FitnessScreenTest, AFullyFitSquadShowsTheEmptyState)
{
    // Nobody is tired first, so this also relies on the squad starting out at full fitness.
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Element("emptyContainers").activeSelf());
    Shoot("FitnessScreenEmpty");
}

TEST_F(FitnessScreenTest, EachSortKeepsItsOrderWithinAPosition)
{
    // The batters tired by different amounts, so that fitness and rating give different orders.
    const model::CricketerList batters = squad().GetStarters(model::Position::Batter);
    // The losses below repeat after three cards: 5, 12, 19, then 5 again. With fewer than three
    // batters the lists would be too short to tell the sorts apart.
    ASSERT_GE(batters.size(), 3u);
    Tire([&](backend::Career& career) {
        for (size_t i = 0; i < batters.size(); ++i)
            career.condition().ChangeFitness(*batters[i], -5 - 7 * static_cast<int>(i % 3), career.now());
    });
    FitnessScreen& shown = Open();
    EXPECT_EQ(shown.sortType(), FitnessScreen::SortType::Fitness);
    EXPECT_TRUE(Sort(FitnessScreen::SortType::Fitness).GetBool("isOn"));
    EXPECT_EQ(ShownAt(model::Position::Batter).size(), batters.size());
    // Reads the list anew on each call, so it can be used again after a change of sort. Ratings
    // are scaled and cut to whole thousandths, 0.7346 becoming 734; that cannot upset a falling
    // order, and equal neighbours pass the checks too.
    const auto order = [&] {
        std::vector<int> fitness, ratings;
        for (const CricketerPtr& card : ShownAt(model::Position::Batter))
        {
            fitness.push_back(card->fitnessNum());
            ratings.push_back(static_cast<int>(card->GetOverall01() * 1000));
        }
        return std::pair{fitness, ratings};
    };
    // `ignored` holds the ratings in the order that the fitness sort gives. They must not happen
    // to fall as well, or the later check by rating would pass without the sort having changed
    // anything.
    const auto [byFitness, ignored] = order();
    EXPECT_TRUE(std::ranges::is_sorted(byFitness, std::greater<>()));
    EXPECT_FALSE(std::ranges::is_sorted(ignored, std::greater<>())) << "the fixture must tell the two sorts apart";
    Shoot("FitnessScreenByFitness");

    Sort(FitnessScreen::SortType::Overall).Call("click");
    run->RunFrames(2);
    EXPECT_EQ(shown.sortType(), FitnessScreen::SortType::Overall);
    const auto [fitnessNow, byRating] = order();
    EXPECT_TRUE(std::ranges::is_sorted(byRating, std::greater<>()));

    // The choice outlasts leaving and coming back.
    GoTo(game::Screen::HomeScreen);
    Open();
    // `shown` still comes from the first Open, so this relies on the screen object living on while
    // home is displayed.
    EXPECT_EQ(shown.sortType(), FitnessScreen::SortType::Overall);
    EXPECT_TRUE(std::ranges::is_sorted(order().second, std::greater<>()));
}

TEST_F(FitnessScreenTest, ATeaBreakRestoresWhatTheRowShowsAndWithoutOneTheRowLeadsToTheStore)
{
    TireStarters();
    const CricketerPtr card = squad().starters().front();
    FitnessScreen& shown = Open();
    UIFitnessScreenEntry* row = RowOf(card);
    ASSERT_TRUE(row);
    const int fitness = card->fitnessNum(), teaBreaks = game().financesManager.teabreak();
    ASSERT_GT(teaBreaks, 0);
    const Button use(row, "useButton");
    EXPECT_TRUE(use.GetBool("looksInteractable"));
    // nearbyint rounds a half to the even neighbour by default, so 12.5 would read +12 and 13.5
    // would read +14. The expected text has to round in the same way as the label.
    EXPECT_EQ(use.GetString("text"), "+" + std::to_string(static_cast<int>(std::nearbyint(
                                               model::DesignData::instance()->fitnessRecoveredTeaBreak))));

    use.Click();
    Answered();
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 1);
    EXPECT_EQ(game().financesManager.teabreak(), teaBreaks - 1);
    // Sets the promise on the button against what the card really gained. The card must have lost
    // at least that much, since a gain cut short at full fitness would not match.
    EXPECT_EQ("+" + std::to_string(card->fitnessNum() - fitness), use.GetString("text"));
    EXPECT_EQ(&screen(), &shown);

    // Out of tea breaks, every row looks spent and a tap opens the store's consumables.
    for (int spent = 0; spent < 10 && game().financesManager.teabreak() > 0; ++spent)
    {
        // Rows are fetched again for each tap, because a recovered card may leave the list, and at
        // least one tired card must remain. The limit of ten turns a balance that never falls into
        // a failed assertion below instead of an endless loop.
        Button(Rows().front(), "useButton").Click();
        Answered();
    }
    ASSERT_EQ(game().financesManager.teabreak(), 0);
    GoTo(game::Screen::HomeScreen);
    Open();
    for (UIFitnessScreenEntry* each : Rows())
        EXPECT_FALSE(Button(each, "useButton").GetBool("looksInteractable"));
    Shoot("FitnessScreenNoTeaBreaks");
    // The earlier taps have already raised this count, so the proof that the last tap sent nothing
    // is that it stays the same.
    const int recoveries = CallsOf("RequestRecoverFitness");
    Button(Rows().front(), "useButton").Click();
    run->RunFrames(3);
    EXPECT_EQ(manager->currentScreen()->ScreenType(), game::Screen::StoreScreen);
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), recoveries);
}

TEST_F(FitnessScreenTest, AReserveSoldFromItsInfoDialogLeavesTheListAtOnce)
{
    CricketerPtr reserve;
    // Keeps the first card that is not a starter; the `!reserve` test stops later ones from
    // replacing it.
    for (const CricketerPtr& card : squad().cricketers())
        if (!card->IsStarter() && !reserve)
            reserve = card;
    ASSERT_TRUE(reserve);
    // A fully fit card has no row, so the reserve must be tired before his info button can be
    // found.
    Tire([&](backend::Career& career) { career.condition().ChangeFitness(*reserve, -30, career.now()); });
    FitnessScreen& shown = Open();
    UIFitnessScreenEntry* row = RowOf(reserve);
    ASSERT_TRUE(row);
    Tap(Node(row, "infoButton"));
    Wait();
    auto& info = manager->dialogBoxManager.GetDialog<UIPlayerInfoDialogBox>();
    ASSERT_TRUE(info.IsShown());
    Tap(info.node.FindDeep("sellButton"));
    Wait();
    auto& sell = manager->dialogBoxManager.GetDialog<UISellPlayerDialogBox>();
    ASSERT_TRUE(sell.IsShown());
    Tap(sell.node.FindDeep("quickSellButton"));
    // The sale is complete for the device when the squad no longer finds the uid. Looking at the
    // rows sooner could still find the card there.
    ASSERT_TRUE(run->RunUntil([&] { return !squad().GetCricketer(reserve->uid); }));
    Wait();
    EXPECT_EQ(&screen(), &shown);
    EXPECT_FALSE(RowOf(reserve));
}

TEST_F(FitnessScreenTest, AnAdvertRestoresTheCardOnceWatchedAndTheListIsBuiltAgain)
{
    TireStarters();
    const CricketerPtr card = squad().starters().front();
    Open();
    const int fitness = card->fitnessNum(), teaBreaks = game().financesManager.teabreak();
    UIFitnessScreenEntry* row = RowOf(card);
    ASSERT_TRUE(row);
    Node(row, "m_AdButton").FindDeep("button").Call("click");
    // Time for the advert to play out comes first, and then the wait for the recovery request that
    // follows it.
    Wait(10s);
    Answered();
    EXPECT_EQ(CallsOf("RequestRecoverFitness"), 1);
    EXPECT_EQ(card->fitnessNum(),
              fitness + static_cast<int>(std::nearbyint(model::DesignData::instance()->fitnessRecoveredWatchAd)));
    // The advert pays for the recovery, so the stock of tea breaks must be untouched.
    EXPECT_EQ(game().financesManager.teabreak(), teaBreaks);
}

TEST_F(FitnessScreenTest, TheRefreshAfterATimerUpdateShowsNoCardThatHasRecovered)
{
    // Played long ago: the card will be back to full when the due hours are applied.
    const CricketerPtr card = squad().starters().front();
    Tire([&](backend::Career& career) { career.condition().ChangeFitness(*card, -1, career.now() - 3h); });
    // One point is missing and three hours are due, yet the device still counts the card as tired
    // until the timer update is answered. Without this gap the screen would have nothing to ask
    // for.
    ASSERT_TRUE(card->CanRecoverFitness());
    FitnessScreen& shown = Open();
    // Either state is right here, as the screen may already have asked for the update by the time
    // Open returns.
    EXPECT_TRUE(RowOf(card) || shown.isRequestingRecoverTimer());
    Answered();
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 1);
    EXPECT_FALSE(card->CanRecoverFitness());
    EXPECT_FALSE(RowOf(card));
    EXPECT_TRUE(Element("emptyContainers").activeSelf());
    EXPECT_FALSE(shown.isRequestingRecoverTimer());
}

TEST_F(FitnessScreenTest, ATimerUpdateThatTheFitnessManagerDropsDoesNotStopTheNextOne)
{
    game::FitnessManager& fitness = game().fitnessManager;
    TireStarters(2h);
    ASSERT_TRUE(fitness.ShouldRecoverTimers());
    // Home's own update is under way when the fitness screen asks for one, and so the screen's is dropped.
    faults = [](const std::string& name) {
        return name == "RequestUpdateFitnessTimers" ? backend::Fault::Delay(1s) : backend::Fault();
    };
    // The one-second delay keeps this call unanswered while the screen opens, which is what makes
    // the two requests overlap.
    fitness.UpdateSquadTimers(false);
    FitnessScreen& shown = Open();
    EXPECT_TRUE(shown.isRequestingRecoverTimer());
    // Three seconds outlast the delayed answer. The screen's flag must clear although its own
    // request was dropped; if it stayed set, the screen would wait for ever and the loop below
    // would find no call.
    Wait(3s);
    EXPECT_FALSE(shown.isRequestingRecoverTimer());

    // The next recovery is due within the hour, and the screen asks for it itself.
    calls.clear();
    // Steps through at most an hour, a second at a time, and stops at the first request. The count
    // starts from nought because the calls were cleared just before.
    for (int second = 0; second < 3600 && CallsOf("RequestUpdateFitnessTimers") == 0; ++second)
        run->RunFor(1s, 1s);
    EXPECT_EQ(CallsOf("RequestUpdateFitnessTimers"), 1);
}
