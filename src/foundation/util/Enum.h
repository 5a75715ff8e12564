#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members know their names:
///
///     ENUM(Rarity, Basic, Bronze, Silver = 5, Gold);
///
/// A value, where one is given, is a whole number.
#define ENUM(Name, ...)                                                                                                \
    enum class Name : int32_t                                                                                          \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] constexpr ::foundation::EnumDeclaration DeclarationOf(Name)                                       \
    {                                                                                                                  \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// The same inside a class.
#define NESTED_ENUM(Name, ...)                                                                                         \
    enum class Name : int32_t                                                                                          \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    friend constexpr ::foundation::EnumDeclaration DeclarationOf(Name)                                                 \
    {                                                                                                                  \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }                                                                                                                  \
    static_assert(true)

inline namespace foundation
{

struct EnumDeclaration
{
    std::string_view typeName;
    std::string_view members;
};

/// The items of a macro's comma-separated arguments, without the blanks around them.
std::vector<std::string_view> SplitDeclaration(std::string_view list);

/// The names and values of one enumeration.
class EnumTable
{
public:
    struct Member
    {
        std::string_view name;
        int32_t value;
    };

    explicit EnumTable(EnumDeclaration declaration);

    std::string_view typeName() const { return mTypeName; }
    /// Ordered by value, with negative values last.
    const std::vector<Member>& members() const { return mMembers; }

    std::optional<int32_t> Find(std::string_view name) const;
    /// The member's name, or the number as text for a value that is no member.
    std::string NameOf(int32_t value) const;

private:
    std::string_view mTypeName;
    std::vector<Member> mMembers;
    std::vector<Member> mMembersByName;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    DeclarationOf(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf()
{
    static const EnumTable table(DeclarationOf(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value)
{
    return EnumTableOf<E>().NameOf(static_cast<int32_t>(value));
}

/// The member with exactly this name.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name)
{
    const auto value = EnumTableOf<E>().Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member in order of value, a `Count` member included.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const auto& member : EnumTableOf<E>().members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

/// A member's number, for indexing a table by it.
template <class E>
constexpr int ToIndex(E value)
{
    static_assert(std::is_enum_v<E>);
    return static_cast<int>(value);
}

}
