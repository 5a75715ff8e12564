/*
 * Turns a broken precondition into a `CallError`, which leaves the open transaction before it is
 * committed.
 */
#include "backend/Refusal.h"

#include "foundation/util/Debug.h"

namespace backend
{

void LogRefusal(std::string_view reason)
{
    Debug::LogFormat("Refused: {}", reason);
}

void Require(bool holds, std::string_view complaint)
{
    if (!holds)
        throw CallError(contract::BackendErrorCode::InvalidRequest, std::string(complaint));
}

}
