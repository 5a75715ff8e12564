#pragma once

#include "foundation/json/Json.h"
#include "foundation/json/Record.h"

#include <memory>

namespace contract
{

/// The request of a call that takes nothing, or the result of one whose answer is not read.
struct Nothing
{
    RECORD(Nothing);
};

/// The `Request` and `Result` records of a server function or a client call. Only the calls in the two catalogues
/// have one, so the client cannot send, nor the backend answer, a record of the wrong type.
template <auto Call>
struct Signature;

template <auto Call>
using RequestOf = typename Signature<Call>::Request;

template <auto Call>
using ResultOf = typename Signature<Call>::Result;

/// The JSON form of one call's records. It is compiled once, in the catalogue's source file.
template <auto Call>
struct Wire
{
    static Json WriteRequest(const RequestOf<Call>& request);
    /// Throws `JsonError`, also for JSON that is no object.
    static RequestOf<Call> ReadRequest(const Json& json);

    static Json WriteResult(const ResultOf<Call>& result);
    /// Null for JSON that holds no record. Throws `JsonError`.
    static std::shared_ptr<ResultOf<Call>> ReadResult(const Json& json);
};

}
