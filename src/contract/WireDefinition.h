/*
 * Holds the bodies of Wire's members, which turn a call's records into JSON and back; the
 * catalogues' source files need them in view so that their explicit instantiations emit code for
 * each row.
 */
#pragma once

#include "contract/Signature.h"
#include "foundation/json/Serialise.h"

// For the catalogues' source files only.

namespace contract
{

template <auto Call>
Json Wire<Call>::WriteRequest(const RequestOf<Call>& request)
{
    return ToJson(request);
}

template <auto Call>
RequestOf<Call> Wire<Call>::ReadRequest(const Json& json)
{
    if (!json.IsObject())
        throw JsonError("A request is an object");
    // Only requests are read under JsonRules::Request; ReadResult names no rules.
    return FromJson<RequestOf<Call>>(json, JsonRules::Request);
}

template <auto Call>
Json Wire<Call>::WriteResult(const ResultOf<Call>& result)
{
    return ToJson(result);
}

template <auto Call>
std::shared_ptr<ResultOf<Call>> Wire<Call>::ReadResult(const Json& json)
{
    return FromJson<std::shared_ptr<ResultOf<Call>>>(json);
}

}
