/*
 * Parses one comparison once, so that evaluating it later only fetches two values and compares
 * them. The constructor cuts the text at its operator, makes an operand of each side, and checks
 * that at least one side reads a path. Only then can a literal on the other side be converted,
 * because its type comes from that path. `GetResult`, `GetValue` and `GetTarget` read what the
 * constructor has stored and change nothing.
 */
#include "model/criteria/LogicStatement.h"

#include "foundation/text/Parsing.h"
#include "model/criteria/CriteriaArithmetic.h"
#include "model/criteria/CriteriaLiterals.h"

namespace model
{
namespace
{

/// In the order of `LogicalOperators`, which puts ">=" before ">".
constexpr std::string_view kLogicalOperators[] = {">=", ">", "==", "!=", "<=", "<"};

struct Comparison
{
    std::string_view left;
    LogicalOperators logicOperator = LogicalOperators::None;
    std::string_view right;
};

/// At the first comparison that is not inside quotes.
Comparison CutAtOperator(std::string_view text)
{
    // Positions found in the masked copy cut the original text, so masking must keep the length.
    const std::string masked = MaskQuotedLiterals(text);
    for (size_t at = 0; at < masked.size(); ++at)
        for (size_t i = 0; i < std::size(kLogicalOperators); ++i)
            if (std::string_view(masked).substr(at).starts_with(kLogicalOperators[i]))
                return {text.substr(0, at), LogicalOperators(i), text.substr(at + kLogicalOperators[i].size())};
    return {.left = text};
}

/// "((P))" is "P" and "(')')" is "')'", but "(P)*(Q)" stays as it is.
std::string_view WithoutEnclosingBrackets(std::string_view text)
{
    const std::string masked = MaskQuotedLiterals(text);
    size_t depth = 0;
    // Counts the bracket pairs around the text: "((P))" has length 5 and gives depth 2 and inner
    // length 1. For "(P)*(Q)" the depth is 1, but the inner "P)*(Q" still holds brackets, so the
    // text comes back whole. It strips every counted pair or none.
    while (2 * depth < masked.size() && masked[depth] == '(' && masked[masked.size() - 1 - depth] == ')')
        ++depth;
    const size_t innerLength = masked.size() - 2 * depth;
    const bool hasOtherBrackets = masked.find_first_of("()", depth) < depth + innerLength;
    return hasOtherBrackets ? text : text.substr(depth, innerLength);
}

}

LogicStatement::Operand LogicStatement::Operand::Parse(std::string_view text)
{
    text = WithoutEnclosingBrackets(text);
    // Tested after the brackets are gone, so that "()" counts as missing too.
    if (text.empty())
        throw CriteriaError("An operand is missing");
    // Only the text is kept here. Its value has to wait for `ConvertLiteral`, since the type
    // depends on the other operand.
    if (const auto literal = LiteralTextOf(text))
        return {.text = std::string(*literal)};

    Operand operand{.text = std::string(text)};
    // The arithmetic is given `paths` to fill. `GetData` later hands `Compute` one number for each
    // path in that same order, so the list must not be reordered.
    if (CriteriaArithmetic::IsArithmetic(text))
        operand.arithmetic = std::make_shared<CriteriaArithmetic>(text, operand.paths);
    else
        operand.paths.push_back(CriteriaData::GetCriteriaData(text));
    return operand;
}

CriteriaValue LogicStatement::Operand::GetData(const CriteriaContext& context) const
{
    if (!arithmetic)
        return paths.empty() ? literal : paths.front().GetData(context);

    std::vector<double> values;
    values.reserve(paths.size());
    for (const CriteriaData& path : paths)
    {
        const CriteriaValue value = path.GetData(context);
        // A lone path may yield nothing and leave that to the comparison, but arithmetic needs a
        // number from each path.
        if (value.IsNothing())
            throw CriteriaError(path.criteriaString + " has no value to compute with");
        values.push_back(value.ToNumber());
    }
    return arithmetic->Compute(values);
}

LogicStatement::LogicStatement(std::string_view text) : mExpression(text)
{
    const Comparison comparison = CutAtOperator(text);
    // Looks for a second operator in what follows the first: "1<A<5" is cut into "1" and "A<5",
    // and is refused.
    if (CutAtOperator(comparison.right).logicOperator != LogicalOperators::None)
        throw CriteriaError("A statement has two comparisons: " + mExpression);

    mLogicOperator = comparison.logicOperator;
    mLeft = Operand::Parse(comparison.left);
    // Without an operator there is no right side, and parsing its empty text would throw.
    if (mLogicOperator != LogicalOperators::None)
        mRight = Operand::Parse(comparison.right);
    // `Measured` falls back to the right operand when the left has no path, so an empty list here
    // means that neither side has one. `ConvertLiteral` relies on this check when it takes the
    // first path.
    if (Measured().paths.empty())
        throw CriteriaError("No criteria data for logic expression: " + mExpression);
    ConvertLiteral();
}

void LogicStatement::ConvertLiteral()
{
    const CriteriaType type = Measured().paths.front().GetDataType();
    Operand& other = mLeft.paths.empty() ? mLeft : mRight;
    // Operands with paths or arithmetic get their value in `GetData` instead.
    if (!other.IsLiteral())
        return;

    // Arithmetic over whole numbers may well be compared with a fraction.
    if (const auto number = TryParseDouble(other.text); number && Measured().arithmetic)
        other.literal = *number;
    else
        other.literal = ReadLiteral(other.text, type);
}

bool LogicStatement::GetResult(const CriteriaContext& context) const
{
    // Both sides are read before the operator is looked at, so a resolver may throw even for a
    // statement without a comparison.
    const CriteriaValue left = mLeft.GetData(context);
    const CriteriaValue right = mRight.GetData(context);
    switch (mLogicOperator)
    {
    case LogicalOperators::GreaterOrEqual:
        return left.Compare(right) >= 0;
    case LogicalOperators::Greater:
        return left.Compare(right) > 0;
    case LogicalOperators::Equal:
        return left.Equals(right);
    case LogicalOperators::NotEqual:
        // A missing left value differs from any present one, but not from another missing one.
        return left.IsNothing() ? !right.IsNothing() : !left.Equals(right);
    case LogicalOperators::SmallerOrEqual:
        return left.Compare(right) <= 0;
    case LogicalOperators::Smaller:
        return left.Compare(right) < 0;
    case LogicalOperators::None:
        break;
    }
    return false;
}

CriteriaValue LogicStatement::GetValue(const CriteriaContext& context) const
{
    return Measured().GetData(context);
}

std::optional<int> LogicStatement::GetTarget() const
{
    // Reads the operand's text, not its converted value: "Runs>=250" and "250<=Runs" both give
    // 250.
    return TryParseInt(mLeft.paths.empty() ? mLeft.text : mRight.text);
}

}
