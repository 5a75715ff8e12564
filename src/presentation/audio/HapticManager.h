#pragma once

#include "engine/match/MatchVocabulary.h"
#include "platform/device/System.h"

#include <string_view>

namespace presentation
{

/// The game's one way to make the phone vibrate. Callers ask for a strength of the game's own scale; the player's
/// setting moves it a step up or down, or switches it off, and it is played as one of the phone's own patterns.
/// It needs the `Platform` and the `Device`.
namespace HapticManager
{

using MMVibration = engine::MMVibration;

enum class MMVibrationLevel
{
    Off,
    Low,
    Medium,
    High,
};

constexpr std::string_view kVibrationPreference = "Vibration";

void Vibrate(MMVibration strength);
/// Kept between 0 and 3.
void SetVibrationLevel(int level);
/// What `Vibrate` would play at the player's level.
MMVibration AdjustedStrength(MMVibration strength);
/// The failure pattern for anything that is not a strength.
device::HapticPattern GetTypeForMMVibration(MMVibration strength);

}

}
