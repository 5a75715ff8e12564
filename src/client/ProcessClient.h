#pragma once

#include "client/calls/PlayfabFunctionUtilities.h"
#include "platform/core/SingleInstance.h"

namespace contract
{
struct FinanceModifyResult;
}

namespace client
{

/// What the client keeps through reloads of the game. The program makes one, and the transport outlives it.
class ProcessClient : public SingleInstance<ProcessClient>
{
public:
    explicit ProcessClient(contract::BackendTransport& backend) : transport(backend) {}

    contract::BackendTransport& transport;
    RateWindow rateWindow;
    /// How far the server's clock is ahead of the device's.
    TimeSpan serverTimeOffset{};
    /// How often in a row the request for the time has failed.
    int timeRetryCount = 0;
    /// Such an account is kept out of the statistics.
    bool isStaggingAccount = false;
    /// From version checks, until a game is ready to take them.
    std::vector<std::shared_ptr<const contract::FinanceModifyResult>> waitingFinancesResults;
};

}
