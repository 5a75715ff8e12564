#pragma once

#include <array>
#include <cmath>

inline namespace foundation
{

/// Two test circles, of which the first drifts to and fro, and the area of a circle's segment.
struct CircleCalculationsUtility
{
    struct Circle
    {
        float centerX = 0;
        float centerY = 0;
        float radius = 1;
    };

    std::array<Circle, 2> circles;

    void OnUpdate(float secondsSinceStart) { circles[0].centerX = circles[0].centerY = std::sin(secondsSinceStart); }

    /// The area that a chord cuts off a circle. Not a number when the chord misses the circle.
    static float GetLensArea(float radius, float chordDistanceToCenter)
    {
        const float halfChord = std::sqrt(radius * radius - chordDistanceToCenter * chordDistanceToCenter);
        return radius * radius * std::acos(chordDistanceToCenter / radius) - halfChord * chordDistanceToCenter;
    }
};

}
