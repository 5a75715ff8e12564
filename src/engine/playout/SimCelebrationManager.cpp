/*
 * Films the players running to the bowler, lingering for high fives and setting off back to their
 * places. The constructor draws the speeds, the pairs and the bowler's destination, while each
 * celebrant's distance and stay are drawn in his first update. In each step the bodies move, then
 * the bowler decides, then the others, who wait for him to finish. It borrows the actors and the
 * recorder of a DeliveryPlay, so it has to come after that play's own Run has handed over its
 * recording.
 */
#include "engine/playout/SimCelebrationManager.h"

#include "engine/delivery/BallState.h"
#include "engine/delivery/InningState.h"
#include "engine/match/OverState.h"
#include "engine/match/SimData.h"
#include "engine/match/SimUtility.h"
#include "engine/playout/DeliveryPlay.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"

#include <cmath>

namespace engine
{
namespace
{

using namespace SimConstants;
using MoveType = PlayerSimTransform::MoveType;
using MoveSpeed = PlayerSimTransform::MoveSpeed;

// How near a player comes to the bowler, and for how many seconds he stays.
constexpr Fix celebrationMinRadius{1.5f};
constexpr Fix celebrationMaxRadius = 3;
constexpr Fix celebrationMinDuration{0.5f};
constexpr Fix celebrationMaxDuration = 2;

constexpr int minHighFives = 3;
constexpr int maxHighFives = 10;
/// Limits whom a player goes up to, not who comes up to him.
constexpr size_t maxHighFivesPerPlayer = 3;

// Four in five of the celebrations that are not a long run keep the bowler where he is.
constexpr float kStaticChance = 0.8f;
constexpr Fix minShortRunRadius = 30;
constexpr Fix maxShortRunRadius = 60;
constexpr int kBoundaryPoints = 5;
constexpr Fix kDegreesBetweenPoints = 10;
// With ten degrees between them, 36 tries go round the circle exactly once.
constexpr int kPointsOnACircle = 36;
// Cuts the recording off even if somebody is not done. At 30 frames a second this is 100 seconds.
constexpr int kMaxSteps = 3000;

// Degrees run from +x towards +z here, whereas a rotationY starts at +z and grows towards +x. The
// height stays that of the origin.
FixVector3 GetPointOnCircle(const FixVector3& origin, Fix radius, Fix degrees)
{
    const Fix radians = degrees * FixMath::Deg2Rad;
    return origin + FixVector3(radius * FixMath::Cos(radians), 0, radius * FixMath::Sin(radians));
}

std::vector<FixVector3> GetClosestBoundaryPoints(const FixVector3& position)
{
    const FixVector3 offset = position - pitchCenter;
    const Fix bearing = FixMath::Atan2(offset.z, offset.x) * FixMath::Rad2Deg;
    std::vector<FixVector3> points;
    // The points lie at -25, -15, -5, 5 and 15 degrees from the bearing: for i = 0, (0 - 2.5) * 10
    // = -25.
    for (int i = 0; i < kBoundaryPoints; ++i)
        points.push_back(GetPointOnCircle(pitchCenter, fieldRadius,
                                          bearing + (i - Fix(kBoundaryPoints) / 2) * kDegreesBetweenPoints));
    return points;
}

/// Whether heading that way, and on past the point, leads onto the pitch. From on it, every way leads off.
bool LeadsOntoPitch(const FixVector3& origin, const FixVector3& point)
{
    // Fractions of the way from origin to point: enter is where the line has come inside both the
    // length and the width, leave is where it first goes out of one of them. They may exceed 1,
    // which covers the way past the point.
    float enter = -INFINITY;
    float leave = INFINITY;
    const auto clip = [&](Fix from, Fix to, Fix size) {
        // For a strip of 20 and a run from 30 to -10, the edges lie at (-10 - 30) / -40 = 1 and
        // (10 - 30) / -40 = 0.5, so he is inside from 0.5 to 1. Running parallel to a strip
        // divides by zero, and the infinities then mean inside all the way or not at all. This is
        // why the sums are in float.
        const auto along = [&](Fix edge) { return static_cast<float>(edge - from) / static_cast<float>(to - from); };
        enter = std::max(enter, std::min(along(-size / 2), along(size / 2)));
        leave = std::min(leave, std::max(along(-size / 2), along(size / 2)));
    };
    clip(origin.x, point.x, pitchFullLength);
    clip(origin.z, point.z, pitchWidth);
    // An origin on the pitch, or a pitch that lies behind him, gives an enter that is not above
    // zero.
    return enter > 0 && enter <= leave;
}

FixVector3 GetRandomPositionAvoidingPitch(const FixVector3& origin, Fix radius, FastRandom& random)
{
    // The only draw in here: the tries turn by a fixed angle, so their number does not affect the
    // generator.
    Fix degrees = random.RangeFix(0.0f, 360.0f);
    for (int tries = 0; tries < kPointsOnACircle; ++tries, degrees += kDegreesBetweenPoints)
        if (const FixVector3 point = GetPointOnCircle(origin, radius, degrees); !LeadsOntoPitch(origin, point))
            return point;

    Debug::LogWarning("Couldn't find a valid point after multiple attempts. Returning last calculated point.");
    // After 36 turns of ten degrees this is the first direction again.
    return GetPointOnCircle(origin, radius, degrees);
}

/// One of those who run to the bowler.
struct Celebrant
{
    // Passed through in this order, and never backwards.
    enum class State
    {
        SetData,
        MoveToBowler,
        Celebrate,
        End,
    };

