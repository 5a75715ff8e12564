/*
 * Sorts backend error codes into groups by linear search of short constant lists, and builds the
 * text report of an error. A code that is in none of the lists, such as InsufficientFunds, is
 * neither retried nor taken for a missing account.
 */
#include "contract/BackendError.h"

#include <algorithm>

namespace contract
{
namespace
{

using enum BackendErrorCode;

constexpr BackendErrorCode kTransient[] = {
    ConnectionError,
    UnkownError,
    ServiceUnavailable,
    DownstreamServiceUnavailable,
    ConcurrentEditError,
    APIClientRequestRateLimitExceeded,
    CloudScriptExecutionTimeLimitExceeded,
    OverLimit,
    DataUpdateRateExceeded,
    APIConcurrentRequestLimitExceeded,
    CloudScriptAzureFunctionsExecutionTimeLimitExceeded,
    CloudScriptAzureFunctionsHTTPRequestError,
};
// Retried for server functions only: InvalidAPIEndpoint gives false in IsErrorCodeSafeToRetry and
// true in ErrorCodeToRetry.
constexpr BackendErrorCode kTransientForFunctions[] = {InvalidAPIEndpoint, EntityFileOperationPending,
                                                       EntityProfileVersionMismatch};
constexpr BackendErrorCode kAccountGone[] = {PlayerNotInGame, InvalidAccount, ProfileDoesNotExist, AccountDeleted};

}

bool IsErrorCodeSafeToRetry(BackendErrorCode code)
{
    return std::ranges::count(kTransient, code) > 0;
}

bool ErrorCodeToRetry(BackendErrorCode code)
{
    return IsErrorCodeSafeToRetry(code) || std::ranges::count(kTransientForFunctions, code) > 0;
}

bool IsAccountGone(BackendErrorCode code)
{
    return std::ranges::count(kAccountGone, code) > 0;
}

std::string BackendError::ToString() const
{
    std::string report = operation.empty() ? message : operation + ": " + message;
    // The map is sorted, so members come in name order, one line per complaint; a member with no
    // complaints adds nothing.
    for (const auto& [member, complaints] : details)
        for (const std::string& complaint : complaints)
            report += "\n" + member + ": " + complaint;
    return report;
}

}
