/*
 * Registers the criteria about the user's own progress: career level, match statistics, missions,
 * match preparation and free rewards. A root fetches a record from the save, and the resolvers
 * added for that record's type answer the next word. Some answers are records themselves:
 * `PlayerStats` gives the player's data, `Weekly` picks a statistics container from it, and `Win`
 * reads a number from that. The resolvers read the save, the team and the databases when they are
 * asked, so registering them needs none of these.
 */
#include "foundation/util/FloatMath.h"
#include "model/competitions/LeagueUserData.h"
#include "model/criteria/resolvers/Registration.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/design/DesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/MatchPreparationUserData.h"
#include "model/save/MissionUserData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

namespace model
{
namespace
{

using Context = const CriteriaContext&;
using Counter = PlayerStatsEnum;

// The words that choose a container of statistics. `League` is not among them because it depends
// on a running season; `LeagueStatsOf` deals with it.
constexpr std::pair<Criteria, StatType> kPeriods[] = {
    {Criteria::AllTime, StatType::AllTimeStats},       {Criteria::Season, StatType::CurrentSeasonStats},
    {Criteria::Weekly, StatType::WeeklyStats},         {Criteria::Daily, StatType::DailyStats},
    {Criteria::Challenger, StatType::ChallengerStats},
};

// The words that read one stored counter as it is. Two words may share a counter, as `Played` and
// `GamesPlayed` do. `MatchesPlayed` and the win rates are missing here because they are calculated
// from several counters.
constexpr std::pair<Criteria, Counter> kCounters[] = {
    {Criteria::Win, Counter::Wins},
    {Criteria::Played, Counter::GamesPlayed},
    {Criteria::GamesPlayed, Counter::GamesPlayed},
    {Criteria::Runs, Counter::Runs},
    {Criteria::Sixes, Counter::Sixes},
    {Criteria::Wickets, Counter::Wickets},
    {Criteria::WicketsCaught, Counter::WicketsCaught},
    {Criteria::MostRuns, Counter::MostRuns},
    {Criteria::MostWickets, Counter::MostWickets},
    {Criteria::MostWicketsPerOver, Counter::MostWicketsPerOver},
    {Criteria::WinStreak, Counter::WinningStreak},
    {Criteria::NoWinStreak, Counter::NoWinningStreak},
    {Criteria::LossStreak, Counter::LosingStreak},
    {Criteria::NoLossStreak, Counter::UnbeatenStreak},
    {Criteria::CleanSheets, Counter::CleanSheets},
    {Criteria::HCSpent, Counter::HCSpent},
    {Criteria::SCSpent, Counter::SCSpent},
    {Criteria::QuickMatchPlayed, Counter::QuickMatchPlayed},
    {Criteria::AdWatched, Counter::AdWatched},
    {Criteria::TrainingStarted, Counter::TrainingStarted},
    {Criteria::BoostsUsed, Counter::BoostsUsed},
    {Criteria::PlayersBought, Counter::PlayersBought},
    {Criteria::PlayersSold, Counter::PlayersSold},
    {Criteria::GoldPacksOpened, Counter::GoldPacksOpened},
    {Criteria::CompletedMatchPreparation, Counter::MatchPrepCompleted},
    {Criteria::TrainingPointsGained, Counter::TrainingPointsGained},
    {Criteria::SCEarned, Counter::SCEarned},
    {Criteria::PPCollected, Counter::PPCollected},
    {Criteria::PlayersListedOnMarket, Counter::PlayersListedOnMarket},
    {Criteria::LeagueWins, Counter::LeagueWins},
    {Criteria::PlayoffWins, Counter::PlayOffWins},
    {Criteria::MissionsCompleted, Counter::MissionsCompleted},
    {Criteria::PacksOpened, Counter::PacksOpened},
    {Criteria::DaysLoggedIn, Counter::DaysLoggedIn},
};

// Links each word to a step of the starter mission. `AddMissions` turns the step into its index
// and asks for the status under that number, so the numbering of `PlayerMissionCriteria` has to
// agree with the mission's ids.
constexpr std::pair<Criteria, PlayerMissionCriteria> kStarterSteps[] = {
    {Criteria::StarterSwapStarter, PlayerMissionCriteria::SwapStarter},
    {Criteria::StarterChangedFieldSetup, PlayerMissionCriteria::ChangedFieldSetup},
    {Criteria::StarterChangedTactics, PlayerMissionCriteria::ChangedTactics},
    {Criteria::StarterOpenedPack, PlayerMissionCriteria::OpenedPack},
    {Criteria::StarterTrainedPlayer, PlayerMissionCriteria::TrainedPlayer},
    {Criteria::StarterAuctionedPlayer, PlayerMissionCriteria::AuctionedPlayer},
    {Criteria::StarterBoughtPlayer, PlayerMissionCriteria::BoughtPlayer},
    {Criteria::StarterPlayedQuickMatch, PlayerMissionCriteria::PlayedQuickMatch},
    {Criteria::StarterCompletedMatchPreparation, PlayerMissionCriteria::CompletedMatchPreparation},
    {Criteria::StarterSoldPlayer, PlayerMissionCriteria::SoldPlayer},
    {Criteria::StarterAdjustedBattingOrder, PlayerMissionCriteria::AdjustedBattingOrder},
    {Criteria::StarterAdjustedBowlingOrder, PlayerMissionCriteria::AdjustedBowlingOrder},
};

// How far the user is through the current level, from 0 to 100 while the level's XP stays within
// its target. A level without a row in the database reads as 0.
CriteriaValue LevelProgressPercentage(const CareerXPUserData& career)
{
    const auto* level = Databases::instance().careerXPDatabase().GetEntryByCareerLevel(career.tierID);
    if (!level)
        return 0;
    // The last level has a negative target in place of a real one. It has to be caught before the
    // division, which would otherwise give a negative percentage.
    const bool isLastLevel = level->targetXP < 0;
    if (isLastLevel)
        return 100;
    // With 150 XP of 600 this is 0.25 * 100 = 25. The casts keep the fraction, which a division of
    // whole numbers would drop.
    return static_cast<float>(career.currentLevelXP) / static_cast<float>(level->targetXP) * 100.0f;
}

void AddCareerRoad(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::CareerRoad, [](Context context) { return context.RequireSave().careerXPUserData; });
    resolvers.AddKind<CareerXPUserData>("CareerRoad Criteria type is not implemented: {0}");
    // The level is the career's `tierID`. `UserXP` is the total over all levels, while the
    // percentage uses only the XP gained within the current one.
    resolvers.Add<CareerXPUserData>(Criteria::Level, &CareerXPUserData::tierID);
    resolvers.Add<CareerXPUserData>(Criteria::UserXP, &CareerXPUserData::totalXP);
    resolvers.Add<CareerXPUserData>(Criteria::PlayerXPPercentage, LevelProgressPercentage);
}

/// A period in which nothing has been counted yet reads as zeros. The challenger's alone does not exist until it
/// begins.
const PlayerStatsContainer* StatsOf(const PlayerUserData& player, StatType period)
{
    // Static because a pointer to it is handed out and has to stay valid after the call.
    static const PlayerStatsContainer nothingYet;
    const PlayerStatsContainer* stats = player.GetStats(period);
    return stats || period == StatType::ChallengerStats ? stats : &nothingYet;
}

// Null unless a league season is running. During a season in which nothing has been counted yet,
// the result is a container of zeros instead, as `StatsOf` provides.
const PlayerStatsContainer* LeagueStatsOf(const PlayerUserData& player, Context context)
{
    const auto& league = context.RequireSave().leagueUserData;
    const bool hasLeague = league && league->careerLeagueData && league->careerLeagueData->IsRunning();
    return hasLeague ? StatsOf(player, StatType::LeagueStats) : nullptr;
}

void AddPlayerRecord(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::PlayerStats, [](Context context) { return context.RequireSave().playerUserData; });
    resolvers.AddKind<PlayerUserData>("PlayerStats Criteria type is not implemented: {0}");
    // Each resolver keeps its own copy of `period`, so one lambda serves the whole table.
    for (const auto& [name, period] : kPeriods)
        resolvers.Add<PlayerUserData>(
            name, [period = period](const PlayerUserData& player) { return StatsOf(player, period); });
    resolvers.Add<PlayerUserData>(Criteria::League, LeagueStatsOf);
    // A field of the player's record and not a counter, so it follows `PlayerStats` directly,
    // without a period.
    resolvers.Add<PlayerUserData>(Criteria::Attendance, &PlayerUserData::lastHomeMatchFans);
}

