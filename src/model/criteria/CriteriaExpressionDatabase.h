#pragma once

#include "model/criteria/LogicExpressionData.h"

#include <mutex>
#include <unordered_map>

namespace model
{

/// The parsed form of every criteria text asked for so far. It has no file: design rows hold their criteria as plain
/// text. Any thread may use it.
struct CriteriaExpressionDatabase
{
    /// Parses a text at its first use, and logs an error then if it does not parse. The result is never dropped.
    const LogicExpressionData& GetDataForExpression(std::string_view text) const;

private:
    mutable std::mutex mMutex;
    /// Each key is a view of its own expression's text.
    mutable std::unordered_map<std::string_view, std::unique_ptr<const LogicExpressionData>> mParsed;
};

/// The parsed form of a design row's criteria, from the registry's database.
const LogicExpressionData& ParsedCriteria(std::string_view text);

/// A design row's criteria, now. A text that is empty or does not parse is false. Throws what a resolver throws.
bool EvaluateCriteria(std::string_view text, const CriteriaContext& context);

}
