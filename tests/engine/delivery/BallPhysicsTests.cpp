#include "engine/delivery/physics/BallLaunch.h"
#include "engine/delivery/physics/BallPath.h"
#include "engine/delivery/physics/BallSimTransform.h"
#include "engine/delivery/physics/FastFix.h"
#include "engine/delivery/physics/LengthToCompare.h"
#include "engine/delivery/physics/PlayerMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace engine
{
namespace
{

using namespace SimConstants;
using namespace BallCollisions;
using enum BallCollisionOptions::StumpCollision;

double AsDouble(Fix value)
{
    return static_cast<double>(value);
}

/// Any raw value from one to the other, evenly.
Fix DrawFix(std::mt19937& generator, double low, double high)
{
    return Fix::FromRaw(std::uniform_int_distribution<int64_t>(static_cast<int64_t>(low * 0x1p32),
                                                               static_cast<int64_t>(high * 0x1p32))(generator));
}

TEST(BallPath, IsTheSameHoweverItIsAskedForAndTheShownBallFollowsIt)
{
    const BallCollisionOptions options{Enabled, true, {{5, 0, 1}}};
    const FixVector3 start(-30, 1, 0), velocity(40, 2, 0);
    const BallPath whole(PitchType::Dry, start, velocity, options), piecemeal = whole;
    BallSimTransform shown;
    shown.SetPosition(start, velocity);

    int keyFrames = 0;
    for (int index = 1; index < whole.size(); ++index)
    {
        const bool isKeyFrame = shown.OnSimUpdate(PitchType::Dry, options, frameDeltaTime);
        ASSERT_EQ(piecemeal[index], whole[index]);
        ASSERT_EQ(shown.rawPosition(), whole[index].position);
        ASSERT_EQ(isKeyFrame, whole[index].collidedStumps || whole[index].collidedPlayer);
        keyFrames += isKeyFrame;
    }
    EXPECT_GT(keyFrames, 0);
    EXPECT_EQ(whole.back().velocity, FixVector3::zero);
    EXPECT_FALSE(piecemeal.Has(whole.size()));
    EXPECT_THROW(whole[-1], std::out_of_range);
}

TEST(BallPath, EndsWhenItsTimeIsUp)
{
    EXPECT_EQ(BallPath(PitchType::Grass, {0, 50, 0}, {}, {}, 0).size(), 1);
    EXPECT_EQ(BallPath(PitchType::Grass, {0, 50, 0}, {}, {}, 1).size(), 31);
    // A time that is up exactly at a step ends the flight with that step, flown sample by sample or rolled to its end.
    EXPECT_EQ(BallPath(PitchType::Grass, {0, 50, 0}, {}, {}, stepTime * 10).size(), 11);
    EXPECT_EQ(BallPath(PitchType::Grass, {0, 50, 0}, {}, {}, stepTime * 10).FindEnding().lastSample.elapsedTime,
              stepTime * 10);

    const BallPath lastThird = BallPath(PitchType::Grass, {0, 50, 0}, {}, {}, 1).From(20);
    EXPECT_EQ(lastThird.FindEnding().lastSample.elapsedTime, stepTime * 10);
    EXPECT_EQ(lastThird.size(), 11);
}

TEST(BallPhysics, TheGroundSlowsABallBeforeItBounces)
{
    for (const auto& [pitch, friction] : {std::pair{PitchType::Flat, 0.15}, {PitchType::Dusty, 0.7}})
    {
        BallMotion ball{{0, -1, 0}, {0, -10, 0}};
        EXPECT_TRUE(BallPhysics::ApplyForces(pitch, ball, stepTime, {}).bounced);
        EXPECT_NEAR(AsDouble(ball.velocity.y), 10 * (1 - friction / 30) * 0.6, 1e-6);

        BallPhysics::ApplyForces(pitch, ball, stepTime, {});
        EXPECT_LT(ball.velocity.y, 0) << "still below the ground, so it is turned down again";
    }
}

TEST(BallPhysics, SpinPushesSidewaysAndWearsOff)
{
    BallMotion ball{{}, {8, 0, 0}, 2};
    BallPhysics::ApplyForces(PitchType::Grass, ball, stepTime, {});
    EXPECT_NEAR(AsDouble(ball.velocity.z), 2, 0.06);
    EXPECT_EQ(ball.spinStrength, Fix(1.5f));
}

// A rolling ball from a third of a metre a second to the speed from which the friction's own share is taken, on every
// pitch, at the match step and at others: where the share may be the friction or a raw unit less, and beside it.
TEST(BallPhysics, RollsBetweenTheSharesAsInFix)
{
    std::mt19937 generator(29);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    for (int trial = 0; trial < 100'000; ++trial)
    {
        const PitchType pitch = static_cast<PitchType>(trial % 4);
        const double speed = AsDouble(draw(0.3, 7)), angle = AsDouble(draw(0, 6.3));
        const auto part = [](double value) { return Fix::FromRaw(static_cast<int64_t>(value * 0x1p32)); };
        BallMotion ball{{draw(-60, 60), trial % 3 == 0 ? -draw(0, 0.01) : Fix::zero, draw(-60, 60)},
                        {part(speed * std::cos(angle)), trial % 5 == 0 ? draw(-0.02, 0.02) : Fix::zero,
                         part(speed * std::sin(angle))}};
        const Fix time = trial % 7 == 0 ? draw(0.001, 0.1) : stepTime;
        BallMotion inFix = ball;
        BallPhysics::ApplyForces(pitch, inFix, time, {}, BallPhysics::Arithmetic::Fix);
        BallPhysics::ApplyForces(pitch, ball, time, {});
        ASSERT_EQ(ball.position, inFix.position) << trial;
        ASSERT_EQ(ball.velocity, inFix.velocity) << trial;
    }
}

TEST(BallPhysics, StepsInDoublesAsInFix)
{
    // Balls in the air, on the ground and just below it, a hair's breadth from rest or from bouncing, beside the stumps
    // and the players, and now and then spinning, too large for doubles, or stepped by no time at all.
    std::mt19937 generator(5);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    const auto one = [&](int in) { return std::uniform_int_distribution(0, in - 1)(generator) == 0; };
    const auto speed = [&] {
        const double most = one(3) ? 0.02 : one(40) ? 3000 : 40;
        return FixVector3(draw(-most, most), draw(-most, most), draw(-most, most));
    };
    const std::array stumpCollisions = {Enabled, OnlyBattingSide, Disabled};
    for (int trial = 0; trial < 200'000; ++trial)
    {
        const Fix nearStumps = SimConstants::stumps[trial % 2].x;
        const Fix x = one(3) ? nearStumps + draw(-2, 2) : draw(one(50) ? -2000 : -160, 160);
        const Fix y = one(3) ? Fix::zero : one(2) ? draw(-0.5, 0.5) : draw(0, 20);
        BallMotion ball{{x, y, draw(-2, 2) * (one(3) ? 1 : 60)}, speed(), one(8) ? draw(-3, 3) : Fix::zero};
        BallCollisionOptions options{stumpCollisions[trial % 3], one(2), {}};
        if (one(10))
            options.playerCollisionPositions = {ball.position + FixVector3(draw(-2, 2), 0, draw(-2, 2))};
        const PitchType pitch = static_cast<PitchType>(trial % 4);
        const Fix time = one(20) ? Fix::zero : one(20) ? draw(0, 0.9) : stepTime;

        for (int step = 0; step < 4; ++step)
        {
            BallMotion inFix = ball;
            const BallContacts expected =
                BallPhysics::ApplyForces(pitch, inFix, time, options, BallPhysics::Arithmetic::Fix);
            const BallContacts found = BallPhysics::ApplyForces(pitch, ball, time, options);
            ASSERT_EQ(ball.position, inFix.position) << trial << " " << step;
            ASSERT_EQ(ball.velocity, inFix.velocity) << trial << " " << step;
            ASSERT_EQ(ball.spinStrength, inFix.spinStrength) << trial << " " << step;
            ASSERT_EQ(found.bounced, expected.bounced) << trial << " " << step;
            ASSERT_EQ(found.collidedStumps, expected.collidedStumps) << trial << " " << step;
            ASSERT_EQ(found.collidedPlayer, expected.collidedPlayer) << trial << " " << step;
        }
    }
}

TEST(BallPhysics, StopsInDoublesAsInFix)
{
    // Balls that end a step right beside the stopping speed: in the air at the top of their rise, and on the ground,
    // where the friction first slows them, along the pitch, across it and between, a few raw units apart.
    const Fix stop{0.01f};
    for (int trial = 0; trial < 4 * 3 * 2 * 401; ++trial)
    {
        const PitchType pitch = static_cast<PitchType>(trial % 4);
        const int direction = trial / 4 % 3;
        const bool inTheAir = trial / 12 % 2 == 1;
        const int64_t by = trial / 24 - 200;
        const Fix friction = BallPhysics::GetPitchFriction(pitch);
        const Fix along = Fix::FromRaw((inTheAir ? stop : stop / (1 - friction * stepTime)).Raw() + by);
        const Fix part = direction == 2 ? FixMath::Sqrt(along * along / 2) : along;
        BallMotion ball{{0, inTheAir ? Fix(2) : Fix::zero, 0},
                        {direction == 1 ? Fix::zero : part, inTheAir ? -(gravity.y * stepTime) : Fix::zero,
                         direction == 0 ? Fix::zero : part}};
        BallMotion inFix = ball;
        BallPhysics::ApplyForces(pitch, inFix, stepTime, {}, BallPhysics::Arithmetic::Fix);
        BallPhysics::ApplyForces(pitch, ball, stepTime, {});
        ASSERT_EQ(ball.position, inFix.position) << trial;
        ASSERT_EQ(ball.velocity, inFix.velocity) << trial;
    }
}

/// A flight stepped in `Fix` from its launch to its end, sample by sample.
std::vector<BallPathPositionData> FlownInFix(PitchType pitch, const FixVector3& start, const FixVector3& velocity,
                                             const BallCollisionOptions& options, Fix maxTime)
{
    std::vector<BallPathPositionData> samples{{.position = start, .velocity = velocity}};
    for (BallMotion ball{start, velocity}; samples.back().elapsedTime < maxTime && ball.velocity != FixVector3::zero;)
    {
        const BallContacts met = BallPhysics::ApplyForces(pitch, ball, stepTime, options, BallPhysics::Arithmetic::Fix);
        samples.push_back({samples.back().elapsedTime + stepTime, ball.position, ball.velocity, met.bounced,
                           met.collidedStumps, met.collidedPlayer});
    }
    return samples;
}

/// Asks the path for a few samples at a time, as the walks do, and holds every one to the flight stepped in `Fix`.
void ExpectFlownInPieces(const BallPath& path, const std::vector<BallPathPositionData>& expected,
                         std::mt19937& generator)
{
    for (int asked = 0; path.Has(asked);)
        asked += std::uniform_int_distribution(1, 12)(generator);
    ASSERT_EQ(path.size(), std::ssize(expected));
    for (int index = 0; index < path.size(); ++index)
        ASSERT_EQ(path[index], expected[index]) << index;
}

TEST(BallPath, FliesInStretchesAsStepByStepInFix)
{
    // Flights along the ground and through the air, past and into the stumps and players who stand in the way or
    // anywhere, asked for a few samples at a time or flown on to their end, against the same flight stepped in Fix.
    std::mt19937 generator(11);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    const auto one = [&](int in) { return std::uniform_int_distribution(0, in - 1)(generator) == 0; };
    const std::array stumpCollisions = {Enabled, OnlyBattingSide, Disabled};
    int players = 0, stumpHits = 0, bounces = 0;
    for (int trial = 0; trial < 1500; ++trial)
    {
        const PitchType pitch = static_cast<PitchType>(trial % 4);
        const bool atTheStumps = one(3);
        const Fix stumpsX = stumps[trial % 2].x;
        const FixVector3 start(atTheStumps ? stumpsX + draw(-6, 6) : draw(-60, 60), one(3) ? Fix::zero : draw(0, 3),
                               atTheStumps ? draw(-1, 1) : draw(-20, 20));
        FixVector3 velocity(draw(-45, 45), one(3) ? Fix::zero : draw(-5, 10), draw(-30, 30));
        if (atTheStumps)
            velocity = {(stumpsX - start.x) * draw(0.5, 8), velocity.y / 2, draw(-1, 1)};
        BallCollisionOptions options{stumpCollisions[trial % 3], one(2), {}};
        for (int count = one(3) ? 0 : std::uniform_int_distribution(1, 13)(generator); count > 0; --count)
        {
            const FixVector3 inTheWay = start + velocity * draw(0, 1.5) + FixVector3(draw(-2, 2), 0, draw(-2, 2));
            options.playerCollisionPositions.push_back(one(2) ? FixVector3(inTheWay.x, 0, inTheWay.z)
                                                              : FixVector3(draw(-80, 80), 0, draw(-80, 80)));
        }
        const Fix maxTime = one(4) ? draw(0.1, 3) : BallPath::kMaxFlightTime;

        const std::vector<BallPathPositionData> expected = FlownInFix(pitch, start, velocity, options, maxTime);
        players += static_cast<int>(std::ranges::count(expected, true, &BallPathPositionData::collidedPlayer));
        stumpHits += static_cast<int>(std::ranges::count(expected, true, &BallPathPositionData::collidedStumps));
        bounces += static_cast<int>(std::ranges::count(expected, true, &BallPathPositionData::bounced));

        const BallPath path(pitch, start, velocity, options, maxTime);
        ExpectFlownInPieces(path, expected, generator);
        ASSERT_FALSE(HasFailure()) << trial;

        const BallPath flownOn(pitch, start, velocity, options, maxTime);
        flownOn.Has(std::uniform_int_distribution(0, 40)(generator));
        const BallPath::Ending ending = flownOn.FindEnding();
        ASSERT_EQ(ending.lastSample, expected.back()) << trial;
        ASSERT_EQ(ending.bounces, std::ranges::count(expected, true, &BallPathPositionData::bounced)) << trial;

        // Its ending left open where it bounced, or anywhere, and found later, is the same.
        const auto bounce = std::ranges::find(expected, true, &BallPathPositionData::bounced);
        const BallPath leftOpen(pitch, start, velocity, options, maxTime);
        leftOpen.Has(trial % 2 == 0 && bounce != expected.end() ? static_cast<int>(bounce - expected.begin())
                                                                : std::uniform_int_distribution(0, 40)(generator));
        const OpenBallEnding open = leftOpen.LeaveEndingOpen();
        ASSERT_EQ(open.Find().lastSample, ending.lastSample) << trial;
        ASSERT_EQ(open.Find().bounces, ending.bounces) << trial;
    }
    EXPECT_GT(players, 300);
    EXPECT_GT(stumpHits, 30);
    EXPECT_GT(bounces, 1000);
}

// A flight flown on from any of its first samples is the whole flight, and one that met the stumps, flown on without
// them from the sample before, is the flight that never met them.
TEST(BallPath, FlownOnFromItsFirstSamplesIsTheSameFlight)
{
    struct Flight
    {
        PitchType pitch;
        FixVector3 start, velocity;
        BallCollisionOptions::StumpCollision stumps;
        Fix maxTime;
    };
    const std::array flights = {
        Flight{PitchType::Flat, {-30, 1, 0}, {20, 2, 0}, Enabled, BallPath::kMaxFlightTime},
        Flight{PitchType::Dusty, {10, 0, 3}, {-6, 0, 4}, Disabled, BallPath::kMaxFlightTime},
        Flight{PitchType::Grass, {0, 50, 0}, {1, 0, 0}, Enabled, stepTime * 10},
        Flight{PitchType::Dry, {strikerEndStumps.x - 20, 0, 0}, {15, 0, 0}, OnlyBattingSide, Fix(3)},
    };
    int metStumps = 0;
    for (const Flight& flight : flights)
    {
        SCOPED_TRACE(flight.start.x.Raw());
        const std::vector<BallPathPositionData> expected =
            FlownInFix(flight.pitch, flight.start, flight.velocity, {flight.stumps}, flight.maxTime);
        const auto size = std::ssize(expected);
        for (const auto known : {1L, 2L, size / 2, size - 1, size})
        {
            const BallPath path =
                BallPath::FlownOn(std::span(expected).first(known), flight.pitch, {flight.stumps}, flight.maxTime);
            ASSERT_TRUE(std::ranges::equal(path.samples(), expected)) << known;
        }

        const auto met = std::ranges::find(expected, true, &BallPathPositionData::collidedStumps);
        if (met == expected.end())
            continue;
        ++metStumps;
        const std::vector<BallPathPositionData> past =
            FlownInFix(flight.pitch, flight.start, flight.velocity, {Disabled}, flight.maxTime);
        const BallPath flownOn =
            BallPath::FlownOn(std::span(expected.begin(), met), flight.pitch, {Disabled}, flight.maxTime);
        ASSERT_TRUE(std::ranges::equal(flownOn.samples(), past));
    }
    EXPECT_EQ(metStumps, 2);
    const BallPathPositionData launch{.position = {0, 1, 0}, .velocity = {1, 0, 0}};
    EXPECT_EQ(BallPath::FlownOn(std::span(&launch, 1), PitchType::Flat, {}, 0).size(), 1);
    EXPECT_THROW(BallPath::FlownOn({}, PitchType::Flat, {}), std::out_of_range);
}

TEST(BallPath, FliesAcrossThePitchIntoAndBesideTheStumpsAsInFix)
{
    // Balls rolling and bouncing across the pitch within the stumps' band along it, into the stumps from the side and
    // past them beside, slow and fast: a stretch may count steps clear across only by the velocity across.
    std::mt19937 generator(13);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    int stumpHits = 0;
    for (int trial = 0; trial < 400; ++trial)
    {
        const PitchType pitch = static_cast<PitchType>(trial % 4);
        const FixVector3& target = stumps[trial % 2];
        const Fix side = trial / 2 % 2 == 0 ? 1 : -1;
        const FixVector3 start(target.x + draw(-0.2, 0.2), trial % 3 == 0 ? draw(0, 1) : Fix::zero,
                               target.z + side * draw(2.5, 15));
        const FixVector3 velocity(draw(-0.3, 0.3), trial % 3 == 0 ? draw(-1, 2) : Fix::zero,
                                  (target.z + draw(-2.5, 2.5) - start.z) * draw(0.3, 4));
        const BallCollisionOptions options{Enabled, false, {}};
        const std::vector<BallPathPositionData> expected =
            FlownInFix(pitch, start, velocity, options, BallPath::kMaxFlightTime);
        stumpHits += static_cast<int>(std::ranges::count(expected, true, &BallPathPositionData::collidedStumps));
        ExpectFlownInPieces(BallPath(pitch, start, velocity, options), expected, generator);
        ASSERT_FALSE(HasFailure()) << trial;
    }
    EXPECT_GT(stumpHits, 100);
}

TEST(BallPath, AStretchStartedElsewhereAsksAgainWhatItMightMeet)
{
    using enum BallPhysics::StretchEnd;
    const BallCollisionOptions options{Disabled, true, {{0, 0, 0}}};
    const auto stepFrom = [&](BallPhysics::StretchInDoubles& stretch, const FixVector3& position) {
        std::vector<BallPathPositionData> samples{{.position = position, .velocity = {10, 0, 0}}};
        stretch.Start(position, samples.back().velocity);
        return stretch.StepInto(options, BallPath::kMaxFlightTime, 2, samples);
    };
    BallPhysics::StretchInDoubles stretch(PitchType::Grass, stepTime);
    EXPECT_EQ(stepFrom(stretch, {-60, 0, 0}), Enough) << "far from the player";
    EXPECT_EQ(stepFrom(stretch, {-1, 0, 0}), Cannot) << "running into him";
    BallPhysics::StretchInDoubles longSteps(PitchType::Grass, Fix(0.1f));
    EXPECT_EQ(stepFrom(longSteps, {-60, 0, 0}), Cannot) << "steps too long to count";
}

TEST(BallPath, ABallBeyondTheSizesOfTheDoublesIsFlownInFix)
{
    // So far down the field, a position and its move no longer add up in doubles to a whole raw unit.
    const FixVector3 start(Fix::FromRaw((int64_t{1} << 54) + 12345), 5, 0), velocity(Fix::FromRaw(0x1234567891), 0, 0);
    const BallCollisionOptions options{Disabled, false, {}};
    const BallPath path(PitchType::Grass, start, velocity, options, Fix(0.2f));
    BallMotion ball{start, velocity};
    for (int index = 1; index < path.size(); ++index)
    {
        BallPhysics::ApplyForces(PitchType::Grass, ball, stepTime, options, BallPhysics::Arithmetic::Fix);
        ASSERT_EQ(path[index].position, ball.position) << index;
        ASSERT_EQ(path[index].velocity, ball.velocity) << index;
    }
    EXPECT_EQ(path.size(), 7);
}

TEST(BallCollisions, StumpsAreMetNearTheirAxisAndUpToTheirTop)
{
    const auto contactAt = [](Fix y, Fix z) { return TryGetCollisionPosWithStumps({}, {-1, y, z}, {1, y, z}); };
    EXPECT_NEAR(AsDouble(contactAt(stumpsSize.y, 0).value().x), 0, 1e-6);
    EXPECT_FALSE(contactAt(stumpsSize.y + Fix::Epsilon, 0));
    EXPECT_TRUE(contactAt(1, Fix(0.79f)));
    EXPECT_FALSE(contactAt(1, Fix(0.81f)));
    EXPECT_FALSE(TryGetCollisionPosWithStumps({}, {0, 3, 0}, {0, 1, 0})) << "a vertical drop";

    for (const auto& [stumpCollision, isHit] : {std::pair{Enabled, true}, {OnlyBattingSide, false}})
    {
        BallMotion ball{{-24, 1, 0}, {30, 0, 0}};
        EXPECT_EQ(ApplyStumpCollisions({stumpCollision}, {-25, 1, 0}, stepTime, ball), isHit);
    }
}

TEST(BallCollisions, StumpsAreMissedAcrossThePitchOnlyWhereTheWholeTestMissesThem)
{
    // Steps through the stumps' band along the pitch, at every distance across it from through them to well clear,
    // from a crawl along the ground to eight metres, and a few beyond the sizes of the early answer.
    std::mt19937 generator(5);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    const auto one = [&](int in) { return std::uniform_int_distribution(0, in - 1)(generator) == 0; };
    int contacts = 0, clearAcross = 0;
    for (int trial = 0; trial < 300'000; ++trial)
    {
        const FixVector3 origin = one(50) ? FixVector3(draw(-3000, 3000), 0, draw(-3000, 3000)) : stumps[trial % 2];
        const double most = trial % 4 == 0 ? 1e-4 : trial % 4 == 1 ? 0.05 : trial % 4 == 2 ? 1 : 7.9;
        const double across = trial % 3 == 0 ? 1 : trial % 3 == 1 ? 4 : 60;
        const FixVector3 previous =
            origin + FixVector3(draw(-1.2 - most, 1.2 + most), draw(0, 5), draw(-across, across));
        FixVector3 step(draw(-most, most), draw(-1, 1), draw(-most, most));
        if (one(4))
            step.z = (origin.z - previous.z) * draw(0, 1.5);
        const FixVector3 position = previous + step;
        const auto expected = SolveContactWithStumps(origin, previous, position);
        ASSERT_EQ(TryGetCollisionPosWithStumps(origin, previous, position), expected) << trial;
        contacts += expected.has_value();
        clearAcross += FixMath::Abs(previous.z - origin.z) > FixMath::Abs(step.z) + stumpsAcrossClearance;
    }
    EXPECT_GT(contacts, 5'000);
    EXPECT_GT(clearAcross, 100'000);
}

TEST(BallCollisions, TheSpeedsLowestBitsDecideWhetherTheStumpsBreak)
{
    // 64 measures exactly 64, so each raw unit more picks the next threshold: 12.5, 87.5, 25, 125 and so on.
    const bool breaks[] = {true, false, true, false, true, true, true, false};
    for (int bits = 0; bits < 8; ++bits)
    {
        const FixVector3 velocity(64 + Fix::FromRaw(bits), 0, 0);
        const int64_t picked = velocity.magnitude().Raw() & 7;
        EXPECT_EQ(ReflectOrBreak(velocity, FixVector3::left).x > 0, breaks[picked]) << bits;
    }
}

TEST(BallCollisions, APlayerTurnsTheBallOnlyWhenHeIsSolid)
{
    const BallMotion arriving{{-1, 1, 0}, {40, 0, 0}};
    BallMotion through = arriving, turned = arriving;

    EXPECT_TRUE(ApplyPlayerCollisions({Disabled, false, {{}}}, {-30, 1, 0}, stepTime, through));
    EXPECT_TRUE(ApplyPlayerCollisions({Disabled, true, {{}}}, {-30, 1, 0}, stepTime, turned));

    EXPECT_EQ(through.position, arriving.position);
    EXPECT_EQ(through.velocity, arriving.velocity);
    EXPECT_NEAR(AsDouble(turned.velocity.x), -10, 0.5);
}

TEST(BallCollisions, APlayerIsMissedOnlyWhereTheWholeTestMissesHim)
{
    // Steps of every length that start near a player or far off, pass him by a hair or run through him.
    std::mt19937 generator(3);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    int contacts = 0;
    for (int trial = 0; trial < 200'000; ++trial)
    {
        const FixVector3 origin(draw(-60, 60), trial % 5 == 0 ? draw(-1, 1) : Fix::zero, draw(-60, 60));
        const double reach = trial % 3 == 0 ? 30 : 5;
        const FixVector3 previous = origin + FixVector3(draw(-reach, reach), draw(-1, 20), draw(-reach, reach));
        const double most = trial % 4 == 0 ? 0.05 : trial % 4 == 1 ? 4 : 40;
        const FixVector3 position = previous + FixVector3(draw(-most, most), draw(-2, 2), draw(-most, most));
        const auto expected = SampleContactWithPlayer(origin, previous, position);
        ASSERT_EQ(TryGetCollisionPosWithPlayer(origin, previous, position), expected) << trial;
        contacts += expected.has_value();
    }
    EXPECT_GT(contacts, 10'000);
}

TEST(BallCollisions, APlayerIsMetUpToHisTop)
{
    const Fix top = playerSize.y, aHairAbove = top + Fix::FromRaw(1);
    EXPECT_TRUE(TryGetCollisionPosWithPlayer({}, {-1, top, 0}, {1, top, 0}).has_value());
    EXPECT_TRUE(TryGetCollisionPosWithPlayer({}, {-1, aHairAbove, 0}, {1, top, 0}).has_value());
    EXPECT_FALSE(TryGetCollisionPosWithPlayer({}, {-1, aHairAbove, 0}, {1, aHairAbove, 0}).has_value());
}

TEST(BallCollisions, AStepThatPassesAPlayerByAHairStillMeetsHim)
{
    // Each passes his edge less than a raw unit outside, and a point that the test takes is rounded onto it.
    const std::array<std::array<int64_t, 4>, 3> steps = {{{7823983702, 1646126037, 764960765, 7958598302},
                                                          {-5282512458, 6834332344, -7385430915, -4479781987},
                                                          {-3629148423, -7590433365, 6849607204, -4885517178}}};
    for (const auto& [fromX, fromZ, toX, toZ] : steps)
    {
        const FixVector3 previous(Fix::FromRaw(fromX), 0, Fix::FromRaw(fromZ)),
            position(Fix::FromRaw(toX), 0, Fix::FromRaw(toZ));
        const auto contact = TryGetCollisionPosWithPlayer({}, previous, position);
        EXPECT_TRUE(contact.has_value()) << fromX;
        EXPECT_EQ(contact, SampleContactWithPlayer({}, previous, position)) << fromX;
    }
}

TEST(BallCollisions, ASampleOnAPlayersAxisIsTheContact)
{
    EXPECT_EQ(TryGetCollisionPosWithPlayer({5, 0, 5}, {5, 2, 5}, {6, 2, 5}), FixVector3(5, 2, 5));
    EXPECT_EQ(TryGetCollisionPosWithPlayer({5, 0, 5}, {5, 0, 5}, {6, 0, 5}), FixVector3(5, 0, 5));
}

TEST(BallLaunch, BouncesStretchTheFlight)
{
    const FixVector3 direct = BallLaunch::CalculateVelocity({}, {64, 0, 0}, 0, Fix(0.2f));
    const FixVector3 bouncing = BallLaunch::CalculateVelocity({}, {64, 0, 0}, 2, Fix(-0.2f));

    EXPECT_NEAR(AsDouble(direct.y), std::sqrt(9.81 * 64 * 0.2), 0.01);
    EXPECT_EQ(bouncing.y, -direct.y);
    EXPECT_NEAR(AsDouble(direct.x / bouncing.x), 1 + 0.6 + 0.36, 1e-6);
    EXPECT_EQ(BallLaunch::CalculateVelocity({}, {}, 0, 1), FixVector3::zero);
    EXPECT_EQ(BallLaunch::AddSpinEffect({16, 0, 0}, 2), FixVector3(16, 0, -2));
}

TEST(PlayerMovement, ARunEndsExactlyOnItsTargetOrFails)
{
    const Fix duration = PlayerMovement::CalculateMoveDuration({-22, 0, 5}, {22, 0, 5}, 10, PlayerType::Batsman);
    EXPECT_NEAR(AsDouble(duration), 5, 0.3);
    EXPECT_EQ(duration % stepTime, 0);
    EXPECT_EQ(PlayerMovement::CalculateMoveDuration({1, 0, 1}, {1, 0, 1}, 10, PlayerType::Batsman), 0);
    EXPECT_THROW(PlayerMovement::CalculateMoveDuration({}, {9, 0, 0}, 0, PlayerType::Batsman), std::domain_error);
}

// A chase leaves out whoever is further from the ball than his catch range and this many steps allow, so no step may
// ever carry a runner further: easing in near his target can carry a slow one well beyond his top speed.
TEST(PlayerMovement, NoStepCarriesARunnerFurtherThanItsBound)
{
    std::mt19937 generator(5);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    double mostOverBound = 0;
    for (int run = 0; run < 400; ++run)
    {
        const Fix maxSpeed = draw(0.5, 12);
        const Fix acceleration = draw(1, 30);
        FixVector3 position(draw(-80, 80), 0, draw(-80, 80));
        FixVector3 velocity, target;
        for (int step = 0; step < 200; ++step)
        {
            // Now near, where he eases in, now far off; at any height that a ball is taken, and setting off at any
            // speed, even one at which he eases in at the fastest rate.
            if (step % 25 == 0)
            {
                const double range = run % 3 == 0 ? 40 : 3;
                target = position + FixVector3(draw(-range, range), draw(0, 4), draw(-range, range));
                velocity = FixVector3(draw(-30, 30), 0, draw(-30, 30));
            }
            // A chase's first step takes no time.
            const Fix deltaTime = step % 50 == 0 ? Fix(0) : stepTime;
            const FixVector3 before = position;
            position = PlayerMovement::Move(position, target, velocity, acceleration, maxSpeed, deltaTime);
            const double moved = std::hypot(AsDouble(position.x - before.x), AsDouble(position.z - before.z));
            const double bound = PlayerMovement::MostOfAStep(maxSpeed, deltaTime);
            ASSERT_LE(moved, bound) << "run " << run << ", step " << step;
            mostOverBound = std::max(mostOverBound, moved / bound);
        }
    }
    // The bound is sound, and not far from the most that a step does move him.
    EXPECT_GT(mostOverBound, 0.95);
}

/// The points' ground coordinates in raw units, x and z side by side, as a chase's search keeps them.
std::vector<double> RawGroundOf(std::span<const FixVector3> points)
{
    std::vector<double> xz;
    for (const FixVector3& point : points)
        xz.insert(xz.end(), {static_cast<double>(point.x.Raw()), static_cast<double>(point.z.Raw())});
    return xz;
}

// Over many steps a runner who only runs for points of a row, at each step one from the current point to a few on,
// gets no further than his running steps, each bounded from the speed that he may have reached by then, until he could
// first be within the easing radius of one of them, and `MostOfAStep` a step after: whether all of the row is known,
// or only its start, with a stretch after it that is known to lie at least so far away, for targets chosen at random,
// the nearest, the current point or the last that he may choose, on rows that stand, wander, come at him, or flee from
// him at about the speed at which easing in drags him along, far faster than he runs. He sets off at any speed, and
// his first step may be cut short.
TEST(PlayerMovement, NoRunCarriesARunnerFurtherThanItsBoundOverItsSteps)
{
    std::mt19937 generator(7);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(generator); };
    const auto draw = [&](double low, double high) { return Fix(static_cast<float>(uniform(low, high))); };
    const auto ground = [](const FixVector3& a, const FixVector3& b) {
        return std::hypot(AsDouble(a.x - b.x), AsDouble(a.z - b.z));
    };
    const auto speedOf = [](const FixVector3& v) {
        return std::sqrt(AsDouble(v.x) * AsDouble(v.x) + AsDouble(v.y) * AsDouble(v.y) + AsDouble(v.z) * AsDouble(v.z));
    };
    constexpr int kSteps = 240;
    double mostOverBound = 0, mostOverBoundSettingOff = 0;
    int dragged = 0, takenAsFound = 0;
    for (int run = 0; run < 1200; ++run)
    {
        const int ahead = std::array{0, 20, 181}[run % 3];
        const Fix maxSpeed = draw(0.5, 12), acceleration = draw(1, 30);
        const FixVector3 start(draw(-60, 60), 0, draw(-60, 60));
        FixVector3 velocity = run % 6 < 2 ? FixVector3() : FixVector3(draw(-10, 10), draw(-1, 1), draw(-10, 10));
        // A chase's first step may take no time, or part of a step.
        const Fix firstStep = std::array{Fix(0), stepTime, draw(0, 0.0333)}[(run / 3) % 3];
        const PlayerMovement::RunningReach running(speedOf(velocity), acceleration, maxSpeed, firstStep, stepTime);
        // The row, a point a step.
        const int kind = run % 4;
        FixVector3 point = kind == 0 ? start + FixVector3(1, draw(0, 1), 0)
                                     : start + FixVector3(draw(-40, 40), draw(0, 4), draw(-40, 40));
        const double pace = kind < 2 ? uniform(0.3, 0.52) : uniform(0, 1.2);
        const auto towardsHim = [&] { return std::atan2(AsDouble(start.z - point.z), AsDouble(start.x - point.x)); };
        double heading = kind == 0 ? 0 : kind == 1 ? towardsHim() : uniform(0, 6.3);
        const int waits = run % 5 == 1 ? static_cast<int>(uniform(0, kSteps)) : 0;
        std::vector<FixVector3> row;
        for (int index = 0; index < kSteps + ahead; ++index)
        {
            row.push_back(point);
            if (index < waits)
                continue;
            if (kind == 3 && uniform(0, 1) < 0.05)
                heading = uniform(0, 6.3);
            point = point + FixVector3(Fix(static_cast<float>(pace * std::cos(heading))), 0,
                                       Fix(static_cast<float>(pace * std::sin(heading))));
        }
        // Of the row, all is known, or only its start; and perhaps how near a stretch after it comes.
        const int size = static_cast<int>(row.size());
        const int known = run % 7 < 3 ? INT_MAX : static_cast<int>(uniform(0, size));
        const int unboundFrom = known == INT_MAX || run % 7 == 3 ? known : static_cast<int>(uniform(known, size));
        // By the known points: point i only at a step from i - ahead to i at which his running could bring him near
        // enough. A chase takes them in a few goes, a few at a time, as it flies the ball further, and must find no
        // later step.
        int byKnown = INT_MAX;
        for (int index = 0; index < std::min(size, known); ++index)
            if (const int near = running.FirstStepNear(ground(start, row[index])); near <= index)
                byKnown = std::min(byKnown, std::max(index - ahead, near));
        const std::vector<double> xz = RawGroundOf(std::span(row).first(std::min(size, known)));
        int taken = 0, byTaking = INT_MAX, takenByBoxes = 0, byBoxes = INT_MAX, boxed = 0;
        std::vector<double> boxes;
        for (const size_t part : {xz.size() / 6 * 2, xz.size() / 2 * 2, xz.size()})
        {
            taken = running.TakePoints(std::span(xz).first(part), taken, AsDouble(start.x) * 0x1p32,
                                       AsDouble(start.z) * 0x1p32, ahead, byTaking);
            // The same, passing over the points whose boxes are beyond reach, with the boxes kept as they grow.
            FastFix::BoxPoints(boxes, xz.data(), boxed, static_cast<int>(part / 2));
            boxed = static_cast<int>(part / 2);
            takenByBoxes = running.TakePoints(std::span(xz).first(part), takenByBoxes, AsDouble(start.x) * 0x1p32,
                                              AsDouble(start.z) * 0x1p32, ahead, byBoxes, boxes.data());
            ASSERT_EQ(byBoxes, byTaking) << "run " << run;
            ASSERT_EQ(takenByBoxes, taken) << "run " << run;
        }
        ASSERT_LE(byTaking, byKnown) << "run " << run;
        takenAsFound += byTaking == byKnown;
        double beyondKnown = std::numeric_limits<double>::infinity();
        for (int index = known; index < std::min(size, unboundFrom); ++index)
            beyondKnown = std::min(beyondKnown, ground(start, row[index]));
        const double anyStep = PlayerMovement::MostOfAStep(maxSpeed, stepTime);
        const int firstEasing = running.FirstStepThatMayEase(byKnown, known, ahead, beyondKnown, unboundFrom);

        FixVector3 position = start;
        const int choice = (run / 4) % 4;
        for (int step = 0; step < kSteps; ++step)
        {
            int target = choice == 3 ? step + ahead : step;
            if (choice == 1)
                target = static_cast<int>(uniform(step, step + ahead + 0.99));
            else if (choice == 2)
                for (int index = step; index <= step + ahead; ++index)
                    if (ground(position, row[index]) < ground(position, row[target]))
                        target = index;
            position = PlayerMovement::Move(position, row[target], velocity, acceleration, maxSpeed,
                                            step == 0 ? firstStep : stepTime);
            const double moved = ground(start, position);
            const double bound = running.MostOfSteps(step + 1, firstEasing, anyStep);
            ASSERT_LE(moved, bound) << "run " << run << ", step " << step;
            mostOverBound = std::max(mostOverBound, moved / bound);
            if (step < 30 && speedOf(velocity) > 0 && run % 6 < 2)
                mostOverBoundSettingOff = std::max(mostOverBoundSettingOff, moved / bound);
            dragged += step + 1 == kSteps && moved > kSteps * running.runningStep();
        }
    }
    // The bound is sound, and not far from how far he does get, from the start of a run from rest; and easing in
    // carried some well beyond running.
    EXPECT_GT(mostOverBound, 0.95);
    EXPECT_GT(mostOverBoundSettingOff, 0.9);
    EXPECT_GT(dragged, 20);
    EXPECT_GT(takenAsFound, 1190);

    // The first point that may lie anywhere arrives at his feet and flees, and he runs for the furthest that he may
    // from the soonest step that he may: the bound holds him to the step that no point before it could bring forward.
    // Before it come points that are not known, but are known to be as far away as the known ones.
    for (const int ahead : {20, 181})
        for (const int known : {ahead, ahead + 40})
            for (const int unknown : {0, 10})
            {
                SCOPED_TRACE(testing::Message() << ahead << " ahead, " << known << " known, " << unknown << " more");
                const int unboundFrom = known + unknown;
                std::vector<FixVector3> row(unboundFrom, FixVector3(0, 0, 60));
                for (int index = 0; index < kSteps + ahead; ++index)
                    row.push_back(FixVector3(Fix(0.5f) * index, 0, 0));
                const Fix maxSpeed = 7;
                const PlayerMovement::RunningReach running(0, 20, maxSpeed, stepTime, stepTime);
                int byKnown = INT_MAX;
                running.TakePoints(RawGroundOf(std::span(row).first(known)), 0, 0, 0, ahead, byKnown);
                const int firstEasing = running.FirstStepThatMayEase(byKnown, known, ahead, 60, unboundFrom);
                EXPECT_EQ(firstEasing, unboundFrom - ahead);
                FixVector3 position, velocity;
                for (int step = 0; step < unboundFrom + kSteps - ahead; ++step)
                {
                    // He stands until the point reaches his feet.
                    if (step >= unboundFrom - ahead)
                        position =
                            PlayerMovement::Move(position, row[step + ahead], velocity, Fix(20), maxSpeed, stepTime);
                    ASSERT_LE(
                        std::hypot(AsDouble(position.x), AsDouble(position.z)),
                        running.MostOfSteps(step + 1, firstEasing, PlayerMovement::MostOfAStep(maxSpeed, stepTime)))
                        << step;
                }
                EXPECT_GT(AsDouble(position.x), kSteps * running.runningStep());
            }
}

// Boxes kept as points arrive, a few at a time, are never nearer than the points that they hold, over any stretch of
// them, and from far off not much nearer. The points taken two at a time give, lane by lane, the squares worked out one
// by one.
TEST(FastFix, BoxesOfPointsAreNoNearerThanThePoints)
{
    std::mt19937 generator(5);
    const auto raw = [&](double low, double high) {
        return std::round(std::uniform_real_distribution(low, high)(generator) * 0x1p32);
    };
    int farOff = 0, tight = 0;
    for (int run = 0; run < 300; ++run)
    {
        std::vector<double> xz, boxes;
        const int count = 1 + run % 97;
        int boxed = 0;
        double x = raw(-80, 80), z = raw(-80, 80);
        for (int point = 0; point < count; ++point)
        {
            x += raw(-2, 2);
            z += raw(-2, 2);
            xz.insert(xz.end(), {x, z});
            // Added one, two or three points at a time.
            if (point % (1 + run % 3) == 0 || point + 1 == count)
            {
                FastFix::BoxPoints(boxes, xz.data(), boxed, point + 1);
                boxed = point + 1;
            }
        }
        for (int ask = 0; ask < 20; ++ask)
        {
            const int first = static_cast<int>(raw(0, count) * 0x1p-32) % count;
            const int end = first + 1 + static_cast<int>(raw(0, count - first) * 0x1p-32) % (count - first);
            const FastFix::Pair place{raw(-120, 120), raw(-120, 120)};
            double least = std::numeric_limits<double>::infinity();
            double lanes[2] = {least, least};
            for (int point = first; point < end; ++point)
            {
                const double dx = xz[2 * point] - place[0], dz = xz[2 * point + 1] - place[1];
                least = std::min(least, dx * dx + dz * dz);
                if (point + 1 < end || (point - first) % 2 != 0)
                    lanes[(point - first) % 2] = std::min(lanes[(point - first) % 2], dx * dx + dz * dz);
            }
            const FastFix::Pair inPairs = FastFix::LeastSquaredInPairs(xz.data(), first, end, place);
            ASSERT_EQ(inPairs[0], lanes[0]) << "run " << run << ", points " << first << " to " << end;
            ASSERT_EQ(inPairs[1], lanes[1]) << "run " << run << ", points " << first << " to " << end;
            ASSERT_EQ(FastFix::LeastSquared(xz.data(), first, end, place), least);
            const double bound = FastFix::LeastSquaredByBoxes(boxes.data(), first, end, place);
            ASSERT_LE(bound, least) << "run " << run << ", points " << first << " to " << end;
            farOff += least > 0x1p64 * 900;
            tight += least > 0x1p64 * 900 && bound > least / 2;
        }
    }
    EXPECT_GT(farOff, 1000);
    EXPECT_GT(tight, farOff * 9 / 10);
}

// The chase asks a block of samples first against his reach with no bound on when he may ease in, and works that bound
// out only for a block within it: that reach, with its slack, must never be less than the reach with any first step
// that may ease him in, however many steps, and however far off that step (a bound that no sample sets stays at its
// greatest). Rounding alone may put the second above the first.
TEST(PlayerMovement, AReachWithoutAnEasingBoundIsNeverLessThanWithOne)
{
    std::mt19937 generator(11);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(generator); };
    const auto draw = [&](double low, double high) { return Fix(static_cast<float>(uniform(low, high))); };
    int above = 0;
    for (int run = 0; run < 3000; ++run)
    {
        // Half of them faster than any player, so that a step at his top speed goes further than easing in can carry
        // him, and often setting off at it: rounding alone then orders the two reaches.
        const bool fast = run % 2 == 0;
        const Fix maxSpeed = fast ? draw(16, 40) : draw(0.5, 12), acceleration = draw(1, 30);
        // A first step of none, a part, a whole one, or longer than the others.
        const Fix firstStep = std::array{Fix(0), draw(0, 0.0333), stepTime, stepTime * 2}[run / 2 % 4];
        const PlayerMovement::RunningReach running(uniform(0, fast ? 45 : 14), acceleration, maxSpeed, firstStep,
                                                   stepTime);
        const double anyStep = PlayerMovement::MostOfAStep(maxSpeed, stepTime), plus = uniform(0.5, 3);
        const double slack = running.EasingSlack(anyStep, plus);
        const PlayerMovement::RunningReach::InPairs loosely(running, 0, anyStep, plus);
        const int ramp = running.ramp();
        for (const int firstEasing : {1, ramp, ramp + 1, static_cast<int>(uniform(0, 400)), INT_MAX / 2, INT_MAX})
        {
            const PlayerMovement::RunningReach::InPairs eased(running, firstEasing, anyStep, plus);
            for (const int steps : {0, ramp - 1, ramp, firstEasing == INT_MAX ? 7 : std::min(firstEasing, 1 << 29),
                                    static_cast<int>(uniform(0, 3000)), static_cast<int>(uniform(0, 1 << 30))})
            {
                const FastFix::Pair reach = eased.MostOf(std::max(steps, 0)),
                                    loose = loosely.MostOf(std::max(steps, 0));
                for (const int lane : {0, 1})
                {
                    ASSERT_LE(reach[lane], loose[lane] + slack)
                        << "run " << run << ", first easing " << firstEasing << ", steps " << steps;
                    above += reach[lane] > loose[lane];
                }
            }
        }
    }
    // The slack is not for nothing.
    EXPECT_GT(above, 0);
}

// A runner heads straight for a point that stands still, setting off at his speed where the chase found him, while
// his speed still rises or once it is at his top speed. The point is put two millimetres beyond what the easing radius
// and all his steps but the last reach, so that he eases in at that step: the bound must name no later one, and names
// that one. His runs over a short way, or at his top speed, are those for which the bound's steps are sharp: the root
// that a length is taken with comes out high by up to a fortieth, by an amount that depends on the length.
TEST(PlayerMovement, NoRunnerEasesInLaterThanItsBoundSays)
{
    struct Case
    {
        double acceleration, maxSpeed, speed;
        Fix firstStep;
        double pointAt;
    };
    const std::array cases = {Case{4, 8, 1, stepTime, 2.35}, Case{5, 9, 0, Fix(0), 2.35},
                              Case{6, 8, 0.5, Fix(0.02f), 2.4}, Case{20, 8, 8, stepTime, 6},
                              Case{3, 8, 8, Fix(0.02f), 4}};
    const double radius = AsDouble(player_deceleration_radius);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "setting off at " << c.speed << ", top speed " << c.maxSpeed);
        const Fix acceleration(static_cast<float>(c.acceleration)), maxSpeed(static_cast<float>(c.maxSpeed));
        const FixVector3 setOff(Fix(static_cast<float>(c.speed)), 0, 0);
        // How far his steps carry him towards a point, step by step, until the step at which he eases in.
        const auto run = [&](const FixVector3& point) {
            std::vector<double> ran{0};
            FixVector3 position, velocity = setOff;
            while ((point - position).magnitude() >= player_deceleration_radius)
            {
                position = PlayerMovement::Move(position, point, velocity, acceleration, maxSpeed,
                                                ran.size() == 1 ? c.firstStep : stepTime);
                ran.push_back(AsDouble(position.x));
            }
            return ran;
        };
        const std::vector<double> first = run({Fix(static_cast<float>(c.pointAt)), 0, 0});
        const int steps = static_cast<int>(first.size()) - 1;
        ASSERT_GT(steps, 1);
        const FixVector3 point(Fix(static_cast<float>(radius + first[steps - 1] + 0.002)), 0, 0);
        ASSERT_EQ(std::ssize(run(point)), steps + 1);

        const PlayerMovement::RunningReach running(c.speed, acceleration, maxSpeed, c.firstStep, stepTime);
        EXPECT_EQ(steps < running.ramp(), c.speed < c.maxSpeed);
        // A row of that point, whose each point he runs for at its step; or a row of points far off but one, which
        // he may run for from the first step, and which comes up in the row later than the step at which he reaches
        // it: the step is then the bound's own, and not one that the points before it narrow down.
        for (const int ahead : {0, 181})
        {
            std::vector<FixVector3> row(400, ahead > 0 ? FixVector3(60, 0, 60) : point);
            row[100] = point;
            int byKnown = INT_MAX;
            running.TakePoints(RawGroundOf(row), 0, 0, 0, ahead, byKnown);
            EXPECT_EQ(running.FirstStepThatMayEase(byKnown, INT_MAX, ahead, 0, INT_MAX), steps) << ahead << " ahead";
        }
    }
}

// A chase asks of two samples at a time whether a fielder could have reached them: the reach of both side by side is
// `MostOfSteps` of each, for runners who set off at any speed and reach their top speed soon, late or never within
// the steps listed, before and after the first step that may ease them in, and at the counts where the listed steps
// give way to steps at the top speed.
// A reach kept is the reach worked out, bit for bit, whichever of its inputs alone tells it from another, asked again
// and again among others that may take its place.
TEST(PlayerMovement, AReachKeptIsTheReachWorkedOut)
{
    std::mt19937 generator(13);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    struct Inputs
    {
        double speed;
        Fix acceleration, maxSpeed, firstStep, deltaTime;
    };
    std::vector<Inputs> asked;
    for (int base = 0; base < 12; ++base)
    {
        const Inputs inputs{base % 3 == 0 ? 0 : AsDouble(draw(0, 14)), draw(1, 30), draw(0.5, 12),
                            base % 2 ? stepTime : draw(0, 0.0333), stepTime};
        // The same, and others with one input other: more of them than there are places, so that some share one.
        asked.insert(asked.end(), {inputs, inputs});
        for (int other = 0; other < 5 * 20; ++other)
        {
            Inputs changed = inputs;
            if (other % 5 == 0)
                changed.speed = inputs.speed + other * 0.01;
            else if (other % 5 == 1)
                changed.acceleration = inputs.acceleration + Fix::FromRaw(other);
            else if (other % 5 == 2)
                changed.maxSpeed = inputs.maxSpeed + Fix::FromRaw(other);
            else if (other % 5 == 3)
                changed.firstStep = inputs.firstStep + Fix::FromRaw(other);
            else
                changed.deltaTime = stepTime + Fix::FromRaw(other);
            asked.push_back(changed);
        }
    }
    // Asked in turn, most of them more than once, so that some are kept and some are put out by others.
    std::shuffle(asked.begin(), asked.end(), generator);
    asked.insert(asked.end(), asked.begin(), asked.begin() + std::ssize(asked) / 2);
    int index = 0;
    for (const Inputs& inputs : asked)
    {
        SCOPED_TRACE(testing::Message() << "asked " << index++);
        const auto reachOf = [&](bool kept) {
            return kept ? PlayerMovement::RunningReach::Kept(inputs.speed, inputs.acceleration, inputs.maxSpeed,
                                                             inputs.firstStep, inputs.deltaTime)
                        : PlayerMovement::RunningReach(inputs.speed, inputs.acceleration, inputs.maxSpeed,
                                                       inputs.firstStep, inputs.deltaTime);
        };
        const PlayerMovement::RunningReach kept = reachOf(true), worked = reachOf(false);
        ASSERT_EQ(kept.ramp(), worked.ramp());
        ASSERT_EQ(kept.runningStep(), worked.runningStep());
        for (int steps = 0; steps <= worked.ramp() + 2; ++steps)
            ASSERT_EQ(kept.Through(steps), worked.Through(steps)) << steps << " steps";
        for (const double distance : {3.0, 10.0, 25.0, 80.0})
            ASSERT_EQ(kept.FirstStepNear(distance), worked.FirstStepNear(distance)) << distance << " m";
        const double anyStep = PlayerMovement::MostOfAStep(inputs.maxSpeed, inputs.deltaTime);
        const PlayerMovement::RunningReach::InPairs keptPairs(kept, 5, anyStep, 1), workedPairs(worked, 5, anyStep, 1);
        for (int steps = 0; steps <= worked.ramp() + 1; ++steps)
            for (const int lane : {0, 1})
                ASSERT_EQ(keptPairs.MostOf(steps)[lane], workedPairs.MostOf(steps)[lane]) << steps << " steps";
    }
}

TEST(PlayerMovement, ReachesTwoCountsOfStepsAtOnceAsOneAtATime)
{
    std::mt19937 generator(3);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    for (int run = 0; run < 60; ++run)
    {
        const Fix acceleration = run % 3 == 0 ? draw(0.5, 2) : draw(1, 30), maxSpeed = draw(0.5, 12);
        const double speed = run % 4 == 0 ? 0 : AsDouble(draw(0, 14));
        const PlayerMovement::RunningReach running(speed, acceleration, maxSpeed, run % 2 ? stepTime : Fix(0),
                                                   stepTime);
        const double anyStep = PlayerMovement::MostOfAStep(maxSpeed, stepTime), plus = AsDouble(draw(0, 3));
        const int ramp = running.ramp();
        for (const int easing : {0, 1, ramp - 1, ramp, ramp + 1, 100, INT_MAX / 2, INT_MAX})
        {
            const PlayerMovement::RunningReach::InPairs inPairs(running, easing, anyStep, plus);
            for (int steps = 1; steps < 200; ++steps)
            {
                const FastFix::Pair both = inPairs.MostOf(steps);
                for (const int lane : {0, 1})
                    ASSERT_NEAR(both[lane], plus + running.MostOfSteps(steps + lane, easing, anyStep), 1e-6)
                        << "run " << run << ", easing " << easing << ", steps " << steps << ", lane " << lane;
            }
        }
    }
}

TEST(FastFix, DividesAsFixDoesOrSaysItIsUnsure)
{
    using namespace FastFix;
    const auto divide = [](int64_t a, int64_t b) {
        Mask unsure{};
        const Pair quotient = Divide(All(FromFix(Fix::FromRaw(a))), All(FromFix(Fix::FromRaw(b))), unsure);
        return std::pair(ToFix(quotient[0]), unsure[0] != 0);
    };
    // A quotient a hair below a whole raw unit whose rounded double is on it; quotients of exactly a whole raw unit,
    // and of none; a dividend of exactly one, which rounds rather than truncates; and halves of a raw unit, to even.
    constexpr int64_t kOne = int64_t{1} << 32;
    const struct
    {
        int64_t a, b;
        bool unsure;
    } cases[] = {
        {7 * kOne, 3 * kOne, false},
        {-(kOne / 2), 3 * kOne, false},
        {0, 5 * kOne, false},
        {2147483647, -8589934593, false},
        {1247739000, 8713391381, true},
        {3 * 7, 7 * kOne, true},
        {-(3 * 7), 7 * kOne, true},
        {3 * 7 + 1, 7 * kOne, false},
        {-(3 * 7 - 1), -7 * kOne, false},
        {5, 7 * kOne, false},
        {kOne, 3 * kOne, false},
        {-kOne, 3 * kOne, false},
        {kOne + 1, 2 * kOne, false},
        {kOne + 3, 2 * kOne, false},
        {-(kOne + 3), 2 * kOne, false},
    };
    for (const auto& c : cases)
    {
        const auto [quotient, unsure] = divide(c.a, c.b);
        EXPECT_EQ(unsure, c.unsure) << c.a << " / " << c.b;
        if (!unsure)
        {
            EXPECT_EQ(quotient, Fix::FromRaw(c.a) / Fix::FromRaw(c.b)) << c.a << " / " << c.b;
        }
    }

    // Dividends of every size below 256 over divisors from one to 256 of either sign; and quotients that lie within a
    // hair of a whole number of raw units, above and below, from a divisor made to give them.
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int64_t> small(-kOne + 1, kOne - 1), large(-256 * kOne, 256 * kOne),
        divisors(kOne, 256 * kOne), whole(1, 4000), sign(0, 1);
    int unsureOnes = 0, trials = 0;
    for (int trial = 0; trial < 600'000; ++trial, ++trials)
    {
        int64_t a = trial % 3 == 0 ? large(random) : small(random);
        int64_t b = divisors(random);
        if (trial % 3 == 2)
        {
            // a * 2^32 / b is within n / b of n raw units.
            const int64_t n = whole(random);
            a = std::uniform_int_distribution<int64_t>(n, std::min(kOne - 1, 255 * n))(random);
            const uint64_t scaled = static_cast<uint64_t>(a) << 32;
            b = static_cast<int64_t>(scaled / static_cast<uint64_t>(n)) + (trial % 2 ? 0 : 1);
        }
        if (sign(random))
            b = -b;
        const auto [quotient, unsure] = divide(a, b);
        unsureOnes += unsure;
        if (!unsure)
        {
            ASSERT_EQ(quotient, Fix::FromRaw(a) / Fix::FromRaw(b)) << a << " / " << b;
        }
    }
    // The quotients made to lie near a whole raw unit are unsure at most; almost all others are sure.
    EXPECT_LT(unsureOnes, trials / 3 + trials / 1000);
}

TEST(FastFix, TakesRootsAsFixDoes)
{
    using namespace FastFix;
    // Side by side and alone, which must agree.
    const auto root = [](int64_t raw) {
        const double value = FromFix(Fix::FromRaw(raw));
        const Fix alone = ToFix(SqrtOfAtLeastOne(value));
        return ToFix(SqrtOfAtLeastOne(All(value))[0]) == alone ? alone : Fix::MinValue;
    };
    // Every power of two from one to 2^20 and the raw values beside it, where the guess changes; then values of every
    // size between.
    for (int bit = 32; bit < 52; ++bit)
        for (int64_t by = -3; by <= 3; ++by)
        {
            const int64_t raw = (int64_t{1} << bit) + by;
            if (raw < int64_t{1} << 32)
                continue;
            ASSERT_EQ(root(raw), FixMath::Sqrt(Fix::FromRaw(raw))) << raw;
        }
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> exponent(32, 52);
    for (int trial = 0; trial < 400'000; ++trial)
    {
        const auto raw = std::min(static_cast<int64_t>(std::exp2(exponent(random))), (int64_t{1} << 52) - 1);
        ASSERT_EQ(root(raw), FixMath::Sqrt(Fix::FromRaw(raw))) << raw;
    }
}

TEST(FastFix, TakesRootsBelowOneAsFixDoesOrSaysItIsUnsure)
{
    using namespace FastFix;
    const auto check = [&](int64_t raw) {
        bool unsure = false;
        const Fix root = ToFix(SqrtBelowOne(FromFix(Fix::FromRaw(raw)), unsure));
        if (!unsure)
        {
            EXPECT_EQ(root, FixMath::Sqrt(Fix::FromRaw(raw))) << raw;
        }
        return unsure;
    };
    // Every value up to 2^16 raw units, where the quotients are small and many come out whole; the raw values beside
    // each power of two, where the guess changes; then values of every size up to one, and the squares of roots of
    // every size and those beside them, whose quotients lie near a whole raw unit.
    for (int64_t raw = 1; raw <= 1 << 16; ++raw)
        check(raw);
    for (int bit = 16; bit < 32; ++bit)
        for (int64_t by = -3; by <= 3; ++by)
            check((int64_t{1} << bit) + by);
    std::mt19937_64 random(37);
    constexpr int trials = 300'000;
    int unsureOnes = 0;
    for (int trial = 0; trial < trials; ++trial)
    {
        unsureOnes += check(static_cast<int64_t>(std::exp2(std::uniform_real_distribution(16.0, 32.0)(random))));
        const auto root = static_cast<int64_t>(std::exp2(std::uniform_real_distribution(8.0, 31.9)(random)));
        const auto square = static_cast<int64_t>((static_cast<uint64_t>(root) * static_cast<uint64_t>(root)) >> 32);
        for (int64_t by = -1; by <= 1; ++by)
            if (square + by >= 1 && square + by < Fix::FRACTION_RANGE)
                check(square + by);
    }
    // Almost every value of those that a ball's speed has is sure.
    EXPECT_LT(unsureOnes, trials / 1000);
}

TEST(FastFix, TakesAShareOfAWholeAsFixDoes)
{
    using namespace FastFix;
    const auto inFix = [](Fix share, Fix whole) { return FixMath::Min(share * whole, whole) / whole; };
    std::mt19937_64 random(43);
    std::uniform_real_distribution<double> exponent(0, 40);
    // The pitches' frictions, the ends of the range and shares of every size.
    std::vector<Fix> shares = {0,
                               Fix::Epsilon,
                               Fix(0.15f),
                               Fix(0.4f),
                               Fix(0.5f),
                               Fix(0.7f),
                               Fix(0.5f) + Fix::Epsilon,
                               Fix::FromRaw(Fix::FRACTION_RANGE - 1)};
    for (int extra = 0; extra < 60; ++extra)
        shares.push_back(
            Fix::FromRaw(static_cast<int64_t>(std::exp2(std::uniform_real_distribution(1.0, 32.0)(random)))));
    for (const Fix share : shares)
    {
        // Wholes of every size below 2^8, and raw values beside those where the product reaches one and where the
        // whole itself does.
        std::vector<int64_t> wholes;
        for (int trial = 0; trial < 20'000; ++trial)
            wholes.push_back(static_cast<int64_t>(std::exp2(exponent(random))));
        for (const double edge : {0x1p64 / std::max<double>(1, share.Raw()), 0x1p32, 0x1p31})
            for (int64_t by = -4; by <= 4 && edge < 0x1p40; ++by)
                wholes.push_back(static_cast<int64_t>(edge) + by);
        for (const int64_t raw : wholes)
        {
            if (raw <= 0 || raw >= int64_t{1} << 40)
                continue;
            const Fix whole = Fix::FromRaw(raw);
            ASSERT_EQ(ToFix(TakenShare(share, FromFix(whole))), inFix(share, whole)) << share.Raw() << " " << raw;
        }
    }
}

TEST(FastFix, AWholeFromItsSquareUpTakesTheShareItself)
{
    using namespace FastFix;
    std::mt19937 random(47);
    std::vector<Fix> shares = {Fix(0.15f), Fix(0.4f), Fix(0.5f), Fix(0.7f), Fix::FromRaw(Fix::FRACTION_RANGE - 1)};
    for (int extra = 0; extra < 100; ++extra)
        shares.push_back(DrawFix(random, 0.01, 1));
    // The squares a ball's speed has, from the first one on.
    for (const Fix share : shares)
    {
        const double from = SquareTakingTheWholeShare(share);
        ASSERT_TRUE(from >= 1 && from < 0x1p14) << share.Raw();
        const auto least = static_cast<int64_t>(std::ceil(from * 0x1p32));
        for (int trial = 0; trial < 2'000; ++trial)
        {
            const int64_t raw = trial < 100 ? least + trial
                                            : least + static_cast<int64_t>(std::exp2(std::uniform_real_distribution(
                                                          0.0, std::log2(0x1p46 - least))(random)));
            const Fix whole = FixMath::Sqrt(Fix::FromRaw(raw));
            ASSERT_EQ(FixMath::Min(share * whole, whole) / whole, share) << share.Raw() << " " << raw;
        }
    }
    EXPECT_EQ(SquareTakingTheWholeShare(0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(SquareTakingTheWholeShare(1), std::numeric_limits<double>::infinity());
}

TEST(LengthToCompare, ComparesAsTheLazyRootDoes)
{
    // The lengths that flights and chases compare with, and others; squares on both sides of each length's square, most
    // of them within a fifth of it, where the lazy root takes its root and the root is as much as 2.5% too high.
    std::mt19937_64 random(13);
    const Fix lengths[] = {0, Fix(0.01f), Fix(0.2f), Fix(0.5f), 1, Fix(1.2f), Fix(1.75f), 2, 4, 10, 150, 1000};
    int rooted = 0;
    for (const Fix length : lengths)
    {
        const LengthToCompare compared(length);
        const int64_t square = (length * length).Raw();
        std::uniform_int_distribution<int64_t> near(square - square / 5 - 100, square + square / 5 + 100);
        std::uniform_int_distribution<int64_t> anywhere(0, 4 * square + 1000);
        for (int trial = 0; trial < 40'000; ++trial)
        {
            const Fix squared = Fix::FromRaw(std::max<int64_t>(trial % 4 == 0 ? anywhere(random) : near(random), 0));
            const LazyRoot root(squared);
            ASSERT_EQ(compared.RootOf(squared), root <=> length) << length.ToString() << " " << squared.Raw();
            rooted += (root.value() <=> length) != (squared <=> length * length);
        }
    }
    // Enough of the squares lie where the root and the squares disagree, which a square taken as far is wrong for.
    EXPECT_GT(rooted, 1000);

    // And at the edges: no distance, a tie, either side of the lazy root's own edges and of the square's, the largest
    // square, and a length so vast that its square, taken further, would overflow.
    for (const Fix length : {Fix(0), Fix(0.01f), Fix(2), Fix(150), Fix(44'000)})
    {
        const LengthToCompare compared(length);
        const int64_t square = (length * length).Raw();
        for (const int64_t away : {-square, int64_t{0}, square / 16 + 2, -(square / 17) - 2, square / 8 + 4,
                                   -(square / 8) - 4, INT64_MAX - square})
            for (int64_t by = -3; by <= 3; ++by)
            {
                int64_t raw = 0;
                if (__builtin_add_overflow(square, away, &raw) || __builtin_add_overflow(raw, by, &raw) || raw < 0)
                    continue;
                const Fix squared = Fix::FromRaw(raw);
                ASSERT_EQ(compared.RootOf(squared), LazyRoot(squared) <=> length) << length.ToString() << " " << raw;
            }
    }
}

TEST(PlayerMovement, StepsManyAtATimeAsOneAtATime)
{
    // Runners chase targets that jump about, now and then far off the field or a hair's breadth away along an axis,
    // so that every way through a step is taken: easing in, running at speed, capped and not, and truncated quotients.
    // Now and then a step takes no time, as a chase's first does, and a runner is then exactly at his top speed.
    std::mt19937 generator(11);
    const auto draw = [&](double low, double high) { return DrawFix(generator, low, high); };
    const auto place = [&](double range) { return FixVector3(draw(-range, range), 0, draw(-range, range)); };
    struct Runner
    {
        FixVector3 position, target, velocity;
        Fix acceleration, maxSpeed;
    };
    std::vector<Runner> runners;
    for (int index = 0; index < 40; ++index)
        runners.push_back({place(80), place(80), {}, draw(1, 30), draw(index % 8 == 0 ? 0.5 : 1, 12)});

    for (int step = 0; step < 4000; ++step)
    {
        for (Runner& runner : runners)
        {
            const int change = std::uniform_int_distribution(0, 80)(generator);
            if (change <= 1)
                runner.target = place(change == 0 ? 300 : 80) + FixVector3(0, draw(0, 20), 0);
            else if (change == 2)
                runner.target = runner.position + FixVector3(draw(-1, 1), draw(-1, 1), 5);
            else if (change == 3)
                runner.target = runner.position + FixVector3(Fix::FromRaw(change), 0, draw(-3, 3));
            else if (change == 4)
            {
                runner.velocity = {3, 0, -4};
                runner.maxSpeed = 5;
            }
        }
        const Fix time = step % 16 == 0 ? Fix::zero : stepTime;
        std::vector<Runner> expected = runners;
        for (Runner& runner : expected)
            runner.position = PlayerMovement::Move(runner.position, runner.target, runner.velocity, runner.acceleration,
                                                   runner.maxSpeed, time);
        // The runners are split in two at a random place, so that a step takes any number of them at once.
        const size_t split = std::uniform_int_distribution<size_t>(0, runners.size())(generator);
        const auto sideBySide =
            step % 2 ? PlayerMovement::SideBySide::Two : PlayerMovement::SideBySide::AsManyAsTheProcessorCan;
        for (const auto some : {std::span(runners).first(split), std::span(runners).subspan(split)})
        {
            std::vector<PlayerMovement::Run> runs;
            for (Runner& runner : some)
                runs.push_back({runner.position, runner.target, runner.velocity, runner.acceleration, runner.maxSpeed});
            PlayerMovement::Move(runs, time, sideBySide);
        }
        for (size_t index = 0; index < runners.size(); ++index)
        {
            ASSERT_EQ(runners[index].position, expected[index].position) << step << " " << index;
            ASSERT_EQ(runners[index].velocity, expected[index].velocity) << step << " " << index;
        }
    }
}

TEST(PlayerMovement, StepsRunnersOfEverySizeSideBySideAsOneAtATime)
{
    // One runner's value at a time is made of another size, from nothing through the edges of what a step side by side
    // takes to the largest, and raw values that a double could mistake for one that fits, or for no number at all. The
    // others in the step are ordinary, so that the step is taken side by side.
    const int64_t sizes[] = {0,
                             1,
                             -1,
                             (int64_t{1} << 40) - 1,
                             int64_t{1} << 40,
                             -(int64_t{1} << 40),
                             int64_t{1} << 45,
                             int64_t{1} << 51,
                             -(int64_t{1} << 51) - 1,
                             int64_t{1} << 52,
                             0x3EC0000000000000,
                             0x3EB8000000000000,
                             -0x4138000000000000,
                             INT64_MAX / 4,
                             INT64_MIN / 4};
    struct Runner
    {
        FixVector3 position{10, 0, 5}, target{40, 1, -20}, velocity{3, 0, 1};
        Fix acceleration = 5, maxSpeed = 7;
    };
    for (int field = 0; field < 11; ++field)
        for (const int64_t size : sizes)
            for (const size_t count : {1, 2, 3, 5})
            {
                std::vector<Runner> runners(count);
                Runner& odd = runners[count / 2];
                Fix* const fields[] = {&odd.position.x, &odd.position.y,   &odd.position.z, &odd.target.x,
                                       &odd.target.y,   &odd.target.z,     &odd.velocity.x, &odd.velocity.y,
                                       &odd.velocity.z, &odd.acceleration, &odd.maxSpeed};
                *fields[field] = Fix::FromRaw(size);
                const std::string where = std::to_string(field) + " " + std::to_string(size);

                std::vector<Runner> expected = runners;
                bool overflows = false;
                try
                {
                    for (Runner& runner : expected)
                        runner.position = PlayerMovement::Move(runner.position, runner.target, runner.velocity,
                                                               runner.acceleration, runner.maxSpeed, stepTime);
                }
                catch (const std::exception&)
                {
                    overflows = true;
                }
                std::vector<PlayerMovement::Run> runs;
                for (Runner& runner : runners)
                    runs.push_back(
                        {runner.position, runner.target, runner.velocity, runner.acceleration, runner.maxSpeed});
                if (overflows)
                {
                    EXPECT_ANY_THROW(PlayerMovement::Move(runs, stepTime)) << where;
                    continue;
                }
                PlayerMovement::Move(runs, stepTime);
                for (size_t index = 0; index < count; ++index)
                {
                    ASSERT_EQ(runners[index].position, expected[index].position) << where;
                    ASSERT_EQ(runners[index].velocity, expected[index].velocity) << where;
                }
            }
}

}
}
