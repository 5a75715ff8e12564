/*
 * Wraps calls of server functions in an envelope, paces them and unpacks their answers. Execute
 * starts calls of high priority at once and queues the rest. ProcessQueuedCloudScriptRequests then
 * empties the queues, normal before low, for as long as the RateWindow in mClient.process has
 * room. Unwrap turns an answer's envelope into a result or an error, and relies on GetError to
 * find an error that the function reported inside its result.
 */
#include "client/calls/PlayfabFunctionUtilities.h"

#include "client/Client.h"
#include "contract/ExecuteFunction.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Guid.h"

#include <charconv>

using namespace contract;

namespace client
{

namespace
{

constexpr size_t kSendLimit = 10;
constexpr int kWindowSeconds = 15;

double GameTime()
{
    return FrameLoop::instance().frame().time;
}

// A JSON string gives its bare text, without the quotes that Dump would write, so the number 404
// and the string "404" read alike.
std::string TextOf(const Json& value)
{
    return value.IsString() ? value.AsString() : value.Dump();
}

// The whole text must be a number that fits an int: "404" gives 404, while "404x" gives none.
std::optional<int> ParseNumber(std::string_view text)
{
    int number = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
    return failure == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// From a code's name or its number.
std::optional<BackendErrorCode> ParseErrorCode(std::string_view text)
{
    // Numbers are tried first and cast as they are, so a code without a name in the enum still
    // comes through.
    if (const std::optional<int> number = ParseNumber(text))
        return static_cast<BackendErrorCode>(*number);
    return EnumFromName<BackendErrorCode>(text);
}

/// They come as an object, or as the text of one. Any other form gives none.
decltype(BackendError::details) ReadDetails(const Json& details)
{
    try
    {
        return Deserialise<decltype(BackendError::details)>(TextOf(details));
    }
    catch (const JsonError&)
    {
        return {};
    }
}

}

void RateWindow::Add(std::string functionName)
{
    mSends.push_back({GameTime(), std::move(functionName)});
}

void RateWindow::UpdateRequestTimeLogs()
{
    // Sends stand in the order they were added, so the scan can stop at the first that is recent
    // enough. One exactly 15 seconds old still counts.
    while (!mSends.empty() && GameTime() - mSends.front().time > kWindowSeconds)
        mSends.pop_front();
}

bool RateWindow::IsFull() const
{
    return mSends.size() >= kSendLimit;
}

void RateWindow::WarnOfLimit(size_t waitingCount)
{
    // With 10 sends in the window and 3 calls waiting the count is 13. While it stays 13, later
    // frames log nothing, so a blocked queue does not fill the log.
    const size_t count = mSends.size() + waitingCount;
    if (std::exchange(mLimitHitWarningCount, count) == count)
        return;

    Json::Array names;
    for (const Send& send : mSends)
        names.push_back(send.functionName);
    Debug::LogWarningFormat("PlayFab Limit Hit: {} in the last {} seconds", count, kWindowSeconds);
    Debug::LogWarning(Json(std::move(names)).Dump());
}

void PlayfabFunctionUtilities::Execute(AzureFunction function, Json request, CallPriority priority,
                                       bool inPlaystreamEvent, CallEnding ending)
{
    const ExecuteFunctionRequest envelope{
        .FunctionName = EnumName(function) + mClient.clientVersionManager.azureFunctionPostfix(),
        .Entity = mClient.playfabAccountManager.entity,
        .FunctionParameter = std::move(request),
        .GeneratePlayStreamEvent = inPlaystreamEvent,
        .CallId = NewGuid(),
    };
    BackendCall call{
        .kind = BackendCall::Kind::ServerFunction,
        .name = envelope.FunctionName,
        .body = Serialise(envelope),
        .latencyKey = {{services::LatencyEventType::AzureFunction, ToIndex(function)}},
        .ending = std::move(ending),
    };

    // High priority skips both queues, and with them the check of the rate limit.
    if (priority == CallPriority::High)
        mClient.calls.Start(std::move(call));
    else
        (priority == CallPriority::Low ? mRequestQueueLowPriority : mRequestQueue).push_back(std::move(call));
}

void PlayfabFunctionUtilities::ProcessQueuedCloudScriptRequests()
{
    RateWindow& window = mClient.process.rateWindow;
    window.UpdateRequestTimeLogs();

    const size_t waitingCount = mRequestQueue.size() + mRequestQueueLowPriority.size();
    while (!IsIdle())
    {
        // Asked again before each call. When the window is full, the remaining calls keep their
        // places for a later frame.
        if (window.IsFull())
            return window.WarnOfLimit(waitingCount);

        // Chosen anew for each call, so a low one goes out only when no normal one waits.
        auto& queue = mRequestQueue.empty() ? mRequestQueueLowPriority : mRequestQueue;
        BackendCall call = std::move(queue.front());
        queue.pop_front();
        mClient.calls.Start(std::move(call));
    }
}

// Each queue is swapped for an empty one before its calls start, so a call queued meanwhile cannot
// disturb the loop.
void PlayfabFunctionUtilities::ClearRequests()
{
    // The limit is only the client's courtesy to the server, and a call that waits behind it may hold what the player
    // has done, as founding a club. In the order of the pump, so that the backend takes them as it would have.
    for (std::deque<BackendCall>* queue : {&mRequestQueue, &mRequestQueueLowPriority})
        for (BackendCall& call : std::exchange(*queue, {}))
            mClient.calls.Start(std::move(call));
}

// The presence of ErrorMessage alone marks a failure. Where HttpCode or Error cannot be read, the
// default of BackendError stands.
std::optional<BackendError> PlayfabFunctionUtilities::GetError(const Json& functionResult)
{
    const Json* message = functionResult.Find("ErrorMessage");
    if (!message)
        return std::nullopt;

    BackendError error{.message = TextOf(*message), .details = ReadDetails(functionResult["ErrorDetails"])};
    error.httpCode = ParseNumber(TextOf(functionResult["HttpCode"])).value_or(error.httpCode);
    if (const Json* status = functionResult.Find("HttpStatus"))
        error.httpStatus = TextOf(*status);
    error.code = ParseErrorCode(TextOf(functionResult["Error"])).value_or(error.code);
    // A message that names a code overrules the code.
    error.code = ParseErrorCode(error.message).value_or(error.code);
    return error;
}

std::variant<Json, BackendError> PlayfabFunctionUtilities::Unwrap(const Json& envelope)
{
    auto answer = FromJson<ExecuteFunctionResult>(envelope);
    // The function's own report comes before the envelope's error, so when both are there the
    // former is returned.
    if (std::optional<BackendError> error = GetError(answer.FunctionResult))
        return std::move(*error);

    // A function that broke off would break off again, so it is sent again only when it names a passing cause.
    if (answer.Error)
        return BackendError{.code = ParseErrorCode(answer.Error->Error).value_or(BackendErrorCode::InvalidRequest),
                            .message = answer.Error->Error + ": " + answer.Error->Message};
    return std::move(answer.FunctionResult);
}

}
