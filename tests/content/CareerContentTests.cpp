// The rules that the shipped career, mission and store tables must keep for the screens and the backend to work.

#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/cards/Cricketer.h"
#include "model/criteria/CardCountCriteria.h"
#include "model/criteria/CriteriaExpressionDatabase.h"
#include "model/databases/Databases.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/databases/club/TeamEmblemDatabase.h"
#include "model/databases/club/TeamKitDatabase.h"
#include "model/databases/goals/AchievementDatabase.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/databases/goals/MissionDatabase.h"
#include "model/databases/messages/NotificationDatabases.h"
#include "model/databases/store/CatalogDatabase.h"
#include "model/databases/store/StoreBundlesDatabase.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/GameStartDesignData.h"
#include "model/design/MissionsDesignData.h"
#include "model/design/StoreDesignData.h"
#include "model/design/StoreEventDesignData.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/save/PlayerUserData.h"
#include "model/save/SaveData.h"

#include <gmock/gmock.h>

#include <set>

using namespace model;

namespace
{

const Databases& Tables()
{
    return Databases::instance();
}

// Gives the constant of the first comparison, or 0 when there is no statement or no constant.
// Callers that require a target above 0 thereby also catch criteria without one.
int TargetOf(const std::string& criteria)
{
    const LogicStatement* first = ParsedCriteria(criteria).firstStatement();
    return first ? first->GetTarget().value_or(0) : 0;
}

TEST(CareerContent, TheRoadAddsUpAndEveryPlaceAtEveryTierIsPaid)
{
    const auto& road = Tables().careerXPDatabase().data;
    // Fatal on a mismatch, because back() on the next line needs a row to read.
    ASSERT_EQ(road.size(), 10u);
    // The last level has no further target and holds -1 instead. The loop below adds it to totalXP
    // too, but only after the final comparison, so it distorts nothing.
    EXPECT_EQ(road.back().targetXP, -1);

    int level = 0, totalXP = 0;
    for (const auto& row : road)
    {
        EXPECT_EQ(row.id, level);
        // Tiers fall as levels rise: level 0 has 10 tiers and level 9 has 1. The increment sits
        // here, so the id check above must come first.
        EXPECT_EQ(row.tiers, 10 - level++);
        // totalXP is what the earlier levels need together, without this one. Targets of 100 and
        // 200 would give totals of 0, 100 and 300.
        EXPECT_EQ(row.totalXP, totalXP);
        totalXP += row.targetXP;

        for (const auto& league : Tables().leaguesDatabase().data)
        {
            // Eight clubs go to the play-offs, and a round robin without byes needs an even number.
            EXPECT_TRUE(league.teamCount > 8 && league.teamCount % 2 == 0) << league.ID;
            // Places count from 1, and the last one must be paid as well. Since the row's tier
            // count serves as the tier, the ten levels cover tiers 10 down to 1 for every league.
            for (int place = 1; place <= league.teamCount; ++place)
                EXPECT_TRUE(Tables().leagueRewardsDatabase().GetRewards(row.tiers, place)) << row.tiers << " " << place;
        }
    }
}

TEST(CareerContent, MissionsPayWhatTheTitleDataSays)
{
    const MissionsDesignData design;
    for (const auto& reward : design.missionRewards)
    {
        const auto* mission = Tables().missionDatabase().GetMission(reward.challengeId);
        // Stops the test at once, as the reward comparison reads through the pointer. A mission
        // that exists but is disabled fails as well.
        ASSERT_TRUE(mission && mission->enabled) << reward.challengeId;
        EXPECT_EQ(mission->reward, reward.rewardData) << reward.challengeId;
    }
}

TEST(CareerContent, EveryMissionBeginsWithAValueComparedWithAConstant)
{
    // Season stages go through the same check as ordinary missions, so both tables are gathered
    // into one list first.
    std::vector<std::string> criteria;
    for (const auto& mission : Tables().missionDatabase().database)
        criteria.push_back(mission.criteria);
    for (const auto& stage : Tables().eosMissionDatabase().database)
        criteria.push_back(stage.criteria);
    for (const std::string& text : criteria)
    {
        // Empty criteria have no comparison to show and are allowed.
        if (text.empty())
            continue;
        // The screen shows the first comparison as progress and target.
        const LogicStatement* first = ParsedCriteria(text).firstStatement();
        ASSERT_TRUE(first) << text;
        // The left side must name a value, and an empty second parameter means that the right side
        // is a constant instead of another value.
        EXPECT_FALSE(first->firstParameter().empty()) << text;
        EXPECT_TRUE(first->secondParameter().empty()) << text;
    }
}

// Sets every counter of the mission's own period to the same number, then evaluates the criteria
// just below and exactly at the target. The test therefore need not know which counter a mission
// reads.
TEST(CareerContent, ACountedMissionCompletesExactlyAtItsTarget)
{
    SaveData save;
    save.playerUserData = std::make_shared<PlayerUserData>();
    CriteriaContext context;
    // The context only points to the save, so the save must live as long as the lambda is used.
    context.save = &save;
    const auto completesWith = [&](const MissionDatabaseEntry& mission, int count) {
        // Types other than daily and weekly are measured on the challenger counters.
        const StatType period = mission.type == MissionType::Daily    ? StatType::DailyStats
                                : mission.type == MissionType::Weekly ? StatType::WeeklyStats
                                                                      : StatType::ChallengerStats;
        // AddStat adds to what is there, so without this reset the counts of the previous call
        // would carry over into the next.
        save.playerUserData->playerStats = {};
        for (const auto counter : EnumValues<PlayerStatsEnum>())
            save.playerUserData->playerStats.statsDictionary[ToIndex(period)].AddStat(counter, count);
        return EvaluateCriteria(mission.criteria, context);
    };

    // Missions with branches and the Newcomer_Starter type are left out; the rest must be decided
    // by counters alone.
    for (const auto& mission : Tables().missionDatabase().database)
        if (mission.branches.empty() && mission.type != MissionType::Newcomer_Starter)
        {
            // For a target of 5, a count of 4 must not complete the mission and a count of 5 must.
            EXPECT_FALSE(completesWith(mission, TargetOf(mission.criteria) - 1)) << mission.criteria;
            EXPECT_TRUE(completesWith(mission, TargetOf(mission.criteria))) << mission.criteria;
        }
}

TEST(CareerContent, SeasonStagesRiseAndEveryAchievementCanBeMeasured)
{
    const auto& season = Tables().eosMissionDatabase();
    EXPECT_EQ(std::ssize(season.GetHeaderMissions()), ToIndex(EOSMissionType::Count));
    for (const auto* header : season.GetHeaderMissions())
    {
        const auto stages = season.GetSubMissions(header->type);
        // The header lists its stages by id, and the list must agree with the stages found by
        // type, in the same order.
        EXPECT_EQ(Select(stages, &EOSMissionDatabaseEntry::id), header->branches);
        // Starts again at 0 for each header, so the first stage needs a positive target. Later
        // ones must rise strictly: 10, 20, 20 fails at the third.
        int former = 0;
        for (const auto* stage : stages)
        {
            EXPECT_GT(TargetOf(stage->criteria), former) << stage->id;
            former = TargetOf(stage->criteria);
        }
    }

    for (int value = 0; value < ToIndex(Achievement::Count); ++value)
    {
        const auto* row = Tables().achievementDatabase().GetAchievement(static_cast<Achievement>(value));
        // Enum values are walked as numbers, so an achievement without a row is caught here before
        // its criteria are read.
        ASSERT_TRUE(row) << value;
        EXPECT_TRUE(row->criteria.empty() || row->GetTarget() > 0) << row->criteria;
    }
}

TEST(CareerContent, PreparationTasksStandInCategoryOrderAndFillTheBar)
{
    const auto& tasks = Tables().matchPrepDatabase().data;
    ASSERT_EQ(std::ssize(tasks), ToIndex(MatchPrepCategory::Count));
    for (int index = 0; const auto& task : tasks)
    {
        // The place in the list must equal the category's number, so a missing, doubled or
        // misplaced category fails.
        EXPECT_EQ(ToIndex(task.category), index++);
        EXPECT_EQ(task.bonus, TargetOf(task.criteria)) << "the description shows the target of " << task.criteria;
    }
    // The points are shares of a whole, and completing all tasks must give exactly one full bar,
    // apart from float rounding.
    EXPECT_FLOAT_EQ(Sum(tasks, &MatchPrepDatabaseEntry::preparednessPoints), 1);
}

TEST(CareerContent, NoNotificationReplacesAnotherAndTimedOnesAreNotPlanned)
{
    // One set serves both loops: an id must be unique across the general and the match
    // notifications together, not just within its own table.
    std::set<int> ids;
    for (const auto& row : Tables().generalNotificationsDatabase().data)
        EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
    for (const auto& row : Tables().matchNotificationsDatabase().data)
        EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;

    for (const auto kind : {Notification::TrainingComplete, Notification::NewLeague})
    {
        const auto* row = Tables().generalNotificationsDatabase().GetData(kind);
        ASSERT_TRUE(row);
        // With a default context these two kinds must evaluate to false, so evaluating the
        // criteria alone never makes them due.
        EXPECT_FALSE(row->Evaluate({}));
    }
}

TEST(CareerContent, ANewClubsKitsExistAndItsEmblemsHaveAChangeShirt)
{
    // Compares the number of kits found with the number of ids asked for.
    const GameStartDesignData start;
    EXPECT_EQ(Tables().teamKitDatabase().GetEntries(start.initialUnlockedKitIDs).size(),
              start.initialUnlockedKitIDs.size());
    for (const int id : start.initialEmblemPool)
    {
        ASSERT_TRUE(Tables().teamEmblemDatabase().HasEntry(id)) << id;
        const auto& look = Tables().teamEmblemDatabase().GetEntry(id).data;
        // Shirts clash within 0.4, so at twice that no opponent can clash with both.
        EXPECT_GE(GameUtility::GetColorDistance(look.shirtColours.PrimaryColour, look.awayColours.PrimaryColour), 0.8f)
            << id;
    }
}

TEST(StoreContent, EveryProductThatTheTitleDataNamesIsOnSale)
{
    const StoreDesignData store;
    const StoreEventDesignData events;
    // Collects the ids from the popular list, the best-value list and the bundle events, so one
    // loop can look all of them up in the catalogue.
    std::vector<std::string> named = store.mostPopular;
    named.insert(named.end(), store.bestValue.begin(), store.bestValue.end());
    for (const auto& event : events.storeBundleEvents)
        named.insert(named.end(), event.itemIDs.begin(), event.itemIDs.end());
    for (const std::string& id : named)
        EXPECT_TRUE(Tables().catalogDatabase().GetItem(id)) << id;

    for (const auto& product : Tables().catalogDatabase().data)
    {
        SCOPED_TRACE(product.ItemId);
        const auto* bundle = Tables().storeBundlesDatabase().GetData(product.ItemId);
        // Every catalogue product needs a bundle row under the same id, and the checks below read
        // through this pointer.
        ASSERT_TRUE(bundle);
        EXPECT_EQ(product.VirtualCurrencyPrices.size(), 1u) << "an order is paid in one currency";
        // The bundle keeps its contents as JSON in CustomData, so they are parsed here to compare
        // the number of packs with the product's own.
        EXPECT_EQ(Deserialise<StoreBundleCustomData>(bundle->catalogItem.CustomData).packs.size(),
                  product.contents.packs.size());
        EXPECT_EQ(bundle->storeBundleData.maxPurchases, product.contents.maxPurchases);
        // Tag and event must go together: a tagged product without an event fails, and so does an
        // event product without the tag.
        EXPECT_EQ(ContainsElement(product.Tags, "limitedtime_purchase"),
                  events.TryGetBundleEventForItemID(product.ItemId).has_value());
    }
}

TEST(StoreContent, OneRotatingBundleIsOnOfferEachDay)
{
    CriteriaContext context;
    // Seven consecutive dates meet each weekday once. Both a day with no visible bundle and a day
    // with two fail.
    for (int day = 1; day <= 7; ++day)
    {
        context.now = MakeDateTime(2026, 3, day);
        EXPECT_EQ(std::ranges::count_if(Tables().storeBundlesDatabase().GetStoreItemsWithTag("daily_rotation"),
                                        [&](const auto* bundle) { return bundle->IsVisible(context); }),
                  1)
            << day;
    }
}

/// The best distinct cards that meet a challenge's counts, topped up to its number of cards.
std::vector<const Cricketer*> BestHandFor(const TradeChallengeEntryCriteriaLogic& asked,
                                          const std::vector<Cricketer>& bestFirst)
{
    // Requirements are met in turn: countries, named players, counted criteria, then any cards to
    // fill up. Filling comes last because earlier it would use up places that the requirements
    // still need.
    std::vector<const Cricketer*> hand;
    const auto ensure = [&](int count, auto accepts) {
        // Cards already in the hand count towards a new requirement, so one card can serve
        // several. If three are needed and one in the hand fits, only two are added.
        count -= static_cast<int>(std::ranges::count_if(hand, [&](const auto* card) { return accepts(*card); }));
        for (const Cricketer& card : bestFirst)
            if (count > 0 && accepts(card) && !ContainsElement(hand, &card))
            {
                // The hand points into bestFirst, so that vector must outlive the hand and must
                // not be changed meanwhile. Comparing addresses keeps the same card from being
                // taken twice.
                hand.push_back(&card);
                --count;
            }
        // The count goes below zero when the hand already held more fitting cards than needed,
        // which is fine.
        EXPECT_LE(count, 0) << "too few such cards exist";
    };

    for (const auto& country : asked.countryData)
        ensure(country.requirement, [&](const Cricketer& card) { return country.Accepts(card); });
    for (const auto& player : asked.specificPlayerData)
        ensure(1, [&](const Cricketer& card) { return player.Accepts(card); });
    for (int goal = 0; goal < asked.GetSubLogicExpressionCount(); ++goal)
        if (const auto* counted = CardCountCriterion::Find(asked.GetCriteriaType(goal)))
            ensure(asked.GetSubLogicTarget(goal), [&](const Cricketer& card) { return counted->Accepts(card); });
        else
            EXPECT_EQ(asked.GetCriteriaType(goal), Criteria::AvgOVR);
    // Accepts any card, so the best ones not yet taken fill the free places. A hand that is
    // already too large stays so and fails the caller's size check.
    ensure(asked.playerCount, [](const Cricketer&) { return true; });
    return hand;
}

TEST(StoreContent, EveryTradeChallengeCanBeSolvedWithOrdinaryCards)
{
    std::vector<Cricketer> cards;
    for (const auto& player : Tables().playerDatabase().basePlayers)
        cards.emplace_back(player);
    // Sorting best first lets each requirement take its strongest fitting cards. It must happen
    // before any hand is built, since hands keep pointers to these elements.
    cards = OrderByDescending(cards, &Cricketer::GetOverallForUI);

    const auto& challenges = Tables().tradeChallengeDatabase();
    const TradeChallengeDesignData design;
    EXPECT_EQ(challenges.GetAllTradeChallenges().size(), design.challengeRewards.size());
    for (const auto& reward : design.challengeRewards)
    {
        SCOPED_TRACE(reward.challengeId);
        const auto* challenge = challenges.GetTradeChallenge(reward.challengeId);
        ASSERT_TRUE(challenge);
        // Only a branched entry passes the cast. A parent merely groups other challenges, so its
        // links are checked and no hand is built for it; the challenges below it are solved in
        // their own turn.
        if (const auto* branch = dynamic_cast<const BranchedTradeChallengeEntry*>(challenge);
            branch && branch->IsParent())
        {
            EXPECT_EQ(branch->branchParent, 0);
            EXPECT_EQ(Select(challenges.GetSubChallenges(branch->id), &TradeChallengeEntry::id), branch->branches);
            continue;
        }

        const auto& asked = challenge->criteriaData;
        const auto hand = BestHandFor(asked, cards);
        EXPECT_GT(asked.GetSubLogicExpressionCount(), 0);
        EXPECT_EQ(std::ssize(hand), asked.playerCount);
        // Multiplying avoids a rounded average: 11 cards with a requirement of 80 must total at
        // least 880.
        EXPECT_GE(Sum(hand, &Cricketer::GetOverallForUI), asked.GetOVRRequirement() * asked.playerCount);
    }
}

}
