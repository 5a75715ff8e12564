#pragma once

#include "client/calls/CallEnding.h"
#include "model/design/VersionData.h"
#include "platform/core/Lifetime.h"

#include <optional>

namespace contract
{
struct FinanceModifyResult;
struct SetClientVersionResult;
}

namespace client
{

class Client;

/// Decides, once a boot, whether this build of the game may go on, and tells the backend which build it is.
class ClientVersionManager
{
public:
    enum class State
    {
        None,
        ValidateClientVersion,
        Ready,
        /// An update dialog holds the boot.
        Failed,
    };

    NESTED_ENUM(Branch, Development, Staging, Production);

    explicit ClientVersionManager(Client& client) : mClient(client) {}

    /// Throws when the backend's table does not know this version.
    void ValidateClientVersion();
    void UpdateClientVersion(Action onComplete);

    State state() const { return mState; }
    bool isReady() const { return !mUpdatingVersion && mState == State::Ready; }
    /// The backend holds no career for this account.
    bool requiresNewGame() const { return mRequiresNewGame; }
    void OnNewGame() { mRequiresNewGame = false; }

    /// The changes to the wallet that came with the check, oldest first. The game applies them when it is ready.
    std::vector<std::shared_ptr<const contract::FinanceModifyResult>> TakeFinancesResults();

    /// What ends the name of every server function. Throws for a version that no table knows.
    std::string azureFunctionPostfix() const;
    /// The version without its dots, by which update rewards are recorded. Not for comparing versions.
    static int GetVersionInt();
    /// Throws for a title id that is neither branch's.
    static Branch GetClientBranch();

    /// This version's entry in the backend's table, once it has been looked up.
    std::optional<model::SpecificVersionData> versionData;

private:
    static bool ShouldShowSoftUpdateDialog();
    void ShowSoftUpdateDialog();
    void OnSoftUpdateSetTagResponse(bool success);
    void ForceUpdate();
    void OnResult(const contract::SetClientVersionResult& result, const Action& onComplete);
    void CompareWithStoredVersion();

    Client& mClient;
    State mState = State::None;
    bool mRequiresNewGame = false;
    bool mUpdatingVersion = false;
    Lifetime mLifetime;
};

}
