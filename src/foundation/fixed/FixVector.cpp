/*
 * Measures the angle between two 3D vectors and turns vectors into text, with both stream
 * operators printing exactly what ToString returns.
 */
#include "foundation/fixed/FixVector.h"

#include <fmt/core.h>
#include <ostream>

inline namespace foundation
{

Fix FixVector3::Angle(const FixVector3& from, const FixVector3& to)
{
    // A zero vector makes this product zero, and the test below then returns before anything is
    // divided by it.
    const Fix lengths = FixMath::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths == 0)
        return 0;
    return FixMath::Acos(Dot(from, to) / lengths) * FixMath::Rad2Deg;
}

std::string FixVector2::ToString() const
{
    return fmt::format("({0}, {1})", x.ToString(), y.ToString());
}

std::string FixVector3::ToString() const
{
    return fmt::format("({0}, {1}, {2})", x.ToString(), y.ToString(), z.ToString());
}

std::ostream& operator<<(std::ostream& stream, FixVector2 vector)
{
    return stream << vector.ToString();
}

std::ostream& operator<<(std::ostream& stream, const FixVector3& vector)
{
    return stream << vector.ToString();
}

}
