#include "engine/delivery/physics/BallPath.h"

namespace engine
{
namespace
{

/// The room that a path's samples have from the start.
constexpr size_t defaultBallPathSize = 200;
/// A path asked for the one sample after its last is walked along, and soon asked for the next: it is flown this many
/// on at once, which costs far less than a flight a sample.
constexpr size_t kFlownOnAtOnce = 16;

}

BallPath::BallPath(PitchType pitchType, const FixVector3& start, const FixVector3& velocity,
                   BallCollisionOptions options, Fix maxTime)
{
    mSamples.reserve(defaultBallPathSize);
    mSamples.push_back({.position = start, .velocity = velocity});
    if (maxTime > 0)
        mFlight = Flight{pitchType, std::move(options), maxTime};
}

BallPath BallPath::FlownOn(std::span<const BallPathPositionData> samples, PitchType pitchType,
                           BallCollisionOptions options, Fix maxTime)
{
    if (samples.empty())
        ThrowNoSample(0);
    BallPath path;
    path.mSamples.reserve(std::max(samples.size(), defaultBallPathSize));
    path.mSamples.assign(samples.begin(), samples.end());
    Flight flight{pitchType, std::move(options), maxTime};
    // As `FlyTo` would have left it: a flight that has ended is flown no further.
    if (samples.size() == 1 ? maxTime > 0 : !flight.EndsWith(samples.back()))
        path.mFlight = std::move(flight);
    return path;
}

void BallPath::ThrowNoSample(int index)
{
    throw std::out_of_range("The ball's path has no sample " + std::to_string(index));
}

BallPathPositionData BallPath::Flight::Step(const BallPathPositionData& from) const
{
    // A flight carries no spin: that only moves the point at which a bowled ball is aimed.
    BallMotion ball{from.position, from.velocity};
    const BallContacts met = BallPhysics::ApplyForces(pitchType, ball, SimConstants::stepTime, options);
    return {from.elapsedTime + SimConstants::stepTime,
            ball.position,
            ball.velocity,
            met.bounced,
            met.collidedStumps,
            met.collidedPlayer};
}

bool BallPath::Flight::EndsWith(const BallPathPositionData& sample) const
{
    return sample.elapsedTime >= maxTime || sample.velocity == FixVector3::zero;
}

void BallPath::FlyTo(int index) const
{
    // Stretches in doubles, and a step in `Fix` wherever one cannot go on. Each sample is written where it is kept.
    const size_t asked = static_cast<size_t>(index) + 1;
    const size_t count = asked == mSamples.size() + 1 ? mSamples.size() + kFlownOnAtOnce : asked;
    while (mFlight && mSamples.size() < count)
    {
        Flight& flight = *mFlight;
        flight.inDoubles.Start(mSamples.back().position, mSamples.back().velocity);
        switch (flight.inDoubles.StepInto(flight.options, flight.maxTime, count, mSamples))
        {
        case BallPhysics::StretchEnd::Enough:
            return;
        case BallPhysics::StretchEnd::FlightOver:
            mFlight.reset();
            return;
        case BallPhysics::StretchEnd::Cannot:
            mSamples.push_back(flight.Step(mSamples.back()));
            if (flight.EndsWith(mSamples.back()))
                mFlight.reset();
            break;
        }
    }
}

BallPath BallPath::From(int index) const
{
    const Fix startTime = (*this)[index].elapsedTime;
    std::vector<BallPathPositionData> samples;
    samples.reserve(std::max(mSamples.size() - index, defaultBallPathSize));
    samples.assign(mSamples.begin() + index, mSamples.end());
    BallPath rest(std::move(samples));
    for (BallPathPositionData& sample : rest.mSamples)
        sample.elapsedTime -= startTime;

    rest.mFlight = mFlight;
    if (rest.mFlight)
        rest.mFlight->maxTime -= startTime;
    return rest;
}

BallPath::Ending BallPath::FindEnding() const
{
    const int lastKnown = static_cast<int>(mSamples.size()) - 1;
    Ending ending{(*this)[lastKnown], CountBounces(0, lastKnown)};
    if (!mFlight)
        return ending;
    Flight& flight = *mFlight;
    BallPathPositionData& last = ending.lastSample;
    for (;;)
    {
        flight.inDoubles.Start(last.position, last.velocity);
        if (flight.inDoubles.RollOn(flight.options, flight.maxTime, last, ending.bounces))
            break;
        last = flight.Step(last);
        ending.bounces += last.bounced;
        if (flight.EndsWith(last))
            break;
    }
    return ending;
}

OpenBallEnding BallPath::LeaveEndingOpen() const
{
    // `FindEnding` starts from the last sample flown and counts the bounces up to it: the rest starts there too, with
    // its clock as it is.
    const int lastKnown = static_cast<int>(mSamples.size()) - 1;
    BallPath rest({(*this)[lastKnown]});
    rest.mFlight = mFlight;
    return {std::move(rest), CountBounces(0, lastKnown - 1)};
}

BallPath::Ending OpenBallEnding::Find() const
{
    BallPath::Ending ending = mRest.FindEnding();
    ending.bounces += mBouncesBefore;
    return ending;
}

void BallPath::CutAfter(int index)
{
    if (!Has(index))
        return;
    mSamples.resize(index + 1);
    mFlight.reset();
}

int BallPath::CountBounces(int startIndex, int endIndex) const
{
    return Count(startIndex, endIndex, &BallPathPositionData::bounced);
}

int BallPath::CountCollisions(int startIndex, int endIndex, bool stumps) const
{
    return Count(startIndex, endIndex,
                 stumps ? &BallPathPositionData::collidedStumps : &BallPathPositionData::collidedPlayer);
}

int BallPath::Count(int startIndex, int endIndex, bool BallPathPositionData::*flag) const
{
    int count = 0;
    for (int index = startIndex; index <= endIndex && Has(index); ++index)
        count += mSamples[index].*flag;
    return count;
}

}
