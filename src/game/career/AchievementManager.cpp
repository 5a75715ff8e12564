/*
 * Keeps a copy of the platform's achievement list and reports progress against it. OnStart signs
 * in and, on success, loads the list, which later lookups use to tell what is completed and how
 * far the rest has come. EvaluateCriteriaAchievements picks the rows of one area, and Evaluate
 * unlocks each, reports a percentage or leaves it alone. A report does not alter the copy, so an
 * achievement unlocked in this session still reads as locked until the list is loaded again.
 */
#include "game/career/AchievementManager.h"

#include "client/Client.h"
#include "foundation/util/Collections.h"
#include "game/Game.h"
#include "model/databases/Databases.h"
#include "model/design/FeatureToggleDesignData.h"
#include "model/team/Team.h"
#include "platform/device/Device.h"

namespace game
{

using namespace model;

namespace
{

constexpr double kComplete = 100;

device::GamesService& Games()
{
    return device::Device::instance().games;
}

/// At a login there are records, but no game yet. Nothing for an account without a career.
std::optional<CriteriaContext> CurrentCareer()
{
    // The saved records are the fallback both when no game is active and when the game's club has
    // no player record yet.
    if (Game::isActive() && Game::instance().team().playerUserData())
        return Game::instance().criteriaContext();
    if (const auto& save = client::Client::instance().userDataManager.saveData(); save && save->playerUserData)
        return CriteriaContext{.save = save.get(), .now = client::TimeManager::UTCNow()};
    return std::nullopt;
}

}

void AchievementManager::OnStart()
{
    mIsSwitchedOn = FeatureToggleDesignData::instance()->IsFeatureActive(Features::AchievementsAndroid);
    if (!mIsSwitchedOn)
        return;
    // The callback captures this, so it goes through the lifetime's guard in case the answer comes
    // after the manager has gone.
    Games().Authenticate(mLifetime.Guard([this](device::GamesService::SignInStatus status) {
        if (status == device::GamesService::SignInStatus::Success)
            LoadAchievements();
    }));
}

void AchievementManager::LoadAchievements()
{
    Games().LoadAchievements(mLifetime.Guard([this](const auto& list) { mPlatformAchievements = list; }));
}

bool AchievementManager::IsReady() const
{
    // Whether the list has arrived is not part of the answer. Until it has, every achievement
    // counts as locked and without progress.
    return mIsSwitchedOn && client::NetworkManager::HasInternetConnection() && Games().IsAuthenticated();
}

std::string AchievementManager::GetAchievementID(Achievement achievement)
{
    return Databases::instance().achievementDatabase().GetID(achievement);
}

const device::Achievement* AchievementManager::FindOnPlatform(const std::string& id) const
{
    return Find(mPlatformAchievements, [&](const device::Achievement& known) { return known.id == id; });
}

bool AchievementManager::IsAchievementUnlocked(Achievement achievement) const
{
    // False can also mean that the service is not ready, so it does not prove that the achievement
    // is still to be earned.
    if (!IsReady() || achievement == Achievement::Count)
        return false;
    const device::Achievement* known = FindOnPlatform(GetAchievementID(achievement));
    return known && known->completed;
}

void AchievementManager::UnlockAchievement(Achievement achievement, ResultHandler onResult)
{
    if (IsReady() && !IsAchievementUnlocked(achievement))
        SetAchievementProgress(GetAchievementID(achievement), kComplete, std::move(onResult));
}

void AchievementManager::EvaluateCriteriaAchievements(AchievementArea area)
{
    // One context serves all the rows, so they are judged at the same moment.
    const std::optional<CriteriaContext> career = IsReady() ? CurrentCareer() : std::nullopt;
    if (!career)
        return;
    // A row without criteria is skipped here, and is left to a direct call of UnlockAchievement.
    for (const AchievementDatabaseEntry* row : Databases::instance().achievementDatabase().GetAchievements(area))
        if (!row->criteria.empty() && !IsAchievementUnlocked(row->achievement))
            Evaluate(*row, *career);
}

void AchievementManager::Evaluate(const AchievementDatabaseEntry& row, const CriteriaContext& context)
{
    const device::Achievement* known = FindOnPlatform(row.googlePlayID);
    const double percent = row.GetCompletionPercentage(context);
    // Below 100, only a gain is reported: with 40 on the platform, 55 is sent, while 40 or 30 is
    // not. A row that the list does not have counts as 0, so its first progress above 0 is sent.
    if (percent >= kComplete && row.Evaluate(context))
        UnlockAchievement(row.achievement);
    else if (percent >= kComplete || percent > (known ? known->percentCompleted : 0))
        SetAchievementProgress(row.googlePlayID, percent);
}

void AchievementManager::SetAchievementProgress(const std::string& id, double percent, ResultHandler onResult)
{
    // A missing handler is passed on as null; guarding an empty one would hide from the service
    // that there is nothing to call.
    Games().ReportProgress(id, percent, onResult ? ResultHandler(mLifetime.Guard(std::move(onResult))) : nullptr);
}

void AchievementManager::ShowAchievementUI() const
{
    if (IsReady())
        Games().ShowAchievements();
}

}
