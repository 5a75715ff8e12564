#pragma once

#include "foundation/util/CriteriaObject.h"
#include "foundation/util/Enum.h"

#include <memory>
#include <stdexcept>
#include <variant>

namespace model
{

/// A criteria text that does not parse, or a name that cannot be given a value.
class CriteriaError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

using foundation::CriteriaObject;

/// What a criteria name gives: nothing, a flag, a number, a text, an enumeration's member or an object.
class CriteriaValue
{
public:
    struct Member
    {
        const EnumTable* enumeration;
        int32_t value;

        bool operator==(const Member&) const = default;
    };

    CriteriaValue() = default;
    CriteriaValue(std::nullptr_t) {}
    CriteriaValue(bool value) : mValue(value) {}
    CriteriaValue(int32_t value) : mValue(value) {}
    CriteriaValue(int64_t value) : mValue(value) {}
    CriteriaValue(float value) : mValue(value) {}
    CriteriaValue(double value) : mValue(value) {}
    CriteriaValue(std::string value) : mValue(std::move(value)) {}
    CriteriaValue(const char* value) : mValue(std::string(value)) {}
    CriteriaValue(Member member) : mValue(member) {}
    template <NamedEnum E>
    CriteriaValue(E member) : mValue(Member{&EnumTableOf<E>(), static_cast<int32_t>(member)})
    {}
    CriteriaValue(CriteriaObject object)
    {
        if (object)
            mValue = object;
    }
    template <class T>
    CriteriaValue(const T* object) : CriteriaValue(CriteriaObject(object))
    {}
    template <class T>
    CriteriaValue(const std::shared_ptr<T>& object) : CriteriaValue(CriteriaObject(object.get()))
    {}

    bool IsNothing() const { return mValue.index() == 0; }

    /// The value, when it is of exactly this type.
    template <class T>
    const T* GetIf() const
    {
        return std::get_if<T>(&mValue);
    }

    /// Nothing is 0, a flag 0 or 1 and a member its number. Throws for an object, or a text that is no number.
    double ToNumber() const;
    /// The value's text read as a whole number, if it is one.
    std::optional<int> ToInteger() const;
    /// The value's text read as a number, if it is one.
    std::optional<float> ToFloat() const;
    /// Numbers in their shortest form, "True" and "False", a member's name. Nothing and objects have no text.
    std::string ToString() const;

    /// Numbers are equal by value, whatever their types. Other values equal only their own kind, and nothing
    /// equals nothing at all.
    bool Equals(const CriteriaValue& other) const;
    /// Orders both as numbers (see `ToNumber`).
    std::partial_ordering Compare(const CriteriaValue& other) const;

private:
    bool IsNumber() const;

    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Member, CriteriaObject> mValue;
};

/// An object that a name cannot do without. Throws `CriteriaError` when it is absent.
template <class Pointer>
auto& Required(const Pointer& object, std::string_view what)
{
    if (!object)
        throw CriteriaError("There is no " + std::string(what));
    return *object;
}

}
