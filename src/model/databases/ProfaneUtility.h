#pragma once

#include "foundation/util/Enum.h"

#include <string_view>

/// Checks the names that a player types for the club, the manager and saved tactics.
namespace model::ProfaneUtility
{

ENUM(Result, Okay, Profane, IncorrectLength, NonAlphaNumeric);

constexpr int kMinimumNameLength = 3;
constexpr int kMaximumNameLength = 22;

/// Reads the word lists now; otherwise the first check does. Throws `JsonError` for a list that is missing or
/// malformed.
void Load();

/// The first fault among length, characters and words.
Result IsAllowableUserName(std::string_view name);
/// The name holds something other than ASCII letters, digits and spaces.
bool IsNonAlphaNumeric(std::string_view name);
/// A blocked word occurs in the name, in any letter case, and the name is not an allowed one.
bool IsProfaneName(std::string_view name);
bool IsNameOnAllowedList(std::string_view name);

}
