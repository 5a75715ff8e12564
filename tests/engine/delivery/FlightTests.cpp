#include "engine/delivery/PracticeDelivery.h"
#include "engine/delivery/flight/Interception.h"
#include "engine/delivery/flight/WalkInDoubles.h"
#include "engine/delivery/physics/PlayerMovement.h"
#include "engine/match/SimUtility.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <thread>

namespace engine
{
namespace
{

using namespace SimConstants;

/// A path with one sample at each point.
BallPath PathThrough(const std::vector<FixVector3>& points)
{
    std::vector<BallPathPositionData> samples;
    for (const FixVector3& point : points)
        samples.push_back({stepTime * static_cast<int>(samples.size()), point});
    return BallPath(std::move(samples));
}

/// The last two are the keeper and the bowler. Their indexes count from 20, to tell them from places in the list.
std::vector<BallStatePlayerData> SideAt(const std::vector<FixVector3>& points)
{
    std::vector<BallStatePlayerData> side;
    for (const FixVector3& point : points)
        side.push_back({.startPosition = point,
                        .position = point,
                        .playerIndex = 20 + static_cast<int>(side.size()),
                        .runSpeed = 10,
                        .catchRange = 2});
    side.rbegin()[1].playerType = PlayerType::WicketKeeper;
    side.back().playerType = PlayerType::Bowler;
    return side;
}

class Fingerprint
{
public:
    void Add(int64_t number) { mValue = (mValue ^ static_cast<uint64_t>(number)) * 0x100000001B3; }
    void Add(int number) { Add(int64_t{number}); }
    void Add(Fix number) { Add(number.Raw()); }
    void Add(const FixVector3& v) { AddAll(v.x, v.y, v.z); }
    void Add(const BallStatePlayerData& p)
    {
        AddAll(p.position, p.velocity, p.closest_position, p.current_distance->value());
    }

    void Add(const BallTrajectoryData& flight)
    {
        AddAll(flight.startPosition, flight.endPosition, flight.bounces, flight.timeElapsedSec);
        for (const BallPathPositionData& s : flight.ballPath.samples())
            AddAll(s.elapsedTime, s.position, s.velocity, s.bounced + 2 * s.collidedStumps + 4 * s.collidedPlayer);
    }

    template <class T>
    void Add(const std::vector<T>& list)
    {
        for (const T& element : list)
            Add(element);
    }

