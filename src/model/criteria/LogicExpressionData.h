#pragma once

#include "model/criteria/LogicStatement.h"

namespace model
{

/// A parsed criteria text: statements joined by "&&" and "||" and grouped by brackets, as in
/// "(IsPlayoff==True || UserEnergy<10) && PlayerStats_Season_Runs/2>=250". Spaces never count.
/// It does not change once made, and any thread may evaluate it.
class LogicExpressionData
{
public:
    using LogicalOperators = model::LogicalOperators;
    using LogicStatement = model::LogicStatement;

    /// Reads no game state, logs nothing and does not throw. A text that is empty or does not parse has no
    /// statements, and is false.
    explicit LogicExpressionData(std::string_view text);

    const std::string& originalExpression() const { return mOriginalExpression; }
    /// Why the text does not parse; empty when it does.
    const std::string& parseError() const { return mParseError; }
    /// In the order of the text.
    const std::vector<LogicStatement>& logicStatements() const { return mLogicStatements; }
    /// The statement whose value and target a goal shows as its progress; null when there is none.
    const LogicStatement* firstStatement() const { return mLogicStatements.empty() ? nullptr : &mLogicStatements[0]; }

    /// Evaluates every statement, even where the result is already settled. Throws what a resolver throws.
    bool EvaluateExpression(const CriteriaContext& context) const;

private:
    /// One statement, or conditions of which all or any must hold.
    struct Condition
    {
        std::optional<size_t> statement;
        bool needsAll = false;
        std::vector<Condition> parts;
    };

    class Parser;

    bool Holds(const Condition& condition, const CriteriaContext& context) const;

    std::string mOriginalExpression;
    std::string mParseError;
    std::vector<LogicStatement> mLogicStatements;
    Condition mCondition;
};

}
