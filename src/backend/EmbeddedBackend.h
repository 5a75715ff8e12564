#pragma once

#include "backend/Fault.h"
#include "backend/PaymentCheck.h"
#include "backend/store/StoreError.h"
#include "contract/BackendTransport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

inline namespace platform
{
class Platform;
}

namespace backend
{

class Server;

struct BackendOptions
{
    /// Works on each call within `Send`, not on a thread of its own. The answer still comes on a later frame.
    bool runInline = false;
    /// Fixes every draw, and the ids of new accounts and cards, so that a run can be repeated.
    std::optional<int32_t> seed;
    /// Without it, nothing can be bought for real money.
    PaymentCheck isPaid;
    /// A career file that cannot be used throws from the constructor, unless this is set: the backend then answers
    /// every call with the reason, so that the game can show it, and can still restore a backup.
    bool startsOnUnusableFile = false;
    /// The device has logged in before, so that a career file that is missing has been lost.
    bool hasPlayedBefore = false;
};

/// The backend, running inside the game's process on the career file in the platform's data folder. Calls take effect
/// in the order in which they were sent. It outlives reloads of the game, and is used from the main thread only.
class EmbeddedBackend final : public contract::BackendTransport
{
public:
    /// Throws `StoreError`, whose message is fit to show to the player, unless the options say otherwise.
    explicit EmbeddedBackend(Platform& platform, BackendOptions options = {});
    /// Finishes the calls that have been sent, and drops their answers.
    ~EmbeddedBackend() override;

    void Send(contract::BackendRequest request, AnswerHandler onAnswer) override;

    /// The calls whose handlers have yet to run.
    int pendingCalls() const;
    /// Blocks until every call sent so far has taken effect.
    void WaitUntilIdle();
    /// Gives the device's id to the file's one career when the device has lost the id that it had. Before the first
    /// call. An id that cannot be read is left to the login, which tells the player.
    void RecoverGuest(const std::function<std::string()>& readDeviceID);

    /// For tools and tests that look behind the transport. Waits until idle; use it before the next `Send`. Throws
    /// the `StoreError` of a file that could not be used.
    Server& server();

    /// Asked about every call as it is sent. Tests set it to make the road unreliable.
    FaultPlan faults;

private:
    struct State;

    std::unique_ptr<State> mState;
};

}
