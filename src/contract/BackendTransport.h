#pragma once

#include "contract/BackendError.h"

#include <functional>
#include <string>
#include <variant>

namespace contract
{

/// Puts the newest sound backup in the place of a damaged career, which is kept under another name. The answer to
/// a call on a damaged career names the backup's day in `BackendError::backupDay` when there is one to restore.
constexpr std::string_view kRestoreBackup = "RestoreCareerBackup";

struct BackendRequest
{
    /// The name of a client call, `kExecuteFunction` or `kRestoreBackup`.
    std::string operation;
    /// The call's request record, as JSON text.
    std::string body;
    /// From the last login, and empty before it. A secret: never log it.
    std::string sessionTicket;
};

/// The call's result record as JSON text, or why there is none.
using BackendAnswer = std::variant<std::string, BackendError>;

/// The game's only road to the backend. It does not queue, limit or retry: the client's call layer does.
class BackendTransport
{
public:
    using AnswerHandler = std::function<void(BackendAnswer)>;

    virtual ~BackendTransport() = default;

    /// The handler runs once, on the main thread and on a later frame, unless the transport is destroyed first.
    /// A call that is lost on the way ends in `ConnectionError`, and may or may not have taken effect.
    virtual void Send(BackendRequest request, AnswerHandler onAnswer) = 0;
};

}
