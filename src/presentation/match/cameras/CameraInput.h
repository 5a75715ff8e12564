#pragma once

#include "foundation/util/Vector.h"

namespace presentation
{

/// A drag as the touch layer reports it: where the pointer is and how far it moved since the last report, in pixels,
/// x to the right and y up.
struct Drag
{
    Vector2 position;
    Vector2 delta;
};

/// What a camera needs to know of the screen to take a drag.
struct CameraScreen
{
    float widthPixels = 1280;
    float heightPixels = 720;
    /// The screen manager's flag: the pointer is over an element of the interface.
    bool pointerOverInterface = false;
};

/// The cameras' speeds are given per frame of a 60-frame second, and a faster or slower display must not turn them
/// faster or slower: the time of each rendered frame is cut into such ticks.
class FixedTicks
{
public:
    static constexpr float tickSec = 1.0f / 60.0f;

    /// How many ticks this frame brings.
    int Advance(float deltaTime)
    {
        mPending += deltaTime;
        int ticks = 0;
        while (mPending >= tickSec)
        {
            mPending -= tickSec;
            ++ticks;
        }
        return ticks;
    }

private:
    float mPending = 0;
};

}
