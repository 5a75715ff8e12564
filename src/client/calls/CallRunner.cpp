/*
 * Sends calls to the backend, resends those that failed in a way worth repeating, and hands the
 * result or final error to the caller. mCalls is the lasting owner of a call, while pending
 * answers and resend routines keep weak pointers, so removing a call there silences it. An answer
 * goes through OnAnswer to OnResult or OnError, and End runs before the caller's handler does. The
 * first failure is retried quietly; from the second on, the call holds the network-error dialog.
 */
#include "client/calls/CallRunner.h"

#include "client/Client.h"
#include "client/calls/PlayfabUtilities.h"
#include "contract/ExecuteFunction.h"
#include "foundation/util/Debug.h"
#include "services/Services.h"

using namespace contract;

namespace client
{

namespace
{

constexpr float kRetrySeconds = 3;
constexpr float kSlowRetrySeconds = 5;
/// The retries behind the dialog that are made before they slow down.
constexpr int kQuickRetries = 4;
/// A retry behind the dialog that has had no answer after this long is made again.
constexpr float kResponseTimeoutSeconds = 300;

/// The first resend is made quietly. The second comes with the dialog, at once.
float ResendDelay(int resendsSoFar)
{
    // The wait depends on the resends already made: 0 gives 3 seconds, 1 gives none, 2 to 4 give
    // 3, and 5 or more give 5.
    if (resendsSoFar == 1)
        return 0;
    return resendsSoFar <= kQuickRetries ? kRetrySeconds : kSlowRetrySeconds;
}

}

struct CallRunner::RunningCall : BackendCall
{
    explicit RunningCall(BackendCall call) : BackendCall(std::move(call)) {}

    bool isFunction() const { return kind == Kind::ServerFunction; }

