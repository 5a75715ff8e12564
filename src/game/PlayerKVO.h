#pragma once

#include "model/cards/Person.h"
#include "platform/core/Lifetime.h"

#include <functional>

namespace model
{
struct PlayerUserData;
}

namespace game
{

class Game;

/// The user's profile: the person who manages the club, and the club itself.
class PlayerKVO final : public model::Person
{
public:
    explicit PlayerKVO(Game& game);

    /// Builds the club from the loaded records and, on a day's first visit, has the backend begin the new day.
    void OnStart(std::function<void()> onComplete);

    /// Never null.
    model::Team* team() const override { return mTeam.get(); }
    const std::shared_ptr<model::Team>& sharedTeam() const { return mTeam; }
    /// Null before the start.
    const model::PlayerUserData* data() const;

private:
    void OnTeamBuilt(std::function<void()> onComplete);
    void OnNewDayLogin(std::function<void()> onComplete);

    Game& mGame;
    std::shared_ptr<model::Team> mTeam;
    Lifetime mLifetime;
};

}
