#pragma once

#include "foundation/json/Record.h"

inline namespace foundation
{

/// A key and its value, as design data stores them in lists.
template <class K, class V>
struct SerializablePair
{
    K Key{};
    V Value{};

    RECORD(SerializablePair, Key, Value);
};

}
