/*
 * Tests three charts as plain calculations: data, colours, options and an area's size go in, and
 * meshes with colours, labels or bar heights come out. No window is needed. Positions are measured
 * from the middle of the area, so 400 by 200 runs from -200 to 200 and from -100 to 100. Layers
 * are checked by index because their order decides what is drawn over what, and single shapes are
 * found by counting vertices, 4 to a line and 37 to a circle. The small helpers build innings and
 * a two-colour style for the line charts.
 */
#include "presentation/charts/BallByBallChart.h"
#include "presentation/charts/LineChart.h"
#include "presentation/charts/WagonWheelChart.h"

#include <gmock/gmock.h>

using namespace presentation;
using testing::ElementsAre;

namespace
{

MATCHER_P2(Near, x, y, "")
{
    return std::abs(arg.x - x) < 1e-3f && std::abs(arg.y - y) < 1e-3f;
}

// Overs are numbered from 1, and a wicket list shorter than the runs is filled up with 0.
// Overs({8, 3}, {0, 2}) gives the points (1, 8, 0) and (2, 3, 2).
LineChart::DataGraph Overs(std::initializer_list<float> runs, std::initializer_list<int> wickets = {})
{
    LineChart::DataGraph graph;
    int over = 0;
    for (const float r : runs)
    {
        // Reads the wickets while over is still the index from 0; the push below raises it to the
        // over's number. An initializer_list has no operator[], hence std::data.
        const int w = over < static_cast<int>(wickets.size()) ? std::data(wickets)[over] : 0;
        graph.points.push_back({static_cast<float>(++over), r, w});
    }
    return graph;
}

const scene::Tint kHome{0, 0, 1, 1};
const scene::Tint kAway{1, 0, 0, 1};

// Gives every kind of layer the same pair, so a layer's colour tells which graph it belongs to:
// the first is home, the second away.
LineChart::Style TwoSides()
{
    LineChart::Style style;
    for (int kind = 0; kind < static_cast<int>(LineChart::Kind::Count); ++kind)
        style.colours[kind] = {kHome, kAway};
    return style;
}

}

TEST(LineChart, RunsPerOverGetValueLabelsFromZeroToAbovetheTop)
{
    const LineChart::DataGraph graphs[] = {Overs({0, 4, 12, 7}), Overs({3, 9, 1, 6})};
    const LineChart::Drawing drawing = LineChart::Draw(graphs, TwoSides(), {}, {400, 200}, {.values = 5, .series = 20});
    // 12 and a tenth above it make 13.2, which five labels can only read truly on steps of 4.
    EXPECT_FLOAT_EQ(drawing.bounds.yMax, 16);
    // Five labels have four gaps. 13.2 / 4 is 3.3, which is raised to a whole step of 4, and 4 × 4
    // puts the top at 16.
    EXPECT_THAT(drawing.labels.values, ElementsAre("0", "4", "8", "12", "16"));
    // Twenty labels read the overs one by one.
    EXPECT_FLOAT_EQ(drawing.bounds.xMax, 20);
    EXPECT_EQ(drawing.labels.series[3], "4");
    // Four points on twenty labels: every other label is shown.
    EXPECT_EQ(drawing.labels.seriesOpacity[0], 1);
    EXPECT_EQ(drawing.labels.seriesOpacity[1], 0);
    EXPECT_EQ(drawing.labels.seriesOpacity[18], 1);

    // A line and a marker layer a side, home first.
    ASSERT_EQ(drawing.layers.size(), 4u);
    // Four points are joined by three segments of 4 corners; each marker is a circle with a hub
    // and 36 rim points.
    EXPECT_EQ(drawing.layers[0].mesh.vertices.size(), 3u * 4);
    EXPECT_EQ(drawing.layers[1].mesh.vertices.size(), 4u * 37);
    EXPECT_EQ(drawing.layers[0].colour, kHome);
    EXPECT_EQ(drawing.layers[2].colour, kAway);
    // The circle of the third over's 12 runs: over 3 of 1 to 20, 12 of 16.
    EXPECT_THAT(drawing.layers[1].mesh.vertices[2 * 37], Near(-200 + 400 * 2 / 19.0f, -100 + 200 * 12 / 16.0f));
}