// Wins, draws and losses together: 5, 1 and 3 make 9. This is worked out separately from the
// `GamesPlayed` counter, so the two can differ.
int CountResults(const PlayerStatsContainer& stats)
{
    double results = 0;
    for (const Counter counter : {Counter::Wins, Counter::Draws, Counter::Losses})
        results += stats.GetStatValue(counter);
    return FloatMath::TruncateToInt(results);
}

/// A float also before the first result, so that it can always be shown as a percentage.
float WinRateOf(const PlayerStatsContainer& stats)
{
    // The rate is a fraction, not a percentage: 6 wins, 2 draws and 2 losses give 0.6. Draws count
    // as results and so lower it. The check below keeps the division from running with no results.
    const int results = CountResults(stats);
    if (stats.GetStatValue(Counter::GamesPlayed) == 0 || results == 0)
        return 0;
    return static_cast<float>(stats.GetStatValue(Counter::Wins)) / static_cast<float>(results);
}

void AddStatistics(CriteriaResolvers& resolvers)
{
    using Stats = PlayerStatsContainer;
    resolvers.AddKind<Stats>("PlayerStats Criteria type is not implemented: {0}");
    for (const auto& [name, counter] : kCounters)
        resolvers.Add<Stats>(name, [counter = counter](const Stats& stats) { return stats.GetStatValue(counter); });
    resolvers.Add<Stats>(Criteria::MatchesPlayed, CountResults);
    resolvers.Add<Stats>(Criteria::WinRate, WinRateOf);
    resolvers.Add<Stats>(Criteria::HomeWinRate, WinRateOf);
    // These words answer 0 whatever has been played, so a condition such as "at least 1" is never
    // met by them.
    for (const Criteria name :
         {Criteria::RedCards, Criteria::BestGoalDelta, Criteria::WorstGoalDelta, Criteria::TierPointsChanged})
        resolvers.AddConstant<Stats>(name, 0);
}

