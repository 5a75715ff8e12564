/*
 * Holds the vector and quaternion arithmetic behind every turn in the 3D layer, free of toolkit
 * types. Rotations are built from an axis and an angle, and products of them apply the right-hand
 * factor first, which the Euler conversions and the walks up a chain of parents rely on. Vectors
 * and quaternions too short to have a direction fall back to zero or to no rotation instead of
 * being divided by almost nothing.
 */
#include "platform/scene/Space.h"

#include <algorithm>

namespace scene
{

Vec3 Vec3::Normalized() const
{
    const float length = Length();
    return length > 1e-12f ? *this / length : Vec3{};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = axis.Normalized();
    const float half = degrees / kDegrees / 2;
    const float s = std::sin(half);
    // A quaternion holds half the angle: 90 degrees about up gives a sine and cosine of 45, so {0,
    // 0.707, 0, 0.707}.
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::Euler(float pitch, float yaw, float roll)
{
    return AngleAxis(yaw, Vec3::Up()) * AngleAxis(pitch, Vec3::Right()) * AngleAxis(roll, Vec3::Forward());
}

Quat Quat::operator*(Quat o) const
{
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const
{
    const Vec3 u{x, y, z};
    // A shorter form of q * v * inverse(q), which holds only for a unit quaternion.
    const Vec3 t = u.Cross(v) * 2;
    return v + t * w + u.Cross(t);
}

Quat Quat::Normalized() const
{
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    return length > 1e-12f ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 f = forward.Normalized();
    // An exact comparison is enough, as `Normalized` returns exactly zero for a vector that is too
    // short.
    if (f == Vec3{})
        return {};
    Vec3 r = up.Cross(f).Normalized();
    // Forward runs along up, so their cross product has no direction. With the substitute, looking
    // straight up or straight down both keep right at +x.
    if (r == Vec3{})
        r = Vec3{0, 0, f.y > 0 ? -1.0f : 1.0f}.Cross(f).Normalized();
    const Vec3 u = f.Cross(r);
    // The rotation's matrix has r, u and f as its columns.
    const float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch divides by a component that is large in its case. For forward {0, 0, -1} the
    // trace is -1 and u.y is the greatest, so s is 4 and the result is {0, 1, 0, 0}, a half turn
    // about up.
    if (trace > 0)
    {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
    }
    else if (r.x > u.y && r.x > f.z)
    {
        const float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    else if (u.y > f.z)
    {
        const float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    else
    {
        const float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const
{
    // The inverse of yaw * pitch * roll: forward gives pitch and yaw, and the right axis gives the roll.
    const Vec3 f = *this * Vec3::Forward();
    // Rounding can push the value just past 1, where the arcsine is not a number. The sign turns
    // since a positive pitch looks down.
    const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * kDegrees;
    float yaw = 0, roll = 0;
    if (std::abs(f.y) < 0.9999f)
    {
        yaw = std::atan2(f.x, f.z) * kDegrees;
        // With yaw and pitch undone only the roll is left, and the angle of the turned right axis
        // in the xy plane is that roll.
        const Quat rest = (AngleAxis(yaw, Vec3::Up()) * AngleAxis(pitch, Vec3::Right())).Inverse() * *this;
        const Vec3 r = rest * Vec3::Right();
        roll = std::atan2(r.y, r.x) * kDegrees;
    }
    else
    {
        // Looking straight up or down, yaw and roll turn about the same axis: all of it is yaw.
        const Vec3 r = *this * Vec3::Right();
        yaw = std::atan2(-r.z, r.x) * kDegrees;
    }
    return {pitch, yaw, roll};
}

float Quat::Angle(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float dot = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(dot, 1.0f)) * kDegrees;
}

Quat Quat::Slerp(Quat a, Quat b, float t)
{
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Turning the sign of one end keeps its rotation and makes the path take the shorter way
    // round.
    if (dot < 0)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For ends this close the sine below nears zero, so a straight blend, brought back to unit
    // length, stands in.
    if (dot > 0.9995f)
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    const float theta = std::acos(dot);
    const float sa = std::sin((1 - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

}
