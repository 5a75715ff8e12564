#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimPlayer.h"
#include "engine/match/SimTeam.h"
#include "game/Game.h"
#include "game/match/MatchManager.h"
#include "model/team/Team.h"
#include "platform/core/Platform.h"
#include "ui/UiTest.h"
#include "ui/match/PracticeMatches.h"
#include "ui/match/live/UIBatterListWidget.h"
#include "ui/match/live/UIMatchNotification.h"
#include "ui/match/live/UIMatchScreenIntro.h"

#include "engine/match/PracticeMatch.h"

#include <set>

using namespace scene;
using namespace ui;
using engine::SimData;
using engine::SimPlayer;
using engine::SimTeam;

namespace
{

struct Bench : Behaviour
{
    using Behaviour::Behaviour;

    One<UIBatterListWidget> batters{this, "batters"};
    One<UIBowlerListWidget> bowlers{this, "bowlers"};
    One<UIMatchScreenIntro> intro{this, "intro"};
    One<UIMatchScreenPlayerPanelWidget> playerPanel{this, "playerPanel"};
    One<UIMatchScreenPlayerSelectedWidget> playerSelected{this, "playerSelected"};
    One<UIMatchNotification> notifications{this, "notifications"};
};

struct LiveListsTest : UiTest
{
    void SetUp() override
    {
        UiTest::SetUp();
        bench = scene::Attach<Bench>(window->Load("LiveListsBench", manager->currentScreen()->node));
        EXPECT_THAT(window->UnboundNames(bench->node), testing::IsEmpty());
        bench->batters->OnStart();
        bench->bowlers->OnStart();
        bench->notifications->OnStart();
    }

    /// A match of the user's club, played up to the ball given.
    std::shared_ptr<SimData> MatchAt(engine::BallPosition stop, int64_t id = 7101)
    {
        std::shared_ptr<SimData> created = NewPracticeMatch(game(), id);
        created->CompleteMatch({.ball = stop});
        return created;
    }

    /// Plays the cards' animations for a while.
    void Animate(UIBatterEntry& card, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f)
        {
            card.Update(0.05f);
            run->RunFor(std::chrono::milliseconds(50));
        }
    }

    static bool Shown(const Behaviour& owner, std::string_view name) { return Node(&owner, name).activeSelf(); }

    Bench* bench = nullptr;
};

TEST_F(LiveListsTest, TheBowlersAreTheLatestFirstThenTheBowlingOrderAndEachShowsHisOvers)
{
    const std::shared_ptr<SimData> match = MatchAt({0, 3, 0});
    const engine::InningState& innings = match->GetCurrentInning();
    const SimTeam& bowling = innings.bowlingTeam();
    ASSERT_GE(std::set(bowling.bowlerHistory.begin(), bowling.bowlerHistory.end()).size(), 2u);
    const SimPlayer* current = bowling.currentBowler;
    UIBowlerListWidget& list = *bench->bowlers;

    // With the toggle off, only the one bowling.
    list.Setup(match->GetCurrentBall(), bowling, current);
    int shown = 0;
    for (int i = 0; i < list.entryCount(); ++i)
        if (list.entry(i)->node.activeSelf())
        {
            ++shown;
            EXPECT_EQ(list.entry(i)->currentPlayer(), current);
        }
    EXPECT_EQ(shown, 1);

    list.OnToggle(true);
    list.Setup(match->GetCurrentBall(), bowling, current);
    std::vector<const SimPlayer*> listed;
    for (int i = 0; i < list.entryCount(); ++i)
        if (list.entry(i)->node.activeSelf())
            listed.push_back(list.entry(i)->currentPlayer());
    // The latest bowler first, each once, and then the bowling order's next bowlers not yet used.
    const std::set<const SimPlayer*> used(bowling.bowlerHistory.begin(), bowling.bowlerHistory.end());
    ASSERT_GE(listed.size(), used.size());
    EXPECT_EQ(listed[0], bowling.bowlerHistory.back());
    EXPECT_EQ(std::set<const SimPlayer*>(listed.begin(), listed.begin() + std::ssize(used)), used);
    std::vector<const SimPlayer*> rest;
    for (const SimPlayer* bowler : bowling.GetBowlersOrdered())
        if (!used.contains(bowler))
            rest.push_back(bowler);
    rest.resize(std::min(rest.size(), listed.size() - used.size()));
    EXPECT_EQ(std::vector(listed.begin() + std::ssize(used), listed.end()), rest);
    // The bowling order names a bowler for each over: as many as it names apart, or as the cards hold.
    std::set<const model::Cricketer*> named;
    for (const model::CricketerPtr& cricketer : bowling.team.squadManager.bowlingOrder())
        named.insert(cricketer.get());
    EXPECT_EQ(std::ssize(listed), std::min<int64_t>(list.entryCount(), std::ssize(named)));
    Shoot("live-bowlers");

    // A pip for each over bowled, for those who may bowl on.
    for (int i = 0; i < std::ssize(listed); ++i)
    {
        const Node pips = Node(list.entry(i), "bowledWidget");
        const int bowled = listed[i]->statistics.oversBowled;
        EXPECT_TRUE(pips.FindDeep("available").activeSelf());
        for (int over = 0; over < 4; ++over)
            EXPECT_EQ(pips.FindDeep("overPip").Each().at(over).activeSelf(), over < bowled) << i << " " << over;
    }
}

