#pragma once

#include "foundation/json/Record.h"

#include <type_traits>

inline namespace foundation
{

/// A point in single precision, for design data and for what is drawn. A match's rules use `FixVector2`.
struct Vector2
{
    float x = 0, y = 0;

    bool operator==(const Vector2&) const = default;

    RECORD(Vector2, x, y);
};

struct Vector3
{
    float x = 0, y = 0, z = 0;

    bool operator==(const Vector3&) const = default;

    RECORD(Vector3, x, y, z);
};

}
