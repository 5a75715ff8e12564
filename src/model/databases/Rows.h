#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// How the design tables are searched: in stored order, and the first match wins.

namespace model
{

/// The first row whose `field` equals `value`, or null.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field field, const Value& value)
{
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return std::invoke(field, row) == value; });
    return found != rows.end() ? &*found : nullptr;
}

template <class Row, class Predicate>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, Predicate predicate)
{
    std::vector<const Row*> matching;
    for (const Row& row : rows)
        if (std::invoke(predicate, row))
            matching.push_back(&row);
    return matching;
}

}
