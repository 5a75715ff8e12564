#pragma once

#include "game/BaseGameManager.h"
#include "model/cards/Nationality.h"

namespace game
{

/// Looks after who the user's club is.
class TeamManager final : public BaseGameManager
{
public:
    struct ClubDetails
    {
        std::string name;
        /// The manager's name.
        std::string username;
        model::Country nationality = model::Country::England;
        int emblemID = 0;
        /// The club is being founded.
        bool isTutorial = false;
    };

    using BaseGameManager::BaseGameManager;

    void OnStart() override;

    /// Also makes the club's name the one under which others see the account. The callback may be empty.
    void UpdateClubDetails(const ClubDetails& details, std::function<void()> callback = {});
};

}
