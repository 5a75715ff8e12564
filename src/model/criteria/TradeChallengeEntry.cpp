/*
 * Decides whether a trade challenge is open, complete, claimed or used up, and supplies its texts
 * and progress. Schedules come from the design data, while claims and placed cards come from the
 * context's save. `EvaluateChallenge` first asks whether the challenge is available and unlocked,
 * and only then tests its criteria and card requirements. Branched challenges override both
 * evaluation and unlocking, so that parents and children depend on one another.
 */
#include "model/criteria/TradeChallengeEntry.h"

#include "foundation/text/Localisation.h"
#include "foundation/util/Collections.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/SaveData.h"
#include "model/save/TradeChallengeUserData.h"

#include <algorithm>

namespace model
{
namespace
{

// When a challenge starts and ends, and when it is activated, which is the start plus a wait in
// days.
struct TimeWindow
{
    DateTime start;
    DateTime end;
    DateTime activation;
};

// Empty when no event has the challenge, or when its event has no times for it. Callers choose
// what that means: such a challenge never ends and is within its time range, but is not activated.
std::optional<TimeWindow> TimeWindowOf(int challengeId)
{
    const auto event = TradeChallengeDesignData::instance()->GetTimedEventData(challengeId);
    const auto times = event ? event->GetChallengeTime(challengeId) : std::nullopt;
    if (!times)
        return std::nullopt;
    const DateTime start = times->GetStartDate(event->startDateUTC);
    // Held as a double so that part of a day survives: an offset of 1.5 becomes 129600 seconds,
    // which puts the activation 36 hours after the start.
    const std::chrono::duration<double, std::chrono::days::period> wait(times->activateDaysOffset);
    return TimeWindow{start, times->GetEndDate(event->endDateUTC),
                      start + SpanOfSeconds(wait / std::chrono::seconds(1))};
}

bool IsClaimed(int challengeId, const CriteriaContext& context)
{
    const auto& record = context.RequireSave().tradeChallengeUserData;
    // A save without a challenge record counts as nothing claimed.
    return record && record->ClaimedChallenge(challengeId);
}

bool AreAllClaimed(const std::vector<int>& challengeIds, const CriteriaContext& context)
{
    // True for an empty list, so a challenge that requires no others passes.
    return std::ranges::all_of(challengeIds, [&](int id) { return IsClaimed(id, context); });
}

/// The context in which "PTC" means this challenge.
CriteriaContext AsCurrentChallenge(const TradeChallengeEntry& entry, const CriteriaContext& context)
{
    // Changes a copy, so the caller's context keeps its own current challenge. The copy points at
    // the entry, which must outlive it.
    CriteriaContext current = context;
    current.variables.currentChallenge = &entry;
    return current;
}

}

bool TradeChallengeEntry::EvaluateChallenge(const CriteriaContext& context) const
{
    // `Unlocked` is virtual, so for a branched child this also takes in its parent's conditions.
    if (!Available(context.now) || !Unlocked(context))
        return false;

    return EvaluateCriteria(criteriaData.criteria, AsCurrentChallenge(*this, context)) &&
           AllCountryRequirementsMet(context) && AllSpecificPlayerRequirementsMet(context) &&
           PlayerCountRequirementMet(context);
}

bool TradeChallengeEntry::Unlocked(const CriteriaContext& context) const
{
    return MeetsTierRequirement(context) && MeetsPreviousChallengesRequirements(context);
}

bool TradeChallengeEntry::Available(DateTime now) const
{
    return !TradeChallengeDesignData::instance()->IsChallengeDisabled(id) && !HasEnded(now);
}

bool TradeChallengeEntry::HasTimeWindow() const
{
    return TimeWindowOf(id).has_value();
}

bool TradeChallengeEntry::HasEnded(DateTime now) const
{
    const auto window = TimeWindowOf(id);
    return window && window->end < now;
}

bool TradeChallengeEntry::WithinTimeRange(DateTime now) const
{
    const auto window = TimeWindowOf(id);
    // The start belongs to the range and the end does not.
    return !window || (window->start <= now && now < window->end);
}

bool TradeChallengeEntry::IsActivated(DateTime now) const
{
    const auto window = TimeWindowOf(id);
    return window && window->activation < now;
}

bool TradeChallengeEntry::MeetsTierRequirement(const CriteriaContext& context) const
{
    // Returns before the save is asked for, so a challenge open to any tier needs none here. Where
    // tiers are listed, a user whose tier is unknown does not qualify.
    if (tierRequirements.empty())
        return true;
    const auto& career = context.RequireSave().careerXPUserData;
    const std::optional<int> tier = career ? career->GetPlayerTierFromLevel() : std::nullopt;
    return tier && std::ranges::count(tierRequirements, *tier) > 0;
}

bool TradeChallengeEntry::MeetsPreviousChallengesRequirements(const CriteriaContext& context) const
{
    return AreAllClaimed(requiresChallenges, context);
}

bool TradeChallengeEntry::Claimed(const CriteriaContext& context) const
{
    return IsClaimed(id, context);
}

bool TradeChallengeEntry::IsDealt(const TradeChallengeUserData& record) const
{
    if (challengeType == ChallengeType::DailyPTC)
        return ContainsElement(record.activeDailyChallengeIDs, id);
    // Kinds other than daily and weekly are not dealt out, so they pass without a look at the
    // record.
    return challengeType != ChallengeType::WeeklyPTC || ContainsElement(record.activeWeeklyChallengeIDs, id);
}

bool TradeChallengeEntry::IsUsedUp(const TradeChallengeUserData& record) const
{
    // Daily and weekly challenges have claim lists of their own; the remaining kinds, apart from
    // repeatable ones, use the same record as `Claimed`.
    switch (challengeType)
    {
    case ChallengeType::Repeatable:
        return false;
    case ChallengeType::DailyPTC:
        return ContainsElement(record.claimedDailyChallengeIDs, id);
    case ChallengeType::WeeklyPTC:
        return ContainsElement(record.claimedWeeklyChallengeIDs, id);
    default:
        return record.ClaimedChallenge(id);
    }
}

std::string TradeChallengeEntry::GetTitle() const
{
    if (titleID.empty())
        return title;
    // The first sub-goal's target goes into the localised title, so a goal such as "Runs>=250"
    // supplies 250. If that goal has no whole number as its target, the default title is used; if
    // there is no sub-goal, the title is localised without a number.
    if (const LogicStatement* firstGoal = criteriaData.SubLogicExpression(0))
    {
        const std::optional<int> target = firstGoal->GetTarget();
        if (!target)
            return std::string(TradeChallengesDatabase::DEFAULT_CHALLENGE_TITLE_TEXT);
        return Localisation::Localise(titleID, {.intValue1 = *target});
    }
    return Localisation::Localise(titleID);
}

std::string TradeChallengeEntry::GetDescription() const
{
    return descriptionID.empty() ? std::string() : Localisation::Localise(descriptionID);
}

bool TradeChallengeEntry::AllCountryRequirementsMet(const CriteriaContext& context) const
{
    return criteriaData.AllCountryRequirementsMet(PlacedCards::Of(id, context));
}

bool TradeChallengeEntry::AllSpecificPlayerRequirementsMet(const CriteriaContext& context) const
{
    return criteriaData.AllSpecificPlayerRequirementsMet(PlacedCards::Of(id, context));
}

bool TradeChallengeEntry::PlayerCountRequirementMet(const CriteriaContext& context) const
{
    return criteriaData.HasMetPlayerCountRequirement(PlacedCards::Of(id, context));
}

bool TradeChallengeEntry::EvaluateSubLogicExpression(int index, const CriteriaContext& context) const
{
    const LogicStatement* goal = criteriaData.SubLogicExpression(index);
    // The goal is read with this entry as the current challenge, whatever the caller's context
    // names.
    return goal && goal->GetResult(AsCurrentChallenge(*this, context));
}

int TradeChallengeEntry::GetSubLogicProgress(int index, const CriteriaContext& context) const
{
    const LogicStatement* goal = criteriaData.SubLogicExpression(index);
    // A value that gives no integer counts as 0, and a negative one such as -3 is raised to 0.
    return goal ? std::max(goal->GetValue(AsCurrentChallenge(*this, context)).ToInteger().value_or(0), 0) : 0;
}

// Adds one for each requirement met. With the player count met, two of three sub-goals and one
// country, the result is 4. What is counted here must match what `GetTotalExpressionCount` counts,
// or progress could not reach its total.
int TradeChallengeEntry::GetCompletedSubLogicExpressionCount(const CriteriaContext& context) const
{
    const CriteriaContext current = AsCurrentChallenge(*this, context);
    // Gathered once and shared by the card requirements below.
    const PlacedCards placed = PlacedCards::Of(id, context);

    int met = criteriaData.HasMetPlayerCountRequirement(placed);
    for (const LogicStatement& goal : criteriaData.subGoals())
        met += goal.GetResult(current);
    for (const TradeChallengeCountryData& country : criteriaData.countryData)
        met += country.CountryRequirementMet(placed);
    for (const TradeChallengeSpecificPlayerData& player : criteriaData.specificPlayerData)
        met += player.RequirementMet(placed);
    return met;
}

bool BranchedTradeChallengeEntry::EvaluateChallenge(const CriteriaContext& context) const
{
    // A parent is judged by its children's claims alone: its own criteria, availability and
    // unlocking are not asked. A child is evaluated like an ordinary challenge.
    return IsParent() ? AreAllClaimed(branches, context) : TradeChallengeEntry::EvaluateChallenge(context);
}

bool BranchedTradeChallengeEntry::Unlocked(const CriteriaContext& context) const
{
    if (!TradeChallengeEntry::Unlocked(context))
        return false;
    if (IsParent())
        return true;

    // The parent's own conditions alone are asked, so that rows which name each other cannot loop.
    const TradeChallengeEntry* parent = Databases::instance().tradeChallengeDatabase().GetBranchParent(*this);
    // Naming the base class bypasses the override, which would look for a parent again. A child
    // whose parent is not found stays locked.
    return parent && parent->TradeChallengeEntry::Unlocked(context);
}

}