TEST(LineChart, EachLabelReadsTheValueItsLineStandsAtAndRunsCountFromNone)
{
    const struct
    {
        // The values are the runs of overs 1, 2, 3 and so on. The top gets a tenth of the range
        // added before the step is rounded up: 9 to 38 becomes 40.9, a quarter of 31.9 is just
        // under 8, and steps of 8 from 9 end at 41. Larger steps are rounded more coarsely: 176
        // becomes 193.6, a quarter is 48.4, and the step is 50, not 49.
        std::vector<float> values;
        bool fromZero;
        // Also sets how fine a step may be: with one decimal, 0.5 to 1.2 is padded to 1.27 and the
        // step 0.1925 rises to 0.2.
        int decimals;
        std::vector<std::string> labels;
    } cases[] = {
        // Runs per over, the lowest over 2: the axis still starts at none.
        {{8, 6, 23, 2, 8, 2}, true, 0, {"0", "7", "14", "21", "28"}},
        // A score worm whose first over made 9.
        {{9, 16, 38, 40, 50, 52}, true, 0, {"0", "15", "30", "45", "60"}},
        {{120, 176}, true, 0, {"0", "50", "100", "150", "200"}},
        // Without the rule the axis starts at the lowest value, on a whole label.
        {{9, 16, 38}, false, 0, {"9", "17", "25", "33", "41"}},
        {{0.5f, 1.2f}, false, 1, {"0.5", "0.7", "0.9", "1.1", "1.3"}},
    };
    for (const auto& c : cases)
    {
        LineChart::DataGraph graph;
        for (size_t i = 0; i < c.values.size(); ++i)
            graph.points.push_back({static_cast<float>(i + 1), c.values[i]});
        ChartOptions options;
        options.valueAxisFromZero = c.fromZero;
        options.valueDecimals = c.decimals;
        const LineChart::Drawing drawing =
            LineChart::Draw({&graph, 1}, TwoSides(), options, {400, 200}, {.values = 5, .series = 7});
        // The check after this one reads the labels back with std::stof, which stops at a comma,
        // so a new case should keep its labels below 1,000.
        EXPECT_EQ(drawing.labels.values, c.labels) << c.values.back();
        // The gridlines stand evenly from the bottom to the top of the axis.
        for (size_t i = 0; i < drawing.labels.values.size(); ++i)
            EXPECT_NEAR(std::stof(drawing.labels.values[i]),
                        drawing.bounds.yMin + (drawing.bounds.yMax - drawing.bounds.yMin) * static_cast<float>(i) / 4,
                        1e-4f);
        // The cases hold two to six points but ask for seven labels; the axis runs on to 7 so that
        // the labels read whole overs.
        for (size_t i = 0; i < drawing.labels.series.size(); ++i)
            EXPECT_EQ(drawing.labels.series[i], std::to_string(i + 1));
    }
}

TEST(LineChart, SeriesLabelsThinOutForFewPoints)
{
    // Labels are thinned by opacity and stay in the list, so there are five entries in each
    // answer.
    const auto opacities = [](const LineChart::DataGraph& graph) {
        return LineChart::Draw({&graph, 1}, TwoSides(), {}, {400, 200}, {.values = 2, .series = 5})
            .labels.seriesOpacity;
    };
    // Two points keep just the outer labels, three keep every other one, and six points, more than
    // there are labels, keep all.
    EXPECT_THAT(opacities(Overs({1, 2})), ElementsAre(1, 0, 0, 0, 1));
    EXPECT_THAT(opacities(Overs({1, 2, 3})), ElementsAre(1, 0, 1, 0, 1));
    EXPECT_THAT(opacities(Overs({1, 2, 3, 4, 5, 6})), ElementsAre(1, 1, 1, 1, 1));
}

