#pragma once

namespace app
{

class App;

/// One of the application's three phases: the boot, playing, and the reload.
class AppState
{
public:
    explicit AppState(App& app) : mApp(app) {}
    AppState(const AppState&) = delete;
    virtual ~AppState() = default;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() {}

protected:
    App& mApp;
};

}
