#include "engine/delivery/physics/BallPath.h"

namespace engine
{
namespace
{

constexpr size_t defaultBallPathSize = 200;

}

BallPath::BallPath(PitchType pitchType, const FixVector3& start, const FixVector3& velocity,
                   BallCollisionOptions options, Fix maxTime)
{
    mSamples.reserve(defaultBallPathSize);
    mSamples.push_back({.position = start, .velocity = velocity});
    if (maxTime > 0)
        mFlight = Flight{pitchType, std::move(options), maxTime};
}

BallPathPositionData BallPath::operator[](int index) const
{
    if (!Has(index))
        throw std::out_of_range("The ball's path has no sample " + std::to_string(index));
    return mSamples[index];
}

void BallPath::FlyTo(int index) const
{
    // A flight carries no spin: that only moves the point at which a bowled ball is aimed.
    BallMotion ball{mSamples.back().position, mSamples.back().velocity};
    Fix elapsed = mSamples.back().elapsedTime;
    while (mFlight && index >= std::ssize(mSamples))
    {
        const BallContacts contacts =
            BallPhysics::ApplyForces(mFlight->pitchType, ball, SimConstants::stepTime, mFlight->options);
        elapsed += SimConstants::stepTime;
        mSamples.push_back({elapsed, ball.position, ball.velocity, contacts.bounced, contacts.collidedStumps,
                            contacts.collidedPlayer});
        if (elapsed >= mFlight->maxTime || ball.velocity == FixVector3::zero)
            mFlight.reset();
    }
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
