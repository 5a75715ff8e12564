/*
 * Settles one speed out of the wishes of several sources, and keeps a pause flag for each source
 * beside it. Wishes are set and withdrawn through `SetSpeed`, which stores the wish, chooses
 * afresh and looks the multiplier up in the balance data. `OnStart` makes the first wish, and with
 * it the first lookup.
 */
#include "engine/playout/SimTimeManager.h"

#include "engine/delivery/balance/DesignSimBalanceData.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"

namespace engine
{

void SimTimeManager::OnStart()
{
    // Emptied first, so that the player's `Normal` counts as a change. Otherwise `SetSpeed` could
    // return before it looks the multiplier up.
    mSpeeds.fill(Speed::NotSet);
    SetSpeed(Speed::Normal, SpeedSource::Player);
}

void SimTimeManager::SetSpeed(Speed speed, SpeedSource source)
{
    if (GetSpeed(source) == speed)
        return;
    mSpeeds[ToIndex(source)] = speed;
    Debug::LogFormat("<color=yellow>Speed{0} - {1}</color>", EnumName(speed), EnumName(source));

    const Speed chosen = ChooseSpeed();
    // Also when the speed stands: a new clock is at `Normal` without having looked its multiplier up.
    mSpeedMultiplier = DesignSimBalanceData::instance().speedMultipliers[chosen];
    if (chosen == mSpeed)
        return;
    mSpeed = chosen;
    Debug::LogFormat("<color=cyan>Sim Speed {0}</color>", EnumName(mSpeed));
}

SimSpeed SimTimeManager::ChooseSpeed() const
{
    // In order of rank. With the player at `Normal` and no override, a slow-down from the game
    // wins; once it is withdrawn, `Normal` is back.
    for (const SpeedSource source : {SpeedSource::Game, SpeedSource::DebugOverride})
        if (GetSpeed(source) != Speed::NotSet)
            return GetSpeed(source);
    return GetSpeed(SpeedSource::Player);
}

void SimTimeManager::Pause(PauseSource source)
{
    mPaused.at(ToIndex(source)) = true;
    Debug::LogFormat("<color=cyan>Pause {0}</color>", EnumName(source));
}

void SimTimeManager::UnPause(PauseSource source)
{
    // A flag, not a count: one call undoes repeated pauses from this source, and leaves those of
    // the others.
    mPaused.at(ToIndex(source)) = false;
    Debug::LogFormat("<color=cyan>UnPause {0}</color>", EnumName(source));
}

bool SimTimeManager::IsPaused() const
{
    return ContainsElement(mPaused, true);
}

SimSpeed SimTimeManager::GetDefaultSpeed(model::MatchMode mode)
{
    return DesignSimBalanceData::instance().matchDefaultSpeeds[mode];
}

SimSpeed SimTimeManager::GetSlowDownSpeed(model::MatchMode mode)
{
    return DesignSimBalanceData::instance().matchModeSlowDownSpeeds[mode];
}

const std::vector<SimSpeed>* SimTimeManager::GetPlayerSpeedControls(model::MatchMode mode)
{
    return DesignSimBalanceData::instance().TryGetMatchModePlayerSpeeds(mode);
}

}