    void AddAll(const auto&... values) { (Add(values), ...); }
    uint64_t value() const { return mValue; }

private:
    uint64_t mValue = 0;
};

// Saved matches replay only while this holds. Make the flights faster, but never different.
TEST(Flights, KeepEveryBitOfFiveHundredRandomDeliveries)
{
    FastRandom random(1);
    Fingerprint print;
    for (int ball = 0; ball < 500; ++ball)
    {
        const PracticeDelivery delivery(random);
        const Batting_BallTrajectoryData& batted = delivery.batted;
        print.AddAll(delivery.bowled, batted, delivery.thrown, delivery.bowled.fieldingPlayersData, delivery.gaps,
                     delivery.throwTime, delivery.runTimes);
        print.AddAll(batted.reachedBoundary, batted.canInterceptBall, batted.bouncesCompleted,
                     batted.collisionsCompleted, batted.interceptPosition, batted.backupPosition,
                     batted.activeFieldersIndexes, ToIndex(batted.endFieldPosition));
    }
    EXPECT_EQ(print.value(), 8725929364260222372u);
}

TEST(BowledFlight, IsCutAtTheBatterAndTheRestStartsItsOwnClock)
{
    Bowling_BallTrajectoryData bowled;
    bowled.endPosition = {20, 1, 0};
    bowled.ballPath = PathThrough({{10, 1, 0}, {19, 9, 0}, {21, 1, 0}, {20, 1, 0}, {30, 0, 2}});

    const Batting_BallTrajectoryData rest = CloneBowlingBall(bowled);

    // The first of two equally near samples counts, and one that comes back after passing the batter does not.
    EXPECT_EQ(bowled.ballPath.size(), 2);
    EXPECT_EQ(bowled.timeElapsedSec, stepTime);
    EXPECT_EQ(rest.startPosition, FixVector3(21, 1, 0));
    EXPECT_EQ(rest.endPosition, FixVector3(30, 0, 2));
    EXPECT_EQ(rest.ballPath[0].elapsedTime, 0);
    EXPECT_EQ(rest.timeElapsedSec, stepTime * 2);
}

/// A random bowled ball, with the batter's body or the stumps in its way as the verdicts put them.
Bowling_BallTrajectoryData RandomBowledBall(FastRandom& random, PitchType pitch)
{
    Bowling_BallTrajectoryData bowled{{.startPosition = {-28, 1, random.RangeFix(-1.5f, 1.5f)},
                                       .endPosition = {batterStrikeLeft.x, 1, random.RangeFix(-2.5f, 2.5f)},
                                       .bounces = 1,
                                       .peakHeight = random.RangeFix(0.3f, 1.5f)}};
    bowled.firstBounceNormalized = random.RangeFix(0.5f, 0.9f);
    bowled.bye = random.RangeInt(0, 3) == 0 ? ByeType::Bye : ByeType::NoBye;
    bowled.legBye = random.RangeInt(0, 2) == 0 ? LegByeType::LegBye : LegByeType::NoLegBye;
    const FixVector3 batter = batterStrikeLeft + FixVector3(0, 0, random.RangeFix(-2.f, 2.f));
    CalculateBowlerBallData(bowled, pitch, random.RangeInt(0, 3) == 0 ? LBWType::LBW : LBWType::NoLBW, batter);
    return bowled;
}

// Of the whole path flown at once: the walk ends at the first sample out of the field or past the batter along the
// pitch, and the first of its nearest samples is where the bowled path is cut; the rest of the path follows it. The
// cut and the rest must be those however far ahead the path is flown, and whether it is flown once or twice.
TEST(BowledFlight, IsCutAndContinuedAsTheWholePathGivesIt)
{
    FastRandom random(11);
    int rolledBack = 0, stoppedShort = 0;
    for (int ball = 0; ball < 400; ++ball)
    {
        const auto pitch = static_cast<PitchType>(random.RangeInt(0, 3));
        const uint64_t seed = random.NextLong();
        FastRandom first(seed), second(seed), third(seed);
        Bowling_BallTrajectoryData bowled = RandomBowledBall(first, pitch);
        // A few run out of time before they reach the batter.
        if (ball % 50 == 0)
            bowled.ballPath = BallPath(pitch, bowled.startPosition, bowled.ballPath[0].velocity, {},
                                       stepTime * random.RangeInt(3, 20));
        const std::vector<BallPathPositionData> whole(bowled.ballPath.samples().begin(),
                                                      bowled.ballPath.samples().end());

        const FixVector3 batter = bowled.endPosition;
        const auto walkEnd = std::ranges::find_if(whole, [&](const BallPathPositionData& sample) {
            return SimUtility::IsBallOutOfBounds(sample.position) || sample.position.x > batter.x;
        });
        const auto distance = [&](const BallPathPositionData& sample) {
            return SimUtility::StraightLineDistanceSquared(sample.position, batter);
        };
        const int nearest = static_cast<int>(
            std::ranges::min_element(whole.begin(), walkEnd == whole.end() ? walkEnd : walkEnd + 1, {}, distance) -
            whole.begin());
        rolledBack += walkEnd - whole.begin() > nearest + 20;
        SCOPED_TRACE(ball);

        Bowling_BallTrajectoryData trimmed = RandomBowledBall(second, pitch);
        Bowling_BallTrajectoryData cloned = RandomBowledBall(third, pitch);
        if (ball % 50 == 0)
            trimmed.ballPath = cloned.ballPath = BallPath(whole);
        TrimBowlingBallTrajectory(trimmed);
        const Batting_BallTrajectoryData rest = CloneBowlingBall(cloned);
        const std::span<const BallPathPositionData> kept(whole.data(), nearest + 1);
        for (const Bowling_BallTrajectoryData* cut : {&trimmed, &cloned})
        {
            ASSERT_TRUE(std::ranges::equal(cut->ballPath.samples(), kept));
            EXPECT_EQ(cut->timeElapsedSec, kept.back().elapsedTime);
        }

        if (nearest + 1 == std::ssize(whole))
        {
            ++stoppedShort;
            EXPECT_TRUE(std::ranges::equal(rest.ballPath.samples(), whole));
            EXPECT_EQ(rest.bounces, 0);
            continue;
        }
        std::vector<BallPathPositionData> after(whole.begin() + nearest + 1, whole.end());
        for (BallPathPositionData& sample : after)
            sample.elapsedTime -= whole[nearest + 1].elapsedTime;
        ASSERT_TRUE(std::ranges::equal(rest.ballPath.samples(), after));
        EXPECT_EQ(rest.startPosition, after.front().position);
        EXPECT_EQ(rest.endPosition, after.back().position);
        EXPECT_EQ(rest.timeElapsedSec, after.back().elapsedTime);
        EXPECT_EQ(rest.bounces, std::ranges::count(after, true, &BallPathPositionData::bounced));
    }
    // Balls that the batter's body or the stumps send back roll on long after their nearest sample.
    EXPECT_GT(rolledBack, 5);
    EXPECT_EQ(stoppedShort, 8);
}

TEST(BowledFlight, MeetsOnlyWhatItsVerdictsPutInItsWay)
{
    const struct
    {
        LBWType lbw;
        LegByeType legBye;
        ByeType bye;
        bool hitsBatter, hitsStumps;
    } cases[] = {
        {LBWType::NoLBW, LegByeType::NoLegBye, ByeType::NoBye, false, true},
        {LBWType::NoLBW, LegByeType::NoLegBye, ByeType::Bye, false, false},
        {LBWType::LBW, LegByeType::NoLegBye, ByeType::NoBye, true, false},
        {LBWType::NoLBW, LegByeType::LegBye, ByeType::NoBye, true, false},
    };
    for (const auto& c : cases)
    {
        Bowling_BallTrajectoryData bowled{
            {.startPosition = {-28, 1, 0}, .endPosition = Point(20.9f, 1, 0), .bounces = 1, .peakHeight = Fix(0.5f)}};
        bowled.firstBounceNormalized = Fix(0.7f);
        bowled.legBye = c.legBye;
        bowled.bye = c.bye;
        CalculateBowlerBallData(bowled, PitchType::Grass, c.lbw, batterStrikeLeft);

        const int last = bowled.ballPath.size() - 1;
        EXPECT_EQ(bowled.ballPath.CountCollisions(0, last, false) > 0, c.hitsBatter) << &c - cases;
        EXPECT_EQ(bowled.ballPath.CountCollisions(0, last, true) > 0, c.hitsStumps) << &c - cases;
    }
}

TEST(ShotGeometry, AFielderCoversTheAnglesRoundHim)
{
    BallStatePlayerData fielder{.startPosition = {0, 0, 100}, .position = {-25, 0, 0}};

    const auto gaps = GetAvailableHitAngles({}, {&fielder, 1});
    EXPECT_EQ(gaps.size(), 33u);
    EXPECT_EQ(gaps.front(), 20);
    EXPECT_EQ(gaps.back(), 340);

    const auto gapsAsSet = GetAvailableHitAngles({}, {&fielder, 1}, {.useStartPosition = true});
    EXPECT_EQ(gapsAsSet.size(), 35u);
    EXPECT_FALSE(ContainsElement(gapsAsSet, 90));

    EXPECT_TRUE(GetAvailableHitAngles(fielder.position, {&fielder, 1}).empty());
}

TEST(ShotGeometry, AnAngleIsFreeWhereNoSectorCoversIt)
{
    // Sectors that start or end on an angle looked at, a raw unit either side of one, or anywhere; some run through 0,
    // and one may cover the whole circle. Every step is held to the angles one at a time, as each sector covers them.
    std::mt19937_64 random(31);
    const Fix steps[] = {
        10, 8, 7,        Fix::FromRaw((int64_t{360} << 32) / 64), Fix::FromRaw((int64_t{360} << 32) / 64 - 1), 360,
        5,  1, Fix(0.1f)};
    for (int look = 0; look < 3'000; ++look)
    {
        const Fix step = steps[look % std::size(steps)];
        const auto end = [&] {
            const int64_t full = int64_t{360} << 32;
            const int64_t onAnAngle = static_cast<int64_t>(random() % (full / step.Raw() + 1)) * step.Raw();
            const int64_t raw = random() % 3 == 0 ? static_cast<int64_t>(random() % (full + 1))
                                                  : onAnAngle + static_cast<int>(random() % 3) - 1;
            return Fix::FromRaw(std::clamp<int64_t>(raw, 0, full));
        };
        std::vector<ShotSector> sectors(look % 7);
        for (ShotSector& sector : sectors)
            sector = random() % 20 == 0 ? ShotSector{0, 360} : ShotSector{end(), end()};

        std::vector<Fix> angleByAngle;
        for (Fix angle = 0; angle < 360; angle += step)
            if (std::ranges::none_of(sectors, [angle](const ShotSector& sector) { return sector.Covers(angle); }))
                angleByAngle.push_back(angle);
        ASSERT_EQ(GetUncoveredAngles(sectors, step), angleByAngle) << look;
    }
}

TEST(ShotGeometry, RemembersNoSectorForAnotherBatterOrAnotherReach)
{
    // Fielders at a handful of places, looked at from either crease and with several reaches, in a random order: each
    // look must find the gaps that a thread which has worked nothing out before finds. Each place has a twin above it,
    // as far from the batter along the ground, so as wide a reach, but farther in all and so covering less.
    std::mt19937_64 random(17);
    const auto coordinate = [&] {
        return Fix::FromRaw(static_cast<int64_t>(random() % (120ull << 32)) - (60ll << 32));
    };
    std::vector<FixVector3> places;
    for (int i = 0; i < 20; ++i)
    {
        const FixVector3 grass = {coordinate(), 0, coordinate()};
        places.push_back(grass);
        places.push_back(grass + FixVector3{0, 5, 0});
    }
    const FixVector3 origins[] = {strikerBatsmanRight, strikerBatsmanLeft, {}};
    const HitAngleSearch searches[] = {{}, {.playerMinRange = 3}, {.playerMaxRange = 30}, {.playerRangeMultiplier = 2}};

    for (int look = 0; look < 300; ++look)
    {
        std::vector<FixVector3> points;
        for (int i = 0; i < 11; ++i)
            points.push_back(places[random() % places.size()]);
        const std::vector<BallStatePlayerData> side = SideAt(points);
        const FixVector3& origin = origins[random() % std::size(origins)];
        const HitAngleSearch& search = searches[random() % std::size(searches)];

        std::vector<Fix> fresh;
        std::thread([&] { fresh = GetAvailableHitAngles(origin, side, search); }).join();
        ASSERT_EQ(GetAvailableHitAngles(origin, side, search), fresh) << look;
    }
}

TEST(Interception, PrefersASampleWithinReachToANearerOneOverhead)
{
    const BallPath path = PathThrough({{-5, 9, 0}, {0, 9, 0}, {2, 1, 0}, {1, 1, 0}, {0, 4, 0}});
    EXPECT_EQ(GetClosestPositionData({}, 2, 0, path)->position, FixVector3(1, 1, 0));
    EXPECT_EQ(GetClosestPositionData({2, 0, 0}, 1, 0, path)->position, FixVector3(1, 1, 0))
        << "from seven reaches away he looks at every second sample";
    EXPECT_FALSE(GetClosestPositionData({}, 2, 0, BallPath()));

    // From far off he looks at every twentieth sample: the ball passes over him, then comes down just his catch range
    // from him, with all of the search's samples known or the path ending before its last.
    const struct
    {
        int samples, overhead, withinReach;
    } cases[] = {{200, 41, 141}, {200, 61, 181}, {150, 21, 141}};
    for (const auto& c : cases)
    {
        std::vector<FixVector3> points(c.samples, FixVector3{100, 0, 100});
        points[c.overhead] = {0, 9, 0};
        points[c.withinReach] = {0, 1, 2};
        const BallPath far = PathThrough(points);
        EXPECT_EQ(GetClosestPositionData({}, 2, 0, far)->position, points[c.withinReach]) << c.withinReach;
        for (const auto sideBySide :
             {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
        {
            PathSampleSearch search(far, sideBySide);
            const ClosestSample found =
                search.Find({}, CatchReach(2), 0, SimUtility::StraightLineDistanceSquared({}, points[0]));
            EXPECT_EQ(found.index, c.withinReach);
            EXPECT_EQ(found.squaredDistance, 4);
        }
    }
    // A chase allows for a runner's target being as far on as this search found one.
    EXPECT_GE(FurthestLookedAhead(), cases[1].withinReach);
}

TEST(Interception, ASearchWeighsNothingThatAnEarlierSearchLeft)
{
    // An earlier search on this thread leaves its arrays full of samples on the runner's spot, low enough to take; a
    // later search on a short path far from him takes those arrays, and must weigh only its own samples.
    const FixVector3 runner{5, 0, 5};
    for (const auto sideBySide :
         {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
    {
        {
            const BallPath onTheSpot = PathThrough(std::vector<FixVector3>(600, runner));
            PathSampleSearch earlier(onTheSpot, sideBySide);
            earlier.Find(runner, CatchReach(2), 0, 0);
            earlier.GroundThrough(599);
        }
        std::vector<FixVector3> points;
        for (int index = 0; index < 30; ++index)
            points.push_back({Fix(-40 + index), 0, Fix(30 - index)});
        const BallPath path = PathThrough(points);
        PathSampleSearch search(path, sideBySide);
        const CatchReach reach(2);
        for (const PathSearch farSearch : {PathSearch{}, PathSearch{.maxSearch = 4, .searchStep = 3}})
            for (const FixVector3& player : {runner, FixVector3{-20, 0, 10}, FixVector3{-12, 0, 2}})
                for (int current = 0; current < 30; ++current)
                {
                    const Fix squared = SimUtility::StraightLineDistanceSquared(player, points[current]);
                    const ClosestSample expected = FindClosestSample(player, reach, current, squared, path, farSearch);
                    const ClosestSample found = search.Find(player, reach, current, squared, farSearch);
                    ASSERT_EQ(found.index, expected.index) << current;
                    ASSERT_EQ(found.squaredDistance, expected.squaredDistance) << current;
                }
    }
}

TEST(Interception, TheChaseSearchChoosesAsTheSearchDoes)
{
    // Points on a coarse grid tie often, and some lie beyond where the short form of the distance holds; every third
    // path goes round the same forty points, so that samples twenty apart tie in every lane. About half the samples
    // are too high to take, but in every fourth path none is, and in the path after it only every 23rd, so that many
    // searches weigh only samples low enough. Searches weigh their samples in pairs and, where the processor can, four
    // at a time.
    std::mt19937 generator(7);
    const auto coordinate = [&](int range) { return Fix(std::uniform_int_distribution(-range, range)(generator)) / 4; };
    constexpr std::array kRanges = {12, 40, 120, 400, 1400};
    int withinReach = 0, further = 0, withinReachFar = 0, furtherFar = 0, triedFar = 0;
    for (int round = 0; round < 40; ++round)
    {
        std::vector<FixVector3> points;
        const int range = kRanges[round % kRanges.size()];
        const auto height = [&](int index) {
            const Fix low = FixMath::Abs(coordinate(12));
            return round % 4 == 1   ? low
                   : round % 4 == 2 ? (index % 23 ? low : catchMaxHeight + Fix(1) / 4)
                                    : FixMath::Abs(coordinate(24));
        };
        for (int index = 0; index < 200; ++index)
            points.push_back(round % 3 == 2 && index >= 40
                                 ? points[index - 40]
                                 : FixVector3{coordinate(range), height(index), coordinate(range)});
        const BallPath path = PathThrough(points);
        PathSampleSearch search(path, round % 2 ? PathSampleSearch::SideBySide::Two
                                                : PathSampleSearch::SideBySide::AsManyAsTheProcessorCan);

        for (int trial = 0; trial < 60; ++trial)
        {
            const FixVector3 player{coordinate(range), 0, coordinate(range)};
            const CatchReach reach(Fix(1 + trial % 12) / 2);
            const int current = std::uniform_int_distribution(0, 149)(generator);
            const Fix squaredToCurrent = SimUtility::StraightLineDistanceSquared(player, points[current]);
            // Now and then a far search of a caller's own that looks further, sample by sample or every second,
            // than the near and middle searches do.
            const PathSearch farSearch =
                trial % 13 == 12 ? PathSearch{.maxSearch = 90 - 20 * (round % 2), .searchStep = 1 + round % 2}
                                 : PathSearch{.maxSearch = 1 + trial % 10, .searchStep = 1 + trial % 7};

            const ClosestSample expected = FindClosestSample(player, reach, current, squaredToCurrent, path, farSearch);
            const ClosestSample found = search.Find(player, reach, current, squaredToCurrent, farSearch);
            ASSERT_EQ(found.index, expected.index) << round << " " << trial;
            ASSERT_EQ(found.squaredDistance, expected.squaredDistance) << round << " " << trial;
            withinReach += expected.squaredDistance <= reach.squared;
            further += expected.index != current;

            // The far search that a chase asks, beside the end of the path and well before it, for this player and
            // for one who stands within reach of a sample that it weighs.
            for (const int from : {current, current % 12})
            {
                const FixVector3& weighed = points[std::min(from + 1 + 20 * (trial % 10), 199)];
                const Fix offset = Fix(1 + trial % 3) / 4;
                for (const FixVector3& runner : {player, FixVector3{weighed.x + offset, 0, weighed.z - offset}})
                {
                    const Fix squaredToFrom = SimUtility::StraightLineDistanceSquared(runner, points[from]);
                    const ClosestSample expectedFar = FindClosestSample(runner, reach, from, squaredToFrom, path);
                    const ClosestSample foundFar = search.Find(runner, reach, from, squaredToFrom);
                    ASSERT_EQ(foundFar.index, expectedFar.index) << round << " " << trial << " " << from;
                    ASSERT_EQ(foundFar.squaredDistance, expectedFar.squaredDistance) << round << " " << trial;
                    // And as a caller with the raw coordinates at hand asks it.
                    ClosestSample tried;
                    if (search.TryFindFar(static_cast<double>(runner.x.Raw()), static_cast<double>(runner.z.Raw()),
                                          reach, from, squaredToFrom, tried))
                    {
                        ASSERT_EQ(tried.index, expectedFar.index) << round << " " << trial << " " << from;
                        ASSERT_EQ(tried.squaredDistance, expectedFar.squaredDistance) << round << " " << trial;
                        ++triedFar;
                    }
                    if (squaredToFrom > reach.far && expectedFar.index != from)
                        (expectedFar.squaredDistance <= reach.squared ? withinReachFar : furtherFar)++;
                }
            }
        }
    }
    EXPECT_GT(withinReach, 100);
    EXPECT_GT(further, 1000);
    EXPECT_GT(withinReachFar, 200);
    EXPECT_GT(furtherFar, 400);
    // Where the processor weighs four at a time, in every other path.
    EXPECT_TRUE(!FastFix::HasQuads() || triedFar > 500);
}

TEST(Interception, TheChaseSearchChoosesAsTheSearchDoesAtTheEdgeOfTheShortForm)
{
    // Samples and runners at the corners of the ground that the short form of the distance holds, so that squared
    // distances and catch ranges come near the largest that the searches weigh four at a time; a few coordinates make
    // many ties. In every second path the runners stand at one corner and the ball stays at the other, so that even
    // the nearest sample is as far off as the short form allows. The catch ranges give near, middle and far searches
    // from the corners across.
    constexpr int64_t kEdge = int64_t{1} << 40;
    int triedFar = 0;
    const Fix coordinates[] = {Fix::FromRaw(kEdge - 1), Fix::FromRaw(kEdge - 4), Fix(255),
                               Fix::FromRaw(-kEdge),    Fix::FromRaw(3 - kEdge), Fix(-255)};
    std::mt19937 generator(11);
    for (int round = 0; round < 12; ++round)
    {
        const bool across = round % 4 < 2;
        const auto pick = [&](bool ball) {
            return coordinates[across ? generator() % 3 + (ball ? 0 : 3) : generator() % std::size(coordinates)];
        };
        std::vector<FixVector3> points;
        for (int index = 0; index < 240; ++index)
            points.push_back({pick(true), generator() % 3 ? Fix(0) : catchMaxHeight + 1, pick(true)});
        const BallPath path = PathThrough(points);
        PathSampleSearch search(path, round % 2 ? PathSampleSearch::SideBySide::Two
                                                : PathSampleSearch::SideBySide::AsManyAsTheProcessorCan);
        for (const int range : {40, 100, 360, 720})
        {
            const CatchReach reach(range);
            ASSERT_TRUE(reach.weighable);
            for (int trial = 0; trial < 40; ++trial)
            {
                const FixVector3 player{pick(false), 0, pick(false)};
                const int current = std::uniform_int_distribution(0, 210)(generator);
                const Fix squared = SimUtility::StraightLineDistanceSquared(player, points[current]);
                const ClosestSample expected = FindClosestSample(player, reach, current, squared, path);
                const ClosestSample found = search.Find(player, reach, current, squared);
                ASSERT_EQ(found.index, expected.index) << round << " " << range << " " << trial;
                ASSERT_EQ(found.squaredDistance, expected.squaredDistance) << round << " " << range << " " << trial;
                ClosestSample tried;
                if (search.TryFindFar(static_cast<double>(player.x.Raw()), static_cast<double>(player.z.Raw()), reach,
                                      current, squared, tried))
                {
                    ASSERT_EQ(tried.index, expected.index) << round << " " << range << " " << trial;
                    ASSERT_EQ(tried.squaredDistance, expected.squaredDistance) << round << " " << range << " " << trial;
                    ++triedFar;
                }
            }
        }
    }
    // Where the processor weighs four at a time, the far search in every other path.
    EXPECT_TRUE(!FastFix::HasQuads() || triedFar > 40);
}

TEST(Interception, ASampleOneRawUnitBeyondReachIsNotWithinIt)
{
    // A runner with a catch range of 2 stands under a sample too high to take and near one low enough whose squared
    // distance is his squared catch range, or one raw unit more (2 along x and 2^-16 across, whose square rounds to
    // one raw unit): he runs for the low one only when it is within reach. The current sample is near enough for the
    // near search, the middle one or the far one, and the two samples lie in several lanes of each.
    const CatchReach reach(2);
    const Fix across = Fix::FromRaw(int64_t{1} << 16);
    const struct
    {
        Fix current;
        int step;
    } searches[] = {{8, 1}, {15, 2}, {30, 20}};
    for (const auto& search : searches)
        for (const bool beyond : {false, true})
            for (int place = 0; place < 6; ++place)
            {
                const int high = 1 + search.step * place, low = 1 + search.step * ((place + 3) % 7);
                std::vector<FixVector3> points(200, FixVector3{100, 0, 100});
                points[0] = {search.current, 0, 0};
                points[high] = {0, catchMaxHeight + 1, 0};
                points[low] = {2, 0, beyond ? across : Fix(0)};
                const BallPath path = PathThrough(points);
                const Fix squared = SimUtility::StraightLineDistanceSquared({}, points[0]);
                const int expected = beyond ? high : low;
                ASSERT_EQ(FindClosestSample({}, reach, 0, squared, path).index, expected);
                for (const auto sideBySide :
                     {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
                {
                    PathSampleSearch sampleSearch(path, sideBySide);
                    const ClosestSample found = sampleSearch.Find({}, reach, 0, squared);
                    EXPECT_EQ(found.index, expected) << search.step << " " << beyond << " " << place;
                    EXPECT_EQ(found.squaredDistance, beyond ? Fix(0) : reach.squared);
                }
            }
}

TEST(Interception, ASampleTooFarOutForTheDoublesIsWeighedInFix)
{
    // A sample a million metres out, among those that a near search weighs, is too far for a squared distance: the
    // search in `Fix` fails on it, and so must the search in doubles, rather than choose a sample.
    std::vector<FixVector3> points(60, FixVector3{1, 0, 0});
    points[5] = {Fix(1 << 20), 0, 0};
    const BallPath path = PathThrough(points);
    const CatchReach reach(2);
    EXPECT_THROW(FindClosestSample({}, reach, 0, 1, path), std::overflow_error);
    for (const auto sideBySide :
         {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
    {
        PathSampleSearch search(path, sideBySide);
        EXPECT_THROW(search.Find({}, reach, 0, 1), std::overflow_error);
    }

    // And one among those of a far search, which a caller with the place in doubles asks first, between its first and
    // last or the last it weighs: it leaves the sample to `Find`.
    for (const int out : {41, 181})
    {
        SCOPED_TRACE(out);
        std::vector<FixVector3> far(240, FixVector3{1, 0, 0});
        far[out] = {Fix(1 << 20), 0, 0};
        const BallPath farPath = PathThrough(far);
        const FixVector3 runner{30, 0, 0};
        const Fix squared = SimUtility::StraightLineDistanceSquared(runner, far[0]);
        ASSERT_GT(squared, reach.far);
        EXPECT_THROW(FindClosestSample(runner, reach, 0, squared, farPath), std::overflow_error);
        PathSampleSearch search(farPath);
        ClosestSample closest;
        EXPECT_FALSE(search.TryFindFar(static_cast<double>(runner.x.Raw()), 0, reach, 0, squared, closest));
        EXPECT_THROW(search.Find(runner, reach, 0, squared), std::overflow_error);
    }
}

TEST(Interception, TheFarSearchTakesNoSampleTooHighToTake)
{
    // A runner far from the ball stands under a sample of the far search that is too high to take, with one that he
    // could take a metre away, twenty samples on or back; every other sample is far from him. Wherever the high one
    // lies among the ten that the search weighs, first, last or between, the search chooses the other.
    const FixVector3 runner{0, 0, 40};
    const CatchReach reach(2);
    for (const auto sideBySide :
         {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
        for (const int from : {0, 7})
            for (int weighed = 0; weighed < 10; ++weighed)
            {
                const int over = from + 1 + 20 * weighed, beside = weighed == 0 ? over + 20 : over - 20;
                std::vector<FixVector3> points;
                for (int index = 0; index < 200; ++index)
                    points.push_back({Fix(index) / 4 - 25, 0, -30});
                points[over] = {runner.x, catchMaxHeight + Fix(1) / 4, runner.z};
                points[beside] = {runner.x + 1, 0, runner.z};
                const BallPath path = PathThrough(points);
                PathSampleSearch search(path, sideBySide);
                const Fix squared = SimUtility::StraightLineDistanceSquared(runner, points[from]);
                const ClosestSample found = search.Find(runner, reach, from, squared);
                EXPECT_EQ(found.index, beside) << from << " " << weighed;
                EXPECT_EQ(found.squaredDistance, 1) << from << " " << weighed;
                EXPECT_EQ(FindClosestSample(runner, reach, from, squared, path).index, beside);
            }
}

TEST(BattedFlight, GoesToTheFirstWhoCanTakeIt)
{
    const FixVector3 far(0, 0, 90), keeper(30, 0, 0);
    const struct
    {
        const char* claim;
        std::vector<FixVector3> side, path;
        bool isBye;
        int interceptor, backup, samplesKept;
        bool canIntercept, reachedBoundary;
    } cases[] = {
        {"the keeper takes it",
         {far, {60, 0, 0}, keeper, far},
         {{20, 1, 0}, keeper, {60, 1, 0}},
         false,
         22,
         21,
         2,
         true,
         false},
        {"but not a bye",
         {far, {60, 0, 0}, keeper, far},
         {{20, 1, 0}, keeper, {60, 1, 0}},
         true,
         21,
         20,
         3,
         true,
         false},
        {"a tie goes to the earlier",
         {far, {0, 0, 1}, {0, 0, -1}, keeper, far},
         {{0, 3, 0}, far},
         false,
         21,
         22,
         1,
         true,
         false},
        {"over everybody, the nearest fielder fetches",
         {far, {60, 0, 0}, keeper, far},
         {{30, 4, 0}, {153, 0, 0}},
         false,
         21,
         20,
         1,
         false,
         true},
    };
    for (const auto& c : cases)
        for (const bool settleEveryone : {true, false})
        {
            SCOPED_TRACE(c.claim);
            auto side = SideAt(c.side);
            Batting_BallTrajectoryData batted;
            batted.ballPath = PathThrough(c.path);

            CalculateBattingBallData(batted, side,
                                     {.isBye = c.isBye,
                                      .calculateTrajectory = false,
                                      .movePlayers = false,
                                      .settleEveryone = settleEveryone});

            EXPECT_EQ(batted.activeFieldersIndexes, (std::vector{c.interceptor, c.backup}));
            EXPECT_EQ(batted.ballPath.size(), c.samplesKept);
            EXPECT_EQ(batted.canInterceptBall, c.canIntercept);
            EXPECT_EQ(batted.reachedBoundary, c.reachedBoundary);
        }
}

// A fielder joins the chase at the first sample that he could reach, however far into the path it lies and however
// the chase has looked ahead for him: here the ball waits at one end of the field, out of everyone's reach, and then
// drops at a fielder's feet at the other.
TEST(BattedFlight, AFielderJoinsAtTheFirstSampleHeCouldReach)
{
    const FixVector3 waiting(0, 0, -140), atHisFeet(0, 0, 140);
    for (const int drop : {1, 75, 76, 120, 121, 150, 151, 152, 227, 241, 242, 250, 362, 400})
    {
        SCOPED_TRACE(drop);
        auto side = SideAt({atHisFeet, {0, 0, 100}, {30, 0, 0}, {-30, 0, 0}});
        std::vector<FixVector3> points(drop, waiting);
        points.resize(drop + 5, atHisFeet);
        Batting_BallTrajectoryData batted;
        batted.ballPath = PathThrough(points);

        CalculateBattingBallData(batted, side,
                                 {.calculateTrajectory = false, .movePlayers = false, .settleEveryone = false});

        EXPECT_TRUE(batted.canInterceptBall);
        EXPECT_EQ(batted.interceptPlayerIndex, 20);
        EXPECT_EQ(batted.ballPath.size(), drop + 1);
        EXPECT_EQ(batted.timeElapsedSec, stepTime * drop);
    }
}

// A player joins the chase only for a sample that he could take, and that leaves out more than his running: a ball
// too high to take, and for one whose straying is limited, a ball further from his start position than his limit, a
// step beyond it and his catch range. Each case puts the one sample that somebody can take at the edge of that.
TEST(BattedFlight, APlayerJoinsForTheOneSampleThatHeCanTake)
{
    const FixVector3 far(60, 0, 0), atBowler(0, 0, -40);
    // The keeper starts his limit less a centimetre from his start position, running flat out away from it.
    const FixVector3 nearHisLimit(Fix(9.99f), 0, 0);
    const auto sideOf = [&](const FixVector3& keeper, bool limited) {
        // Nobody else comes within the chase of the ball.
        auto side = SideAt({{-140, 0, 60}, {-140, 0, -60}, keeper, atBowler});
        side[2].startPosition = {};
        if (limited)
            side[2].maxRadius = 10;
        if (keeper == nearHisLimit)
        {
            side[2].runSpeed = 20;
            side[2].velocity = {20, 0, 0};
        }
        // The bowler ends his run-up beyond his limit, and may not move at all.
        side[3].startPosition = atBowler - FixVector3(0, 0, 30);
        side[3].maxRadius = 5;
        return side;
    };
    const auto chase = [](std::vector<BallStatePlayerData>& side, const std::vector<FixVector3>& points,
                          bool settleEveryone) {
        Batting_BallTrajectoryData batted;
        batted.fielderAvgReactionTimeSecs = 0;
        batted.ballPath = PathThrough(points);
        CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = settleEveryone});
        return batted;
    };

    // He takes one step, for a ball out of everyone's reach, and stops beyond his limit: where he stops is where the
    // whole chase leaves him. A ball a little within his catch range of there is further from his start position than
    // his limit and his catch range, by most of that step.
    auto alone = sideOf(nearHisLimit, true);
    const FixVector3 stopped = chase(alone, std::vector(300, far), true).endFielderPositions[2];
    const FixVector3 beyondHisLimit = stopped + FixVector3(Fix(1.9f), 0, 0);
    ASSERT_EQ(stopped.z, 0);
    ASSERT_GT(SimUtility::StraightLineDistance(beyondHisLimit, {}), 12 + Fix(1) / 2);
    struct Case
    {
        const char* claim;
        FixVector3 keeper, taken;
        int at;
        FixVector3 before;
        int interceptor;
        bool limited = true;
    };
    std::vector<Case> cases = {
        {"the keeper, a step beyond his limit", nearHisLimit, beyondHisLimit, 300, far, 22},
        {"the bowler who may not move, at his catch range", {}, atBowler + FixVector3(2, 0, 0), 40, far, 23},
    };
    // The ball is over the keeper's head, too high to take, but at one sample: either of a pair, about the last that
    // the chase first looks ahead to, and after a second look; with a limit on his straying and without.
    for (const bool limited : {true, false})
        for (const int at : {1, 2, 3, 74, 75, 76, 77, 151, 152, 153, 154})
            cases.push_back({"under a ball too high but once",
                             {},
                             {0, 1, 0},
                             at,
                             {0, catchMaxHeight + Fix(1) / 4, 0},
                             22,
                             limited});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.claim << " " << c.at << (c.limited ? "" : ", without a limit"));
        std::vector<FixVector3> points(c.at, c.before);
        points.push_back(c.taken);
        points.resize(c.at + 40, c.before);
        auto side = sideOf(c.keeper, c.limited);
        const Batting_BallTrajectoryData batted = chase(side, points, false);

        EXPECT_TRUE(batted.canInterceptBall);
        EXPECT_EQ(batted.interceptPlayerIndex, c.interceptor);
        EXPECT_EQ(batted.ballPath.size(), c.at + 1);
    }
}

// A fielder without a limit on his straying is asked of a block of samples at once, which is passed over when all of
// it lies beyond his reach; one with a limit far beyond the ball is asked sample by sample, and the two take the ball
// alike. The ball waits on the ground from a little beyond his catch range to far out, for one setting off and one at
// his top speed, or lies within his catch range at one sample alone: so the first sample that he can take comes at
// every place in a block.
TEST(BattedFlight, AFielderAskedOfSamplesInBlocksTakesTheBallAsOneAskedOfEach)
{
    const FixVector3 far(-60, 0, 0), near(1, 0, 0);
    struct Path
    {
        std::vector<FixVector3> points;
        bool running = false;
        int at = -1;
    };
    std::vector<Path> paths;
    for (int cm = 210; cm <= 3000; cm += 9)
        for (const bool running : {false, true})
            paths.push_back({std::vector(200, FixVector3(Fix(cm) / 100, 0, 0)), running});
    for (int at = 0; at < 50; ++at)
    {
        paths.push_back({std::vector(120, far), false, at});
        paths.back().points[at] = near;
    }
    int furthest = 0, taken = 0;
    for (const Path& path : paths)
    {
        SCOPED_TRACE(testing::Message() << path.points.back().x.ToString() << (path.running ? " running" : "") << " "
                                        << path.at);
        std::vector<Batting_BallTrajectoryData> chased;
        for (const bool limited : {false, true})
        {
            auto side = SideAt({{0, 0, 0}, {-140, 0, 60}, {140, 0, -60}, {-140, 0, -60}});
            if (limited)
                side[0].maxRadius = 1000;
            if (path.running)
                side[0].velocity = {10, 0, 0};
            // Slow enough to stay within his catch range of the one near sample however he runs before it.
            if (path.at >= 0)
                side[0].runSpeed = Fix(1) / 2;
            Batting_BallTrajectoryData batted;
            batted.fielderAvgReactionTimeSecs = 0;
            batted.ballPath = PathThrough(path.points);
            CalculateBattingBallData(batted, side,
                                     {.calculateTrajectory = false, .movePlayers = true, .settleEveryone = false});
            chased.push_back(batted);
        }
        ASSERT_EQ(chased[0].canInterceptBall, chased[1].canInterceptBall);
        EXPECT_EQ(chased[0].interceptPlayerIndex, chased[1].interceptPlayerIndex);
        EXPECT_EQ(chased[0].interceptPosition, chased[1].interceptPosition);
        EXPECT_EQ(chased[0].ballPath.size(), chased[1].ballPath.size());
        EXPECT_EQ(chased[0].endFielderPositions, chased[1].endFielderPositions);
        taken += chased[0].canInterceptBall && chased[0].interceptPlayerIndex == 20 &&
                 std::ssize(chased[0].ballPath) == (path.at >= 0 ? path.at + 1 : std::ssize(chased[0].ballPath));
        furthest = std::max(furthest, static_cast<int>(chased[0].ballPath.size()));
    }
    // He takes every ball, at the one sample where it is near, and the furthest waiting one well beyond the first
    // blocks.
    EXPECT_EQ(taken, std::ssize(paths));
    EXPECT_GT(furthest, 60);
}

// A fielder whose running step at his top speed goes further than easing in can carry him is held by his reach with no
// easing bound as closely as by his true reach: running flat out along the ball's line, he can take it at one sample
// alone, a little within his catch range of where he gets to, at every place of a block and of a question after the
// first. A block is passed over by that reach only when all of it lies beyond the reach of its last sample.
TEST(BattedFlight, AFielderFasterThanEasingInJoinsAtTheOneSampleHeCanTake)
{
    const FixVector3 start(-60, 0, 0), waiting(88, 0, 0);
    const Fix topSpeed = 20;
    for (const int at : {77, 84, 91, 99, 107, 130, 145, 150, 151, 153, 170, 200})
    {
        SCOPED_TRACE(at);
        // Where his run along the line has brought him after the step of that sample.
        FixVector3 position = start, velocity(topSpeed, 0, 0);
        for (int step = 0; step <= at; ++step)
            position = PlayerMovement::Move(position, waiting, velocity, GetAccceleration(PlayerType::Fielder),
                                            topSpeed, stepTime);
        std::vector<FixVector3> points(at, waiting);
        points.push_back(position + FixVector3(Fix(1.9f), 0, 0));
        points.resize(at + 40, waiting);
        auto side = SideAt({start, {-100, 0, 100}, {-100, 0, -100}, {-120, 0, 0}});
        side[0].runSpeed = topSpeed;
        side[0].velocity = {topSpeed, 0, 0};
        Batting_BallTrajectoryData batted;
        batted.fielderAvgReactionTimeSecs = 0;
        batted.ballPath = PathThrough(points);

        CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = false});

        EXPECT_TRUE(batted.canInterceptBall);
        EXPECT_EQ(batted.interceptPlayerIndex, 20);
        EXPECT_EQ(batted.ballPath.size(), at + 1);
    }
}

// A fielder exactly his catch range from the ball neither runs for it nor lets it pass: he takes it where he stands.
// The ball comes to him from beyond anyone's chase.
TEST(BattedFlight, AFielderHisCatchRangeAwayTakesTheBallWhereHeStands)
{
    const FixVector3 standing(0, 0, 2);
    for (const bool settleEveryone : {true, false})
    {
        SCOPED_TRACE(settleEveryone);
        auto side = SideAt({standing, {0, 0, 100}, {30, 0, 0}, {-30, 0, 0}});
        Batting_BallTrajectoryData batted;
        batted.ballPath = PathThrough({{0, 0, -149}, {0, 1, 0}, {0, 1, 0}});

        CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = settleEveryone});

        EXPECT_TRUE(batted.canInterceptBall);
        EXPECT_EQ(batted.interceptPlayerIndex, 20);
        EXPECT_EQ(batted.interceptPosition, standing);
        EXPECT_EQ(batted.ballPath.size(), 2);
    }
}

// Easing in towards samples that flee from him drags a fielder faster than he runs, and the chase must let him join
// all the same. The ball stays far from him but once, further than he can run by then; the samples from 81 on come
// along a line from his feet to there, and the far search leads him along them. At sample 50 the first question of
// the chase finds his chance; at sample 78 a later one does, from the samples that the first one looked at.
TEST(BattedFlight, AFielderDraggedFasterThanHeRunsStillJoins)
{
    const struct
    {
        int sample;
        float x;
    } cases[] = {{50, 24}, {78, 38}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sample);
        const FixVector3 away(12, Fix(0.5f), -40);
        std::vector<FixVector3> points(81, away);
        for (int step = 0; step <= 200; ++step)
            points.push_back(FixVector3(Fix(0.5f) * step, Fix(0.5f), 0));
        points.resize(400, away);
        points[c.sample] = FixVector3(Fix(c.x), Fix(0.5f), 0);
        auto side = SideAt({{}, {-100, 0, 0}, {-100, 0, 30}, {-100, 0, -30}});
        Batting_BallTrajectoryData batted;
        batted.ballPath = PathThrough(points);

        CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = false});

        EXPECT_TRUE(batted.canInterceptBall);
        EXPECT_EQ(batted.interceptPlayerIndex, 20);
        EXPECT_EQ(batted.ballPath.size(), c.sample + 1);
    }
}

// The backup is found from where each fielder ends the chase, and one who has not run is left out only when even his
// furthest run could not bring him nearest. Here one runs flat out from the start, along the ball's line towards the
// backup's place, and ends the chase a little nearer it than a slow fielder standing beside it: a step less of his run
// would leave him out.
TEST(BattedFlight, AFielderRunningFlatOutToTheBackupIsStillFound)
{
    for (const bool settleEveryone : {true, false})
    {
        SCOPED_TRACE(settleEveryone);
        auto side = SideAt({{}, {40, 0, 0}, {50, 0, Fix(37.85f)}, {-100, 0, 30}, {-100, 0, -30}});
        side[0].velocity = {10, 0, 0};
        side[2].runSpeed = Fix(0.01f);
        // The ball runs away from him faster than he runs, to the fielder who takes it at sample 36.
        std::vector<FixVector3> points;
        for (int step = 0; step < 400; ++step)
            points.push_back(FixVector3(20 + Fix(0.5f) * step, Fix(0.5f), 0));
        Batting_BallTrajectoryData batted;
        batted.fielderAvgReactionTimeSecs = 0;
        batted.ballPath = PathThrough(points);

        CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = settleEveryone});

