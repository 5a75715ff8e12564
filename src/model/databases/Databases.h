#pragma once

namespace model
{

struct AchievementDatabase;
struct CareerXPDatabase;
struct CatalogDatabase;
struct CompetitionsDatabase;
struct CriteriaExpressionDatabase;
struct EOSMissionDatabase;
struct FieldingSetupDatabase;
struct GeneralNotificationsDatabase;
struct LeagueRewardsDatabase;
struct LeaguesDatabase;
struct MatchCommentaryDatabase;
struct MatchFeedbackDatabase;
struct MatchNotificationsDatabase;
struct MatchPrepBonusDatabase;
struct MatchPrepDatabase;
struct MissionDatabase;
struct NamesDatabase;
struct PackDatabase;
struct PlayerDatabase;
struct PlayerTraitDatabase;
struct PlayerVisualsDatabase;
struct SpecialStringsDatabase;
struct StoreBundlesDatabase;
struct TacticsDatabase;
struct TeamEmblemDatabase;
struct TeamKitDatabase;
struct TradeChallengesDatabase;

/// The design tables that ship with the game. Each is read from `content/Databases` when it is first asked for and
/// then never changes or goes away, so any thread may use one and anything may keep a pointer to a row.
///
/// An accessor is defined beside its table, with `DEFINE_DATABASE` of LoadDatabase.h.
class Databases
{
public:
    static const Databases& instance();

    const PlayerDatabase& playerDatabase() const;
    const PlayerTraitDatabase& playerTraitDatabase() const;
    const PlayerVisualsDatabase& playerVisualsDatabase() const;
    const LeaguesDatabase& leaguesDatabase() const;
    const LeagueRewardsDatabase& leagueRewardsDatabase() const;
    const CriteriaExpressionDatabase& expressionDatabase() const;
    const SpecialStringsDatabase& specialStringsDatabase() const;
    const StoreBundlesDatabase& storeBundlesDatabase() const;
    const CatalogDatabase& catalogDatabase() const;
    const NamesDatabase& nameDatabase() const;
    const FieldingSetupDatabase& fieldingSetupDatabase() const;
    const CareerXPDatabase& careerXPDatabase() const;
    const PackDatabase& packDatabase() const;
    const TeamEmblemDatabase& teamEmblemDatabase() const;
    const TeamKitDatabase& teamKitDatabase() const;
    const CompetitionsDatabase& competitionsDatabase() const;
    const MissionDatabase& missionDatabase() const;
    const EOSMissionDatabase& eosMissionDatabase() const;
    const TacticsDatabase& tacticsDatabase() const;
    const MatchPrepDatabase& matchPrepDatabase() const;
    const MatchPrepBonusDatabase& matchPrepBonusDatabase() const;
    const MatchFeedbackDatabase& matchFeedbackDatabase() const;
    const GeneralNotificationsDatabase& generalNotificationsDatabase() const;
    const MatchNotificationsDatabase& matchNotificationsDatabase() const;
    const MatchCommentaryDatabase& matchCommentaryDatabase() const;
    const AchievementDatabase& achievementDatabase() const;
    const TradeChallengesDatabase& tradeChallengeDatabase() const;

private:
    Databases() = default;
};

}
