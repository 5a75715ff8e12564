#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/FloatMath.h"

#include <optional>

inline namespace foundation
{

/// Red, green, blue and opacity, each nominally from 0 to 1. Opaque black by default.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0)};
    }

    static constexpr Color Lerp(Color from, Color to, float t)
    {
        return {FloatMath::Lerp(from.r, to.r, t), FloatMath::Lerp(from.g, to.g, t), FloatMath::Lerp(from.b, to.b, t),
                FloatMath::Lerp(from.a, to.a, t)};
    }

    bool operator==(const Color&) const = default;

    RECORD(Color, r, g, b, a);
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{1, 1, 1};
constexpr Color kTransparent{0, 0, 0, 0};

/// A colour as the player's records store it: a component that the record omits is 1.
struct ColorClass : Color
{
    constexpr ColorClass() : Color(kWhite) {}
    constexpr ColorClass(Color color) : Color(color) {}
    constexpr ColorClass(float red, float green, float blue) : Color{red, green, blue} {}

    RECORD(ColorClass, r, g, b, a);
};

/// A colour that is absent is opaque black.
constexpr Color ToColor(const std::optional<ColorClass>& stored)
{
    return stored.value_or(kBlack);
}

}

namespace GameUtility
{

/// The Euclidean distance over red, green and blue. Opacity plays no part.
inline float GetColorDistance(Color color, Color target)
{
    const float r = color.r - target.r;
    const float g = color.g - target.g;
    const float b = color.b - target.b;
    return std::sqrt(r * r + g * g + b * b);
}

}
