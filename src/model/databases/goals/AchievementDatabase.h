#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/Enum.h"

namespace model
{

class LogicExpressionData;
struct CriteriaContext;

ENUM(Achievement, BirthOfALegend, RoadToVictory, SchoolsOut, QuickFire, QuickFire2, QuickFire3, QuickFire4, QuickFire5,
     Tier9, Tier8, Tier7, Tier6, Tier5, Tier4, Tier3, Tier2, Tier1, Competitor, Superstar, Winner, Champion,
     HalfwayThere, RisingStars, TopForm, EliteSquad, ChampionsInTheMaking, ThePinnacle, MissionStart,
     MissionAccomplished, Taskmaster, MasterOfMissions, Manager, FirstCrack, PackHunter, PackMaster, PackLeader,
     HalfCentury, Centurion, YoureOutOfHere, ItsFree, Bulletproof, FirstSteps, PickingUpSpeed, DedicatedClub,
     ThatsCommitment, TheFull365, Hatrick, WicketHaul5, SeasonSlayer, GottaGoFast, Count);

/// The part of the game whose events have an achievement looked at again. `Count` stands for all of them.
ENUM(AchievementArea, Misc, NewAccount, QuickMatch, Tiers, League, OVR, Missions, Packs, Match, Login, TradeChallenges,
     Count);

struct AchievementDatabaseEntry
{
    int id = 0;
    bool enabled = false;
    std::string titleID, descriptionID;
    Achievement achievement = Achievement::BirthOfALegend;
    AchievementArea achievementArea = AchievementArea::Misc;
    bool incremental = false;
    /// Begins with a number compared with a positive constant. Empty when an event unlocks the achievement outright.
    std::string criteria;
    /// What the platforms' games services call it.
    std::string googlePlayID, appleID;

    RECORD(AchievementDatabaseEntry, id, enabled, titleID, descriptionID, achievement, achievementArea, incremental,
           criteria, googlePlayID, appleID);

    /// Null when `criteria` is empty or does not parse.
    const LogicExpressionData* CriteriaExpression() const;
    bool Evaluate(const CriteriaContext& context) const;

    /// These two give -1 when the criteria hold no such number.
    float GetProgress(const CriteriaContext& context) const;
    int GetTarget() const;
    /// May pass 100.
    float GetCompletionPercentage(const CriteriaContext& context) const;
};

/// The achievements that the game reports to the platform.
struct AchievementDatabase
{
    using Achievement = model::Achievement;
    using AchievementArea = model::AchievementArea;
    using AchievementDatabaseEntry = model::AchievementDatabaseEntry;

    std::vector<AchievementDatabaseEntry> database;

    RECORD(AchievementDatabase, database);

    const AchievementDatabaseEntry* GetAchievement(Achievement achievement) const;
    /// Disabled rows included.
    std::vector<const AchievementDatabaseEntry*> GetAchievements(AchievementArea area) const;
    /// The platform's id; empty for an achievement without a row.
    std::string GetID(Achievement achievement) const;
};

}