TEST_F(LiveListsTest, ABowlerWhoHasBowledHisOversShowsThemDoneUnlessHeIsBowling)
{
    const std::shared_ptr<SimData> match = MatchAt({0, 18, 0});
    const SimTeam& bowling = match->GetCurrentInning().bowlingTeam();
    const SimPlayer* done = nullptr;
    for (const SimPlayer* bowler : bowling.bowlerHistory)
        if (bowler->statistics.oversBowled >= match->format.maxBowlsOversPerPlayer)
            done = bowler;
    ASSERT_NE(done, nullptr);
    UIBowlerListWidget& list = *bench->bowlers;
    list.OnToggle(true);
    for (const bool bowlingNow : {false, true})
    {
        list.Setup(match->GetCurrentBall(), bowling, bowlingNow ? done : bowling.currentBowler);
        const UIBowlerEntry* card = nullptr;
        for (int i = 0; i < list.entryCount(); ++i)
            if (list.entry(i)->currentPlayer() == done)
                card = list.entry(i);
        ASSERT_NE(card, nullptr);
        const Node pips(card, "bowledWidget");
        EXPECT_EQ(pips.FindDeep("complete").activeSelf(), !bowlingNow);
        EXPECT_EQ(pips.FindDeep("available").activeSelf(), bowlingNow);
        EXPECT_EQ(Shown(*card, "activeBowler"), bowlingNow);
    }
}

TEST_F(LiveListsTest, ABatterComingInAndAChangeOfMindsetEachPlayOnceOnHisCard)
{
    const std::shared_ptr<SimData> match = MatchAt({0, 0, 0});
    SimTeam& batting = match->GetCurrentInning().battingTeam();
    UIBatterListWidget& list = *bench->batters;
    list.Setup(match->GetCurrentBall(), batting);
    UIBatterEntry& striker = *list.entry(0);
    ASSERT_EQ(striker.currentPlayer(), batting.GetBattersOrdered()[0]);
    EXPECT_TRUE(Shown(striker, "striker"));
    EXPECT_TRUE(Shown(striker, "activeBatter"));
    EXPECT_FALSE(list.entry(2)->node.activeSelf()) << "yet to bat, and the toggle is off";

    // He has faced no ball: his coming in is queued once, however often the list is set up.
    EXPECT_TRUE(striker.isAnimating());
    Animate(striker, 0.3f);
    EXPECT_EQ(Animator(&striker, "newPlayerAnimator").state(), UIBatterEntry::animation_NewBatter);
    Animate(striker, 1.5f);
    list.Setup(match->GetCurrentBall(), batting);
    EXPECT_FALSE(striker.isAnimating());

    // The user changes his mindset: its tag line plays once and goes.
    SimPlayer& player = *batting.GetBattersOrdered()[0];
    const model::Mindset other = player.strategy.targetData.mentality == model::Mindset::Aggressive
                                     ? model::Mindset::Defensive
                                     : model::Mindset::Aggressive;
    player.strategy.targetData.mentality = other;
    list.Setup(match->GetCurrentBall(), batting);
    list.Setup(match->GetCurrentBall(), batting);
    Animate(striker, 0.3f);
    const Node tag = Node(&striker, "mentality").Each().at(ToIndex(other));
    EXPECT_TRUE(tag.activeSelf());
    Shoot("live-batters-mindset");
    Animate(striker, 2.0f);
    EXPECT_FALSE(tag.activeSelf());
    EXPECT_FALSE(striker.isAnimating());

    // Another batter on the card, of another mindset, and back again brings no tag line.
    SimPlayer& later = *batting.GetBattersOrdered()[5];
    later.strategy.targetData.mentality = model::Mindset::Balanced;
    striker.Setup(later, match->GetCurrentBall(), false, false);
    striker.Setup(player, match->GetCurrentBall(), false, false);
    Animate(striker, 0.5f);
    for (const Node& group : Node(&striker, "mentality").Each())
        EXPECT_FALSE(group.activeSelf());
}

