#pragma once

#include "model/criteria/CriteriaData.h"

namespace model
{

class CriteriaArithmetic;

enum class LogicalOperators
{
    None = -1,
    GreaterOrEqual,
    Greater,
    Equal,
    NotEqual,
    SmallerOrEqual,
    Smaller,
};

/// One comparison of two operands, each a path, a literal, or arithmetic over paths and numbers.
class LogicStatement
{
public:
    /// Takes a text without spaces or grouping brackets. Throws `CriteriaError`.
    explicit LogicStatement(std::string_view text);

    const std::string& expression() const { return mExpression; }
    LogicalOperators logicOperator() const { return mLogicOperator; }
    /// The paths in the left operand, and in the right one.
    const std::vector<CriteriaData>& firstParameter() const { return mLeft.paths; }
    const std::vector<CriteriaData>& secondParameter() const { return mRight.paths; }

    /// A statement without a comparison is false. Throws what a resolver throws.
    bool GetResult(const CriteriaContext& context) const;

    /// How far a goal has come: the value of the operand that reads the game, the left one if both do.
    CriteriaValue GetValue(const CriteriaContext& context) const;
    /// What a goal asks for: the operand that holds no path, if it is a whole number.
    std::optional<int> GetTarget() const;

private:
    struct Operand
    {
        /// Without enclosing brackets and quotes.
        std::string text;
        std::vector<CriteriaData> paths;
        std::shared_ptr<const CriteriaArithmetic> arithmetic;
        CriteriaValue literal;

        static Operand Parse(std::string_view text);
        bool IsLiteral() const { return paths.empty() && !arithmetic; }
        CriteriaValue GetData(const CriteriaContext& context) const;
    };

    const Operand& Measured() const { return mLeft.paths.empty() ? mRight : mLeft; }
    void ConvertLiteral();

    std::string mExpression;
    LogicalOperators mLogicOperator = LogicalOperators::None;
    Operand mLeft;
    Operand mRight;
};

}
