/*
 * Turns the text of an enumeration's declaration into tables that link names and values at run
 * time. The constructor splits the list at its commas, numbers the items as the language does, and
 * keeps two copies: one sorted by value for listing and naming, one by name for binary search. The
 * names are views into the declaration's text, so that text must outlive the table.
 */
#include "foundation/util/Enum.h"

#include <algorithm>
#include <stdexcept>

inline namespace foundation
{
namespace
{

std::string_view WithoutBlanks(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int32_t ParseValue(std::string_view text)
{
    // Base 0 also accepts hexadecimal such as 0x10, and the length check rejects leftovers such as
    // the shift in 1 << 3.
    size_t length = 0;
    const int value = std::stoi(std::string(text), &length, 0);
    if (length != text.size())
        throw std::logic_error("An enumeration's value must be a whole number: " + std::string(text));
    return value;
}

}

std::vector<std::string_view> SplitDeclaration(std::string_view list)
{
    std::vector<std::string_view> items;
    for (size_t start = 0; start < list.size();)
    {
        const size_t end = std::min(list.find(',', start), list.size());
        items.push_back(WithoutBlanks(list.substr(start, end - start)));
        start = end + 1;
    }
    return items;
}

EnumTable::EnumTable(EnumDeclaration declaration) : mTypeName(declaration.typeName)
{
    for (const std::string_view item : SplitDeclaration(declaration.members))
    {
        if (const size_t equals = item.find('='); equals != item.npos)
            mMembers.push_back({WithoutBlanks(item.substr(0, equals)), ParseValue(item.substr(equals + 1))});
        else
            mMembers.push_back({item, mMembers.empty() ? 0 : mMembers.back().value + 1});
    }
    // Comparing as unsigned puts -1 behind every positive value. Stability keeps members of equal
    // value in declared order, so NameOf gives the first declared.
    std::ranges::stable_sort(mMembers, {}, [](const Member& member) { return static_cast<uint32_t>(member.value); });
    mMembersByName = mMembers;
    std::ranges::sort(mMembersByName, {}, &Member::name);
}

std::optional<int32_t> EnumTable::Find(std::string_view name) const
{
    const auto member = std::ranges::lower_bound(mMembersByName, name, {}, &Member::name);
    return member != mMembersByName.end() && member->name == name ? std::optional(member->value) : std::nullopt;
}

std::string EnumTable::NameOf(int32_t value) const
{
    const auto member = std::ranges::find(mMembers, value, &Member::value);
    return member != mMembers.end() ? std::string(member->name) : std::to_string(value);
}

}
