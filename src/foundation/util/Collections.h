#pragma once

#include "foundation/util/Random.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

// The list operations that the standard library lacks, or that have rules of their own here. For all, any, count and
// copy, use the standard algorithms. A predicate or selector may be a pointer to a member.

inline namespace foundation
{

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

template <class List>
constexpr bool IsInListScope(const List& list, int64_t index)
{
    return index >= 0 && index < std::ssize(list);
}

template <class List, class Value>
constexpr bool ContainsElement(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first element that satisfies the predicate, or null.
template <class List, class Predicate>
auto* Find(List& list, Predicate predicate)
{
    const auto found = std::ranges::find_if(list, predicate);
    return found != std::end(list) ? &*found : nullptr;
}

/// A copy of the first element that satisfies the predicate, or the default value. Made for lists of pointers.
template <class List, class Predicate>
ElementOf<List> FirstOrDefault(const List& list, Predicate predicate)
{
    const auto* found = Find(list, predicate);
    return found ? *found : ElementOf<List>{};
}

template <class List>
ElementOf<List> FirstOrDefault(const List& list)
{
    return std::empty(list) ? ElementOf<List>{} : *std::begin(list);
}

template <class List, class Predicate>
std::vector<ElementOf<List>> Where(const List& list, Predicate predicate)
{
    std::vector<ElementOf<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), predicate);
    return kept;
}

template <class List, class Selector>
auto Select(const List& list, Selector selector)
{
    std::vector<std::remove_cvref_t<decltype(std::invoke(selector, *std::begin(list)))>> selected;
    selected.reserve(std::size(list));
    for (const auto& element : list)
        selected.push_back(std::invoke(selector, element));
    return selected;
}

/// Adds up in list order and in the selector's own type. Whole numbers wrap around.
template <class List, class Selector = std::identity>
auto Sum(const List& list, Selector selector = {})
{
    using Number = std::remove_cvref_t<decltype(std::invoke(selector, *std::begin(list)))>;
    std::conditional_t<std::is_integral_v<Number>, uint64_t, Number> sum{};
    for (const auto& element : list)
        sum += std::invoke(selector, element);
    return static_cast<Number>(sum);
}

/// The first `count` elements, or all when there are fewer. Fails for a negative count.
template <class List>
std::vector<ElementOf<List>> Take(const List& list, int count)
{
    if (count < 0)
        throw std::invalid_argument("count");
    return {std::begin(list), std::next(std::begin(list), std::min<int64_t>(count, std::ssize(list)))};
}

/// The first occurrence of each element, in list order. Meant for short lists.
template <class List>
std::vector<ElementOf<List>> Distinct(const List& list)
{
    std::vector<ElementOf<List>> distinct;
    for (const auto& element : list)
        if (!ContainsElement(distinct, element))
            distinct.push_back(element);
    return distinct;
}

/// A copy with the largest key first and not-a-number last. Equal keys keep their order.
template <class List, class KeySelector>
std::vector<ElementOf<List>> OrderByDescending(const List& list, KeySelector keySelector)
{
    const auto comesFirst = []<class Key>(const Key& a, const Key& b) {
        if constexpr (std::is_floating_point_v<Key>)
            if (std::isnan(b))
                return !std::isnan(a);
        return b < a;
    };
    std::vector<ElementOf<List>> ordered(std::begin(list), std::end(list));
    std::ranges::stable_sort(ordered, comesFirst, keySelector);
    return ordered;
}

void WarnOfMissingEntry(int id);

/// The row of a table for which `matches(row, id)` holds, or null. Rows are mostly numbered from 1 in order, so the
/// search starts just before the expected place and wraps around. An id that the table ought to hold is warned of.
template <class List, class Match>
auto* GetEntry(List& list, int id, Match matches)
{
    const int64_t count = std::ssize(list);
    const int64_t start = id <= count ? std::max<int64_t>(int64_t{id} - 2, 0) : 0;
    for (int64_t step = 0; step < count; ++step)
        if (auto& row = list[(start + step) % count]; matches(row, id))
            return &row;
    if (id <= count)
        WarnOfMissingEntry(id);
    return static_cast<decltype(&list[0])>(nullptr);
}

template <class List>
void Shuffle(List& list, Random& random)
{
    for (int remaining = static_cast<int>(std::size(list)); remaining > 1; --remaining)
        std::ranges::swap(list[random.Next(remaining)], list[remaining - 1]);
}

/// The index of a list's last element. Fails for an empty list.
template <class List>
int LastIndexToPick(const List& list)
{
    if (std::empty(list))
        throw std::out_of_range("Cannot pick from an empty list");
    return static_cast<int>(std::size(list)) - 1;
}

/// Picks by rounding, so the first and the last element come up half as often as each of the others.
template <class List>
decltype(auto) GetRandomElement(List& list, Random& random = RandomUtility::rng())
{
    return list[RandomUtility::GetRandomRange(0, LastIndexToPick(list), random)];
}

/// The same pick, fixed by a seed.
template <class List>
decltype(auto) GetRandomElement(List& list, int32_t seed)
{
    Random random(seed);
    return GetRandomElement(list, random);
}

/// Picks evenly with a match's generator. A list of one takes no draw; saved matches depend on that.
template <class List, class MatchRandom>
requires requires(MatchRandom& random)
{
    random.RangeInt(0, 1);
}
decltype(auto) GetRandomElement(List& list, MatchRandom& random)
{
    const int last = LastIndexToPick(list);
    return list[last == 0 ? 0 : random.RangeInt(0, last)];
}

}
