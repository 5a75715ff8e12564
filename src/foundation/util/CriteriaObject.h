#pragma once

#include <cstddef>

inline namespace foundation
{

/// Refers, without owning it, to an object of any layer that a path passes through. Its kind is the exact type
/// that it was given as, so a card is given as a `Person`.
class CriteriaObject
{
public:
    using Kind = const void*;

    CriteriaObject() = default;
    CriteriaObject(std::nullptr_t) {}
    template <class T>
    CriteriaObject(const T* object) : mObject(object), mKind(object ? KindOf<T>() : nullptr)
    {}

    template <class T>
    static Kind KindOf()
    {
        static char tag;
        return &tag;
    }

    Kind kind() const { return mKind; }

    /// Null when it is absent or of another kind.
    template <class T>
    const T* As() const
    {
        return mKind == KindOf<T>() ? static_cast<const T*>(mObject) : nullptr;
    }

    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const CriteriaObject&) const = default;

private:
    const void* mObject = nullptr;
    Kind mKind = nullptr;
};

}
