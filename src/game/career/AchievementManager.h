#pragma once

#include "model/databases/goals/AchievementDatabase.h"
#include "platform/core/Lifetime.h"
#include "platform/device/Accounts.h"

namespace game
{

/// Mirrors the player's achievements on the platform's games service. It belongs to the application, and does nothing
/// while the device is offline or the player is not signed in there.
class AchievementManager
{
public:
    using Achievement = model::Achievement;
    using AchievementArea = model::AchievementArea;
    using ResultHandler = std::function<void(bool success)>;

    /// Signs in and loads the platform's list.
    void OnStart();
    bool IsReady() const;

    static std::string GetAchievementID(Achievement achievement);
    /// By the list as it was last loaded.
    bool IsAchievementUnlocked(Achievement achievement) const;
    /// The handler runs only if the platform had to be told.
    void UnlockAchievement(Achievement achievement, ResultHandler onResult = {});
    /// Reports the progress made in one part of the game, and unlocks what has been earned.
    void EvaluateCriteriaAchievements(AchievementArea area);
    void ShowAchievementUI() const;

private:
    void LoadAchievements();
    const device::Achievement* FindOnPlatform(const std::string& id) const;
    void Evaluate(const model::AchievementDatabaseEntry& row, const model::CriteriaContext& context);
    void SetAchievementProgress(const std::string& id, double percent, ResultHandler onResult = {});

    bool mIsSwitchedOn = false;
    std::vector<device::Achievement> mPlatformAchievements;
    Lifetime mLifetime;
};

}
