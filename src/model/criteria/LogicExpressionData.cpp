#include "model/criteria/LogicExpressionData.h"

#include "model/criteria/CriteriaLiterals.h"

namespace model
{
namespace
{

constexpr std::string_view kAnd = "&&";
constexpr std::string_view kOr = "||";
constexpr int kDeepestGroup = 32;

}

/// Reads the connectors and the grouping brackets, and hands what lies between them to `LogicStatement`.
class LogicExpressionData::Parser
{
public:
    Parser(std::string_view text, std::vector<LogicStatement>& statements)
        : mMasked(MaskQuotedLiterals(text)), mRest(text), mMaskedRest(mMasked), mStatements(statements)
    {}

    Condition ParseAll()
    {
        Condition condition = ParseJoined(kOr, 0);
        if (!mRest.empty())
            throw CriteriaError("Unexpected " + std::string(mRest));
        return condition;
    }

private:
    /// "&&" binds more tightly, so the parts of an "||" are themselves joined by "&&".
    Condition ParseJoined(std::string_view connector, int depth)
    {
        Condition joined{.needsAll = connector == kAnd};
        do
            joined.parts.push_back(joined.needsAll ? ParsePart(depth) : ParseJoined(kAnd, depth));
        while (Take(connector));
        return joined.parts.size() == 1 ? std::move(joined.parts.front()) : std::move(joined);
    }

    Condition ParsePart(int depth)
    {
        if (!IsAtGroup())
        {
            mStatements.emplace_back(TakeStatement());
            return {.statement = mStatements.size() - 1};
        }
        if (depth == kDeepestGroup)
            throw CriteriaError("Brackets are nested too deeply");

        Take("(");
        Condition group = ParseJoined(kOr, depth + 1);
        if (!Take(")"))
            throw CriteriaError("A bracket is not closed");
        return group;
    }

    /// A bracket groups statements when it holds a comparison or a connector. Otherwise it is an operand's.
    bool IsAtGroup() const
    {
        if (!mMaskedRest.starts_with('('))
            return false;
        const std::string_view inside = mMaskedRest.substr(1);
        return inside.substr(0, FindUnmatchedClose(inside)).find_first_of("<>=&|") != std::string_view::npos;
    }

    /// Up to the next connector, or the end of the group.
    std::string_view TakeStatement()
    {
        const std::string_view piece = mMaskedRest.substr(0, std::min(mMaskedRest.find(kAnd), mMaskedRest.find(kOr)));
        const std::string_view statement = mRest.substr(0, piece.substr(0, FindUnmatchedClose(piece)).size());
        Advance(statement.size());
        return statement;
    }

    static size_t FindUnmatchedClose(std::string_view text)
    {
        int open = 0;
        for (size_t at = 0; at < text.size(); ++at)
        {
            open += (text[at] == '(') - (text[at] == ')');
            if (open < 0)
                return at;
        }
        return std::string_view::npos;
    }

    bool Take(std::string_view token)
    {
        if (!mMaskedRest.starts_with(token))
            return false;
        Advance(token.size());
        return true;
    }

    void Advance(size_t length)
    {
        mRest.remove_prefix(length);
        mMaskedRest.remove_prefix(length);
    }

    /// The text as it is read: quoted literals are blanked out in it.
    const std::string mMasked;
    /// What is left of the text, and the same part of `mMasked`.
    std::string_view mRest;
    std::string_view mMaskedRest;
    std::vector<LogicStatement>& mStatements;
};

LogicExpressionData::LogicExpressionData(std::string_view text) : mOriginalExpression(text)
{
    if (text.empty())
        return;

    std::string compact(text);
    std::erase(compact, ' ');
    try
    {
        mCondition = Parser(compact, mLogicStatements).ParseAll();
    }
    catch (const CriteriaError& error)
    {
        mParseError = error.what();
        mLogicStatements.clear();
    }
}

bool LogicExpressionData::EvaluateExpression(const CriteriaContext& context) const
{
    return Holds(mCondition, context);
}

bool LogicExpressionData::Holds(const Condition& condition, const CriteriaContext& context) const
{
    if (condition.statement)
        return mLogicStatements[*condition.statement].GetResult(context);

    size_t held = 0;
    for (const Condition& part : condition.parts)
        held += Holds(part, context);
    return condition.needsAll ? held == condition.parts.size() : held > 0;
}

}
