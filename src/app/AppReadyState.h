#pragma once

#include "app/AppState.h"
#include "platform/core/Lifetime.h"

namespace app
{

/// Continues the saved career or starts a fresh one, and stays current while it is played.
class AppReadyState final : public AppState
{
public:
    using AppState::AppState;

    void OnEnter() override;

private:
    void OpenCareer();

    Lifetime mLifetime;
};

}
