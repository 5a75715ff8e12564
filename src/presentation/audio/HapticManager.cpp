/*
 * Scales a requested vibration by the player's stored level and plays the result as a device
 * pattern. `Vibrate` checks the device first, then passes the strength through `AdjustedStrength`
 * and `GetTypeForMMVibration`. The level is read from the preferences on each request, so a change
 * by `SetVibrationLevel` counts from the next one.
 */
#include "presentation/audio/HapticManager.h"

#include "platform/core/Platform.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace presentation::HapticManager
{

namespace
{

constexpr MMVibrationLevel kDefaultLevel = MMVibrationLevel::Medium;

MMVibrationLevel StoredLevel()
{
    // The stored number is cast unchecked; one outside the enum reaches the `default` below and
    // leaves the strength as asked.
    return static_cast<MMVibrationLevel>(
        Platform::instance().preferences.GetInt(kVibrationPreference, static_cast<int>(kDefaultLevel)));
}

}

MMVibration AdjustedStrength(MMVibration strength)
{
    int adjusted = static_cast<int>(strength);
    switch (StoredLevel())
    {
    case MMVibrationLevel::Off:
        return MMVibration::None;
    case MMVibrationLevel::Low:
        --adjusted;
        break;
    case MMVibrationLevel::High:
        ++adjusted;
        break;
    default:
        break;
    }
    // A step down from VeryLow ends here as None, while a step up from Failure is capped at
    // Failure.
    if (adjusted < static_cast<int>(MMVibration::VeryLow))
        return MMVibration::None;
    return static_cast<MMVibration>(std::min(adjusted, static_cast<int>(MMVibration::Failure)));
}

device::HapticPattern GetTypeForMMVibration(MMVibration strength)
{
    using enum device::HapticPattern;
    switch (strength)
    {
    case MMVibration::VeryLow:
        return Selection;
    case MMVibration::Low:
        return LightImpact;
    case MMVibration::Medium:
        return MediumImpact;
    case MMVibration::Warning:
        return Warning;
    default:
        return Failure;
    }
}

void Vibrate(MMVibration strength)
{
    device::System& system = device::Device::instance().system;
    if (!system.SupportsHaptics())
        return;
    // None must stop here, because `GetTypeForMMVibration` would turn it into the failure pattern.
    if (const MMVibration adjusted = AdjustedStrength(strength); adjusted != MMVibration::None)
        system.PlayHaptic(GetTypeForMMVibration(adjusted));
}

void SetVibrationLevel(int level)
{
    Platform::instance().preferences.SetInt(kVibrationPreference, std::clamp(level, 0, 3));
}

}
