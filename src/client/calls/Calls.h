#pragma once

#include "client/calls/CallEnding.h"
#include "contract/ClientCalls.h"
#include "contract/ServerFunctions.h"
#include "platform/core/Lifetime.h"

// How the game talks to the backend. `Execute` runs a server function, and `Call` makes a plain client call:
//
//     Execute<AzureFunction::RequestOpenPack>(request, mLifetime, [this](const OpenPackResult& result) {
//         Store(result.packUserData);
//     }, {.hold = HoldLoadingDialog()});
//
// The result handler takes the result by reference or as a `std::shared_ptr`, or takes nothing. Only one that takes
// the pointer hears of an empty result; for one that takes a reference it is an error. Neither handler runs once the
// owner is gone. Queueing, the rate limit, resending and reloads are dealt with underneath.

namespace client
{

using contract::AzureFunction;
using contract::ClientCall;

/// Shows the loading dialog until this hold and all others have ended.
[[nodiscard]] DialogHold HoldLoadingDialog(bool showAdvertLoading = false);

namespace detail
{

void Execute(AzureFunction function, Json request, contract::CallPriority priority, bool inPlaystreamEvent,
             CallEnding ending);
void Call(ClientCall call, Json request, CallEnding ending);

template <auto Operation, class Handler>
CallEnding MakeEnding(const Lifetime& owner, Handler onResult, CallOptions options)
{
    using Result = contract::ResultOf<Operation>;

    auto read = [deliver = owner.Guard(std::move(onResult))](const Json& json) -> Action {
        if constexpr (std::is_invocable_v<Handler&>)
            return deliver;
        else
        {
            const std::shared_ptr<Result> result = contract::Wire<Operation>::ReadResult(json);
            if constexpr (std::is_invocable_v<Handler&, Result&>)
            {
                if (!result)
                    throw JsonError("The answer holds no result");
                return [deliver = deliver, result]() mutable { deliver(*result); };
            }
            else
                return [deliver = deliver, result]() mutable { deliver(result); };
        }
    };
    if (options.onError)
        options.onError = owner.Guard(std::move(options.onError));
    return {std::move(read), std::move(options)};
}

template <AzureFunction Function>
void Execute(const contract::RequestOf<Function>& request, CallEnding ending)
{
    using Signature = contract::Signature<Function>;
    Execute(Function, contract::Wire<Function>::WriteRequest(request), Signature::kPriority,
            Signature::kInPlaystreamEvent, std::move(ending));
}

}

template <AzureFunction Function, class Handler>
void Execute(const contract::RequestOf<Function>& request, const Lifetime& owner, Handler onResult,
             CallOptions options = {})
{
    detail::Execute<Function>(request, detail::MakeEnding<Function>(owner, std::move(onResult), std::move(options)));
}

/// For a result that nobody reads. With no owner, an error handler must hold nothing that may go away.
template <AzureFunction Function>
void Execute(const contract::RequestOf<Function>& request = {}, CallOptions options = {})
{
    detail::Execute<Function>(request, {.options = std::move(options)});
}

template <ClientCall Operation, class Handler>
void Call(const contract::RequestOf<Operation>& request, const Lifetime& owner, Handler onResult,
          CallOptions options = {})
{
    detail::Call(Operation, contract::Wire<Operation>::WriteRequest(request),
                 detail::MakeEnding<Operation>(owner, std::move(onResult), std::move(options)));
}

template <ClientCall Operation>
void Call(const contract::RequestOf<Operation>& request, CallOptions options = {})
{
    detail::Call(Operation, contract::Wire<Operation>::WriteRequest(request), {.options = std::move(options)});
}

}
