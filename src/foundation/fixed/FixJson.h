#pragma once

#include "foundation/fixed/Fix.h"
#include "foundation/json/Serialise.h"

inline namespace foundation
{

/// A `Fix` is stored as its raw integer, because a decimal would lose bits.
template <>
struct JsonCodec<Fix>
{
    static void Read(const Json& json, Fix& value, JsonRules) { value = Fix::FromRaw(FromJson<int64_t>(json)); }
    static Json Write(Fix value) { return value.Raw(); }
};

}
