#pragma once

#include "model/criteria/CriteriaEnum.h"
#include "model/criteria/CriteriaValue.h"

namespace model
{

/// A copy of a criteria text in which whatever stands between quotes is blanked out, so that the brackets,
/// connectors and comparisons of a quoted literal are not read as the expression's own. The quotes stay where they
/// are, and a quote that is never closed runs to the end of the text.
std::string MaskQuotedLiterals(std::string_view text);

/// The text of an operand that is a number, a flag or in quotes, without those. Nothing for any other operand.
std::optional<std::string_view> LiteralTextOf(std::string_view operand);

/// Flags and members are matched in any letter case. Throws `CriteriaError` when the text is not of the type.
CriteriaValue ReadLiteral(std::string_view text, CriteriaType type);

}
