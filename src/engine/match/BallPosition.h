#pragma once

#include "foundation/json/Record.h"

#include <compare>

namespace engine
{

/// Names one delivery of a match. Wides and no-balls count, so an over may run past ball 5.
struct BallPosition
{
    int inningIndex = -1;
    int overIndex = -1;
    int ballIndex = -1;

    RECORD(BallPosition, inningIndex, overIndex, ballIndex);

    /// In the order of play.
    auto operator<=>(const BallPosition&) const = default;
};

}