TEST_F(LiveListsTest, AChangeOfMindsetOfABatterNotInBringsNoCardUpWhileTheToggleIsOff)
{
    const std::shared_ptr<SimData> match = MatchAt({0, 2, 0});
    SimTeam& batting = match->GetCurrentInning().battingTeam();
    UIBatterListWidget& list = *bench->batters;
    list.Setup(match->GetCurrentBall(), batting);
    const int waiting = std::ssize(batting.GetBattersOrdered()) - 1;
    SimPlayer& player = *batting.GetBattersOrdered()[waiting];
    ASSERT_NE(&player, batting.currentBatter());
    ASSERT_NE(&player, batting.otherBatter());
    UIBatterEntry& card = *list.entry(waiting);
    ASSERT_EQ(card.currentPlayer(), &player);
    player.strategy.targetData.mentality = player.strategy.targetData.mentality == model::Mindset::Aggressive
                                               ? model::Mindset::Defensive
                                               : model::Mindset::Aggressive;
    for (int frame = 0; frame < 20; ++frame)
    {
        list.Setup(match->GetCurrentBall(), batting);
        EXPECT_FALSE(card.node.activeSelf()) << frame;
        Animate(card, 0.1f);
    }
    list.OnToggle(true);
    list.Setup(match->GetCurrentBall(), batting);
    EXPECT_TRUE(card.node.activeSelf());
}

TEST_F(LiveListsTest, AFiftyThatWaitedBehindABoundaryNamesTheBatterWhoMadeIt)
{
    using Type = presentation::MatchNotificationType;
    const std::shared_ptr<SimData> match = MatchAt({0, 4, 0});
    // The ball that brought it up, and a later one that is no boundary, faced by his partner.
    std::vector<engine::BallState*> played = match->FindBallStates(
        [](const engine::BallState& ball) { return ball.outcomeApplied && ball.over().inning().index == 0; });
    ASSERT_FALSE(played.empty());
    const engine::BallState* next = nullptr;
    for (auto ball = played.rbegin(); ball != played.rend() && !next; ++ball)
        if ((*ball)->outcome != engine::Outcome::FourRunsBoundary &&
            (*ball)->outcome != engine::Outcome::SixRunsBoundary)
            next = *ball;
    ASSERT_NE(next, nullptr);
    const engine::BallState* fifty = nullptr;
    for (const engine::BallState* ball : played)
        if (ball != next && ball->GetBatter() != next->GetBatter())
            fifty = ball;
    ASSERT_NE(fifty, nullptr);
    SimPlayer& maker = *fifty->GetBatter();
    maker.statistics.events.AddEvent(engine::SimPlayerEventType::HalfCentury, *fifty);

    UIMatchNotification& notifications = *bench->notifications;
    EXPECT_EQ(notifications.GetNotificationType(*next), Type::HalfCentury);
    maker.statistics.events.AddEvent(engine::SimPlayerEventType::Century, *fifty);
    ASSERT_TRUE(notifications.Open(*next));
    EXPECT_TRUE(notifications.IsNotificationVisible(Type::Century));
    const Node banner = Node(&notifications, "notification").Each().at(ToIndex(Type::Century));
    EXPECT_EQ(banner.FindDeep("playerStats").FindDeep("nameLabel").GetString("value"), maker.GetName(false));
    Shoot("live-banner-century");
}

TEST_F(LiveListsTest, EachSidesIntroShowsOnceOnADeviceUnlessForced)
{
    UIMatchScreenIntro& intro = *bench->intro;
    // Outside a match the user's side is taken to bowl.
    EXPECT_TRUE(intro.Show(false));
    EXPECT_TRUE(Shown(intro, "bowlingIntro"));
    EXPECT_FALSE(Shown(intro, "battingIntro"));
    EXPECT_FALSE(Shown(intro, "offContainer"));
    EXPECT_TRUE(Platform::instance().preferences.HasKey("MatchScreen_Bowling"));
    Shoot("live-intro");
    EXPECT_FALSE(intro.Show(false));
    EXPECT_FALSE(Shown(intro, "bowlingIntro"));
    EXPECT_TRUE(Shown(intro, "offContainer"));
    EXPECT_TRUE(intro.Show(true));
    EXPECT_TRUE(Shown(intro, "bowlingIntro"));
}

TEST_F(LiveListsTest, APlayerCardShowsTheCricketerAndItsCloseButtonHidesIt)
{
    const model::CricketerPtr cricketer = game().team().squadManager.starters().front();
    bench->playerPanel->Setup(cricketer, true);
    bench->playerSelected->Setup(cricketer);
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(bench->playerPanel->cricketer(), cricketer);
    EXPECT_EQ(bench->playerSelected->cricketer(), cricketer);
    Shoot("live-player-cards");
    Tap(Node(bench->playerPanel.get(), "closeButton"));
    run->RunFrames(2);
    EXPECT_FALSE(bench->playerPanel->node.activeSelf());
    bench->playerSelected->SetActive(false);
    EXPECT_FALSE(bench->playerSelected->node.activeSelf());
}

}
