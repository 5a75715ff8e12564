#pragma once

#include "model/criteria/CriteriaData.h"

#include <mutex>
#include <span>

namespace mu
{
class Parser;
}

namespace model
{

/// An operand such as "(P+Q)*2", compiled once. Division is fractional.
class CriteriaArithmetic
{
public:
    static bool IsArithmetic(std::string_view operand);

    /// Appends the operand's paths to `paths`, in order. Throws `CriteriaError`.
    CriteriaArithmetic(std::string_view operand, std::vector<CriteriaData>& paths);
    ~CriteriaArithmetic();

    /// The result for these values of the paths: a whole one stays exact, any other is a float.
    /// Throws `CriteriaError` when it is not finite.
    CriteriaValue Compute(std::span<const double> values) const;

private:
    // The compiled formula reads its variables in place and keeps a stack of its own, so threads take turns.
    mutable std::mutex mMutex;
    mutable std::vector<double> mVariables;
    std::unique_ptr<mu::Parser> mFormula;
};

}
