/*
 * Drives the pack reveal screen from the grant of a pack to the cards in the squad. Packs are put
 * into the career on the server, handed to the screen as it is entered, brought to their overview
 * by taps, and then checked in the squad, the backend calls and the screen that follows. A pack
 * handed over as `nullptr` makes the screen request its opening, while a result that is handed
 * over is shown without a request. The tests therefore grant first, enter second and reveal third,
 * and read `cards()` once the overview is up.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "game/economy/PackManager.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/save/PackUserData.h"
#include "model/team/Team.h"
#include "ui/UiTest.h"
#include "ui/interface/StandInOverlays.h"
#include "ui/store/PackRevealScreen.h"

#include <stdexcept>

using namespace std::chrono_literals;
using game::Screen;
using ui::PackRevealScreen;
using State = PackRevealScreen::State;

namespace
{

/// The reveal screen over a career that holds unopened packs on the server.
struct PackReveal : UiTest
{
    void Grant(const std::string& packID, int count)
    {
        run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
            backend::GrantPacks(career, packID, count, model::RewardSource::LeagueReward);
        });
    }

    /// Goes to the reveal with what `handOver` gives it, which may be nothing to show.
    void Enter(const std::function<void(PackRevealScreen&)>& handOver)
    {
        // The lambda keeps its own copy of `handOver`, so it does not depend on the caller's
        // reference. The cast to a reference throws if the screen is of another type, which ends
        // the test instead of going on with a null pointer.
        manager->ChangeScreen(Screen::PackRevealScreen, true,
                              [handOver](ui::UIScreen& screen) { handOver(dynamic_cast<PackRevealScreen&>(screen)); });
        Wait();
    }

    /// Goes to the reveal, which stays to show what it was given.
    PackRevealScreen& Open(const std::function<void(PackRevealScreen&)>& handOver)
    {
        Enter(handOver);
        // A null here means that the reveal has already gone. The throw is needed because gtest's
        // ASSERT macros work only in functions that return void, and this one owes its caller a
        // reference.
        PackRevealScreen* screen = manager->GetScreen<PackRevealScreen>();
        if (!screen)
            throw std::runtime_error("The reveal left with the packs it was given");
        return *screen;
    }

    /// Taps until the overview of the current pack shows.
    void RevealAll(PackRevealScreen& screen)
    {
        // The pack may wait its turn behind the game's other calls.
        screen.OnContinueRevealSequence();
        // A failed ASSERT leaves this helper but not the test that called it, which carries on
        // with its next line.
        ASSERT_TRUE(run->RunUntil([&] { return screen.state() == State::Revealing; }));
        // The state is checked before each tap, so none lands on the finished overview, where
        // going on would move to the next pack or leave the screen. Thirty taps at 100 ms bound
        // the loop to about three seconds, and a sequence that hangs is then reported by the
        // ASSERT below.
        for (int taps = 0; screen.state() != State::RevealAll && taps < 30; ++taps)
        {
            screen.OnContinueRevealSequence();
            Wait(100ms);
        }
        ASSERT_EQ(screen.state(), State::RevealAll);
    }

    // Looks in the game's own team, not in the server's career, and by the uid of the card, so
    // another card of the same player does not count.
    bool SquadHolds(const std::string& uid) const { return game().team().squadManager.GetCricketer(uid) != nullptr; }
};

}

TEST_F(PackReveal, EachQueuedPackIsOpenedByItsOwnRequestAndItsCardsAreInTheSquad)
{
    // The count matches the one given to the screen below, so both queued packs have an unopened
    // pack behind them.
    Grant("silver", 2);
    PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", nullptr, 2); });
    ASSERT_EQ(manager->currentScreen(), &screen);

    // A real tap while the pack is being opened starts the reveal once the cards are in.
    Tap(scene::Node(&screen, "revealSequenceButtons"));
    Tap(scene::Node(&screen, "revealSequenceButtons"));
    Wait();
    EXPECT_EQ(screen.state(), State::Revealing);
    Shoot("pack-reveal-big-card");

    RevealAll(screen);
    Shoot("pack-reveal-overview");
    // Copied, because by the time of the comparison below the screen holds the second pack's
    // cards.
    const std::vector<model::PackResultEntry> first = screen.cards();
    ASSERT_EQ(first.size(), 3u);
    for (const model::PackResultEntry& card : first)
        EXPECT_TRUE(SquadHolds(card.uid)) << card.uid;
    // Two packs are queued, yet just one request has gone out: the second waits until the player
    // leaves the first overview.
    EXPECT_EQ(CallsOf("RequestOpenPack"), 1);

    // Going on from an overview with a pack left in the queue starts that pack instead of leaving
    // the screen.
    screen.OnContinueRevealSequence();
    Wait();
    RevealAll(screen);
    EXPECT_EQ(CallsOf("RequestOpenPack"), 2);
    EXPECT_NE(screen.cards().front().uid, first.front().uid) << "the second pack shows its own cards";

    screen.OnContinueRevealSequence();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);
    EXPECT_EQ(game().packManager.GetUnopenedPacks(), 0);
}

TEST_F(PackReveal, AResultHandedOverBelongsToTheFirstPackAndTheRestAreOpenedByRequest)
{
    Grant("silver", 2);
    // Filled by the callback, which may come later than the call. It is captured by reference, so
    // the wait below has to end before the value is read.
    std::optional<game::PackManager::OpenedPack> opened;
    game().packManager.OpenPacks("silver", [&](const game::PackManager::OpenedPack& pack) { opened = pack; });
    ASSERT_TRUE(run->RunUntil([&] { return opened.has_value(); }));
    // The star unwraps the optional, and the `OpenedPack` inside is then tested itself, since it
    // is dereferenced further down.
    ASSERT_TRUE(*opened);
    // Drops the request made by opening the pack here, so that the zero counts below speak for the
    // screen alone.
    calls.clear();

    // Two packs but one result: the result covers the first, and the second would be requested on
    // going on, which this test does not do.
    PackRevealScreen& screen = Open([&](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", *opened, 2); });
    RevealAll(screen);
    EXPECT_EQ(screen.cards().front().uid, (*opened)->packResult->players.front().uid);
    EXPECT_EQ(CallsOf("RequestOpenPack"), 0);

    // Left through the back key, the second pack goes back among the unopened ones, and the next entry without a
    // hand-over has nothing to show.
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);
    // `Enter` and not `Open`, because the screen is expected to leave and `Open` would throw.
    Enter([](PackRevealScreen&) {});
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);
    EXPECT_EQ(CallsOf("RequestOpenPack"), 0);
    // Two were granted, one was opened above and the other was given back unopened, which leaves
    // one.
    EXPECT_EQ(game().packManager.GetUnopenedPacks(), 1);
}

TEST_F(PackReveal, EnteredWithNothingToRevealItLeavesAtOnceAndIsNeverOnTheBackStack)
{
    Enter([](PackRevealScreen&) {});
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);

    Grant("silver", 1);
    PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", nullptr, 1); });
    RevealAll(screen);
    // Goes forward from the reveal to another screen, so the back key would return to the reveal
    // if it had been kept on the stack. Home shows that it was not.
    GoTo(Screen::SquadScreen);
    manager->OnBackButton();
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);
}

TEST_F(PackReveal, ASingleCardJoinsTheSquadInTheSingular)
{
    for (const auto& [language, heading] : {std::pair(GameLanguage::English, "One cricketer joins your squad"),
                                            std::pair(GameLanguage::German, "Ein Spieler kommt in deinen Kader")})
    {
        // Set before the pack is opened, so the heading is written in the language under test.
        SetLanguage(language);
        Grant("silversingle", 1);
        PackRevealScreen& screen =
            Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silversingle", nullptr, 1); });
        RevealAll(screen);
        ASSERT_EQ(screen.cards().size(), 1u);
        EXPECT_EQ(scene::Node(&screen, "m_AddPlayersToSquadText").GetString("value"), heading);
        // Leaves the reveal, so the next language enters it afresh with a new pack.
        screen.OnContinueRevealSequence();
        Wait();
    }
    SetLanguage(GameLanguage::English);
}

TEST_F(PackReveal, OnlyCardsStillMarkedAreSoldAndOnlyWhenThePlayerGoesOn)
{
    Grant("silver", 1);
    PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", nullptr, 1); });
    RevealAll(screen);
    const std::vector<model::PackResultEntry> cards = screen.cards();
    std::vector<scene::Toggle> toggles;
    // Entries without a card behaviour and inactive ones are passed over. The remaining toggles
    // have to follow the order of `cards`, because the checks below use the same index for both.
    for (const scene::Node& entry : scene::Node(&screen, "m_RevealCardList").children())
        if (const auto* card = entry.GetBehaviour<ui::UIPackRevealScreenCard>(); card && entry.activeSelf())
            toggles.emplace_back(card, "m_QuicksellToggle");
    ASSERT_EQ(toggles.size(), 3u);
    const auto toggleOf = [&](int index) { return toggles.at(index); };
    // Marks 0, then 1, then takes 0 back, which leaves just card 1 for sale.
    toggleOf(0).SetIsOn(true);
    toggleOf(1).SetIsOn(true);
    toggleOf(0).SetIsOn(false);
    EXPECT_THAT(screen.playersToQuickSell(), testing::ElementsAre(cards[1].uid));
    // Marking sends nothing to the backend; the sale waits for the player to go on.
    EXPECT_EQ(CallsOf("RequestReleasePlayers"), 0);

    screen.OnContinueRevealSequence();
    // Waits until the sold card is gone, so that the two checks below look at the squad after the
    // sale and not before it.
    ASSERT_TRUE(run->RunUntil([&] { return !SquadHolds(cards[1].uid); }));
    EXPECT_TRUE(SquadHolds(cards[0].uid));
    EXPECT_TRUE(SquadHolds(cards[2].uid));
}

TEST_F(PackReveal, TheBonusAdvertBringsOneMoreCardIntoTheSquadMarkedNewAsTheBackendCountsIt)
{
    // A player whom the club does not hold, and then one whom it does.
    for (const bool clubHoldsHim : {false, true})
    {
        Grant("silver", 1);
        PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", nullptr, 1); });
        RevealAll(screen);
        // A reference to the live squad, which is read again after the advert, whereas the size is
        // stored as a number to compare with.
        const model::SquadManager& squad = game().team().squadManager;
        const int squadSize = static_cast<int>(squad.cricketers().size());
        const scene::Node heading(&screen, "m_AddPlayersToSquadText");
        EXPECT_EQ(heading.GetString("value"), "3 cricketers join your squad");

        // Each loop acts in one of the two passes. For a held player the last base card in the
        // squad wins; for a player not held, `offered < 0` stops the choice at the first match. If
        // neither finds one, -1 remains and the ASSERT ends the test.
        int offered = -1;
        for (const model::CricketerPtr& card : squad.cricketers())
            if (clubHoldsHim && card->variant == model::Variant::Base)
                offered = card->databaseId;
        for (const auto& player : model::Databases::instance().playerDatabase().basePlayers)
            if (!clubHoldsHim && offered < 0 && !squad.HasCricketer(player.id))
                offered = player.id;
        ASSERT_GE(offered, 0);
        // Fixes the bonus player in the career before the advert is watched, so the test knows
        // which card to expect.
        run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
            career.Edit<model::PackUserData>().generatedAdPlayerID = offered;
        });

        scene::Node bonus(&screen, "m_BonusPlayerWidget");
        ASSERT_TRUE(bonus.activeInHierarchy());
        // Pressed twice in a row, yet the checks below expect one more card: the squad grows by
        // one and the heading goes from 3 to 4.
        screen.OnWatchAdClicked();
        screen.OnWatchAdClicked();
        ASSERT_TRUE(run->RunUntil([&] { return run->device.ads.SecondsLeft().has_value(); }));
        // The cast cuts off the fraction, so the two added seconds carry the run past the end:
        // with 14.6 seconds left it runs for 16.
        run->RunFor(std::chrono::seconds(static_cast<int>(*run->device.ads.SecondsLeft()) + 2));
        ASSERT_TRUE(run->RunUntil([&] { return static_cast<int>(squad.cricketers().size()) == squadSize + 1; }));
        Wait();
        EXPECT_TRUE(bonus.Find("m_PostAdState").activeInHierarchy());
        EXPECT_EQ(heading.GetString("value"), "4 cricketers join your squad");

        // The screen shows the backend's own judgement of the card, which the pack's record keeps.
        model::PackResultEntry joined;
        // The newest pack is last in the history and the bonus card is last among its players. The
        // entry is copied out so that it can be used after the lambda.
        run->backend.server().WithCareer(app().GetPlayerID(), [&](backend::Career& career) {
            joined = career.Read<model::PackUserData>().packsOpenHistory.back().players.back();
        });
        EXPECT_EQ(joined.pid, offered);
        EXPECT_EQ(joined.isNewPlayer, !clubHoldsHim);
        const scene::Node card = bonus.Find("m_Card");
        // The two containers are opposites, so exactly one of them has to be active in either
        // pass.
        EXPECT_EQ(card.FindDeep("showIfNewContainers").activeSelf(), !clubHoldsHim) << offered;
        EXPECT_EQ(card.FindDeep("hideIfNewContainers").activeSelf(), clubHoldsHim) << offered;
        EXPECT_EQ(squad.IsNewPlayer(joined.uid), !clubHoldsHim);
        Shoot(clubHoldsHim ? "pack-reveal-bonus-held" : "pack-reveal-bonus");
        screen.OnContinueRevealSequence();
        // The next pass enters the reveal again, so this one must have left it first.
        ASSERT_TRUE(run->RunUntil([&] { return manager->currentScreen() != &screen; }));
    }
}

TEST_F(PackReveal, CardsOpenedByTapsAndTheAdvertsBonusCardAreInTheStoredSquad)
{
    const ui::StandInOverlays& overlays = ui::StandInOverlays::Open(run->device.ads, run->device.purchasing);
    if (!run->device.ads.IsYeltraInitialized())
        run->device.ads.StartMediation({}, [](bool, const std::string&) {});
    Grant("silver", 1);
    // The uids held before the pack, so that what was gained can be told apart at the end without
    // asking the screen.
    std::set<std::string> before;
    for (const model::CricketerPtr& card : game().team().squadManager.cricketers())
        before.insert(card->uid);

    PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("silver", nullptr, 1); });
    // The group has two buttons: the first takes the taps during the reveal, the second goes on
    // from the overview.
    const std::vector<scene::Node> goOn = scene::Node(&screen, "revealSequenceButtons").Each();
    ASSERT_EQ(goOn.size(), 2u);
    Tap(goOn[0]);
    ASSERT_TRUE(run->RunUntil([&] { return screen.state() == State::Revealing; }));
    // Taps the real button where `RevealAll` calls the screen directly. Twenty taps at 300 ms give
    // it up to about six seconds.
    for (int taps = 0; screen.state() != State::RevealAll && taps < 20; ++taps)
    {
        Tap(goOn[0]);
        Wait(300ms);
    }
    ASSERT_EQ(screen.state(), State::RevealAll);

    const scene::Node bonus(&screen, "m_BonusPlayerWidget");
    Tap(bonus.Find("m_AdButton"));
    ASSERT_TRUE(run->RunUntil([&] { return scene::Node(&overlays, "advert").activeInHierarchy(); }));
    Shoot("pack-reveal-advert");
    ASSERT_TRUE(run->RunUntil([&] { return bonus.Find("m_PostAdState").activeInHierarchy(); }));
    // The advert's card stays a moment after its end, and takes the presses that come then.
    ASSERT_TRUE(run->RunUntil([&] { return !scene::Node(&overlays, "advert").activeInHierarchy(); }));
    Tap(goOn[1]);
    Wait();
    EXPECT_EQ(manager->currentScreen()->ScreenType(), Screen::HomeScreen);

    std::set<std::string> opened;
    for (const model::CricketerPtr& card : game().team().squadManager.cricketers())
        if (!before.contains(card->uid))
            opened.insert(card->uid);
    ASSERT_EQ(opened.size(), 4u) << "three from the pack and one for the advert";

    // The next launch reads the squad as the backend stored it.
    manager.reset();
    Launch().PlayToHomeScreen();
    for (const std::string& uid : opened)
        EXPECT_TRUE(SquadHolds(uid)) << uid;
}

TEST_F(PackReveal, TheOverviewFitsEveryWindowAndLanguage)
{
    Grant("allsilver", 1);
    PackRevealScreen& screen = Open([](PackRevealScreen& reveal) { reveal.AddPackReveal("allsilver", nullptr, 1); });
    RevealAll(screen);
    const scene::Node goOn = scene::Node(&screen, "revealSequenceButtons").Each().at(1);
    const scene::Node bonus(&screen, "m_BonusPlayerWidget");
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::German})
    {
        SetLanguage(language);
        // The element type comes from the first pair, and the other sizes are converted to it.
        // They cover 16:9, 4:3 and a wide 19.5:9.
        for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait();
            // Measured anew after each resize, since the layout moves with the window.
            const scene::Rect canvas = window->canvas().canvasRect();
            const scene::Rect button = goOn.canvasRect(), offer = bonus.canvasRect();
            EXPECT_LE(button.y + button.height, canvas.height) << width;
            EXPECT_LE(offer.x + offer.width, canvas.width) << width;
            // The bonus offer has to end above the button, as y grows downwards.
            EXPECT_LE(offer.y + offer.height, button.y) << width;
            // Every card's information button is whole within the list that shows it.
            const scene::Rect list = scene::Node(&screen, "m_Scroll").canvasRect();
            const std::vector<scene::Node> details = ShownNodesNamed(screen.node, "m_OpenPlayerDialogButton");
            // Without this an empty list would pass, because the loop below would check nothing.
            EXPECT_FALSE(details.empty()) << width;
            for (const scene::Node& info : details)
            {
                const scene::Rect shown = info.canvasRect();
                EXPECT_GE(shown.x, list.x) << width;
                EXPECT_GE(shown.y, list.y) << width;
                EXPECT_LE(shown.x + shown.width, list.x + list.width) << width;
                EXPECT_LE(shown.y + shown.height, list.y + list.height) << width;
            }
            Shoot("pack-reveal-" + std::to_string(width) + std::string(EnumName(language)));
        }
    }
    window->Resize(1280, 720);
    SetLanguage(GameLanguage::English);
}
