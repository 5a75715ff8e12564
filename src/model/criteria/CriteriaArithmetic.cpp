/*
 * Compiles an arithmetic operand once and evaluates it for fresh path values. The constructor
 * replaces each path with a numbered variable and hands the paths back to the caller, who resolves
 * them and passes the numbers to Compute in the same order. The parser is bound to the addresses
 * of mVariables, so that vector must keep its size after construction.
 */
#include "model/criteria/CriteriaArithmetic.h"

#include <muParser.h>

#include <cmath>
#include <limits>

namespace model
{
namespace
{

// Brackets are left out, so "(P)" alone does not count as arithmetic.
constexpr std::string_view kMathOperators = "+-*/";
constexpr std::string_view kTermSeparators = "+-*/()";

std::string VariableName(size_t index)
{
    return "v" + std::to_string(index);
}

/// The operand with a variable in place of each path. As every term is a number or a path, a text cannot reach
/// the evaluator's own functions and operators.
std::string FormulaOf(std::string_view operand, std::vector<CriteriaData>& paths)
{
    std::string formula;
    while (!operand.empty())
    {
        // The term runs up to the next separator and is empty when the operand starts with one;
        // that single character is then copied, so each pass consumes something. "(P+Q)*2" becomes
        // "(v0+v1)*2" with P and Q appended to paths. A path used twice gets two variables.
        const std::string_view term = operand.substr(0, operand.find_first_of(kTermSeparators));
        const std::string_view token = term.empty() ? operand.substr(0, 1) : term;
        // This tests the characters only; a malformed number such as "1.2.3" is left for the
        // parser to refuse.
        if (term.find_first_not_of("0123456789.") == std::string_view::npos)
            formula += token;
        else
        {
            formula += VariableName(paths.size());
            paths.push_back(CriteriaData::GetCriteriaData(term));
        }
        operand.remove_prefix(token.size());
    }
    return formula;
}

}

bool CriteriaArithmetic::IsArithmetic(std::string_view operand)
{
    return operand.find_first_of(kMathOperators) != std::string_view::npos;
}

CriteriaArithmetic::CriteriaArithmetic(std::string_view operand, std::vector<CriteriaData>& paths)
{
    const std::string formula = FormulaOf(operand, paths);
    // The size must be final before DefineVar takes the addresses of the elements, as a
    // reallocation would leave the parser with dangling pointers.
    mVariables.resize(paths.size());
    try
    {
        mFormula = std::make_unique<mu::Parser>();
        // The optimiser regroups constants, which moves a result's last digit.
        mFormula->EnableOptimizer(false);
        for (size_t i = 0; i < mVariables.size(); ++i)
            mFormula->DefineVar(VariableName(i), &mVariables[i]);
        mFormula->SetExpr(formula);
        // The first evaluation is what compiles it.
        mFormula->Eval();
    }
    catch (const mu::ParserError& error)
    {
        throw CriteriaError("Could not compute " + std::string(operand) + ": " + error.GetMsg());
    }
}

// It is defined here because unique_ptr needs the complete mu::Parser to delete it, and the header
// only declares that class.
CriteriaArithmetic::~CriteriaArithmetic() = default;

CriteriaValue CriteriaArithmetic::Compute(std::span<const double> values) const
{
    const std::lock_guard lock(mMutex);
    // The caller must pass no more values than there are paths, since the copy does not check the
    // size.
    std::ranges::copy(values, mVariables.begin());
    const double result = mFormula->Eval();

    // The negated comparison also catches NaN, which fails every ordering test. The limit is that
    // of float because fractions are returned as one.
    if (!(std::abs(result) <= std::numeric_limits<float>::max()))
        throw CriteriaError("The result of the arithmetic is not a number");
    // 7/2 gives the float 3.5, 6/2 gives the integer 3, and a whole result beyond 32 bits, such as
    // 3000000000, stays a double.
    if (result != std::trunc(result))
        return static_cast<float>(result);
    if (std::abs(result) <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(result);
    return result;
}

}