        EXPECT_EQ(batted.activeFieldersIndexes, (std::vector{21, 20}));
        EXPECT_EQ(batted.ballPath.size(), 37);
    }
}

// When nobody can take the ball, the nearest fielder to where it ends fetches it and the nearest other fielder to a
// little beyond there backs up; those who may be either are walked through the chase together. Each ball here goes
// over everybody's head and out of the field, where it may come down within a fielder's reach, which makes him join
// the chase. The two must come out, and end the chase, as when the whole side is walked. With the players held, those
// tied stay tied however they are walked, and one who is already running has the better chance however far he is.
TEST(BattedFlight, TheNearestAndTheBackupOfABallNobodyTakesAreThoseOfTheWholeSide)
{
    // Five metres a sample.
    std::vector<FixVector3> over;
    for (int x = 0; x <= 150; x += 5)
        over.push_back({x, 5, 0});
    over.push_back({});
    const FixVector3 out(160, 5, 0), downBeyond(Fix(153.5f), 0, 0);
    const FixVector3 far(-100, 0, -100), farther(-100, 0, 100);
    const struct
    {
        const char* claim;
        std::vector<FixVector3> side;
        int nearest, backup;
        FixVector3 beyond;
        bool movePlayers = true;
        std::vector<FixVector3> velocities = {};
    } cases[] = {
        // The next best chance of the backup's is one running away, and the backup is the one behind him.
        {"the backup's best is the nearest",
         {{136, 0, 0}, {130, 0, -3}, {145, 0, 3}, far, farther},
         22,
         21,
         out,
         true,
         {{-10, 0, 0}}},
        {"the backup's best walks for the nearest",
         {{0, 0, 100}, {130, 0, 0}, {145, 0, 3}, far, farther},
         22,
         21,
         downBeyond},
        {"a tie goes to the earlier",
         {far, {140, 0, 8}, {140, 0, -8}, farther, far},
         21,
         22,
         out,
         false,
         {{}, {}, {0, 0, -1}}},
        {"a tie for the backup goes to the earlier",
         {{148, 0, 0}, {130, 0, -8}, {130, 0, 8}, farther, far},
         20,
         21,
         out,
         false,
         {{}, {}, {0, 0, 1}}},
        // The first has the best chance but runs away; the second, walked for the backup, ends nearer the ball than
        // him; the third stands nearest of all but has the worst chance.
        {"a backup's candidate between the nearest's",
         {{138, 0, 0}, {141, 0, -9}, {146, 0, 7}, far, farther},
         22,
         21,
         out,
         true,
         {{-10, 0, 0}, {0, 0, -10}}},
        {"the nearest walks nobody", {{0, 0, 100}, {140, 0, -5}, {151, 0, 1}, far, farther}, 22, 21, downBeyond},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.claim);
        std::array<uint64_t, 2> prints{};
        for (const bool settleEveryone : {true, false})
        {
            auto side = SideAt(c.side);
            for (size_t slot = 0; slot < c.velocities.size(); ++slot)
                side[slot].velocity = c.velocities[slot];
            Batting_BallTrajectoryData batted;
            over.back() = c.beyond;
            batted.ballPath = PathThrough(over);
            CalculateBattingBallData(
                batted, side,
                {.calculateTrajectory = false, .movePlayers = c.movePlayers, .settleEveryone = settleEveryone});

            EXPECT_FALSE(batted.canInterceptBall);
            EXPECT_EQ(batted.activeFieldersIndexes, (std::vector{c.nearest, c.backup})) << settleEveryone;
            EXPECT_EQ(batted.ballPath.size(), 31);
            Fingerprint print;
            print.AddAll(batted.interceptPosition, batted.backupPosition);
            for (const int chosen : batted.activeFieldersIndexes)
                print.Add(side[chosen - 20]);
            prints[settleEveryone] = print.value();
        }
        EXPECT_EQ(prints[0], prints[1]);
    }
}

