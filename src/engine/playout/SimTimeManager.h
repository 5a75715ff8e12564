#pragma once

#include "engine/match/MatchVocabulary.h"
#include "model/design/MatchMode.h"

#include <array>

namespace engine
{

/// How fast a watched match is shown, and whether it is paused. Several sources may ask at once. The match itself
/// never reads this.
class SimTimeManager
{
public:
    using Speed = SimSpeed;
    NESTED_ENUM(SpeedSource, Player, Game, DebugOverride, Count);
    NESTED_ENUM(PauseSource, UI, PlayerInput, Tutorial, Count);

    /// Forgets the speeds asked for, but not the pauses.
    void OnStart();

    /// The game's wish comes before the developer's, and that before the player's. `NotSet` withdraws a wish.
    void SetSpeed(Speed speed, SpeedSource source);
    void SetDefaultSpeed(model::MatchMode mode, SpeedSource source) { SetSpeed(GetDefaultSpeed(mode), source); }
    void SetSlowDownSpeed(model::MatchMode mode, SpeedSource source) { SetSpeed(GetSlowDownSpeed(mode), source); }
    void DisableSlowDownSpeed(SpeedSource source) { SetSpeed(Speed::NotSet, source); }
    Speed GetSpeed(SpeedSource source) const { return mSpeeds.at(ToIndex(source)); }

    /// The speed in force.
    Speed speed() const { return mSpeed; }
    /// Divides every wait and frame interval of the presentation.
    int speedMultiplier() const { return mSpeedMultiplier; }

    void Pause(PauseSource source);
    void UnPause(PauseSource source);
    bool IsPaused() const;

    static Speed GetDefaultSpeed(model::MatchMode mode);
    static Speed GetSlowDownSpeed(model::MatchMode mode);
    /// Null for a mode whose speed the player cannot choose.
    static const std::vector<Speed>* GetPlayerSpeedControls(model::MatchMode mode);
    static bool HasPlayerSpeedControls(model::MatchMode mode) { return GetPlayerSpeedControls(mode) != nullptr; }

private:
    Speed ChooseSpeed() const;

    Speed mSpeed = Speed::Normal;
    int mSpeedMultiplier = 1;
    std::array<Speed, ToIndex(SpeedSource::Count)> mSpeeds = {};
    std::array<bool, ToIndex(PauseSource::Count)> mPaused = {};
};

}
