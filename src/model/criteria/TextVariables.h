#pragma once

#include "model/criteria/CriteriaContext.h"

#include <functional>
#include <utility>

namespace model
{

/// Gives the context in which this thread's texts read their names when their caller names none. The game sets it
/// to its own for as long as it lives. Without one, only the text variables can be read.
inline thread_local std::function<CriteriaContext()> gameTextContext;

/// Gives a variable a value until the end of the scope, and then its former one again.
template <class T>
class [[nodiscard]] ScopedVariable
{
public:
    ScopedVariable(T& variable, std::type_identity_t<T> value)
        : mVariable(variable), mFormer(std::exchange(variable, std::move(value)))
    {}
    ~ScopedVariable() { mVariable = std::move(mFormer); }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    T& mVariable;
    T mFormer;
};

}
