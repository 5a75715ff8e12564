#pragma once

#include "foundation/util/Enum.h"

#include <vector>

namespace engine
{

/// A list with one entry for each member of an enumeration. Throws `std::out_of_range` for a member that it lacks.
template <class Key, class T>
struct ListBy : std::vector<T>
{
    using std::vector<T>::vector;

    decltype(auto) operator[](Key key) const { return this->at(static_cast<size_t>(ToIndex(key))); }
};

}

inline namespace foundation
{

template <class T>
struct JsonCodec;

template <class Key, class T>
struct JsonCodec<engine::ListBy<Key, T>> : JsonCodec<std::vector<T>>
{};

}