TEST(LineChart, WicketsStackAboveTheirOverAndFillsGoBehindEverything)
{
    LineChart::Style style = TwoSides();
    style.extraShape = ChartShape::Cross;
    ChartOptions options;
    options.lineAddFill = true;
    options.lineFillToBottom = false;
    // Without padding the axis spans the data of both graphs, 3 to 12, so the 3 runs of over 2 lie
    // on the bottom edge at y -50.
    options.valuePaddingTopPerc = 0;
    const LineChart::DataGraph graphs[] = {Overs({8, 3, 12}, {0, 2, 0}), Overs({4, 5})};
    const LineChart::Drawing drawing = LineChart::Draw(graphs, style, options, {200, 100}, {});

    // Fills of both sides, then each side's line, points and wickets (the second side took none).
    ASSERT_EQ(drawing.layers.size(), 2u + 3 + 2);
    EXPECT_EQ(drawing.layers[0].colour, kHome);
    EXPECT_EQ(drawing.layers[1].colour, kAway);
    // Layers 0 and 1 are the fills, 2 and 3 the home side's line and points, so 4 is its wickets:
    // two crosses of 8 corners, the second starting at vertex 8.
    const ChartMesh& wickets = drawing.layers[4].mesh;
    ASSERT_EQ(wickets.vertices.size(), 16u);
    // Over 2 of 3 runs, with markers 40 and 80 above it; the cross's first corner is 10 left and 2.5 up.
    const ChartPoint over2{0, -50 + 100 * (3 - 3) / 9.0f};
    EXPECT_THAT(wickets.vertices[0], Near(over2.x - 10, over2.y + 40 + 2.5f));
    EXPECT_THAT(wickets.vertices[8], Near(over2.x - 10, over2.y + 80 + 2.5f));
    // The fill reaches down to the lowest value of all graphs, here the bottom itself.
    EXPECT_THAT(drawing.layers[0].mesh.vertices[0], Near(-100, -50));
}

TEST(LineChart, AnInningsOfOneOverSetsTheAxesButDrawsNothing)
{
    // One point makes no segment and no marker either. The range is 0 wide, and so is a tenth of
    // it, so all labels repeat the single value. The empty second graph must not pull the axes
    // towards 0.
    const LineChart::DataGraph graphs[] = {Overs({9}), Overs({})};
    const LineChart::Drawing drawing = LineChart::Draw(graphs, TwoSides(), {}, {400, 200}, {.values = 3, .series = 3});
    EXPECT_TRUE(drawing.layers.empty());
    EXPECT_THAT(drawing.labels.values, ElementsAre("9", "9", "9"));
    EXPECT_THAT(drawing.labels.series, ElementsAre("1", "1", "1"));
}

TEST(LineChart, NoDataDrawsNothingAndLabelsReadMinusOne)
{
    const LineChart::Drawing drawing = LineChart::Draw({}, TwoSides(), {}, {400, 200}, {.values = 2, .series = 2});
    EXPECT_TRUE(drawing.layers.empty());
    // -1 is the label for no data; an empty list must not be searched for a highest value.
    EXPECT_THAT(drawing.labels.values, ElementsAre("-1", "-1"));
    EXPECT_THAT(drawing.labels.series, ElementsAre("-1", "-1"));
}

TEST(LineChart, AGraphsOwnColourWins)
{
    LineChart::DataGraph graph = Overs({1, 2});
    graph.lineColor = scene::Tint(0, 1, 0, 1);
    const LineChart::Drawing drawing = LineChart::Draw({&graph, 1}, TwoSides(), {}, {400, 200}, {});
    EXPECT_EQ(drawing.layers[0].colour, scene::Tint(0, 1, 0, 1));
    // The graph's own colour covers its line; the markers in layer 1 keep the colour from the
    // style.
    EXPECT_EQ(drawing.layers[1].colour, kHome);
}

TEST(LineChart, AxisNumbersAreTruncatedOrGrouped)
{
    EXPECT_EQ(LineChart::FormatAxisNumber(13.2f, 0), "13");
    // Cutting off the decimals goes towards zero, and the minus sign must go with them: "0", not
    // "-0".
    EXPECT_EQ(LineChart::FormatAxisNumber(-0.7f, 0), "0");
    EXPECT_EQ(LineChart::FormatAxisNumber(1234.5f, 1), "1,234.5");
    EXPECT_EQ(LineChart::FormatAxisNumber(-1234567.25f, 2), "-1,234,567.25");
    EXPECT_EQ(LineChart::FormatAxisNumber(12.5f, 1), "12.5");
}