// Random crowds of fielders where a ball that nobody can take ends: out of the field, where some run for where it
// comes down beyond the boundary and ease in there, or short of the boundary, where the backup's place lies ten
// metres on. Some are already running, some are held by their leash. The nearest and the backup, and all that is read
// of them, must be those of the whole side, however many rounds their walks take and whichever walk took each.
TEST(BattedFlight, TheNearestAndTheBackupOfRandomCrowdsAreThoseOfTheWholeSide)
{
    std::mt19937 generator(5);
    const auto draw = [&](double low, double high) {
        return Fix(static_cast<float>(std::uniform_real_distribution(low, high)(generator)));
    };
    for (int ball = 0; ball < 300; ++ball)
    {
        const Fix angle = draw(0, 6.28), cosine = FixMath::Cos(angle), sine = FixMath::Sin(angle);
        // Every other ball ends short of the boundary.
        const bool out = ball % 2 == 0;
        const int length = out ? 150 : 60 + ball % 80;
        std::vector<FixVector3> over;
        for (int x = 0; x <= length; x += 5)
            over.push_back({cosine * x, 5, sine * x});
        if (out)
            for (const Fix beyond : {Fix(153), Fix(155)})
                over.push_back({cosine * beyond, 0, sine * beyond});
        const Fix spread = draw(3, 20), crowd = out ? 140 : length + 5;
        std::vector<FixVector3> places;
        for (int player = 0; player < 9; ++player)
            places.push_back({cosine * crowd + draw(-1, 1) * spread, 0, sine * crowd + draw(-1, 1) * spread});
        places.push_back({-100, 0, 0});
        places.push_back({0, 0, -100});
        std::vector<FixVector3> velocities;
        for (int player = 0; player < 9; ++player)
            velocities.push_back(ball % 3 == 0 ? FixVector3() : FixVector3(draw(-8, 8), 0, draw(-8, 8)));
        std::array<uint64_t, 2> prints{};
        for (const bool settleEveryone : {true, false})
        {
            auto side = SideAt(places);
            for (size_t slot = 0; slot < velocities.size(); ++slot)
            {
                side[slot].velocity = velocities[slot];
                side[slot].runSpeed = 6 + Fix(static_cast<int>(slot % 4));
                if (slot % 5 == 4)
                    side[slot].maxRadius = Fix(static_cast<int>(slot));
            }
            Batting_BallTrajectoryData batted;
            batted.ballPath = PathThrough(over);
            CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = settleEveryone});
            EXPECT_FALSE(batted.canInterceptBall);
            Fingerprint print;
            print.AddAll(batted.activeFieldersIndexes, batted.interceptPosition, batted.backupPosition,
                         batted.ballPath.size());
            for (const int chosen : batted.activeFieldersIndexes)
                print.Add(side[chosen - 20]);
            prints[settleEveryone] = print.value();
        }
        ASSERT_EQ(prints[0], prints[1]) << ball;
    }
}

