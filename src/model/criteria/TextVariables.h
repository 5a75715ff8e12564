#pragma once

#include "foundation/text/StringVariableParser.h"
#include "model/criteria/CriteriaContext.h"

#include <functional>
#include <utility>

namespace model
{
struct TradeChallengeEntry;
}

/// The text variables that hold objects. People are held weakly: one that has gone reads as nothing.
namespace StringVariableParser
{

/// {Subject_Name}, {Scout_Name} and {FootballerID}
inline thread_local std::weak_ptr<const model::Person> subject;
/// {Subject2_Name}
inline thread_local std::weak_ptr<const model::Person> subject2;

// These do not know when their object goes, so set them with `model::ScopedVariable`.

/// {SubjectTeam_Name}
inline thread_local const model::Team* subjectTeam = nullptr;
/// {SimPlayer_Name}: the engine's `SimPlayer`.
inline thread_local model::CriteriaObject simPlayer;
/// {Delivery_Batter_Name}: the engine's `BallState`.
inline thread_local model::CriteriaObject ballState;
/// {PTC_AvgOVR}
inline thread_local const model::TradeChallengeEntry* currentChallenge = nullptr;

/// Gives the context in which this thread's placeholders are resolved. The game sets it to its own for as long as it
/// lives, and a match to its own while it builds a text. Without one, only the text variables can be read.
inline thread_local std::function<model::CriteriaContext()> contextSource;

}

namespace model
{

/// Gives a text variable a value until the end of the scope, and then its former one again.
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
