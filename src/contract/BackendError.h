#pragma once

#include "foundation/util/Enum.h"

#include <map>
#include <string>
#include <vector>

namespace contract
{

ENUM(BackendErrorCode, Success = 0, ConnectionError = 2, UnkownError = 500, InvalidRequest = 1000,
     AccountNotFound = 1001, InvalidCredential = 1003, LinkedToAnotherAccount = 1010, PlayerNotInGame = 1033,
     ItemNotFound = 1047, StoreNotFound = 1048, OrderNotFound = 1049, WrongPrice = 1050, InsufficientFunds = 1059,
     NotAuthenticated = 1074, InvalidAccount = 1078, NotAuthorised = 1089, ServiceUnavailable = 1123,
     DownstreamServiceUnavailable = 1127, RequestLimitExceeded = 1130, InvalidAPIEndpoint = 1131,
     ConcurrentEditError = 1133, APIClientRequestRateLimitExceeded = 1199, CloudScriptExecutionTimeLimitExceeded = 1206,
     OverLimit = 1214, DataUpdateRateExceeded = 1287, ProfileDoesNotExist = 1298, AccountDeleted = 1322,
     APIConcurrentRequestLimitExceeded = 1342, EntityFileOperationPending = 1350, EntityProfileVersionMismatch = 1352,
     CloudScriptAzureFunctionsExecutionTimeLimitExceeded = 1470, CloudScriptAzureFunctionsHTTPRequestError = 1473,
     UnknownOperation = 1600, ContentNotFound = 1601, StorageFailure = 1602, CareerDamaged = 1603,
     CareerUnusable = 1604);

/// Why the career cannot be played: its file is damaged, or sound but out of the game's reach.
ENUM(CareerFault, Damaged, Newer, DiskFull, InUse, Inaccessible);

/// Whether a client call that failed this way may be sent again.
bool IsErrorCodeSafeToRetry(BackendErrorCode code);
/// The same for a server function, which is retried in a few more cases.
bool ErrorCodeToRetry(BackendErrorCode code);
/// Whether the account that was asked about no longer exists, so that a bot has to stand in.
bool IsAccountGone(BackendErrorCode code);

/// Why a call has no result.
struct BackendError
{
    BackendErrorCode code = BackendErrorCode::ServiceUnavailable;
    std::string message;
    int httpCode = 400;
    std::string httpStatus = "BadRequest";
    /// The complaints about each member of the request.
    std::map<std::string, std::vector<std::string>> details;
    /// The call that failed, where it is known.
    std::string operation;
    /// For a damaged career, the day of the newest backup that can take its place, as "2026-03-02".
    std::string backupDay;
    /// For `CareerDamaged` and `CareerUnusable`, what keeps the career from being played, and the file that it is
    /// about.
    CareerFault careerFault = CareerFault::Damaged;
    std::string careerFile;

    /// The full report, for the log and the error dialog.
    std::string ToString() const;
};

}