// The reward depends on the tier that the user's level belongs to. The career record is demanded,
// while a level without a tier just gives false. `DesignData::instance()` is dereferenced, so the
// design data has to be there before this is asked.
bool HasQuickMatchReward(const MissionUserData& missions, Context context)
{
    const auto tier = Required(context.RequireSave().careerXPUserData, "career record").GetPlayerTierFromLevel();
    return tier && missions.GetCurrentReward(*DesignData::instance(), *tier).entry;
}

void AddMissions(CriteriaResolvers& resolvers)
{
    using Missions = MissionUserData;
    resolvers.AddRoot(Criteria::Mission, [](Context context) { return context.RequireSave().missionUserData; });
    resolvers.AddKind<Missions>("MissionUserData Criteria type is not implemented: {0}");
    // The index is worked out once at registration and stored in the resolver; the status is read
    // anew each time.
    for (const auto& [name, step] : kStarterSteps)
        resolvers.Add<Missions>(
            name, [id = ToIndex(step)](const Missions& missions) { return missions.starterMission.GetStatus(id); });
    resolvers.Add<Missions>(Criteria::HasQuickMatchReward, HasQuickMatchReward);
    resolvers.Add<Missions>(Criteria::ChallengerMissionCompleted,
                            [](const Missions& missions) { return missions.challengerMission.completed(); });
}

// Builds the resolver for one category of task. The save knows tasks by id, so the category is
// first translated through the database. That happens on each call and not here, which lets the
// resolvers be registered before the database is used.
auto HasCompletedTask(MatchPrepCategory category)
{
    return [category](const MatchPreparationUserData& preparation) {
        const MatchPrepDatabaseEntry* task = Databases::instance().matchPrepDatabase().GetEntry(category);
        return preparation.IsCompleted(Required(task, "such preparation task").id);
    };
}

void AddMatchPreparation(CriteriaResolvers& resolvers)
{
    using Preparation = MatchPreparationUserData;
    resolvers.AddRoot(Criteria::MatchPreparation,
                      [](Context context) { return context.RequireSave().matchPrepUserData; });
    resolvers.AddKind<Preparation>("Match prep Criteria type is not implemented: {0}");
    resolvers.Add<Preparation>(Criteria::QuickMatchPlayed, &Preparation::quickMatchesPlayed);
    resolvers.Add<Preparation>(Criteria::TrainingPointsGained, &Preparation::trainingPointsGained);
    resolvers.Add<Preparation>(Criteria::MatchPreparationCompleted, &Preparation::matchPrepCompleted);
    resolvers.Add<Preparation>(Criteria::OppScouted, HasCompletedTask(MatchPrepCategory::Scout));
    resolvers.Add<Preparation>(Criteria::ReviewStrategies, HasCompletedTask(MatchPrepCategory::ReviewStrategies));
    // Judged by the squad as it is now, not by anything recorded in the preparation. It can
    // therefore turn false again when the squad changes.
    resolvers.Add<Preparation>(Criteria::EquipHighestOVRPlayers, [](const Preparation&, Context context) {
        return !context.RequireTeam().squadManager.CanUpgradeSquad();
    });
    // Always false, whatever the record says.
    resolvers.AddConstant<Preparation>(Criteria::MatchPrepAdWatched, false);
}

void AddFreeRewards(CriteriaResolvers& resolvers)
{
    resolvers.AddRoot(Criteria::FreeReward, [](Context context) { return context.RequireSave().freeRewardUserData; });
    resolvers.AddKind<FreeRewardUserData>("Free reward Criteria type is not implemented: {0}");
    // True from the first ad of the day on: a count of 0 gives false, 1 or more gives true. There
    // is no upper limit, so it does not turn false after the last one.
    resolvers.Add<FreeRewardUserData>(Criteria::StoreAdsInProgress, [](const FreeRewardUserData& rewards) {
        return rewards.dailyStoreAdsWatched > 0;
    });
}

}

// `AddPlayerRecord` and `AddStatistics` belong together: the first leads to a container of
// statistics, and the second holds the words that read it. A criterion that names a period needs
// both.
void RegisterCareerCriteria(CriteriaResolvers& resolvers)
{
    AddCareerRoad(resolvers);
    AddPlayerRecord(resolvers);
    AddStatistics(resolvers);
    AddMissions(resolvers);
    AddMatchPreparation(resolvers);
    AddFreeRewards(resolvers);
}

}
