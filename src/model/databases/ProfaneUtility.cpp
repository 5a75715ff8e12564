/*
 * Judges a typed name by length, then characters, then words, and reports the first test that
 * fails. The word lists are lowered as they are read and a name is lowered before it is compared,
 * so letter case has no effect. The word checks share one pair of lists, which is read once and
 * kept.
 */
#include "model/databases/ProfaneUtility.h"

#include "foundation/text/Words.h"
#include "foundation/util/Collections.h"
#include "model/databases/LoadDatabase.h"
#include "platform/core/Unicode.h"

namespace model::ProfaneUtility
{
namespace
{

/// In lower case.
struct WordLists
{
    std::vector<std::string> profaneWords;
    std::vector<std::string> allowedNames;
};

std::vector<std::string> ReadList(std::string_view resourceName)
{
    const Json list = ReadDatabaseJson(resourceName);
    return Select(list.AsArray(), [](const Json& word) { return ToLowerCase(word.AsString()); });
}

const WordLists& Lists()
{
    // Built on the first call. If reading a list throws, the static stays unset and the next call
    // reads again.
    static const WordLists lists{ReadList("Data/ProfanityList"), ReadList("Data/AllowedList")};
    return lists;
}

}

void Load()
{
    Lists();
}

Result IsAllowableUserName(std::string_view name)
{
    const size_t length = Utf16Length(name);
    const bool isBlank = name.find_first_not_of(' ') == std::string_view::npos;
    if (isBlank || length < kMinimumNameLength || length > kMaximumNameLength)
        return Result::IncorrectLength;
    if (IsNonAlphaNumeric(name))
        return Result::NonAlphaNumeric;
    return IsProfaneName(name) ? Result::Profane : Result::Okay;
}

bool IsNonAlphaNumeric(std::string_view name)
{
    return !std::ranges::all_of(ToLowerCase(name),
                                [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '; });
}

bool IsProfaneName(std::string_view name)
{
    const std::string lowered = ToLowerCase(name);
    // Matches inside longer words too, which is why the allowed list exists; that list must match
    // the whole name.
    const auto occurs = [&lowered](const std::string& word) { return lowered.find(word) != std::string::npos; };
    return !IsNameOnAllowedList(name) && std::ranges::any_of(Lists().profaneWords, occurs);
}

bool IsNameOnAllowedList(std::string_view name)
{
    return ContainsElement(Lists().allowedNames, ToLowerCase(name));
}

}