    // Points into the play's actors, which own the bodies.
    PlayerSimTransform* body;
    /// Where he goes afterwards.
    FixVector3 fieldPosition;
    /// Only a player who has a high five to give lingers.
    std::vector<const Celebrant*> highFives = {};
    State state = State::SetData;
    Fix celebrationRadius = 0;
    Fix celebrationDuration = 0;
};

float DistanceBetween(const Celebrant& a, const Celebrant& b)
{
    const Vector3 from = a.body->position();
    const Vector3 to = b.body->position();
    const Vector3 d{from.x - to.x, from.y - to.y, from.z - to.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void RunTo(PlayerSimTransform& body, const FixVector3& target)
{
    body.SetTargetPosition(target, MoveType::ToNewFieldPosition, MoveSpeed::CelebrationRun);
}

void StayPut(PlayerSimTransform& body)
{
    // The type Random stays on him when he arrives, so Update can tell that he is already staying.
    body.SetTargetPosition(body.rawPosition(), MoveType::Random, MoveSpeed::Walk);
}

class Celebration
{
public:
    Celebration(DeliveryPlay& play, CelebrationType type)
        : mPlay(play), mRandom(play.animationRandom), mBowler(play.bowler.simTransform())
    {
        // The order of the draws is part of the result. The same generator state gives the same
        // celebration only while the count, the speeds, the type, the pairs and the destination
        // are drawn in this sequence.
        const int highFives = mRandom.RangeInt(minHighFives, maxHighFives);
        for (SimFielderAI& fielder : play.fielders)
        {
            mCelebrants.push_back({&fielder.simTransform(), fielder.fieldPosition()});
            fielder.simTransform().SetCelebrationRunSpeed(mRandom);
        }
        mBowler.SetCelebrationRunSpeed(mRandom);
        mCelebrants.push_back({&play.wicketKeeper.simTransform(), play.bowled.wicketKeeperPosition});
        play.wicketKeeper.simTransform().SetCelebrationRunSpeed(mRandom);

        if (type == CelebrationType::Random)
            type = ChooseType();
        // Has to follow the last push to mCelebrants, since the pairs point to its elements and
        // growth would move them.
        GenerateHighFivePairs(highFives);
        mDestination = ChooseDestination(type);
    }

    DeliveryFrameCollection Record()
    {
        // This films the batters as well, though nothing in the loop moves them.
        mPlay.StartRecording();
        for (int step = 0; step < kMaxSteps && !IsComplete(); ++step)
        {
            mBowler.OnSimUpdate();
            for (Celebrant& celebrant : mCelebrants)
                celebrant.body->OnSimUpdate();
            // Goes before the others, so that they notice in the same step that he has finished.
            UpdateBowler();
            for (Celebrant& celebrant : mCelebrants)
                Update(celebrant);
            mPlay.recorder.TakeFrame();
        }
        // Nothing has moved since the frame before, so the closing frame repeats its positions.
        mPlay.recorder.TakeFrame();
        return mPlay.recorder.Finish();
    }

private:
    CelebrationType ChooseType()
    {
        // The score does not have this ball's wicket yet.
        const BallState& ball = mPlay.ballState;
        const InningState& inning = ball.over().inning();
        // Only a side batting in a later inning can be all out here: with 10 wickets to an inning,
        // 9 on the score and 1 on this ball make 10.
        if (inning.index > 0 && inning.battingTeam().wickets + ball.wickets == inning.simData().format.wicketsPerInning)
            return CelebrationType::LongRun;
        return mRandom.NextFloat01() <= kStaticChance ? CelebrationType::Static : CelebrationType::ShortRun;
    }

    void GenerateHighFivePairs(int pairs)
    {
        std::vector<Celebrant*> everybody;
        for (Celebrant& celebrant : mCelebrants)
            everybody.push_back(&celebrant);
        // A copy, because a player who drops out here can still be picked as somebody's partner.
        auto candidates = everybody;
        // Each turn makes a pair or drops a candidate, so this ends even when fewer pairs are
        // possible than were asked for.
        while (pairs > 0 && !candidates.empty())
        {
            Celebrant* first = GetRandomElement(candidates, mRandom);
            const auto partners = Where(everybody, [&](const Celebrant* other) {
                return other != first && !ContainsElement(first->highFives, other);
            });
            // High fives that he was picked for count too: after three of them he goes up to
            // nobody, but a fourth player may still come to him.
            if (first->highFives.size() >= maxHighFivesPerPlayer || partners.empty())
            {
                std::erase(candidates, first);
                continue;
            }

            const bool takesNearest = mRandom.CoinFlip();
            // Drawn even when it is not used.
            Celebrant* partner = GetRandomElement(partners, mRandom);
            if (takesNearest)
                partner = std::ranges::min(partners, {},
                                           [&](const Celebrant* other) { return DistanceBetween(*first, *other); });
            // Entered on both sides, so the same two are not paired twice and both of them linger.
            first->highFives.push_back(partner);
            partner->highFives.push_back(first);
            --pairs;
        }
    }

    std::optional<FixVector3> ChooseDestination(CelebrationType type)
    {
        switch (type)
        {
        case CelebrationType::Static:
            // Without a destination, UpdateBowler ends his part on its first call.
            return std::nullopt;
        case CelebrationType::ShortRun:
        {
            const Fix radius = mRandom.RangeFix(minShortRunRadius, maxShortRunRadius);
            return GetRandomPositionAvoidingPitch(mBowler.rawPosition(), radius, mRandom);
        }
        case CelebrationType::LongRun:
        {
            const auto points = GetClosestBoundaryPoints(mBowler.rawPosition());
            return GetRandomElement(points, mRandom);
        }
        case CelebrationType::RunToPlayer:
        {
            // These are copies of the places at the start. He runs to where the player stood and
            // does not follow him.
            std::vector<FixVector3> positions = {mPlay.wicketKeeper.position()};
            for (const SimFielderAI& fielder : mPlay.fielders)
                positions.push_back(fielder.position());
            return GetRandomElement(positions, mRandom);
        }
        default:
            // CelebrationType::Random would end up here too, which is why the constructor replaces
            // it first.
            throw std::invalid_argument("No such celebration");
        }
    }

    void UpdateBowler()
    {
        if (mHasBowlerFinished)
            return;
        if (!mDestination)
        {
            StayPut(mBowler);
            mHasBowlerFinished = true;
        }
        else if (FixVector3::Distance(mBowler.rawPosition(), *mDestination) <= celebrationMinRadius)
        {
            // He is not finished yet: the next step finds no destination, and makes him stay put.
            mDestination.reset();
        }
        else
        {
            RunTo(mBowler, *mDestination);
        }
    }

    /// He may pass through all of his states in one frame.
    void Update(Celebrant& celebrant)
    {
        using enum Celebrant::State;
        PlayerSimTransform& body = *celebrant.body;
        if (celebrant.state == SetData)
        {
            celebrant.celebrationRadius = mRandom.RangeFix(celebrationMinRadius, celebrationMaxRadius);
            celebrant.celebrationDuration = mRandom.RangeFix(celebrationMinDuration, celebrationMaxDuration);
            celebrant.state = MoveToBowler;
        }
        if (celebrant.state == MoveToBowler)
        {
            // While the bowler is still running, even a player beside him keeps up the chase, with
            // a fresh target each step. Afterwards a man with a radius of 2 runs on at 2.4 away
            // and stops at 2.
            if (!mHasBowlerFinished || SimUtility::StraightLineDistance(body.rawPosition(), mBowler.rawPosition()) >
                                           celebrant.celebrationRadius)
                return RunTo(body, mBowler.rawPosition());
            celebrant.state = Celebrate;
        }
        if (celebrant.state != Celebrate)
            return;

        // Without a high five he skips the stay and turns back in the same frame.
        if (celebrant.celebrationDuration > 0 && !celebrant.highFives.empty())
        {
            // After the run his type is ToNewFieldPosition or None, so he is told to stay just
            // once.
            if (body.moveType() != MoveType::Random)
                StayPut(body);
            celebrant.celebrationDuration -= stepTime;
            return;
        }
        body.SetTargetPosition(celebrant.fieldPosition, MoveType::ToNewFieldPosition, MoveSpeed::Walk);
        // This means that he has set off, not that he is back. The recording can stop while he is
        // still on his way, and the next ball starts from there.
        celebrant.state = End;
    }

    bool IsComplete() const
    {
        return std::ranges::all_of(mCelebrants,
                                   [](const Celebrant& each) { return each.state == Celebrant::State::End; });
    }

    DeliveryPlay& mPlay;
    FastRandom& mRandom;
    // He is not one of the celebrants, so nothing here sends him back and he ends near where he
    // stopped.
    PlayerSimTransform& mBowler;
    /// The fielders, then the keeper.
    std::vector<Celebrant> mCelebrants;
    /// The bowler's, until he gets there.
    std::optional<FixVector3> mDestination;
    bool mHasBowlerFinished = false;
};

}

DeliveryFrameCollection SimCelebrationManager::Run(DeliveryPlay& play, CelebrationType type)
{
    return Celebration(play, type).Record();
}

}
