#pragma once

#include "engine/delivery/physics/BallPhysics.h"

#include <span>

namespace engine
{

/// The ball after one step of a flight, and what it met during that step.
struct BallPathPositionData
{
    /// Seconds since the flight began.
    Fix elapsedTime;
    FixVector3 position;
    FixVector3 velocity;
    bool bounced = false;
    bool collidedStumps = false;
    bool collidedPlayer = false;

    /// Every flight is sampled at the same rate.
    static constexpr Fix deltaTime = SimConstants::stepTime;

    bool operator==(const BallPathPositionData&) const = default;
};

/// A flight, as one sample a step from the launch until the ball stops or its time is up.
///
/// A ball left alone rolls for most of a minute, but somebody nearly always picks it up in the first few seconds. So a
/// sample is worked out only when it, or one a little before it, is first asked for. Walk a path with `Has`: `size`,
/// `back` and `samples` fly the ball to the very end, unless the path has been cut.
class OpenBallEnding;

class BallPath
{
public:
    static constexpr Fix kMaxFlightTime = 100;

    BallPath() = default;
    explicit BallPath(std::vector<BallPathPositionData> samples) : mSamples(std::move(samples)) {}
    BallPath(PitchType pitchType, const FixVector3& start, const FixVector3& velocity, BallCollisionOptions options,
             Fix maxTime = kMaxFlightTime);
    /// A flight that has come to these samples, which must not be empty, flown on from the last of them with these
    /// options. A path of the same start whose steps so far met nothing that the options would have had them meet is
    /// the same as this one.
    static BallPath FlownOn(std::span<const BallPathPositionData> samples, PitchType pitchType,
                            BallCollisionOptions options, Fix maxTime = kMaxFlightTime);

    bool empty() const { return mSamples.empty(); }
    bool Has(int index) const { return index >= 0 && index < std::ssize(SamplesThrough(index)); }
    /// Throws `std::out_of_range` for a sample that the path does not have.
    BallPathPositionData operator[](int index) const
    {
        if (!Has(index))
            ThrowNoSample(index);
        return mSamples[index];
    }

    /// The path from its start to at least this index, or to its end. Valid until the path is next used.
    std::span<const BallPathPositionData> SamplesThrough(int index) const
    {
        if (mFlight && index >= std::ssize(mSamples))
            FlyTo(index);
        return mSamples;
    }

    std::span<const BallPathPositionData> samples() const { return SamplesThrough(INT32_MAX); }
    int size() const { return static_cast<int>(samples().size()); }
    BallPathPositionData back() const { return (*this)[size() - 1]; }

    /// Makes this sample the last.
    void CutAfter(int index);

    /// The path from one of its samples on, with the clock set back to zero there.
    BallPath From(int index) const;

    struct Ending
    {
        BallPathPositionData lastSample;
        int bounces = 0;
    };
    /// How a path that is not empty ends, without keeping the samples on the way.
    Ending FindEnding() const;

    /// What finding the ending needs, kept for later: see `OpenBallEnding`. For a path that is not empty.
    class OpenBallEnding LeaveEndingOpen() const;

    // Each counts from one index to the other, both included.
    int CountBounces(int startIndex, int endIndex) const;
    int CountCollisions(int startIndex, int endIndex, bool stumps) const;

private:
    /// What is needed to go on from the last sample.
    struct Flight
    {
        PitchType pitchType;
        BallCollisionOptions options;
        Fix maxTime;
        /// Where the steps can be taken many at a time.
        BallPhysics::StretchInDoubles inDoubles{pitchType, SimConstants::stepTime};

        BallPathPositionData Step(const BallPathPositionData& from) const;
        bool EndsWith(const BallPathPositionData& sample) const;
    };

    [[noreturn]] static void ThrowNoSample(int index);
    void FlyTo(int index) const;
    int Count(int startIndex, int endIndex, bool BallPathPositionData::*flag) const;

    mutable std::vector<BallPathPositionData> mSamples;
    /// Empty once the last sample is known.
    mutable std::optional<Flight> mFlight;
};

/// What finding a path's ending needs, kept for later: the last sample flown so far, the flight on from it and the
/// bounces before it. It finds the ending that the path finds, however long after.
class OpenBallEnding
{
public:
    BallPath::Ending Find() const;

private:
    friend class BallPath;
    OpenBallEnding(BallPath rest, int bouncesBefore) : mRest(std::move(rest)), mBouncesBefore(bouncesBefore) {}

    BallPath mRest;
    int mBouncesBefore;
};

}
