#pragma once

namespace game
{

class Game;

/// Sends the player to the platform's store when the purchasing service alone keeps the game from starting.
class StoreBootWarning
{
public:
    /// How long the service is given, in seconds of game time.
    static constexpr double kPatienceSeconds = 15;

    /// Each frame in which the game waits for the store alone, with the game time at which the service began to start
    /// up: negative when it has not.
    void Update(Game& game, float purchasingStartedAt);

private:
    bool mHasSentAnalytics = false;
};

}
