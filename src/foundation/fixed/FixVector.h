/*
 * Gives fixed-point vectors of two and three components their arithmetic, lengths and products.
 * The lengths form one chain: the dot product of a vector with itself is its squared length, the
 * root of that is its length, and 3D distance and normalising build on it. Distance over the
 * ground and the 3D hash are handed to the 2D type. Operations return new values, and only the
 * compound assignments change a vector in place.
 */
#pragma once

#include "foundation/fixed/FixMath.h"
#include "foundation/util/Vector.h"

inline namespace foundation
{

/// A point of a plane, such as a place on the fielding chart.
struct FixVector2
{
    Fix x, y;

    // Only declared here, because a constant of this type needs the finished struct. The values
    // follow below both structs.
    static const FixVector2 zero, one, up, down, left, right;

    constexpr FixVector2() = default;
    constexpr FixVector2(Fix inX, Fix inY) : x(inX), y(inY) {}
    // Explicit, so that float components enter fixed-point arithmetic only where the code says so.
    constexpr explicit FixVector2(Vector2 vector) : x(vector.x), y(vector.y) {}

    friend constexpr bool operator==(FixVector2, FixVector2) = default;
    friend constexpr FixVector2 operator*(FixVector2 v, Fix factor) { return {v.x * factor, v.y * factor}; }

    static constexpr Fix Distance(FixVector2 a, FixVector2 b)
    {
        const Fix dx = a.x - b.x;
        const Fix dy = a.y - b.y;
        return FixMath::Sqrt(dx * dx + dy * dy);
    }

    // The shift keeps the order of the components in play. Without it (a, b) and (b, a) would
    // share a hash, and (a, a) would always give zero.
    constexpr int32_t GetHashCode() const { return x.GetHashCode() ^ (y.GetHashCode() << 2); }
    std::string ToString() const;
};

/// A position, velocity or direction of the match engine. Up is y; the ground is the x-z plane.
/// Every length goes through `FixMath::Sqrt` and is as approximate: (3, 0, 4) measures 5.0015.
struct FixVector3
{
    Fix x, y, z;

    static const FixVector3 zero, one, forward, back, up, down, left, right;

    constexpr FixVector3() = default;
    constexpr FixVector3(Fix inX, Fix inY, Fix inZ) : x(inX), y(inY), z(inZ) {}
    constexpr explicit FixVector3(Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    // A float has 24 significant bits, so the way back may lose the lowest ones and has to be
    // asked for with a cast.
    constexpr explicit operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    friend constexpr bool operator==(const FixVector3&, const FixVector3&) = default;
    friend constexpr FixVector3 operator+(const FixVector3& a, const FixVector3& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr FixVector3 operator-(const FixVector3& a, const FixVector3& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr FixVector3 operator*(const FixVector3& v, Fix factor)
    {
        return {v.x * factor, v.y * factor, v.z * factor};
    }
    friend constexpr FixVector3 operator*(Fix factor, const FixVector3& v) { return v * factor; }
    friend constexpr FixVector3 operator/(const FixVector3& v, Fix divisor)
    {
        return {v.x / divisor, v.y / divisor, v.z / divisor};
    }
    constexpr FixVector3& operator+=(const FixVector3& other) { return *this = *this + other; }
    constexpr FixVector3& operator-=(const FixVector3& other) { return *this = *this - other; }

    // Takes no root, so it suits comparisons with a squared limit, as in ClampMagnitude.
    constexpr Fix sqrMagnitude() const { return Dot(*this, *this); }
    constexpr Fix magnitude() const { return FixMath::Sqrt(sqrMagnitude()); }

    static constexpr Fix Dot(const FixVector3& a, const FixVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

    static constexpr FixVector3 Cross(const FixVector3& a, const FixVector3& b)
    {
        // The order matters, as swapping the arguments flips the sign: right with up gives (0, 0,
        // 1), which is forward, and up with right gives back.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static constexpr Fix Distance(const FixVector3& a, const FixVector3& b) { return (a - b).magnitude(); }

    /// The distance over the ground, whatever the heights.
    static constexpr Fix DistanceStraightLine(const FixVector3& a, const FixVector3& b)
    {
        // Each point becomes its (x, z) pair, so (1, 9, 2) and (1, 0, 2) count as the same place.
        return FixVector2::Distance({a.x, a.z}, {b.x, b.z});
    }

    /// `t` is clamped to 0..1.
    static constexpr FixVector3 Lerp(const FixVector3& from, const FixVector3& to, Fix t)
    {
        // From (0, 0, 0) to (8, 0, 4), a `t` of 0.25 gives (2, 0, 1), and a `t` of 1.5 gives the
        // same as 1.
        return from + (to - from) * FixMath::Clamp01(t);
    }

    /// The zero vector stays as it is.
    static constexpr FixVector3 Normalize(const FixVector3& v)
    {
        // The length is approximate, so the result is only nearly one long: (3, 0, 4) is divided
        // by 5.0015 and not by 5.
        const Fix length = v.magnitude();
        return length == 0 ? FixVector3() : v / length;
    }

    static constexpr FixVector3 ClampMagnitude(const FixVector3& v, Fix maxLength)
    {
        // Comparing squares spares the root for a vector within the limit, which comes back
        // unchanged. With a limit of 2, (0, 0, 4) has 16 against 4 and is scaled by about one
        // half.
        const Fix squared = v.sqrMagnitude();
        return squared > maxLength * maxLength ? v * (maxLength / FixMath::Sqrt(squared)) : v;
    }

    /// In degrees; zero when either has no length.
    static Fix Angle(const FixVector3& from, const FixVector3& to);

    // The z hash is shifted the other way from y, so that each of the three components enters
    // differently.
    constexpr int32_t GetHashCode() const { return FixVector2(x, y).GetHashCode() ^ (z.GetHashCode() >> 2); }
    std::string ToString() const;
};

inline constexpr FixVector2 FixVector2::zero{0, 0};
inline constexpr FixVector2 FixVector2::one{1, 1};
inline constexpr FixVector2 FixVector2::up{0, 1};
inline constexpr FixVector2 FixVector2::down{0, -1};
inline constexpr FixVector2 FixVector2::left{-1, 0};
inline constexpr FixVector2 FixVector2::right{1, 0};

inline constexpr FixVector3 FixVector3::zero{0, 0, 0};
inline constexpr FixVector3 FixVector3::one{1, 1, 1};
inline constexpr FixVector3 FixVector3::forward{0, 0, 1};
inline constexpr FixVector3 FixVector3::back{0, 0, -1};
inline constexpr FixVector3 FixVector3::up{0, 1, 0};
inline constexpr FixVector3 FixVector3::down{0, -1, 0};
inline constexpr FixVector3 FixVector3::left{-1, 0, 0};
inline constexpr FixVector3 FixVector3::right{1, 0, 0};

std::ostream& operator<<(std::ostream& stream, FixVector2 vector);
std::ostream& operator<<(std::ostream& stream, const FixVector3& vector);

}