TEST(WagonWheel, ShotsRunFromTheCentreOfTheWheel)
{
    // A shot is an angle in degrees and a share of the radius. With a radius of 100, {0, 1} ends
    // straight down at (0, -100) and {90, 0.5} to the left at (-50, 0). The width of 2 then moves
    // the corners 1 to either side.
    const WagonWheelChart::DataCategory categories[] = {{.name = "1s", .data = {{0, 1}, {90, 0.5f}}},
                                                        {.name = "4s", .data = {{180, 1}}, .hidden = true}};
    const scene::Tint colours[] = {kHome, kAway};
    const WagonWheelChart::Drawing square =
        WagonWheelChart::Draw(categories, colours, {}, {.lineWidth = 2}, {200, 200});
    // A hidden category adds no layer at all, so a layer's index need not match its category's.
    ASSERT_EQ(square.layers.size(), 1u);
    const ChartMesh& ones = square.layers[0].mesh;
    ASSERT_EQ(ones.vertices.size(), 8u);
    EXPECT_THAT(ones.vertices[0], Near(1, 0));
    EXPECT_THAT(ones.vertices[2], Near(1, -100));
    EXPECT_THAT(ones.vertices[6], Near(-50, -1));
    EXPECT_THAT(ones.triangles, ElementsAre(0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6));

    // The hidden 4s keep their legend entry.
    ASSERT_EQ(square.legend.size(), 2u);
    EXPECT_EQ(square.legend[1].name, "4s");
    EXPECT_EQ(square.legend[1].count, "1");
    EXPECT_EQ(square.legend[1].colour, kAway);

    const WagonWheelChart::Drawing wide = WagonWheelChart::Draw(categories, colours, {}, {.lineWidth = 0}, {300, 200});
    // A width of 0 folds the corners onto the line, so vertex 0 is the start itself and vertex 2
    // the end. In the wide area the wheel's centre is one radius from the right edge: 150 - 100 =
    // 50.
    EXPECT_THAT(wide.layers[0].mesh.vertices[0], Near(50, 0));
    EXPECT_THAT(wide.layers[0].mesh.vertices[2], Near(50, -100));

    // The offset moves the start alone.
    const WagonWheelChart::Drawing offset =
        WagonWheelChart::Draw(categories, colours, {0.1f, 0}, {.lineWidth = 0}, {200, 200});
    // The offset is a share of the area: 0.1 of 200 is 20.
    EXPECT_THAT(offset.layers[0].mesh.vertices[0], Near(20, 0));
    EXPECT_THAT(offset.layers[0].mesh.vertices[2], Near(0, -100));
}

TEST(WagonWheel, CategoriesWithoutShotsOrColoursStillHaveTheirPlace)
{
    // Seven categories meet six colours, so the last starts again at the first colour. That one
    // alone is home, which makes the wrap visible.
    std::vector<WagonWheelChart::DataCategory> seven(7);
    seven[2].lineColor = scene::Tint(0, 1, 0, 1);
    const std::vector<scene::Tint> six(6, kAway);
    std::vector<scene::Tint> defaults = six;
    defaults[0] = kHome;
    const WagonWheelChart::Drawing drawing = WagonWheelChart::Draw(seven, defaults, {}, {}, {200, 200});
    // Unlike a hidden category, one without shots keeps a layer, with an empty mesh.
    ASSERT_EQ(drawing.layers.size(), 7u);
    EXPECT_TRUE(drawing.layers[0].mesh.vertices.empty());
    EXPECT_EQ(drawing.legend[6].colour, kHome);
    EXPECT_EQ(drawing.legend[2].colour, scene::Tint(0, 1, 0, 1));
    EXPECT_EQ(drawing.legend[0].count, "0");
    // With no colours to choose from the answer is white, and no index is taken into the empty
    // list.
    EXPECT_EQ(WagonWheelChart::GetCategoryColor(seven, 0, {}), scene::Tint(1, 1, 1, 1));
}

