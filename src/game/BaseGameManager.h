#pragma once

#include "game/Game.h"

namespace game
{

/// Base of the objects that mirror the user's records and run the game's rules. `Game` starts them in a fixed order and
/// updates them once all are ready.
///
/// A manager's constructor says which records it watches, because results arrive before it has started. It must not
/// touch the team or other managers yet.
class BaseGameManager
{
public:
    explicit BaseGameManager(Game& game) : mGame(game) {}
    BaseGameManager(const BaseGameManager&) = delete;
    virtual ~BaseGameManager() = default;

    /// An override calls this first, and `SetReady` once its data is in place.
    virtual void OnStart() { mIsStarting = true; }
    /// True keeps every later manager from starting.
    virtual bool InterruptStart() { return false; }
    virtual bool AreOnStartDependenciesReady() const { return true; }
    /// Each frame in which the game waits for this manager alone.
    virtual void OnHoldingUpStart() {}
    /// Each frame once every manager is ready.
    virtual void OnUpdate() {}
    /// Each frame, ready or not.
    virtual void OnAlwaysUpdate() {}
    /// The game is ending. Every manager still exists.
    virtual void OnDestroy() {}

    virtual bool isReady() const { return mIsReady; }
    bool isStarting() const { return mIsStarting; }

protected:
    void SetReady(bool ready = true) { mIsReady = ready; }

    model::Team& team() const { return mGame.team(); }
    /// The user's records. They are replaced whole, so look one up each time.
    model::SaveData& save() const { return mGame.save(); }

    /// Calls the listener, with the former record or null, whenever a result has replaced the user's `T`.
    template <class T>
    void Watch(std::function<void(const T* former)> listener)
    {
        mGame.Watch<T>(mLifetime, std::move(listener));
    }

    Game& mGame;
    /// The owner of the manager's calls and callbacks, which may end after the game has.
    Lifetime mLifetime;

private:
    bool mIsStarting = false;
    bool mIsReady = false;
};

}
