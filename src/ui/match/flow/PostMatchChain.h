#pragma once

#include <functional>
#include <memory>

namespace engine
{
class SimData;
}

namespace ui
{

/// What follows a finished match that the player has seen: the result dialog, then the posting of the result, then
/// either the game state moves on or the caller's action runs. A chain that is running is not started again.
class PostMatchChain
{
public:
    using Action = std::function<void()>;

    /// False when a chain is already running.
    static bool Start(std::shared_ptr<engine::SimData> match, bool updateStates, Action onComplete);
    static bool isRunning();

    /// Posts a finished match to the backend under the loading dialog, the one way every end of a match does: a quick
    /// match as a quick match, a replay only while a finished live match waits for it, any other match as a league
    /// match. `onPosted` runs when the reply has been handled, or at once when nothing is posted.
    static void PostResult(const std::shared_ptr<engine::SimData>& match, Action onPosted);

private:
    static void Post(const std::shared_ptr<engine::SimData>& match, bool updateStates, Action onComplete);
};

}