TEST(BallByBall, BarsStandInTheirOversWithSeparatorsBetween)
{
    BallByBallChart::Data data;
    for (int over = 0; over < 2; ++over)
    {
        BallByBallChart::DataEventGroup group{.header = std::to_string(over)};
        for (int ball = 0; ball <= 6; ++ball)
            if (ball < 6)
                group.events.push_back(
                    {.typeID = ball == 4 ? 2 : 0, .header = std::to_string(ball), .value = float(ball)});
        data.groups.push_back(group);
    }
    const std::map<int, BallByBallChart::DataEventType> types = {{0, {.id = 0, .color = kHome}},
                                                                 {2, {.id = 2, .color = kAway}}};
    const auto row = BallByBallChart::LayOutRow(data, types, 132, {});
    // Twelve balls and one separator. It stands at index 6 and carries the header of the over that
    // follows.
    ASSERT_EQ(row.size(), 13u);
    EXPECT_TRUE(row[6].isSpacer);
    EXPECT_EQ(row[6].label, "1");
    // Bars after a separator no longer share their index with their event: row 7 is event 6.
    EXPECT_EQ(row[7].eventIndex, 6);
    EXPECT_EQ(row[4].colour, kAway);
    // Values 0 to 5 with a tenth on top: 5 stands 132 × 5 / 5.5 high, a dot a twentieth of 132.
    EXPECT_FLOAT_EQ(row[5].barHeight, 120);
    EXPECT_FLOAT_EQ(row[0].barHeight, 6.6f);

    // Three equal values leave no range to scale by: 6 fills the whole 100, while 0 still gets its
    // dot, a twentieth of 100.
    EXPECT_FLOAT_EQ(BallByBallChart::BarHeight(6, 6, 6, 100, {}), 100);
    EXPECT_FLOAT_EQ(BallByBallChart::BarHeight(0, 0, 0, 100, {}), 5);
    // An event whose type is not in the map throws; it does not become a bar without a colour.
    data.groups[1].events[0].typeID = 9;
    EXPECT_THROW(BallByBallChart::LayOutRow(data, types, 100, {}), std::out_of_range);
}

TEST(BallByBall, NoEventsNoBars)
{
    // A group with a header but no events makes no bar and no separator. -1 means none, both for
    // the highest value and for the index.
    BallByBallChart::Data data{.groups = {{.header = "0"}}};
    EXPECT_TRUE(BallByBallChart::LayOutRow(data, {}, 100, {}).empty());
    EXPECT_EQ(BallByBallChart::GetHighestValue(BallByBallChart::EventsOf(data)), -1);
    EXPECT_EQ(BallByBallChart::GetIndexByPositionX({}, 10), -1);
}

TEST(BallByBall, SnapsGoToTheirBalls)
{
    using enum BallByBallChart::TrackingInactiveType;
    // Of an even number of balls the earlier of the two middle ones is taken: index 3 of eight, 0
    // of two.
    EXPECT_EQ(BallByBallChart::InactiveSnapIndex(MiddleBall, 8), 3);
    EXPECT_EQ(BallByBallChart::InactiveSnapIndex(MiddleBall, 2), 0);
    // No balls give 0 here, not -1 as counting back from the end would.
    EXPECT_EQ(BallByBallChart::InactiveSnapIndex(LastBall, 0), 0);
    EXPECT_EQ(BallByBallChart::ActiveSnapIndex(BallByBallChart::TrackingActiveType::SnapLastBall, 12), 11);
    EXPECT_EQ(BallByBallChart::ActiveSnapIndex(BallByBallChart::TrackingActiveType::NoSnap, 12), -1);

    // The last centre, 5, is out of order on purpose of the walk below: for position 0 it is
    // nearer than 10, yet the answer must be index 0.
    const float centres[] = {10, 30, 50, 70, 90, 5};
    // The distances from 52 are 42, 22, 2 and 18, so index 2 is the best.
    EXPECT_EQ(BallByBallChart::GetIndexByPositionX(centres, 52), 2);
    // The walk stops two bars after the best, so a nearer bar further on is not seen.
    EXPECT_EQ(BallByBallChart::GetIndexByPositionX(centres, 0), 0);
    EXPECT_EQ(BallByBallChart::GetIndexByPositionX(centres, 200), 4);
}