// A fielder may run for a sample that is not flown yet, and the chase tells where such samples can lie from the last
// one flown: on the ray along its velocity, until a step that may meet the stumps. Flights from all over the field,
// a third of them at the stumps, hold it at every later sample, up to the first after the stumps.
TEST(BattedFlight, SamplesNotYetFlownLieWhereTheChaseSaysTheyMay)
{
    std::mt19937 generator(11);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(generator); };
    const auto draw = [&](double low, double high) { return Fix(static_cast<float>(uniform(low, high))); };
    const BallCollisionOptions options{.playerCollisionsEnabled = true};
    double furthestOff = 0;
    int stumpsMet = 0, longRays = 0;
    for (int flight = 0; flight < 1500; ++flight)
    {
        const FixVector3 start(draw(-40, 40), draw(0, 2), draw(-40, 40));
        const FixVector3 aim = flight % 3 == 0 ? stumps[flight % 2] + FixVector3(0, 0, draw(-1, 1))
                                               : FixVector3(draw(-150, 150), 0, draw(-150, 150));
        const FixVector3 along = FixVector3::Normalize(FixVector3(aim.x - start.x, 0, aim.z - start.z));
        const FixVector3 velocity = along * draw(0, 40) + FixVector3(0, draw(-5, 15), 0);
        const BallPath path(static_cast<PitchType>(flight % 4), start, velocity, options);
        for (const int known : {1, 2, 76, static_cast<int>(uniform(3, 400))})
        {
            if (!path.Has(known))
                continue;
            SCOPED_TRACE(testing::Message() << "flight " << flight << ", " << known << " known");
            const Unflown unflown = UnflownAfter(path[known - 1], known);
            ASSERT_GE(unflown.rayEnds, known);
            const int end = std::min(unflown.rayEnds, known + 800);
            for (int index = known; index < end && path.Has(index); ++index)
            {
                const BallPathPositionData sample = path[index];
                ASSERT_FALSE(sample.collidedStumps) << index;
                const double off = unflown.DistanceFrom(static_cast<double>(sample.position.x),
                                                        static_cast<double>(sample.position.z));
                ASSERT_LE(off, 0) << index;
                furthestOff = std::max(furthestOff, off + Unflown::kOffTheRay);
            }
            stumpsMet += path.Has(unflown.rayEnds) && path.CountCollisions(known, unflown.rayEnds + 20, true) > 0;
            longRays += unflown.rayEnds > known + FurthestLookedAhead();
        }
    }
    // The rounding leaves the samples far nearer the ray than the margin; balls meet the stumps soon after the ray
    // ends, and most rays run past all that a runner looks ahead.
    EXPECT_LT(furthestOff, 1e-6);
    EXPECT_GT(stumpsMet, 100);
    EXPECT_GT(longRays, 2000);
}

