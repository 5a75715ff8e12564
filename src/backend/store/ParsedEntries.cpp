#include "backend/store/ParsedEntries.h"

#include <algorithm>
#include <cmath>

namespace backend
{
namespace
{

/// Smaller texts parse quickly enough.
constexpr size_t kShortestKept = 16 * 1024;
/// The records that a call touches are few, and only the squad and the league grow large.
constexpr size_t kEntriesKept = 8;

/// A text that is not plain ASCII might not be valid UTF-8, which is written with replacements.
bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Whether parsing the value's text gives the value back. A number that is not finite is written as null.
bool ReadsBackAsItself(const Json& json, size_t depth = 0)
{
    if (json.IsString())
        return IsAscii(json.AsString());
    if (json.IsNumber() && !json.IsInteger())
        return std::isfinite(json.AsDouble());
    if (!json.IsArray() && !json.IsObject())
        return true;
    if (depth + 1 >= Json::kMaximumDepth)
        return false;
    if (json.IsArray())
        return std::ranges::all_of(json.AsArray(),
                                   [&](const Json& element) { return ReadsBackAsItself(element, depth + 1); });
    return std::ranges::all_of(json.AsObject(), [&](const auto& member) {
        return IsAscii(member.first) && ReadsBackAsItself(member.second, depth + 1);
    });
}

}

const Json* ParsedEntries::Find(std::string_view account, std::string_view name, std::string_view text) const
{
    const auto kept = std::ranges::find_if(mEntries, [&](const Entry& entry) {
        return entry.account == account && entry.name == name && entry.text == text;
    });
    return kept == mEntries.end() ? nullptr : &kept->json;
}

void ParsedEntries::Keep(std::string_view account, std::string_view name, std::string_view text, Json json)
{
    Forget(account, name);
    if (text.size() < kShortestKept)
        return;
    if (mEntries.size() == kEntriesKept)
        mEntries.erase(mEntries.begin());
    mEntries.push_back({std::string(account), std::string(name), std::string(text), std::move(json)});
}

void ParsedEntries::KeepWritten(std::string_view account, std::string_view name, std::string_view text, Json json)
{
    if (text.size() >= kShortestKept && ReadsBackAsItself(json))
        Keep(account, name, text, std::move(json));
    else
        Forget(account, name);
}

void ParsedEntries::Forget(std::string_view account, std::string_view name)
{
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.account == account && entry.name == name; });
}

}
