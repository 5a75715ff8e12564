#pragma once

#include "client/calls/CallRunner.h"
#include "contract/AzureFunction.h"

#include <deque>

namespace client
{

/// The server functions that were sent lately. At most ten may go out in any fifteen seconds of game time.
class RateWindow
{
public:
    void Add(std::string functionName);
    /// Forgets the sends that have left the window.
    void UpdateRequestTimeLogs();
    bool IsFull() const;
    /// Warns that calls are held back, unless the last warning gave the same count.
    void WarnOfLimit(size_t waitingCount);

private:
    struct Send
    {
        double time;
        std::string functionName;
    };

    std::deque<Send> mSends;
    size_t mLimitHitWarningCount = 0;
};

/// Queues the calls of server functions by priority, and lets them out as the rate limit allows.
/// Callers use `Execute` of Calls.h.
class PlayfabFunctionUtilities
{
public:
    explicit PlayfabFunctionUtilities(Client& client) : mClient(client) {}

    void Execute(contract::AzureFunction function, Json request, contract::CallPriority priority,
                 bool inPlaystreamEvent, CallEnding ending);

    /// Once a frame, after everything that may make a call.
    void ProcessQueuedCloudScriptRequests();
    /// For a reload: sends the calls that wait at once, past the limit. The reload drops their answers.
    void ClearRequests();
    bool IsIdle() const { return mRequestQueue.empty() && mRequestQueueLowPriority.empty(); }

    /// The error that a function reports in place of its result.
    static std::optional<contract::BackendError> GetError(const Json& functionResult);
    /// A function's result, or its error, out of the envelope in which it answers.
    static std::variant<Json, contract::BackendError> Unwrap(const Json& envelope);

private:
    Client& mClient;
    std::deque<BackendCall> mRequestQueue;
    std::deque<BackendCall> mRequestQueueLowPriority;
};

}
