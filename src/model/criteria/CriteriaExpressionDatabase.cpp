/*
 * Parses each distinct criteria text once and hands out the same expression from then on.
 * `EvaluateCriteria` goes through `ParsedCriteria` to the one shared database, then evaluates
 * outside its lock.
 */
#include "model/criteria/CriteriaExpressionDatabase.h"

#include "foundation/util/Debug.h"
#include "model/databases/Databases.h"

namespace model
{

const CriteriaExpressionDatabase& Databases::expressionDatabase() const
{
    static const CriteriaExpressionDatabase database;
    return database;
}

const LogicExpressionData& CriteriaExpressionDatabase::GetDataForExpression(std::string_view text) const
{
    // Held through the parse too, so two threads asking for the same new text cannot both insert
    // it.
    std::unique_lock lock(mMutex);
    if (const auto found = mParsed.find(text); found != mParsed.end())
        return *found->second;

    auto parsed = std::make_unique<const LogicExpressionData>(text);
    const LogicExpressionData& expression = *parsed;
    // The key views text inside the heap-allocated expression, so it stays valid when the pointer
    // moves or the map rehashes.
    mParsed.emplace(expression.originalExpression(), std::move(parsed));
    // Whoever listens to the log may itself ask for an expression.
    lock.unlock();

    if (!expression.parseError().empty())
    {
        Debug::LogError("Could not parse logic expression: " + expression.originalExpression());
        Debug::LogError(expression.parseError());
    }
    return expression;
}

const LogicExpressionData& ParsedCriteria(std::string_view text)
{
    return Databases::instance().expressionDatabase().GetDataForExpression(text);
}

bool EvaluateCriteria(std::string_view text, const CriteriaContext& context)
{
    return ParsedCriteria(text).EvaluateExpression(context);
}

}
