#pragma once

#include "game/BaseGameManager.h"

namespace game
{

/// Holds every other manager back until the user's profile is built, after having the backend set up a new career
/// where there is none.
class NewGameManager final : public BaseGameManager
{
public:
    using BaseGameManager::BaseGameManager;

    void OnStart() override;
    bool InterruptStart() override;

private:
    void OnNewGameUserDataSetup();
    void BuildProfile();
};

}