    int retryCount = 0;
    DialogHold networkErrorDialog;
    RoutineOwner resend;
};

void CallRunner::Start(BackendCall call)
{
    const auto running = std::make_shared<RunningCall>(std::move(call));
    mCalls.push_back(running);
    Send(running);
}

void CallRunner::StopResending()
{
    // Iterates over a copy, because End erases from mCalls. Calls ended here get neither a result
    // nor an error.
    for (const CallPtr& call : std::vector(mCalls))
        if (call->retryCount > 0)
            End(call);
}

void CallRunner::DropAll()
{
    // mCalls is already empty when the old calls are destroyed, so code run by their destructors
    // cannot meet a half-cleared list.
    std::exchange(mCalls, {});
}

DialogHold CallRunner::HoldNetworkErrorDialog()
{
    // Once the quit dialog is up it must not be replaced by the retry one. The empty hold also
    // stops the timed resending in ResendRequestIn.
    if (mIsOutageShown)
        return {};
    mClient.dialogs.ShowNetworkError(Dialogs::NetworkErrorMode::NoInternetRetryAction);
    return mClient.networkErrorDialog.Hold();
}

void CallRunner::ShowOutage()
{
    mIsOutageShown = true;
    mClient.networkErrorDialog.ForgetHolds();
    mClient.dialogs.ShowNetworkError(Dialogs::NetworkErrorMode::QuitApp);
}

void CallRunner::Send(const CallPtr& call)
{
    if (call->isFunction())
    {
        mClient.process.rateWindow.Add(call->name);
        Debug::LogFormat("<color=cyan>{}</color>", call->name);
    }
    if (call->latencyKey)
        mClient.services.analytics.latencyTrackerManager.StartTracking(*call->latencyKey);

    // The body is copied because a resend needs it again, and the ticket is read at each send, so
    // a resend uses the current session's.
    BackendRequest request{
        .operation = call->isFunction() ? std::string(kExecuteFunction) : call->name,
        .body = call->body,
        .sessionTicket = mClient.playfabAccountManager.clientPlayfabSessionId,
    };
    // The runner alone owns its calls, so the answer to one that has ended or outlived it finds nobody.
    mClient.process.transport.Send(std::move(request), [this, sent = std::weak_ptr(call)](BackendAnswer answer) {
        // The locked pointer keeps the call alive through OnAnswer, even after End has removed it
        // from mCalls.
        if (const CallPtr running = sent.lock())
            OnAnswer(running, answer);
    });
}

void CallRunner::OnAnswer(const CallPtr& call, const BackendAnswer& answer)
{
    if (const auto* error = std::get_if<BackendError>(&answer))
    {
        Debug::LogFormat("Playfab Request Error: {} - Error - {}", call->name, error->ToString());
        return OnError(call, *error);
    }

    // A garbled answer and an error wrapped in a function's answer both join the same path as a
    // transport error, so they may be resent too.
    std::variant<Json, BackendError> outcome;
    try
    {
        const Json json = Json::Parse(std::get<std::string>(answer));
        outcome = call->isFunction() ? PlayfabFunctionUtilities::Unwrap(json) : json;
    }
    catch (const JsonError&)
    {
        // The parser's complaint would quote the answer, which may hold a session's ticket.
        outcome = BackendError{.code = BackendErrorCode::ServiceUnavailable, .message = "The answer is garbled"};
    }

    if (auto* error = std::get_if<BackendError>(&outcome))
    {
        Debug::LogFormat("Function: {} ErrorCode: {} ErrorMessage: {}", call->name, EnumName(error->code),
                         error->message);
        return OnError(call, *error);
    }
    OnResult(call, std::get<Json>(outcome));
}

void CallRunner::OnResult(const CallPtr& call, const Json& result)
{
    if (call->latencyKey)
        mClient.services.analytics.latencyTrackerManager.FinishTracking(*call->latencyKey, call->retryCount);
    End(call);

    if (call->isFunction() && mClient.isReloading())
        return Debug::Log("Ignoring callback as the game reloaded.");
    if (!call->ending.read)
        return;

    // Reading is split from delivering so that a JsonError thrown inside the caller's handler is
    // not mistaken for an unreadable result. An unreadable one is not resent, since the call has
    // ended.
    Action deliver;
    try
    {
        deliver = call->ending.read(result);
    }
    catch (const JsonError& error)
    {
        return Fail(call, {.code = BackendErrorCode::InvalidRequest, .message = error.what(), .operation = call->name});
    }
    deliver();
}

void CallRunner::OnError(const CallPtr& call, const BackendError& error)
{
    // Whatever the call was for, the career cannot go on until the player has chosen what to do.
    if (error.code == BackendErrorCode::CareerDamaged || error.code == BackendErrorCode::CareerUnusable)
    {
        End(call);
        mDamageNotice.StopAll();
        mDamageNotice.Start(ShowCareerDamaged(error));
        return;
    }
    if (!CanRetry(*call, error))
    {
        End(call);
        return Fail(call, error);
    }

    if (call->retryCount > 0)
        call->networkErrorDialog = HoldNetworkErrorDialog();
    // Stops a routine that may still be waiting out the response timeout, or the call would be
    // resent by two routines.
    call->resend.StopAll();
    call->resend.Start(ResendRequestIn(call, ResendDelay(call->retryCount)));
}

bool CallRunner::CanRetry(const RunningCall& call, const BackendError& error) const
{
    if (call.kind == BackendCall::Kind::Direct || mClient.isReloading() || !mClient.dialogs.CanShow())
        return false;
    return call.isFunction() ? ErrorCodeToRetry(error.code) : IsErrorCodeSafeToRetry(error.code);
}

Routine CallRunner::ResendRequestIn(std::weak_ptr<RunningCall> waiting, float delaySeconds)
{
    // The call owns this routine, which must not keep the call alive in turn.
    RunningCall& call = *waiting.lock();
    // Behind the dialog, an unanswered send is repeated after 300 seconds with no further delay. A
    // quiet resend holds no dialog, and the routine ends after it.
    for (;; delaySeconds = 0)
    {
        ++call.retryCount;
        const bool namesDelay = call.isFunction() && call.retryCount == 1;
        Debug::LogFormat("Playfab Retrying Request: {} - Retry Count - {}{}", call.name, call.retryCount,
                         namesDelay ? fmt::format(" - in - {}sec", delaySeconds) : "");
        if (delaySeconds > 0)
            co_await WaitForRealSeconds(delaySeconds);
        co_await NextFrame();
        Send(waiting.lock());

        if (!call.networkErrorDialog)
            co_return;
        co_await WaitForRealSeconds(kResponseTimeoutSeconds);
    }
}

void CallRunner::Fail(const CallPtr& call, const BackendError& error)
{
    if (const ErrorHandler& onError = call->ending.options.onError)
        onError(error);
    else
        PlayfabUtilities::OnErrorCallback(error);
}

// Takes the error by value, since the routine may wait many frames after the caller's copy is
// gone.
Routine CallRunner::ShowCareerDamaged(BackendError error)
{
    while (!mClient.dialogs.CanShow())
        co_await NextFrame();
    PlayfabUtilities::OnCareerDamaged(error);
}

void CallRunner::End(const CallPtr& call)
{
    // The caller must hold its own pointer: a reference to the element inside mCalls would no
    // longer name this call once it is erased.
    std::erase(mCalls, call);
    call->resend.StopAll();
    call->networkErrorDialog.Release();
    call->ending.options.hold.Release();
}

}
