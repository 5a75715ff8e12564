#include "foundation/text/EmailAddress.h"

#include <algorithm>
#include <ranges>

inline namespace foundation
{
namespace
{

constexpr size_t kLongestEmailAddress = 254;
constexpr size_t kLongestLocalPart = 64;
constexpr size_t kLongestDomainLabel = 63;

bool IsAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Letters, digits and the few marks that addresses use, in dot-separated runs.
bool IsDottedLocalPart(std::string_view local)
{
    constexpr std::string_view kMarks = "!#$%&'*+/=?^_`{|}~-";
    const auto isAllowed = [&](char c) { return IsAsciiAlphanumeric(c) || c == '.' || kMarks.find(c) != kMarks.npos; };
    return !local.empty() && std::ranges::all_of(local, isAllowed) && !local.starts_with('.') &&
           !local.ends_with('.') && local.find("..") == local.npos;
}

/// Between double quotes, printable characters, where a quote or a backslash is escaped by a backslash.
bool IsQuotedLocalPart(std::string_view local)
{
    if (local.size() < 2 || !local.starts_with('"') || !local.ends_with('"'))
        return false;
    const std::string_view inner = local.substr(1, local.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i)
    {
        const char c = inner[i];
        if (c < ' ' || c > '~' || c == '"')
            return false;
        if (c == '\\' && (++i == inner.size() || (inner[i] != '"' && inner[i] != '\\')))
            return false;
    }
    return true;
}

/// A host name of two labels or more, each of letters, digits and inner hyphens.
bool IsDomain(std::string_view domain)
{
    const auto isLabel = [](std::string_view label) {
        const auto isAllowed = [](char c) { return IsAsciiAlphanumeric(c) || c == '-'; };
        return !label.empty() && label.size() <= kLongestDomainLabel && std::ranges::all_of(label, isAllowed) &&
               !label.starts_with('-') && !label.ends_with('-');
    };
    int labels = 0;
    for (const auto label : std::views::split(domain, '.'))
    {
        if (!isLabel(std::string_view(label.begin(), label.end())))
            return false;
        ++labels;
    }
    return labels >= 2;
}

}

bool IsPlainEmailAddress(std::string_view address)
{
    // A quoted name may hold an "@" of its own; the host never does.
    const size_t at = address.rfind('@');
    if (address.size() > kLongestEmailAddress || at == address.npos)
        return false;
    const std::string_view local = address.substr(0, at);
    return local.size() <= kLongestLocalPart && (IsDottedLocalPart(local) || IsQuotedLocalPart(local)) &&
           IsDomain(address.substr(at + 1));
}

}
