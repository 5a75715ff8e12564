/*
 * Checks which pattern the phone receives for a requested strength at the player's stored level.
 * Level 1 weakens the request by a step, 3 strengthens it, 0 silences it, and with nothing stored
 * it passes unchanged. The level travels through the machine's preferences, and the result is read
 * from the phone.
 */
#include "platform/device/Device.h"
#include "presentation/audio/HapticManager.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace
{

using namespace presentation;
using device::HapticPattern;
using engine::MMVibration;

struct Haptics : testing::Test
{
    Haptics() { phone.system.hasHaptics = true; }

    std::optional<HapticPattern> Felt(MMVibration strength)
    {
        // Cleared first, so an empty result means this call caused no vibration.
        phone.system.lastHaptic.reset();
        HapticManager::Vibrate(strength);
        return phone.system.lastHaptic;
    }

    TestPlatform machine;
    device::LocalDevice phone;
};

TEST_F(Haptics, ThePlayersLevelMovesTheStrengthAStep)
{
    // At level 1, Low feels like an unshifted VeryLow, and VeryLow drops to nothing. At level 3,
    // Low becomes Medium, while Failure is already the top and stays.
    const struct
    {
        std::optional<int> level;
        MMVibration asked;
        std::optional<HapticPattern> felt;
    } cases[] = {
        {{}, MMVibration::Medium, HapticPattern::MediumImpact},
        {{}, MMVibration::VeryLow, HapticPattern::Selection},
        {{}, MMVibration::None, {}},
        {1, MMVibration::VeryLow, {}},
        {1, MMVibration::Low, HapticPattern::Selection},
        {3, MMVibration::Warning, HapticPattern::Failure},
        {3, MMVibration::Failure, HapticPattern::Failure},
        {3, MMVibration::Low, HapticPattern::MediumImpact},
        {0, MMVibration::Failure, {}},
    };
    for (const auto& c : cases)
    {
        // A stored level outlasts its row, so a row without one deletes the key.
        if (c.level)
            HapticManager::SetVibrationLevel(*c.level);
        else
            machine->preferences.DeleteKey(HapticManager::kVibrationPreference);
        EXPECT_EQ(Felt(c.asked), c.felt) << c.level.value_or(-1) << " " << EnumName(c.asked);
    }
}

TEST_F(Haptics, TheLevelIsKeptInRangeAndAPhoneWithoutAMotorNeverShakes)
{
    HapticManager::SetVibrationLevel(7);
    EXPECT_EQ(machine->preferences.GetInt(HapticManager::kVibrationPreference), 3);
    HapticManager::SetVibrationLevel(-2);
    EXPECT_EQ(machine->preferences.GetInt(HapticManager::kVibrationPreference), 0);

    phone.system.hasHaptics = false;
    HapticManager::SetVibrationLevel(3);
    EXPECT_EQ(Felt(MMVibration::Failure), std::nullopt);
    // The mapping has no empty answer and gives None the Failure pattern, so Vibrate must drop
    // None before using it.
    EXPECT_EQ(HapticManager::GetTypeForMMVibration(MMVibration::None), HapticPattern::Failure);
}

}
