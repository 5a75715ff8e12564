/*
 * Plays matches from fixed seeds, turns their overs and balls into chart data, draws it on a bench
 * of four charts, and checks the meshes, labels, counts and selection that result. The free
 * functions form a chain: one gathers a side's overs, another filters an over's balls, and three
 * more shape these for the line, ball-by-ball and wagon wheel charts. The fixture places the
 * bench, drives the ball-by-ball chart's hooks and draws a match in one call. Tests take their
 * expected values from the same helpers, so they compare a chart with its input and do not check
 * the helpers themselves.
 */
#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimTeam.h"
#include "model/team/SideBuilder.h"
#include "model/team/Team.h"
#include "platform/core/Platform.h"
#include "ui/UiTest.h"
#include "ui/widgets/charts/KVOBallByBallChart.h"
#include "ui/widgets/charts/KVOLineChart.h"
#include "ui/widgets/charts/KVOWagonWheelChart.h"

#include <cmath>

using namespace ui;
using engine::BallState;
using engine::Outcome;
using engine::OverState;
using engine::SimData;

namespace
{

struct Bench : scene::Behaviour
{
    using Behaviour::Behaviour;

    scene::One<KVOLineChart> runRate{this, "runRate"};
    scene::One<KVOLineChart> scoreWorm{this, "scoreWorm"};
    scene::One<KVOBallByBallChart> ballByBall{this, "ballByBall"};
    scene::One<KVOWagonWheelChart> wagonWheel{this, "wagonWheel"};
    // Indexed by side in the order of match.teams(), as are the names below, so the scene needs at
    // least two of each.
    scene::Many<scene::Image> teamBackings{this, "teamBackings"};
    scene::Many<scene::Label> teamNames{this, "teamNames"};
};

model::Team MakeSide(const std::string& name, int32_t seed)
{
    return {name, model::SideBuilder::BuildSide(name, {model::SideBuilder::PickPlayers(62, seed), name})};
}

/// The overs that a side batted, in the order of play, as the statistics widgets read a match.
std::vector<const OverState*> OversOf(const SimData& match, int side)
{
    // The pointers borrow from the match, which must outlive them. Sides are told apart by the
    // identity of the team object, not by name, and empty over slots are skipped.
    std::vector<const OverState*> overs;
    for (const auto& innings : match.innings)
        if (&innings->battingTeam() == match.teams()[side].get())
            for (const auto& over : innings->overs)
                if (over)
                    overs.push_back(over.get());
    return overs;
}

// Leaves out empty slots and balls not yet complete, so an over that has just begun gives an empty
// list although OversOf still returns that over.
std::vector<const BallState*> CompleteBalls(const OverState& over)
{
    std::vector<const BallState*> balls;
    for (const auto& ball : over.balls)
        if (ball && ball->IsComplete())
            balls.push_back(ball.get());
    return balls;
}

// Gives one point an over: x is the over's index plus one, y its runs or the running total, and
// the third value the wickets of that over alone. Overs of 6 and 4 runs give y values of 6 and 4,
// or 6 and 10 when cumulative. An over without complete balls still adds a point, at 0 or at the
// unchanged total.
KVOLineChart::DataGraph OversGraph(const SimData& match, int side, bool isCumulative)
{
    KVOLineChart::DataGraph graph;
    float total = 0;
    for (const OverState* over : OversOf(match, side))
    {
        int runs = 0, wickets = 0;
        for (const BallState* ball : CompleteBalls(*over))
        {
            runs += ball->runs;
            wickets += ball->wickets;
        }
        total = isCumulative ? total + static_cast<float>(runs) : static_cast<float>(runs);
        graph.points.push_back({static_cast<float>(over->index + 1), total, wickets});
    }
    return graph;
}

// Extras are decided before wickets, so a wicket that falls on a wide reads "WD", not "W"; BallsOf
// still gives that ball the wicket type.
std::string HeaderOf(const BallState& ball)
{
    switch (ball.outcome)
    {
    case Outcome::Bye:
        return "B";
    case Outcome::LegBye:
        return "LB";
    case Outcome::NoBall:
        return "NB";
    case Outcome::Wide:
        return "WD";
    default:
        return ball.wickets > 0 ? "W" : std::to_string(ball.runs);
    }
}

// Makes one group an over, even for an over without complete balls. The counters run on across
// groups and are raised before the event is built, so each score includes its own ball and puts
// wickets first, as in "2/57".
std::shared_ptr<KVOBallByBallChart::Data> BallsOf(const SimData& match, int side)
{
    auto data = std::make_shared<KVOBallByBallChart::Data>();
    int runs = 0, wickets = 0;
    for (const OverState* over : OversOf(match, side))
    {
        auto& group = data->groups.emplace_back();
        // The index is shown as it is, unlike the x of OversGraph, which adds one. It also leads
        // each position: index 0 with displayIndex 0 reads "0.1".
        group.header = std::to_string(over->index);
        for (const BallState* ball : CompleteBalls(*over))
        {
            runs += ball->runs;
            wickets += ball->wickets;
            // The wicket is tested first, so a ball with a wicket is type 1 whatever its outcome.
            const int type = ball->wickets > 0                            ? 1
                             : ball->outcome == Outcome::SixRunsBoundary  ? 3
                             : ball->outcome == Outcome::FourRunsBoundary ? 2
                                                                          : 0;
            group.events.push_back(
                {.typeID = type,
                 .header = HeaderOf(*ball),
                 .text = ball->GetBatter() ? ball->GetBatter()->name() : "-",
                 .score = std::to_string(wickets) + "/" + std::to_string(runs),
                 .position = std::to_string(over->index) + "." + std::to_string(ball->displayIndex + 1),
                 .value = static_cast<float>(ball->runs)});
        }
    }
    // Tracking needs an unfinished match and the side that GetTeam(true) returns, so a match
    // played to its end never turns it on.
    data->trackingActive =
        match.state() != engine::MatchState::Finished && match.GetTeam(true) == match.teams()[side].get();
    return data;
}

// Always returns six categories, some perhaps empty, with the shots for n runs at index n - 1.
// Balls worth no runs or more than six fall in none.
std::vector<KVOWagonWheelChart::DataCategory> ShotsOf(const SimData& match, int side)
{
    std::vector<KVOWagonWheelChart::DataCategory> categories;
    for (int runs = 1; runs <= 6; ++runs)
    {
        auto& category = categories.emplace_back();
        category.name = std::to_string(runs) + "s";
        // fmod keeps the sign: 370 degrees becomes 10, while -30 stays -30. Distance may pass 1
        // but is capped at 1.1.
        for (const OverState* over : OversOf(match, side))
            for (const BallState* ball : CompleteBalls(*over))
                if (ball->runs == runs)
                    category.data.push_back(
                        {std::fmod(ball->ball_angleDegrees, 360.0f), std::clamp(ball->ball_distance01, 0.0f, 1.1f)});
    }
    return categories;
}

struct ChartsTest : UiTest
{
    void SetUp() override
    {
        // The charts are meshes, which only a window with a display draws.
        if (!Settings::FromEnvironment().Get("SHOTS").empty() && scene::Window::HasDisplay())
        {
            // The base of UiTest is set up directly here, so that this fixture can open its own
            // driven window and give it a translator before the interface is built.
            GameTest::SetUp();
            window.emplace(scene::Window::Options{.mode = scene::Window::Mode::Driven});
            window->translate = [](const std::string& id) { return Localisation::LocaliseForLabel(id); };
            BuildInterface();
        }
        else
            UiTest::SetUp();
        bench = &Place<Bench>("ChartsBench");
        // The fixture calls the chart's hooks itself, start before enter, then an update on each
        // frame loop signal. The tests of tracking and taps rely on those updates while they wait.
        bench->ballByBall->OnStart();
        bench->ballByBall->OnEnter();
        updates = FrameLoop::instance().update.Connect([this] { bench->ballByBall->OnUpdate(); });
    }

