/*
 * Finds achievements and measures how far the player has come with them. `CriteriaExpression`
 * gives the parsed criteria, from which `GetProgress` and `GetTarget` read the two numbers that
 * `GetCompletionPercentage` divides. `Evaluate` takes its own path, handing the criteria text over
 * whole.
 */
#include "model/databases/goals/AchievementDatabase.h"

#include "foundation/util/Debug.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/LoadDatabase.h"
#include "model/databases/Rows.h"

namespace model
{

namespace
{

constexpr int kNoNumber = -1;

}

DEFINE_DATABASE(AchievementDatabase, achievementDatabase, "Databases/AchievementDatabase");

const LogicExpressionData* AchievementDatabaseEntry::CriteriaExpression() const
{
    if (criteria.empty())
        return nullptr;
    // Must stay a reference: its address is returned, and a local copy would leave the caller with
    // a dangling pointer.
    const LogicExpressionData& parsed = ParsedCriteria(criteria);
    return parsed.firstStatement() ? &parsed : nullptr;
}

bool AchievementDatabaseEntry::Evaluate(const CriteriaContext& context) const
{
    // `enabled` counts only here; progress, target and percentage are worked out for a disabled
    // row too.
    if (!enabled)
        return false;
    Debug::LogFormat("Evaluating {}", EnumName(achievement));
    return EvaluateCriteria(criteria, context);
}

float AchievementDatabaseEntry::GetProgress(const CriteriaContext& context) const
{
    const auto* expression = CriteriaExpression();
    // Reads the first statement only, so further conditions in the criteria do not show in the
    // progress. A value with no float form also ends as -1.
    const auto progress = expression ? expression->firstStatement()->GetValue(context).ToFloat() : std::nullopt;
    Debug::LogFormat("Progress of {}: {}", EnumName(achievement), progress ? fmt::format("{}", *progress) : "none");
    return progress.value_or(kNoNumber);
}

int AchievementDatabaseEntry::GetTarget() const
{
    const auto* expression = CriteriaExpression();
    const auto target = expression ? expression->firstStatement()->GetTarget() : std::nullopt;
    Debug::LogFormat("Target of {}: {}", EnumName(achievement), target ? std::to_string(*target) : "none");
    return target.value_or(kNoNumber);
}

float AchievementDatabaseEntry::GetCompletionPercentage(const CriteriaContext& context) const
{
    // Without a target, no progress (-1) out of no target (-1) would read as complete and unlock the achievement.
    const int target = GetTarget();
    // With a target of 50, a progress of 30 gives 60 and one of 75 gives 150. A missing progress
    // gives -1 / 50 * 100 = -2.
    return target > 0 ? GetProgress(context) / static_cast<float>(target) * 100 : 0;
}

const AchievementDatabaseEntry* AchievementDatabase::GetAchievement(Achievement achievement) const
{
    return FindRow(database, &AchievementDatabaseEntry::achievement, achievement);
}

std::vector<const AchievementDatabaseEntry*> AchievementDatabase::GetAchievements(AchievementArea area) const
{
    return RowsWhere(database,
                     [area](const auto& row) { return area == AchievementArea::Count || row.achievementArea == area; });
}

std::string AchievementDatabase::GetID(Achievement achievement) const
{
    const auto* row = GetAchievement(achievement);
    // This is `googlePlayID` on every platform; `appleID` is not consulted.
    return row ? row->googlePlayID : std::string();
}

}
