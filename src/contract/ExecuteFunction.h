#pragma once

#include "foundation/json/Json.h"
#include "foundation/json/Record.h"

#include <optional>

// The envelope in which every server function is called and answers.

namespace contract
{

/// The `BackendRequest::operation` of every server function.
constexpr std::string_view kExecuteFunction = "ExecuteFunction";

/// Who calls, as the login named them.
struct EntityKey
{
    std::string Id;
    std::string Type;

    RECORD(EntityKey, Id, Type);
};

struct ExecuteFunctionRequest
{
    /// The function's name and the postfix of the client's version: "RequestOpenPack_2025.5.0".
    std::string FunctionName;
    EntityKey Entity;
    Json FunctionParameter;
    /// Asks the backend to record the call in the player's event log.
    bool GeneratePlayStreamEvent = false;
    /// The same in every copy of a call that is sent again, and in no other call. May be empty.
    std::string CallId;

    RECORD(ExecuteFunctionRequest, FunctionName, Entity, FunctionParameter, GeneratePlayStreamEvent, CallId);
};

/// A function that was reached and did not run to its end.
struct FunctionExecutionError
{
    std::string Error;
    std::string Message;

    RECORD(FunctionExecutionError, Error, Message);
};

struct ExecuteFunctionResult
{
    /// The function's result record. An object with an "ErrorMessage" member reports an error instead.
    Json FunctionResult;
    std::optional<FunctionExecutionError> Error;

    RECORD(ExecuteFunctionResult, FunctionResult, Error);
};

}