// A path is flown further ahead than it is asked for when that costs less, so the chase must decide the same however
// far ahead its path has been flown: each search weighs only the samples that it asks for, and a fielder's reach
// bounds the samples not flown as well as those flown. Random balls over a random side, each chased on a path flown
// only as the chase asks for it and on the same path flown to its end first.
TEST(BattedFlight, DecidesTheSameHoweverFarAheadThePathIsFlown)
{
    std::mt19937 generator(17);
    const auto draw = [&](double low, double high) {
        return Fix(static_cast<float>(std::uniform_real_distribution(low, high)(generator)));
    };
    int intercepted = 0;
    for (int ball = 0; ball < 400; ++ball)
    {
        std::vector<FixVector3> places;
        for (int player = 0; player < 11; ++player)
            places.push_back({draw(-60, 60), 0, draw(-60, 60)});
        const FixVector3 velocity(draw(-30, 30), draw(-3, 15), draw(-30, 30));
        const BallPath path(static_cast<PitchType>(ball % 4), {draw(-2, 2), 1, draw(-2, 2)}, velocity,
                            {.playerCollisionsEnabled = true});
        std::array<uint64_t, 2> prints{};
        for (const bool flownFirst : {false, true})
        {
            Batting_BallTrajectoryData batted;
            batted.ballPath = path;
            if (flownFirst)
                batted.ballPath.size();
            auto side = SideAt(places);
            CalculateBattingBallData(batted, side, {.calculateTrajectory = false, .settleEveryone = false});

            Fingerprint print;
            print.AddAll(batted.canInterceptBall, batted.reachedBoundary, batted.activeFieldersIndexes,
                         batted.interceptPosition, batted.backupPosition, batted.ballPath.size(), batted.timeElapsedSec,
                         batted.bouncesCompleted, batted.collisionsCompleted);
            for (const int chosen : batted.activeFieldersIndexes)
                print.Add(side[chosen - 20]);
            prints[flownFirst] = print.value();
            intercepted += flownFirst && batted.canInterceptBall;
        }
        ASSERT_EQ(prints[0], prints[1]) << ball;
    }
    EXPECT_GT(intercepted, 200);
}

// A match's chase runs only the fielders who could take the ball, and of the others only those who may be the
// backup or, when nobody takes it, the nearest. What the decision, the play-out and the match's criteria read must
// come out as the whole work gives it. Besides a long run of balls, a few short ones each end on a ball whose chase a
// fielder joins only because his running step is counted whole.
TEST(BattedFlight, RunningOnlyThoseWhoCouldReachTheBallDecidesTheSame)
{
    const struct
    {
        uint64_t seed;
        int balls;
    } runs[] = {{2, 500}, {13, 74}, {25, 302}, {39, 137}};
    int fieldersLeftStanding = 0;
    for (const auto& run : runs)
    {
        FastRandom wholeRandom(run.seed), matchRandom(run.seed);
        for (int ball = 0; ball < run.balls; ++ball)
        {
            SCOPED_TRACE(testing::Message() << "seed " << run.seed << ", ball " << ball);
            const PracticeDelivery whole(wholeRandom), match(matchRandom, true);
            Fingerprint wholePrint, matchPrint;
            for (const auto& [delivery, print] : {std::pair{&whole, &wholePrint}, std::pair{&match, &matchPrint}})
            {
                const Batting_BallTrajectoryData& batted = delivery->batted;
                // Of an unhit ball, the bounces are all that it makes when nobody stops it, which the criteria read;
                // in a match they are found only then.
                print->AddAll(batted.startPosition, batted.EndPosition(), batted.Bounces(), batted.timeElapsedSec,
                              batted.ballPath.size());
                for (const BallPathPositionData& s : batted.ballPath.samples())
                    print->AddAll(s.elapsedTime, s.position, s.velocity, s.bounced + 2 * s.collidedStumps);
                print->AddAll(delivery->thrown, delivery->throwTime, delivery->runTimes);
                print->AddAll(batted.reachedBoundary, batted.canInterceptBall, batted.bouncesCompleted,
                              batted.collisionsCompleted, batted.interceptPlayerIndex, batted.interceptPosition,
                              batted.backupPlayerIndex, batted.backupPosition, batted.activeFieldersIndexes,
                              ToIndex(batted.endFieldPosition));
                for (const int chosen : batted.activeFieldersIndexes)
                    print->Add(*delivery->bowled.TryGetFieldingTeamPlayerData(chosen));
            }
            ASSERT_EQ(matchPrint.value(), wholePrint.value());
            for (size_t slot = 0; slot < whole.bowled.fieldingPlayersData.size(); ++slot)
                fieldersLeftStanding +=
                    whole.bowled.fieldingPlayersData[slot].position != match.bowled.fieldingPlayersData[slot].position;
        }
    }
    // Most fielders are far from most balls.
    EXPECT_GT(fieldersLeftStanding, 500);
}

/// What a walk of a fielder through the samples is held to: each step as a chase's step takes him, in `Fix`, with the
/// search's `Find` and the runners' `Move`.
WalkedStep StepAsAChase(const WalkedFielder& fielder, const WalkRules& rules, PathSampleSearch& search,
                        const BallPath& path, int index)
{
    BallStatePlayerData& player = fielder.player;
    WalkedStep step;
    step.squaredToBall = SimUtility::StraightLineDistanceSquared(player.position, path[index].position);
    player.current_distance = LazyRoot(step.squaredToBall);
    step.inTheChase = rules.chaseRadius.RootOf(step.squaredToBall) <= 0;
    const bool mayMove =
        rules.movePlayers &&
        (!player.maxRadius ||
         fielder.straying.RootOf(SimUtility::StraightLineDistanceSquared(player.position, player.startPosition)) <= 0);
    step.held = step.inTheChase && !mayMove;
    if (!step.inTheChase || !mayMove)
        return step;
    const ClosestSample closest = search.Find(player.position, fielder.reach, index, step.squaredToBall);
    player.closest_position = path.SamplesThrough(closest.index)[closest.index].position;
    step.runs = fielder.catchLength.RootOf(step.squaredToBall) > 0 &&
                LazyRoot(step.squaredToBall) >= LazyRoot(closest.squaredDistance);
    if (step.runs)
    {
        PlayerMovement::Run run{player.position, player.closest_position, player.velocity, fielder.acceleration,
                                player.runSpeed};
        PlayerMovement::Move(std::span(&run, 1), BallPathPositionData::deltaTime);
    }
    return step;
}

/// What the walks met, so that a test can tell that it took each kind of step.
struct WalksMet
{
    int far = 0, middle = 0, near = 0, runs = 0, easing = 0, leashed = 0, outOfTheChase = 0, closeCalls = 0;
    /// Steps whose distance's root is the chase radius exactly.
    int onTheRadius = 0;
};

/// A fielder to walk, as he comes to the walk, and his acceleration.
struct ToWalk
{
    BallStatePlayerData start;
    Fix acceleration;
};

