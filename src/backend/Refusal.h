#pragma once

#include "contract/BackendError.h"

#include <optional>
#include <stdexcept>
#include <string_view>

// The two ways in which a handler says no.

namespace backend
{

/// Why the rules do not allow a request, or nothing when they do. Checks give one, and change nothing.
using Refusal = std::optional<std::string_view>;

void LogRefusal(std::string_view reason);

/// The answer to an ordinary refusal: no records, and `success` false where the result has it. The game goes on.
/// Not for a result that is itself a record, where the unchanged record is the answer.
template <class Result>
Result Refused(std::string_view reason)
{
    LogRefusal(reason);
    return Result{};
}

/// Ends a call with an error code and undoes all that it has done. Most codes reload the game, so this is for
/// requests that a sound client never sends.
class CallError : public std::runtime_error
{
public:
    CallError(contract::BackendErrorCode errorCode, const std::string& message)
        : runtime_error(message), code(errorCode)
    {}

    const contract::BackendErrorCode code;
};

/// Throws a `CallError` for an invalid request unless the rule holds.
void Require(bool holds, std::string_view complaint);

}
