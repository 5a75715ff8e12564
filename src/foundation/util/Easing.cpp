/*
 * Maps progress through a chosen curve and blends two values by the result. An easing's place in
 * its enumeration selects a base shape and one of four forms, which mirror or join that shape. The
 * enumeration, the table of shapes and the forms must therefore keep matching orders.
 */
#include "foundation/util/Easing.h"

#include "foundation/util/FloatMath.h"

#include <numbers>

inline namespace foundation
{
namespace
{

using EasingUtility::Easing;

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is one shape, which starts slowly and runs from 0 to 1. Its other three forms mirror and join it.
using Shape = float (*)(float t);

template <int kExponent>
float Power(float t)
{
    float product = t;
    for (int factor = 1; factor < kExponent; ++factor)
        product *= t;
    return product;
}

float Sine(float t)
{
    return 1 - std::cos(t * kPi * 0.5f);
}

float Exponential(float t)
{
    return std::exp2(10 * (t - 1));
}

float Circular(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

// The shift is a quarter of the period, so the sine is 1 at t = 1 and the curve ends at 1.
float Elastic(float t)
{
    constexpr float kPeriod = 0.3f;
    constexpr float kShift = 0.075f;
    return Exponential(t) * std::sin((t - 1 - kShift) * (-2 * kPi) / kPeriod);
}

// Reads time backwards through four parabolas that meet at 0. Each centre and floor fit those of
// their neighbours, so changing one alone makes the curve jump.
float Bounce(float t)
{
    const float fallen = 1 - t;
    const auto hop = [fallen](float centre, float floor) { return 1 - (7.5625f * Power<2>(fallen - centre) + floor); };
    if (fallen < 0.36363637f)
        return hop(0, 0);
    if (fallen < 0.72727275f)
        return hop(0.54545456f, 0.75f);
    if (fallen < 0.90909094f)
        return hop(0.8181818f, 0.9375f);
    return hop(0.95454544f, 0.984375f);
}

// The two factors differ by 1, so the curve ends at 1; before about t = 0.63 it runs below 0.
float Back(float t)
{
    constexpr float kOvershoot = 1.70158f;
    return t * t * (2.70158f * t - kOvershoot);
}

constexpr Shape kFamilies[] = {Power<2>,    Power<3>, Power<4>, Power<5>, Sine,
                               Exponential, Circular, Elastic,  Bounce,   Back};

enum class Form
{
    In,
    Out,
    InOut,
    OutIn,
    Count,
};

float Progress(Shape in, Form form, float t)
{
    const auto out = [in](float x) { return 1 - in(1 - x); };
    switch (form)
    {
    case Form::In:
        return in(t);
    case Form::Out:
        return out(t);
    case Form::InOut:
        // With the square as shape this gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
        return t < 0.5f ? 0.5f * in(2 * t) : 0.5f + 0.5f * out(2 * t - 1);
    default:
        return t < 0.5f ? 0.5f * out(2 * t) : 0.5f + 0.5f * in(2 * t - 1);
    }
}

float Progress(Easing easing, float t)
{
    if (easing == Easing::Linear)
        return t;
    // This one is not two halves joined, but its sibling reflected in the straight line.
    if (easing == Easing::OutInSin)
        return 2 * t - Progress(Easing::InOutSin, t);

    // The quotient is the family and the remainder the form: 18 places after InQuad gives 4 and 2,
    // which is Sine as InOut.
    const auto [family, form] = std::div(ToIndex(easing) - ToIndex(Easing::InQuad), ToIndex(Form::Count));
    return Progress(kFamilies[family], static_cast<Form>(form), t);
}

}

float EasingUtility::EaseUnclamped(Easing easing, float start, float end, float t)
{
    // An easing out of range gives 0, not the start value.
    if (easing < Easing::Linear || easing > Easing::OutInBack)
        return 0;
    return FloatMath::LerpUnclamped(start, end, Progress(easing, t));
}

float EasingUtility::EaseByType(Easing easing, float start, float end, float t)
{
    // Clamping also keeps Circular from taking the root of a negative number.
    return EaseUnclamped(easing, start, end, FloatMath::Clamp01(t));
}

}