/// Walks the fielders, one after another through one search, through the samples from 1 to `to` - 1 of the path both
/// ways, each step from the same records and the whole walk at once, after a first step of the chase's, and expects
/// every step to leave each of them as the chase's step leaves him: his place, velocity, target and distance, and
/// whether he is in the chase, runs and is held.
void ExpectToWalkAsTheChaseSteps(const std::vector<ToWalk>& fielders, const BallPath& path, int to, bool movePlayers,
                                 PathSampleSearch::SideBySide sideBySide, WalksMet& met)
{
    const LengthToCompare chaseRadius(chaseBallRadius);
    const WalkRules rules{chaseRadius, movePlayers};
    const size_t count = fielders.size();
    std::vector<CatchReach> reaches;
    std::vector<LengthToCompare> catchLengths, strayings;
    for (const ToWalk& fielder : fielders)
    {
        reaches.emplace_back(fielder.start.catchRange);
        catchLengths.emplace_back(fielder.start.catchRange);
        strayings.emplace_back(fielder.start.maxRadius.value_or(0));
    }
    std::vector<BallStatePlayerData> chased, walked(count), whole;
    for (const ToWalk& fielder : fielders)
        chased.push_back(fielder.start);
    const auto walkedAs = [&](std::vector<BallStatePlayerData>& players) {
        std::vector<WalkedFielder> walkers;
        for (size_t k = 0; k < count; ++k)
            walkers.push_back({players[k], reaches[k], catchLengths[k], strayings[k], fielders[k].acceleration});
        return walkers;
    };
    const std::vector<WalkedFielder> inTheChase = walkedAs(chased), inTheWalk = walkedAs(walked);
    PathSampleSearch chaseSearch(path, sideBySide), walkSearch(path, sideBySide), wholeSearch(path, sideBySide);
    for (const WalkedFielder& fielder : inTheChase)
        StepAsAChase(fielder, rules, chaseSearch, path, 0);
    whole = chased;
    const auto expectSame = [&](const std::vector<BallStatePlayerData>& players, const std::vector<WalkedStep>& last,
                                const std::vector<WalkedStep>& steps) {
        for (size_t k = 0; k < count; ++k)
        {
            SCOPED_TRACE(testing::Message() << "fielder " << k);
            EXPECT_EQ(players[k].position, chased[k].position);
            EXPECT_EQ(players[k].velocity, chased[k].velocity);
            EXPECT_EQ(players[k].closest_position, chased[k].closest_position);
            EXPECT_EQ(players[k].current_distance->value(), chased[k].current_distance->value());
            EXPECT_EQ(last[k].squaredToBall, steps[k].squaredToBall);
            EXPECT_EQ(last[k].inTheChase, steps[k].inTheChase);
            EXPECT_EQ(last[k].runs, steps[k].runs);
            EXPECT_EQ(last[k].held, steps[k].held);
        }
    };
    const bool failedBefore = testing::Test::HasFailure();
    std::vector<WalkedStep> steps(count), last(count);
    // Whether any step of the whole walk holds each of them.
    std::vector<bool> held(count);
    for (int index = 1; index < to; ++index)
    {
        SCOPED_TRACE(testing::Message() << "sample " << index);
        walked = chased;
        last.assign(count, {});
        for (size_t k = 0; k < count; ++k)
        {
            const FixVector3 before = chased[k].position;
            const WalkedStep step = steps[k] = StepAsAChase(inTheChase[k], rules, chaseSearch, path, index);
            held[k] = held[k] || step.held;
            const auto kind = SampleWeighing::ChooseSearch(reaches[k], step.squaredToBall, {});
            if (!step.inTheChase)
                ++met.outOfTheChase;
            else if (step.held)
                ++met.leashed;
            else
                (kind.searchStep == 1 ? met.near : kind.searchStep == 2 ? met.middle : met.far)++;
            met.runs += step.runs;
            met.easing += step.runs && SimUtility::StraightLineDistance(before, chased[k].closest_position) <
                                           SimConstants::player_deceleration_radius;
            const int64_t square = step.squaredToBall.Raw(), chase = (chaseBallRadius * chaseBallRadius).Raw(),
                          catchSquare = reaches[k].squared.Raw();
            met.closeCalls += std::abs(square - chase) < chase / 8 || std::abs(square - catchSquare) < catchSquare / 8;
            met.onTheRadius += rules.chaseRadius.RootOf(step.squaredToBall) == 0;
        }
        for (size_t k = 0; k < count; ++k)
            EXPECT_EQ(WalkInDoubles(inTheWalk[k], last[k], rules, walkSearch, path, index, index + 1), index + 1);
        expectSame(walked, last, steps);
        if (!failedBefore && testing::Test::HasFailure())
            return;
    }
    if (to > 1)
    {
        last.assign(count, {});
        const std::vector<WalkedFielder> walkers = walkedAs(whole);
        for (size_t k = 0; k < count; ++k)
            EXPECT_EQ(WalkInDoubles(walkers[k], last[k], rules, wholeSearch, path, 1, to), to);
        for (size_t k = 0; k < count; ++k)
            steps[k].held = held[k];
        expectSame(whole, last, steps);
    }
}

// A walked fielder's steps are worked out in doubles, his place and velocity kept in them from sample to sample: each
// step, and each whole walk, must leave him as the chase's own steps do. Random flights and fielders, one to four
// walked through the same search, near and far, fast and slow, some on a leash, a few who may not move; and both
// widths of the search.
TEST(BattedFlight, AWalkInDoublesStepsAsTheChaseSteps)
{
    std::mt19937 generator(23);
    const auto draw = [&](double low, double high) {
        return Fix(static_cast<float>(std::uniform_real_distribution(low, high)(generator)));
    };
    WalksMet met;
    for (int walk = 0; walk < 240; ++walk)
    {
        SCOPED_TRACE(testing::Message() << "walk " << walk);
        const FixVector3 velocity(draw(-30, 30), draw(-3, 15), draw(-30, 30));
        const BallPath path(static_cast<PitchType>(walk % 4), {draw(-2, 2), 1, draw(-2, 2)}, velocity,
                            {.playerCollisionsEnabled = true});
        // One to four fielders, walked one after another through the same search.
        std::vector<ToWalk> fielders;
        const size_t count = 1 + walk % 4;
        for (size_t k = 0; k < count; ++k)
        {
            const int kind = walk + static_cast<int>(k);
            const FixVector3 place{draw(-70, 70), 0, draw(-70, 70)};
            fielders.push_back({{.startPosition = kind % 7 == 3 ? place + FixVector3{draw(-4, 4), 0, 0} : place,
                                 .position = place,
                                 .velocity = {draw(-6, 6), kind % 9 ? Fix(0) : draw(-1, 1), draw(-6, 6)},
                                 .maxRadius = kind % 5 == 4 ? std::optional(draw(2, 12)) : std::nullopt,
                                 .runSpeed = draw(4, 11),
                                 .catchRange = kind % 6 == 5 ? draw(4, 12) : draw(0.5, 3)},
                                draw(4, 14)});
        }
        const int to = std::uniform_int_distribution(walk % 10 ? 40 : 1, 200)(generator);
        ExpectToWalkAsTheChaseSteps(
            fielders, path, to, walk % 17 != 16,
            walk % 2 ? PathSampleSearch::SideBySide::Two : PathSampleSearch::SideBySide::AsManyAsTheProcessorCan, met);
        if (HasFailure())
            return;
    }
    EXPECT_GT(met.far, 25000);
    EXPECT_GT(met.middle, 3000);
    EXPECT_GT(met.near, 2000);
    EXPECT_GT(met.runs, 25000);
    EXPECT_GT(met.easing, 400);
    EXPECT_GT(met.leashed, 4000);
    EXPECT_GT(met.outOfTheChase, 200);
    EXPECT_GT(met.closeCalls, 400);
}

// Walks at the edges of what the doubles hold: a ball that comes into the chase radius, where its lazy root is asked,
// and one that creeps onto it, so that a step's root is the radius exactly;
// one that stops, so that the fielder eases in and stands, which the runners' lanes leave to `Fix`; a fielder who
// starts far off and comes through the near, middle and far searches; one on a leash; and places and samples at and
// beyond the corners of the short form, where the distance is taken in `Fix` and the search weighs in `Fix`.
TEST(BattedFlight, AWalkInDoublesStepsAsTheChaseStepsAtTheEdges)
{
    constexpr Fix kCorner = Fix::FromRaw((int64_t{1} << 40) - 1);
    const auto line = [](FixVector3 from, FixVector3 step, int moving) {
        std::vector<FixVector3> points;
        for (int index = 0; index < 220; ++index)
            points.push_back(from + step * Fix(std::min(index, moving)));
        return points;
    };
    const struct
    {
        const char* name;
        std::vector<FixVector3> ball;
        FixVector3 place;
        Fix catchRange;
        std::optional<Fix> leash;
        bool (*met)(const WalksMet&);
    } rows[] = {
        {"into the chase radius",
         line({0, 1, 0}, {0, 0, Fix(1) / 16}, 220),
         {0, 0, 152},
         2,
         {},
         [](const WalksMet& met) { return met.closeCalls > 10 && met.outOfTheChase > 10 && met.runs > 10; }},
        {"onto the chase radius, a raw unit a sample",
         // The root of the squared distance is the radius at sample 100: it is not the true root.
         line({0, 1, Fix(2) + Fix::FromRaw(50'433'686)}, {0, 0, Fix::FromRaw(1)}, 220),
         {0, 0, 152},
         2,
         {},
         [](const WalksMet& met) { return met.onTheRadius > 0 && met.outOfTheChase > 10 && met.runs > 10; }},
        {"a ball that stops",
         line({0, 0, 0}, {Fix(1) / 8, 0, 0}, 40),
         {30, 0, 20},
         1,
         {},
         [](const WalksMet& met) { return met.easing > 2 && met.runs > 20; }},
        {"from far to near",
         line({0, 0, 0}, {Fix(1) / 32, 0, 0}, 220),
         {60, 0, 0},
         3,
         {},
         [](const WalksMet& met) { return met.far > 5 && met.middle > 5 && met.near > 5; }},
        {"on a leash",
         line({0, 0, 0}, {Fix(1) / 32, 0, 0}, 220),
         {0, 0, 30},
         2,
         Fix(3),
         [](const WalksMet& met) { return met.leashed > 100 && met.runs > 5; }},
        {"at the corner",
         line({kCorner - 40, 0, -kCorner + 30}, {Fix(1) / 4, 0, -Fix(1) / 4}, 220),
         {kCorner - 5, 0, -kCorner + 5},
         2,
         {},
         [](const WalksMet& met) { return met.runs > 20; }},
        {"samples beyond the corner",
         line({kCorner - 10, 0, 0}, {Fix(1) / 8, 0, 0}, 220),
         {kCorner - 40, 0, 10},
         2,
         {},
         [](const WalksMet& met) { return met.runs > 20; }},
        {"a fielder beyond the corner",
         line({kCorner - 30, 0, 0}, {-Fix(1) / 8, 0, 0}, 220),
         {kCorner + 8, 0, 6},
         2,
         {},
         [](const WalksMet& met) { return met.runs > 20; }},
    };
    for (const auto& row : rows)
        for (const auto sideBySide :
             {PathSampleSearch::SideBySide::Two, PathSampleSearch::SideBySide::AsManyAsTheProcessorCan})
        {
            SCOPED_TRACE(row.name);
            const BallStatePlayerData fielder{.startPosition = row.place,
                                              .position = row.place,
                                              .maxRadius = row.leash,
                                              .runSpeed = 8,
                                              .catchRange = row.catchRange};
            WalksMet met;
            ExpectToWalkAsTheChaseSteps({{fielder, 6}}, PathThrough(row.ball), 220, true, sideBySide, met);
            EXPECT_TRUE(row.met(met)) << met.far << " " << met.middle << " " << met.near << " " << met.runs << " "
                                      << met.easing << " " << met.leashed << " " << met.outOfTheChase << " "
                                      << met.closeCalls << " " << met.onTheRadius;
        }
}

