#pragma once

#include "client/calls/CallEnding.h"
#include "contract/BackendTransport.h"
#include "platform/core/Routine.h"
#include "services/analytics/LatencyTrackerManager.h"

#include <optional>
#include <vector>

namespace client
{

class Client;

/// A call that is ready to go out.
struct BackendCall
{
    enum class Kind
    {
        /// Answers inside an envelope, and its success is dropped once a reload has begun.
        ServerFunction,
        Wrapped,
        /// Sent once, and not timed.
        Direct,
    };

    Kind kind = Kind::Wrapped;
    /// For the log.
    std::string name;
    std::string body;
    std::optional<services::LatencyTrackerManager::Key> latencyKey;
    CallEnding ending;
};

/// Sees each call through to its end. One that fails in passing is sent again after three seconds. If it fails again,
/// the network-error dialog comes up and stays while any call is still being repeated.
class CallRunner
{
public:
    explicit CallRunner(Client& client) : mClient(client) {}

    void Start(BackendCall call);

    /// Ends the calls that wait to be sent again, without a word to their callers.
    void StopResending();
    /// The same for every call.
    void DropAll();
    bool IsIdle() const { return mCalls.empty(); }

    /// Holds the network-error dialog open while something is being tried again.
    [[nodiscard]] DialogHold HoldNetworkErrorDialog();
    /// Shows that dialog with the button that reloads the game, for good.
    void ShowOutage();

private:
    struct RunningCall;
    using CallPtr = std::shared_ptr<RunningCall>;

    void Send(const CallPtr& call);
    void OnAnswer(const CallPtr& call, const contract::BackendAnswer& answer);
    void OnResult(const CallPtr& call, const Json& result);
    void OnError(const CallPtr& call, const contract::BackendError& error);
    bool CanRetry(const RunningCall& call, const contract::BackendError& error) const;
    Routine ResendRequestIn(std::weak_ptr<RunningCall> waiting, float delaySeconds);
    void Fail(const CallPtr& call, const contract::BackendError& error);
    void End(const CallPtr& call);
    /// Waits for the interface, which the boot brings up beside the login.
    Routine ShowCareerDamaged(contract::BackendError error);

    Client& mClient;
    bool mIsOutageShown = false;
    std::vector<CallPtr> mCalls;
    RoutineOwner mDamageNotice;
};

}