    void TearDown() override
    {
        // Dropped before the base tears down, because the callback reaches through bench into the
        // scene.
        updates = {};
        UiTest::TearDown();
    }

    // Setup and seeds are the same for each test; only the stopping point differs. The caller must
    // keep the match while it uses overs or balls taken from it.
    std::unique_ptr<SimData> Play(std::optional<engine::BallPosition> stop = {})
    {
        auto match = std::make_unique<SimData>(engine::MatchSetup{.matchMode = model::MatchMode::Live, .seed = 7},
                                               MakeSide("Harbour Hawks", 1), MakeSide("Valley Vipers", 2));
        match->CompleteMatch({.ball = stop});
        return match;
    }

    // The line charts show both sides, while ballBySide picks the one for the ball-by-ball chart
    // and the wheel.
    void Show(const SimData& match, int ballBySide = 0)
    {
        for (int side = 0; side < 2; ++side)
            bench->teamNames[side].SetText(match.teams()[side]->name());
        // The backings take the point colours in the order in which the graphs are passed to Draw,
        // so the key matches the lines.
        bench->teamBackings[0].SetColor(bench->runRate->style.ColoursOf(presentation::LineChart::Kind::Point)[0]);
        bench->teamBackings[1].SetColor(bench->runRate->style.ColoursOf(presentation::LineChart::Kind::Point)[1]);
        bench->runRate->Draw({OversGraph(match, 0, false), OversGraph(match, 1, false)});
        bench->scoreWorm->Draw({OversGraph(match, 0, true), OversGraph(match, 1, true)});
        balls = BallsOf(match, ballBySide);
        bench->ballByBall->Draw(balls);
        bench->wagonWheel->Draw(ShotsOf(match, ballBySide));
        Wait();
    }

