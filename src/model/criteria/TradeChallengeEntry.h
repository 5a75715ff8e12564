#pragma once

#include "model/criteria/TradeChallengeEntryCriteriaLogic.h"

namespace model
{

struct TradeChallengeUserData;

ENUM(ChallengeType, Repeatable, DailyPTC, Tier, Career, TOTWSpecial, LimitedTime, WeeklyPTC, Count);

/// A challenge to hand in reserve cards that together meet its requirements, for a reward. The title data
/// schedules it; the user's claims and placed cards are read from the context's save.
struct TradeChallengeEntry
{
    int id = 0;
    std::string titleID;
    /// Shown when there is no `titleID`.
    std::string title;
    std::string descriptionID;
    ChallengeType challengeType = ChallengeType::Repeatable;
    /// The career tiers in which it is unlocked; any, when empty.
    std::vector<int> tierRequirements;
    /// The challenges that must have been claimed first.
    std::vector<int> requiresChallenges;
    /// The rating shown on its reward.
    int minOVR = 0;
    TradeChallengeEntryCriteriaLogic criteriaData;
    bool autoPickEnabled = false;

    RECORD(TradeChallengeEntry, id, titleID, title, descriptionID, challengeType, tierRequirements, requiresChallenges,
           minOVR, criteriaData, autoPickEnabled);

    virtual ~TradeChallengeEntry() = default;

    /// Whether it is open to the user and the placed cards complete it.
    virtual bool EvaluateChallenge(const CriteriaContext& context) const;
    virtual bool Unlocked(const CriteriaContext& context) const;
    /// Neither switched off nor ended.
    bool Available(DateTime now) const;

    bool HasTimeWindow() const;
    bool HasEnded(DateTime now) const;
    bool WithinTimeRange(DateTime now) const;
    /// Its event has begun, and the days that it waits after that have passed. False without an event.
    bool IsActivated(DateTime now) const;

    bool MeetsTierRequirement(const CriteriaContext& context) const;
    bool MeetsPreviousChallengesRequirements(const CriteriaContext& context) const;
    bool Claimed(const CriteriaContext& context) const;
    /// False for a daily or weekly challenge that is not among the user's present ones.
    bool IsDealt(const TradeChallengeUserData& record) const;
    /// Claimed as often as it can be: once, or once in its day or week. Never true of a repeatable challenge.
    bool IsUsedUp(const TradeChallengeUserData& record) const;

    std::string GetTitle() const;
    std::string GetDescription() const;

    bool AllCountryRequirementsMet(const CriteriaContext& context) const;
    bool AllSpecificPlayerRequirementsMet(const CriteriaContext& context) const;
    bool PlayerCountRequirementMet(const CriteriaContext& context) const;

    // The sub-goals that read the placed cards. What does not depend on those is asked of `criteriaData`.

    /// False when there is no such sub-goal.
    bool EvaluateSubLogicExpression(int index, const CriteriaContext& context) const;
    /// Never negative.
    int GetSubLogicProgress(int index, const CriteriaContext& context) const;
    /// How many of `criteriaData.GetTotalExpressionCount()` are met.
    int GetCompletedSubLogicExpressionCount(const CriteriaContext& context) const;
};

struct StandardTradeChallengeEntry : TradeChallengeEntry
{
    DERIVED_RECORD(StandardTradeChallengeEntry, TradeChallengeEntry);
};

struct RepeatableTradeChallengeEntry : TradeChallengeEntry
{
    int cooldownHours = 0;
    Rarity challengeRewardRarity = Rarity::Basic;

    DERIVED_RECORD(RepeatableTradeChallengeEntry, TradeChallengeEntry, cooldownHours, challengeRewardRarity);
};

/// A parent, which is complete once all its children are claimed, or one of those children.
struct BranchedTradeChallengeEntry : TradeChallengeEntry
{
    std::vector<int> branches;
    int branchParent = -1;

    DERIVED_RECORD(BranchedTradeChallengeEntry, TradeChallengeEntry, branches, branchParent);

    bool IsParent() const { return !branches.empty(); }
    bool EvaluateChallenge(const CriteriaContext& context) const override;
    /// A child is locked while its parent is, and when it has none.
    bool Unlocked(const CriteriaContext& context) const override;
};

}
