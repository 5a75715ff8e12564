#pragma once

#include "client/ProcessClient.h"
#include "game/ports/Interface.h"
#include "services/ProcessServices.h"

namespace app
{

class App;

/// Runs one session after another for as long as the process lives: the splash, then an `App`, and after a reload the
/// same again. It holds what they share. The program makes one, after the `Platform` and the `Device`.
class AppRunner
{
public:
    /// The backend and the interface must outlive it.
    AppRunner(contract::BackendTransport& backend, const game::Interface& interface);
    ~AppRunner();

    /// Null while the splash is shown.
    App* app() const { return mApp.get(); }
    /// How many have been started, the current one included.
    int sessionCount() const { return mSessionCount; }

private:
    void ShowSplash();
    void StartSession();

    services::ProcessServices mServices;
    client::ProcessClient mClient;
    game::Interface mInterface;
    std::unique_ptr<App> mApp;
    int mSessionCount = 0;
    Lifetime mLifetime;
    Connection mEndOfFrame;
};

}