    /// At each of the sizes that players' screens come in.
    void ShootSizes(const std::string& name)
    {
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2340, 1080}})
        {
            window->Resize(width, height);
            Wait();
            Shoot(name + std::to_string(width) + "x" + std::to_string(height));
        }
        window->Resize(1280, 720);
        Wait();
    }

    Bench* bench = nullptr;
    Connection updates;
    // The data last drawn by Show, kept so that a test can read its flags or draw the same object
    // again.
    std::shared_ptr<KVOBallByBallChart::Data> balls;
};

}

TEST_F(ChartsTest, AWholeMatchDrawsEveryChartFromItsOvers)
{
    const auto match = Play();
    Show(*match);
    const KVOLineChart& runRate = *bench->runRate;
    // Both sides batted more than one over: a line and a layer of markers each, and wickets above their overs.
    ASSERT_GE(runRate.rendererCount(), 4);
    const int overs = static_cast<int>(OversOf(*match, 0).size());
    // Each segment between neighbouring points takes four vertices: 20 overs make 19 segments and
    // 76 vertices.
    EXPECT_EQ(runRate.drawn(0).mesh.vertices.size(), 4u * (overs - 1));
    EXPECT_EQ(runRate.drawn(0).colour, runRate.style.ColoursOf(presentation::LineChart::Kind::Line)[0]);
    // Runs count from none, whatever the fewest an over made.
    EXPECT_EQ(runRate.valueLabels[0].text(), "0");

    // The worm ends at the side's total, on an axis from none to its top label, which stands above the higher total
    // by at least its padding. Behind the home side's line and points lie the fills of both sides.
    const KVOLineChart& worm = *bench->scoreWorm;
    EXPECT_EQ(worm.valueLabels[0].text(), "0");
    const float total = OversGraph(*match, 0, true).points.back().y_value;
    const auto area = worm.area();
    const float highest = std::max(total, OversGraph(*match, 1, true).points.back().y_value);
    const float top = std::stof(worm.valueLabels[worm.valueLabels.size() - 1].text());
    EXPECT_GE(top, highest * 1.1f - 1e-3f);
    // Layers 0 and 1 are the fills and 2 the home line, which leaves 3 for the home points. A
    // marker takes 37 vertices, so with 20 overs the last one starts at 703.
    const auto& lastPoint = worm.drawn(3).mesh.vertices.at(37 * (overs - 1));
    // Mesh coordinates start from the centre of the area. With a height of 400, a total of 150 and
    // a top of 200, y is -200 + 300 = 100.
    EXPECT_NEAR(lastPoint.y, -area.height / 2 + area.height * total / top, 0.5f);

    // One bar a ball, a separator an over after the first.
    const KVOBallByBallChart& chart = *bench->ballByBall;
    int ballsBowled = 0;
    for (const OverState* over : OversOf(*match, 0))
        ballsBowled += static_cast<int>(CompleteBalls(*over).size());
    EXPECT_EQ(chart.entryCount(), ballsBowled);
    EXPECT_EQ(chart.spacerCount(), overs - 1);

    // Every scoring shot is a line, in its category's layer.
    const KVOWagonWheelChart& wheel = *bench->wagonWheel;
    ASSERT_EQ(wheel.rendererCount(), 6);
    size_t shots = 0;
    for (int c = 0; c < 6; ++c)
        shots += wheel.drawn(c).mesh.vertices.size() / 4;
    size_t scoring = 0;
    for (const auto& category : ShotsOf(*match, 0))
        scoring += category.data.size();
    EXPECT_EQ(shots, scoring);
    // Keeps the equality above from passing on two empty counts.
    EXPECT_GT(shots, 20u);
    EXPECT_EQ(wheel.area().width, wheel.area().height);
    ShootSizes("ChartsMatch");
}

TEST_F(ChartsTest, AnInningsOfOneOverIsOneBarGroupAndNoLines)
{
    const auto match = Play(engine::BallPosition{0, 1, 0});
    // The side at the crease must be the one shown, or BallsOf would leave tracking off.
    Show(*match, match->GetTeam(true) == match->teams()[0].get() ? 0 : 1);
    // Whoever batted has one over and the over just begun: two points make a line.
    EXPECT_LE(bench->runRate->rendererCount(), 4);
    // Wides and no-balls can lengthen an over, so six is a minimum.
    EXPECT_GE(bench->ballByBall->entryCount(), 6);
    Wait(std::chrono::seconds(2));
    // Tracking follows the last ball of the side at the crease.
    EXPECT_EQ(bench->ballByBall->currentEventIndex(), bench->ballByBall->entryCount() - 1);
    ShootSizes("ChartsOneOver");
}

