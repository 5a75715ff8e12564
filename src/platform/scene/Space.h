#pragma once

#include <cmath>
#include <numbers>

namespace scene
{

// The game's 3D space has x to the right, y up and z forward, as the stadium's designs and the match's positions are
// written. Angles are in degrees. The layer turns it into the toolkit's own space in one place.

struct Vec3
{
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    bool operator==(const Vec3&) const = default;

    /// Component by component.
    constexpr Vec3 Scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float Length() const { return std::sqrt(Dot(*this)); }
    /// The zero vector stays zero.
    Vec3 Normalized() const;
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

/// A rotation, as a unit quaternion.
struct Quat
{
    float x = 0, y = 0, z = 0, w = 1;

    /// Roll about z first, then pitch about x (positive looks down), then yaw about y (positive turns right).
    static Quat Euler(float pitch, float yaw, float roll = 0);
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Facing along `forward`, with `up` as near to up as it allows. A zero `forward` gives no rotation.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    /// Pitch, yaw and roll, each within -180..180, such that `Euler` of them gives this rotation back.
    Vec3 EulerAngles() const;
    /// The angle in degrees between two rotations.
    static float Angle(Quat a, Quat b);
    static Quat Slerp(Quat a, Quat b, float t);

    bool operator==(const Quat&) const = default;
};

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

}