TEST(ThrownFlight, EndsWithinTheKeepersReach)
{
    const auto side = SideAt({{}, {}, {}, {}});
    Fielding_BallTrajectoryData thrown{{.startPosition = {29, 1, 80}, .endPosition = wicketKeeperCloseIn}};

    CalculateFieldingBallData(thrown, PitchType::Flat, side);

    const int last = thrown.ballPath.size() - 1;
    EXPECT_LE(SimUtility::StraightLineDistanceSquared(thrown.ballPath[last].position, wicketKeeperCloseIn), 4);
    EXPECT_GT(SimUtility::StraightLineDistanceSquared(thrown.ballPath[last - 1].position, wicketKeeperCloseIn), 4);
    EXPECT_EQ(CalculateBallTrajectoryTime(thrown, PitchType::Flat, side), thrown.timeElapsedSec);
    EXPECT_EQ(GetClosestStumpsPosition({0, 0, 5}), bowlerEndStumps);
    EXPECT_EQ(GetClosestStumpsPosition({1, 0, 5}), strikerEndStumps);
}

// The shown throw is timed where it meets no stumps, and a throw that meets them is timed as if they were not there.
TEST(ThrownFlight, IsTimedOnTheFlightThatIsShownUntilItMeetsTheStumps)
{
    const auto side = SideAt({{}, {}, {}, {}});
    for (const bool throughTheStumps : {false, true})
    {
        SCOPED_TRACE(throughTheStumps);
        const FixVector3 start = throughTheStumps ? FixVector3(-40, 0, 0) : FixVector3(29, 1, 80);
        const Fielding_BallTrajectoryData thrown{{.startPosition = start, .endPosition = wicketKeeperCloseIn}};
        const BallPath shown = ThrowShown(thrown, PitchType::Flat);
        const Fix time = CalculateBallTrajectoryTime(thrown, PitchType::Flat, side);

        EXPECT_EQ(CalculateBallTrajectoryTime(thrown, PitchType::Flat, side, &shown), time);
        const auto until = std::ranges::find_if(
            shown.samples(), [&](const BallPathPositionData& sample) { return sample.elapsedTime > time; });
        EXPECT_EQ(std::any_of(shown.samples().begin(), until, std::mem_fn(&BallPathPositionData::collidedStumps)),
                  throughTheStumps);
    }
}

// A throw ends at the first sample within the keeper's reach, one exactly his reach away included.
TEST(ThrownFlight, EndsWhereItComesExactlyWithinReach)
{
    const auto side = SideAt({{}, {}, {}, {}});
    const BallPath shown(PitchType::Flat, {-30, 0, 0}, {20, 0, 0},
                         {.stumpCollision = BallCollisionOptions::StumpCollision::Disabled});
    const int reachedAt = 10;
    const BallPathPositionData reached = shown[reachedAt];
    Fielding_BallTrajectoryData thrown{
        {.startPosition = shown[0].position,
         .endPosition = reached.position + FixVector3(side.rbegin()[1].catchRange, 0, 0)}};
    ASSERT_EQ(SimUtility::StraightLineDistanceSquared(reached.position, thrown.endPosition),
              side.rbegin()[1].catchRange * side.rbegin()[1].catchRange);

    EXPECT_EQ(CalculateBallTrajectoryTime(thrown, PitchType::Flat, side, &shown), reached.elapsedTime);
    CalculateFieldingBallData(thrown, PitchType::Flat, side, shown);
    EXPECT_EQ(thrown.ballPath.size(), reachedAt + 1);
    EXPECT_EQ(thrown.timeElapsedSec, reached.elapsedTime);
}

TEST(PlayerPlacement, RemembersNoPlaceForAnotherPoint)
{
    // Sides set at points drawn from a column and a row of the chart, so that many share a slot of the table and one
    // of the two coordinates, with neighbours a float's last bit away and, for 0, its negative: every field must be
    // placed as a thread which has worked nothing out before places it.
    std::mt19937_64 random(37);
    std::vector<Vector2> points = {{0.0f, 0.5f}, {-0.0f, 0.5f}};
    for (int i = 0; i < 150; ++i)
    {
        const float along = static_cast<float>(i) / 150;
        points.push_back({0.3f, i % 2 == 0 ? along : std::nextafter(points.back().y, 2.0f)});
        points.push_back({i % 2 == 0 ? along : std::nextafter(points.back().x, 2.0f), 0.7f});
    }

    const auto place = [](const FieldingSide& side) {
        Bowling_BallTrajectoryData bowled;
        FastRandom animation(5);
        bowled.fieldingPlayersData = GetFieldingTeamPlayersData(side, {}, bowled, animation);
        std::vector<FixVector3> where = bowled.fielderPositions;
        for (const BallStatePlayerData& player : bowled.fieldingPlayersData)
            where.insert(where.end(), {player.startPosition, player.position});
        return where;
    };
    for (int look = 0; look < 400; ++look)
    {
        FieldingSide side = PracticeField();
        for (FieldingSide::Slot& slot : side.slots)
            slot.point = points[random() % points.size()];
        std::vector<FixVector3> fresh;
        std::thread([&] { fresh = place(side); }).join();
        ASSERT_EQ(place(side), fresh) << look;
    }
}

// Of the whole throw flown at once: the time is that of the first sample within the keeper's reach of the target or,
// failing that, of the last before the throw starts to move away, and the shown throw is cut at the first sample
// within reach, or before the first one out of the field. Both must be those however far ahead the throw is flown.
TEST(ThrownFlight, IsTimedAndCutAsTheWholeThrowGivesIt)
{
    FastRandom random(12);
    auto side = SideAt({{}, {}, {}, {}});
    int reached = 0, turnedAway = 0;
    for (int throwIndex = 0; throwIndex < 400; ++throwIndex)
    {
        const auto pitch = static_cast<PitchType>(random.RangeInt(0, 3));
        const Fix reach = random.RangeInt(0, 9) == 0 ? Fix(0) : random.RangeFix(0.5f, 3.f);
        side.rbegin()[1].catchRange = reach;
        const Fix angle = random.RangeFix(0.f, 6.28f);
        const Fix away = random.RangeFix(5.f, 150.f);
        Fielding_BallTrajectoryData thrown{
            {.startPosition = {away * FixMath::Cos(angle), 1, away * FixMath::Sin(angle)},
             .endPosition = random.RangeInt(0, 4) == 0 ? GetClosestStumpsPosition({away * FixMath::Cos(angle), 0, 0})
                                                       : wicketKeeperCloseIn,
             .bounces = random.RangeInt(0, 2),
             .peakHeight = random.RangeFix(0.05f, 0.4f)}};
        SCOPED_TRACE(throwIndex);

        const auto samplesOf = [&](BallCollisionOptions::StumpCollision stumps) {
            const BallPath path = thrown.CalculateBallPositionData(pitch, {.stumpCollision = stumps});
            return std::vector<BallPathPositionData>(path.samples().begin(), path.samples().end());
        };
        const auto distance = [&](const BallPathPositionData& sample) {
            return SimUtility::StraightLineDistanceSquared(sample.position, thrown.endPosition);
        };
        const Fix reachSquared = reach * reach;

        const std::vector<BallPathPositionData> unstopped = samplesOf(BallCollisionOptions::StumpCollision::Disabled);
        Fix time = unstopped.back().elapsedTime;
        for (size_t i = 0; i < unstopped.size(); ++i)
            if (i > 0 && distance(unstopped[i]) > distance(unstopped[i - 1]))
            {
                time = unstopped[i - 1].elapsedTime;
                ++turnedAway;
                break;
            }
            else if (distance(unstopped[i]) <= reachSquared)
            {
                time = unstopped[i].elapsedTime;
                ++reached;
                break;
            }
        const BallPath shown = ThrowShown(thrown, pitch);
        EXPECT_EQ(CalculateBallTrajectoryTime(thrown, pitch, side), time);
        EXPECT_EQ(CalculateBallTrajectoryTime(thrown, pitch, side, &shown), time);

        const std::vector<BallPathPositionData> stopped = samplesOf(BallCollisionOptions::StumpCollision::Enabled);
        const auto out = std::ranges::find_if(
            stopped, [](const BallPathPositionData& sample) { return SimUtility::IsBallOutOfBounds(sample.position); });
        const auto within = std::find_if(
            stopped.begin(), out, [&](const BallPathPositionData& sample) { return distance(sample) <= reachSquared; });
        const auto last = within != out ? within : out == stopped.begin() ? out : out - 1;
        for (const bool fromShown : {false, true})
        {
            Fielding_BallTrajectoryData cut = thrown;
            CalculateFieldingBallData(cut, pitch, side, fromShown ? std::optional(shown) : std::nullopt);
            ASSERT_TRUE(std::ranges::equal(cut.ballPath.samples(), std::span(stopped.begin(), last + 1)));
            EXPECT_EQ(cut.timeElapsedSec, last->elapsedTime);
        }
    }
    EXPECT_GT(reached, 200);
    EXPECT_GT(turnedAway, 20);
}

TEST(PlayerPlacement, SetsTheFieldAndTheBatters)
{
    Bowling_BallTrajectoryData bowled;
    FieldingSide side = PracticeField();
    side.slots[0].playersOwnZone = model::FieldingZone::B;
    side.slots[1].zone = model::FieldingZone::C;
    side.abilityOf = [&](int, PlayerType) { return PlayerAbility{10 - bowled.playersOutOfPosition, 2}; };
    FastRandom animation(3), afterOneDraw(3);
    afterOneDraw.NextLong();

    bowled.fieldingPlayersData =
        GetFieldingTeamPlayersData(side, {.bowlLeftSide = true, .isFastBall = true}, bowled, animation);
    bowled.battingPlayersData = GetBattersTeamPlayersData({4, 9, model::HandDominance::L}, {2, 9}, true, bowled);

    EXPECT_EQ(animation, afterOneDraw);
    EXPECT_EQ(bowled.fieldingPlayersData[0].runSpeed, 9) << "one fielder stands below his zone";
    EXPECT_EQ(bowled.fieldingPlayersData.back().startPosition, Point(-100, 0, 2.2f));
    EXPECT_EQ(bowled.fieldingPlayersData.back().position, bowlerDeliverLeft + FixVector3(10, 0, 0));
    EXPECT_EQ(bowled.TryGetFieldingTeamPlayerData(9)->maxRadius, Fix(10));
    EXPECT_EQ(bowled.TryGetBattingTeamPlayerData(4)->position, strikerBatsmanLeft);
    EXPECT_EQ(bowled.TryGetBattingTeamPlayerData(2)->position, Point(-22, 0, -5.3f));
    EXPECT_EQ(bowled.batterStrikerRunEndPosition, Point(-22, 0, 5.3f));
    EXPECT_EQ(bowled.TryGetBattingTeamPlayerData(3), nullptr);
}

}
}