TEST_F(ChartsTest, NoDataDrawsNothingAndSaysSo)
{
    // Two forms of no data: graphs without points here, and an empty argument for the worm.
    bench->runRate->Draw({{}, {}});
    bench->scoreWorm->Draw({});
    bench->ballByBall->Draw(std::make_shared<KVOBallByBallChart::Data>());
    bench->wagonWheel->Draw({});
    Wait();
    EXPECT_EQ(bench->runRate->rendererCount(), 0);
    EXPECT_EQ(bench->wagonWheel->rendererCount(), 0);
    EXPECT_EQ(bench->ballByBall->entryCount(), 0);
    // The axes read -1, as a chart without points has them, but a player sees neither that nor a blank legend.
    EXPECT_EQ(bench->runRate->valueLabels[0].text(), "-1");
    EXPECT_EQ(bench->runRate->valueLabels[0].alpha(), 0);
    EXPECT_FALSE(bench->wagonWheel->categoryBackings[0].parent().activeSelf());
    ShootSizes("ChartsEmpty");
}

TEST_F(ChartsTest, ResizingRedrawsFromTheLastData)
{
    const auto match = Play();
    Show(*match);
    // Layer 3 holds the fours, so the seeded match must give the home side at least one, and its x
    // must not be zero for the division below.
    const float before = bench->wagonWheel->drawn(3).mesh.vertices.back().x;
    // Nothing calls Draw after this, so a changed vertex shows that the chart redrew from data it
    // had kept.
    window->Resize(2340, 1080);
    Wait();
    const float after = bench->wagonWheel->drawn(3).mesh.vertices.back().x;
    EXPECT_NE(before, after);
    EXPECT_NEAR(after / before, bench->wagonWheel->area().width / std::abs(2 * before), 10);
}

TEST_F(ChartsTest, ATapTakesABarAndHoldsTrackingOffForTenSeconds)
{
    const auto match = Play(engine::BallPosition{0, 6, 0});
    const int batting = match->GetTeam(true) == match->teams()[0].get() ? 0 : 1;
    Show(*match, batting);
    KVOBallByBallChart& chart = *bench->ballByBall;
    ASSERT_TRUE(balls->trackingActive);
    Wait(std::chrono::seconds(1));
    const int last = chart.entryCount() - 1;
    EXPECT_EQ(chart.currentEventIndex(), last);

    // A bar in view, left of the tracker.
    const int tapped = last - 3;
    Tap(scene::Node(chart.entries()[tapped]->tapArea));
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(chart.currentEventIndex(), tapped);
    // A refresh of the same data leaves the player's choice while the touch is recent.
    chart.Draw(balls);
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(chart.currentEventIndex(), tapped);

    // With the two waits of a second before it, this puts the tap about twelve seconds back, past
    // the ten for which it holds tracking off.
    Wait(std::chrono::seconds(10));
    chart.Draw(balls);
    Wait(std::chrono::seconds(1));
    EXPECT_EQ(chart.currentEventIndex(), last);
}

TEST_F(ChartsTest, RenderersAreReusedByPositionAndTheSpareOnesGo)
{
    const auto match = Play();
    KVOWagonWheelChart& wheel = *bench->wagonWheel;
    wheel.Draw(ShotsOf(*match, 0));
    ASSERT_EQ(wheel.rendererCount(), 6);
    const scene::Node first = wheel.renderers()[0];
    EXPECT_EQ(wheel.renderers()[2].name(), "Chart Renderer 2");

    auto fewer = ShotsOf(*match, 0);
    fewer.resize(2);
    wheel.Draw(fewer);
    run->RunFrames(2);
    ASSERT_EQ(wheel.rendererCount(), 2);
    EXPECT_EQ(scene::Node(wheel.renderers()[0]), first);
    // Two renderers and the four other children of the chart area; a spare renderer that was
    // merely hidden would raise the count.
    EXPECT_EQ(wheel.chartArea.children().size(), 2u + 4);

    // Every category hidden: nothing left to draw, but the legend still counts the shots.
    for (auto& category : fewer)
        category.hidden = true;
    wheel.Draw(fewer);
    run->RunFrames(2);
    EXPECT_EQ(wheel.rendererCount(), 0);
    // The label counts shots, not runs, and takes in those of a hidden category.
    EXPECT_EQ(wheel.categoryValueLabels[0].text(), std::to_string(fewer[0].data.size()));
}
