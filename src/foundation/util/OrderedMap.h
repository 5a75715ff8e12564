/*
 * Stores pairs in a plain vector and finds keys by comparing them one after another. IndexOf
 * carries the look-ups: it gives the size for a missing key, which becomes end() in find,
 * out_of_range in at and a new entry at the back in try_emplace. As in a vector, adding or erasing
 * can invalidate iterators and references.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

inline namespace foundation
{

/// A map that keeps its entries in the order in which they were added. Look-ups scan, so it suits small maps;
/// where order does not matter, use `std::map`.
template <class Key, class Value>
class OrderedMap
{
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Repeated keys are all kept here; look-ups then see the first, and erase removes each of
    // them.
    OrderedMap(std::initializer_list<value_type> entries) : mEntries(entries) {}

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void clear() { mEntries.clear(); }

    auto find(const auto& key) { return begin() + IndexOf(key); }
    auto find(const auto& key) const { return begin() + IndexOf(key); }
    bool contains(const auto& key) const { return IndexOf(key) < size(); }
    Value& at(const auto& key) { return mEntries.at(IndexOf(key)).second; }
    const Value& at(const auto& key) const { return mEntries.at(IndexOf(key)).second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    auto try_emplace(const Key& key, Value value = {})
    {
        const size_t index = IndexOf(key);
        const bool isNew = index == size();
        if (isNew)
            mEntries.emplace_back(key, std::move(value));
        return std::pair(begin() + index, isNew);
    }

    size_t erase(const Key& key)
    {
        // The key is captured by copy: it may refer to an entry of this map, whose content changes
        // as later entries shift down.
        return std::erase_if(mEntries, [key](const value_type& entry) { return entry.first == key; });
    }

    bool operator==(const OrderedMap&) const = default;

private:
    size_t IndexOf(const auto& key) const
    {
        size_t index = 0;
        while (index < size() && !(mEntries[index].first == key))
            ++index;
        return index;
    }

    std::vector<value_type> mEntries;
};

}
