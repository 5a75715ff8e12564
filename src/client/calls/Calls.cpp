/*
 * Joins the templates of Calls.h to the running client: server functions go to
 * PlayfabFunctionUtilities, which may queue them, while client calls go straight to the
 * CallRunner.
 */
#include "client/calls/Calls.h"

#include "client/Client.h"

namespace client
{

DialogHold HoldLoadingDialog(bool showAdvertLoading)
{
    Client& client = Client::instance();
    // The dialog is shown here because Hold arranges no more than its hiding.
    client.dialogs.ShowLoading(showAdvertLoading);
    return client.loadingDialog.Hold();
}

void detail::Execute(AzureFunction function, Json request, contract::CallPriority priority, bool inPlaystreamEvent,
                     CallEnding ending)
{
    Client::instance().functions.Execute(function, std::move(request), priority, inPlaystreamEvent, std::move(ending));
}

void detail::Call(ClientCall call, Json request, CallEnding ending)
{
    Client::instance().calls.Start({
        .name = EnumName(call),
        .body = request.Dump(),
        .latencyKey = {{services::LatencyEventType::PlayfabCall, ToIndex(call)}},
        .ending = std::move(ending),
    });
}

}
