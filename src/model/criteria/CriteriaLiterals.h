#pragma once

#include "model/criteria/CriteriaEnum.h"
#include "model/criteria/CriteriaValue.h"

namespace model
{

/// The text of an operand that is a number, a flag or in quotes, without those. Nothing for any other operand.
std::optional<std::string_view> LiteralTextOf(std::string_view operand);

/// Flags and members are matched in any letter case. Throws `CriteriaError` when the text is not of the type.
CriteriaValue ReadLiteral(std::string_view text, CriteriaType type);

}
