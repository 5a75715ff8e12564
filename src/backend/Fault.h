#pragma once

#include "contract/BackendError.h"
#include "platform/core/DateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace backend
{

/// What goes wrong with one call on its way. The default is nothing.
struct Fault
{
    /// The caller gets this error in place of the answer.
    std::optional<contract::BackendErrorCode> error;
    bool takesEffect = true;
    /// How long the answer is held back, in real time.
    TimeSpan delay{};
    /// Changes the backend's answer on its way back, as a part lost on the road would.
    std::function<std::string(std::string answer)> rewrite;

    static Fault Fail(contract::BackendErrorCode code) { return {code, false}; }
    static Fault LoseRequest() { return Fail(contract::BackendErrorCode::ConnectionError); }
    /// The backend does the work, and the caller never learns of it.
    static Fault LoseAnswer() { return {contract::BackendErrorCode::ConnectionError, true}; }
    static Fault Delay(TimeSpan span) { return {std::nullopt, true, span}; }
};

/// Decides a call's fault from its name: a client call's, or a server function's without the version's postfix.
using FaultPlan = std::function<Fault(const std::string& callName)>;

}
