#pragma once

#include "engine/playout/DeliveryFrameCollection.h"
#include "engine/playout/FieldPoses.h"

namespace engine
{

class BallState;

/// All that there is to show of one ball.
struct DeliveryRecording
{
    DeliveryFrameCollection frames;
    /// Only after a wicket.
    std::optional<DeliveryFrameCollection> celebrationFrames;
};

/// Acts out the balls of a watched match, one after another, each from where the last left the players.
///
/// It draws on the match's animation generator and changes nothing else of it, so any ball may be played out or not.
class DeliverySimData
{
public:
    /// The first ball starts from the figures that are on screen: see `FieldPoses::BeforePlay`.
    explicit DeliverySimData(FieldPoses start) : mPoses(std::move(start)) {}

    /// For a ball that is decided and not yet applied. Throws `std::logic_error` for one without flights.
    DeliveryRecording SimulatePlay(const BallState& ball);

private:
    FieldPoses mPoses;
};

}
