/*
 * Feeds small hand-written JSON tables to the model's databases and checks what their lookups
 * return, down to the row that is missing. Most tests deserialise a table, ask for rows by id,
 * type, tier or time, and compare ids or row addresses. Rows with criteria are also judged against
 * a context, which carries the values and resolvers that the criteria read. The absent cases
 * differ from table to table: some lookups throw, some return null, and one also logs a warning.
 */
#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "model/competitions/EnglishTexts.h"
#include "model/criteria/CriteriaResolvers.h"
#include "model/databases/career/CareerXPDatabase.h"
#include "model/databases/career/LeagueRewardsDatabase.h"
#include "model/databases/career/LeaguesDatabase.h"
#include "model/databases/goals/AchievementDatabase.h"
#include "model/databases/goals/EOSMissionDatabase.h"
#include "model/databases/goals/MatchPrepDatabase.h"
#include "model/databases/messages/MatchCommentaryDatabase.h"
#include "model/databases/messages/MatchFeedbackDatabase.h"
#include "model/databases/messages/NotificationDatabases.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

using namespace model;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

namespace
{

template <class Rows>
std::vector<int> IdsOf(const Rows& rows)
{
    // The rows are pointers, as the lookups return them, so a null among them would crash here.
    return Select(rows, [](const auto* row) { return row->id; });
}

TEST(CompetitionTables, AMissingRewardOrRungFailsByName)
{
    const auto cup = Deserialise<CompetitionDatabaseEntry>(
        R"({"nameID": "Plain_Cup_1", "rewards": [{"classification": "Round2", "rewardString": ["50"]}]})");
    EXPECT_EQ(cup.GetName(), "Plain_Cup_1");
    EXPECT_THAT(cup.GetReward(Classification::Round2).rewardString, ElementsAre("50"));
    // The exception's text is compared in full, so the classification must appear by its name and
    // not as a number.
    EXPECT_THAT([&] { cup.GetReward(Classification::Round1); },
                ThrowsMessage<std::out_of_range>(StrEq("No reward for classification: Round1")));

    auto ladder = Deserialise<LeaguesDatabase>(R"({"data": [{"ID": 4}, {"ID": 5}, {"ID": 6}]})");
    // The ladder climbs with the rows: the last is the top league and the one before it the
    // penultimate.
    EXPECT_EQ(ladder.GetTopBasicLeague().ID, 6);
    EXPECT_EQ(ladder.GetPenultimateBasicLeague().ID, 5);
    // A single row is still a top league, but nothing is left below it, so only the penultimate
    // lookup throws.
    ladder.data.resize(1);
    EXPECT_EQ(ladder.GetTopBasicLeague().ID, 4);
    EXPECT_THAT([&] { ladder.GetPenultimateBasicLeague(); },
                ThrowsMessage<std::out_of_range>(StrEq("Could not find any basic leagues")));
}

TEST(CompetitionTables, OnlyAMissingTierIsWarnedOf)
{
    LogCapture log;
    // Two entries share tier 9 on purpose. Placement 2 stands only in the second, and the null
    // expected for it shows that the search ends at the first entry whose tier matches.
    const auto table = Deserialise<LeagueRewardsDatabase>(R"({"databaseEntries": [
        {"tiers": 9, "rewards": [{"placement": 1, "bandID": 7}]},
        {"tiers": 9, "rewards": [{"placement": 1}, {"placement": 2}]}]})");

    EXPECT_EQ(table.GetRewards(9, 1)->bandID, 7);
    EXPECT_EQ(table.GetRewards(9, 2), nullptr);
    // The log must still be empty here, after a missing placement and before the missing tier is
    // asked for.
    EXPECT_THAT(log.Entries(), IsEmpty());
    EXPECT_EQ(table.GetRewards(3, 1), nullptr);
    EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre("GetLeagueRewards Entry not found. PlayerTier:3"));
}

TEST(CareerXPDatabase, ACareerPastTheLastLevelHasNoRow)
{
    const auto road = Deserialise<CareerXPDatabase>(R"({"data": [{"id": 0, "tiers": 2}, {"id": 1, "tiers": 1}]})");
    EXPECT_EQ(road.GetEntryByCareerLevel(1), &road.data[1]);
    // Levels 0 and 1 have rows; 2 is one past the end and -1 one before the start, and both give
    // null instead of an exception.
    EXPECT_EQ(road.GetEntryByCareerLevel(2), nullptr);
    EXPECT_EQ(road.GetEntryByCareerLevel(-1), nullptr);
    // Tiers count down along the road, so the highest one reached is the 1 of the last row, not
    // the larger 2 of the first.
    EXPECT_TRUE(road.IsMaxTier(1));
    EXPECT_FALSE(road.IsMaxTier(2));
    // With no rows there is no last tier to compare with, so this call throws where the level
    // lookup returns null.
    EXPECT_THROW(CareerXPDatabase().IsMaxTier(1), std::out_of_range);
}

TEST(EOSMissionDatabase, BranchesTellAHeaderFromAStage)
{
    // Mission 1 has an empty branch list and 3 and 5 have none at all; both forms must count as a
    // stage. Only a list with ids in it makes a header.
    const auto table = Deserialise<EOSMissionDatabase>(R"({"database": [
        {"id": 1, "type": "Tier", "branches": []}, {"id": 2, "type": "OVR", "branches": [3]},
        {"id": 3, "type": "OVR"}, {"id": 4, "type": "Tier", "branches": [1, 5]}, {"id": 5, "type": "Tier"}]})");

    EXPECT_THAT(IdsOf(table.GetHeaderMissions()), ElementsAre(2, 4));
    EXPECT_THAT(IdsOf(table.GetSubMissions(EOSMissionType::Tier)), ElementsAre(1, 5));
    EXPECT_EQ(table.GetHeaderMission(EOSMissionType::Tier)->id, 4);
    EXPECT_EQ(table.GetHeaderMission(EOSMissionType::LeagueWins), nullptr);
}

TEST(AchievementDatabase, ProgressIsTheFirstStatementsValueOverItsTarget)
{
    LogCapture log;
    // The criteria name Number reads intValue1, so it is 5 in each case below.
    const CriteriaContext five{.variables = {.intValue1 = 5}};
    const struct
    {
        // The percentage comes from the first statement alone and is not capped: 5 of 20 gives 25,
        // 5 of 4 gives 125. In the third case 5 of 5 gives 100, yet the row stays locked because
        // the second statement fails. Empty criteria, an unknown name and a true-or-false test
        // have no progress to show and give 0.
        const char* criteria;
        float percentage;
        bool unlocked;
    } cases[] = {
        {"Number>=20", 25, false},
        {"Number>=4", 125, true},
        {"Number>=5 && Number>=50", 100, false},
        {"", 0, false},
        {"NoSuchName>=1", 0, false},
        {"NewPlayerTimerActive==True", 0, false},
    };
    for (const auto& c : cases)
    {
        AchievementDatabaseEntry row;
        row.criteria = c.criteria;
        // A new row starts disabled, and that outweighs criteria that hold, such as "Number>=4".
        EXPECT_FALSE(row.Evaluate(five)) << "while disabled: " << c.criteria;
        row.enabled = true;
        EXPECT_EQ(row.GetCompletionPercentage(five), c.percentage) << c.criteria;
        EXPECT_EQ(row.Evaluate(five), c.unlocked) << c.criteria;
    }
}

TEST(AchievementDatabase, TheAreaCountStandsForEveryArea)
{
    const auto table = Deserialise<AchievementDatabase>(
        R"({"database": [{"id": 1, "achievementArea": "Packs"}, {"id": 2, "achievementArea": "Login"}]})");
    EXPECT_THAT(IdsOf(table.GetAchievements(AchievementArea::Login)), ElementsAre(2));
    // Count is no area of its own; as a filter it lets both rows through.
    EXPECT_THAT(IdsOf(table.GetAchievements(AchievementArea::Count)), ElementsAre(1, 2));
}

TEST(MatchCommentaryDatabase, ALineSeesTheDeliveryOnlyWhileItIsJudged)
{
    LogCapture log;
    struct Ball
    {
        int runs;
    };
    // A copy of the model's resolvers is extended with a local type, so the test needs no real
    // delivery. The context keeps only a pointer to it, so the copy must outlive the context.
    CriteriaResolvers resolvers = ModelCriteria();
    resolvers.AddKind<Ball>("Not a ball's: {0}");
    // Runs is the one delivery value that gets a resolver for Ball; the Wickets criteria further
    // down rely on that gap.
    resolvers.Add<Ball>(Criteria::Runs, &Ball::runs);
    CriteriaContext context;
    context.resolvers = &resolvers;
    const Ball six{6}, single{1};

    MatchCommentaryEntryData line;
    line.criteria = "Delivery_Runs==6";
    // Evaluate takes the ball apart from the context and makes it visible to the criteria for this
    // call.
    EXPECT_TRUE(line.Evaluate(&six, context));
    EXPECT_FALSE(line.Evaluate(&single, context));
    line.criteria = "Delivery_Wickets==6";
    EXPECT_TRUE(line.Evaluate(&six, context)) << "a line whose criteria fail is still shown";
    CriteriaContext describingSix = context;
    // Judge takes no ball, so the context has to carry it. Its empty result means that the
    // criteria could not be judged, which Evaluate above turned into true.
    describingSix.variables.ballState = &six;
    EXPECT_EQ(line.Judge(describingSix), std::nullopt);
    line.criteria = "Delivery_Runs==6";
    // The last Evaluate call had a six. If it had left that ball in the context, this would come
    // out true.
    EXPECT_NE(line.Judge(context), std::optional(true)) << "the ball of a failed test is not left to the next caller";
}

TEST(MatchCommentaryDatabase, EveryGroupStandsAtItsTypesPosition)
{
    auto table = Deserialise<MatchCommentaryDatabase>(R"({"data": [
        {"ID": 1, "grouptype": "MatchEnd"}, {"ID": 2, "grouptype": "Toss"}, {"ID": 3, "grouptype": "MatchEnd"}]})");
    table.OnLoaded();

    // The table uses two types but must have a group for each type there is, so that a type's
    // index can be used directly. The assertion stops the test before an index could run past the
    // end.
    ASSERT_EQ(std::ssize(table.dataByGroups), ToIndex(CommentaryGroupType::Count));
    EXPECT_THAT(
        Select(table.dataByGroups[ToIndex(CommentaryGroupType::MatchEnd)].entries, &MatchCommentaryEntryData::ID),
        ElementsAre(1, 3));
}

TEST(MatchFeedbackDatabase, FittingRemarksComeOnceEachInOrderOfPriority)
{
    // Rows 1, 3 and 4 are to be picked. Row 2 fits but has a quality that is not asked for, 5
    // fails its criteria and 6 is disabled.
    const auto table = Deserialise<MatchFeedbackDatabase>(R"({"data": [
        {"id": 1, "enabled": true, "priority": "Three", "quality": "Good", "criteria": "Random"},
        {"id": 2, "enabled": true, "priority": "One", "quality": "Bad"},
        {"id": 3, "enabled": true, "priority": "Two", "quality": "Neutral", "criteria": "WentToPhysio==True"},
        {"id": 4, "enabled": true, "priority": "Two", "quality": "Good"},
        {"id": 5, "enabled": true, "priority": "One", "quality": "Good", "criteria": "WentToPhysio==False"},
        {"id": 6, "enabled": false, "priority": "One", "quality": "Good"}]})");
    const FeedbackQuality kind[] = {FeedbackQuality::Good, FeedbackQuality::Neutral};
    CriteriaContext context;
    // Without a simulation in the context nothing applies, not even row 4, which has no criteria.
    EXPECT_THAT(table.GetApplicableFeedback(context), IsEmpty());
    const int match = 0;
    // The address of a plain int is enough here; it must stay alive as long as the context is
    // used.
    context.simulation = &match;

    // The generator is shared, so a fixed seed makes the 50 rounds the same on each run, whatever
    // drew from it before.
    RandomUtility::rng() = Random(1);
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 50; ++round)
    {
        auto remarks = table.GetApplicableFeedback(context);
        std::vector<int> order;
        // Each call removes the remark that it returns from the list. That ends the loop and keeps
        // a remark from coming twice.
        while (const auto* remark = table.GetFeedbackElement(remarks, kind))
            order.push_back(remark->id);
        orders.insert(order);
        EXPECT_THAT(IdsOf(remarks), ElementsAre(2));
    }
    // Rows 3 and 4 share priority Two, so chance decides between them and both orders must turn
    // up; row 1 with Three comes last. The set sorts its orders, so they can be listed in a fixed
    // sequence.
    EXPECT_THAT(orders, ElementsAre(ElementsAre(3, 4, 1), ElementsAre(4, 3, 1)));
}

TEST(NotificationDatabases, TheDevelopersSwitchSkipsOnlyTheCriteria)
{
    const struct
    {
        const char* row;
        // The switch changes the answer only in the third case, where the criteria fail. A row
        // meant for the server or a disabled one stays out either way.
        bool applies, appliesWithSwitch;
    } cases[] = {
        {R"({"Enabled": true})", true, true},
        {R"({"Enabled": true, "Criteria": "WentToPhysio==True"})", true, true},
        {R"({"Enabled": true, "Criteria": "WentToPhysio==False"})", false, true},
        {R"({"Enabled": true, "NotificationLocation": "Server"})", false, false},
        {R"({"Enabled": false})", false, false},
    };
    for (const auto& c : cases)
    {
        const auto row = Deserialise<DatabaseNotificationEntry>(c.row);
        EXPECT_EQ(row.Evaluate({}), c.applies) << c.row;
        EXPECT_EQ(row.Evaluate({}, true), c.appliesWithSwitch) << c.row;
    }
}

TEST(MatchPrepDatabase, OnlyAPositiveBonusReachesTheText)
{
    const EnglishTexts texts;
    MatchPrepDatabaseEntry task;
    task.descriptionID = "KVO_C_Loc_571";
    // A bonus below zero is shown as 0, so -2 and 0 give the same text.
    for (const auto& [bonus, shown] : {std::pair(3, "3s"), {0, "0s"}, {-2, "0s"}})
    {
        task.bonus = bonus;
        EXPECT_EQ(task.GetDescription(), shown) << bonus;
    }
}

TEST(MatchPrepDatabase, TheBonusRangeMayLieBelowZero)
{
    // With only negative bonuses, a search for the highest that started from 0 would wrongly
    // answer 0. The lowest stands in the middle row, so looking at the ends is not enough. The
    // fractions are exact in binary, which allows a plain comparison.
    const MatchPrepBonusDatabase table{{{0, 0, -0.25f}, {1, 50, -0.5f}, {2, 80, -0.375f}}};
    EXPECT_EQ(table.GetLowestBonus(), -0.5f);
    EXPECT_EQ(table.GetHighestBonus(), -0.25f);
}

TEST(TradeChallengesDatabase, ListsBranchesFirstAndDropsWhatHasEnded)
{
    // The built-in title data runs challenge 128 from 5 to 8 December 2025.
    const auto table = Deserialise<TradeChallengesDatabase>(R"({
        "repeatableEntries": [{"id": 1}],
        "standardEntries": [{"id": 128, "challengeType": "LimitedTime"}, {"id": 2, "challengeType": "Tier"}],
        "branchEntries": [{"id": 0, "challengeType": "Career", "branchParent": 0},
                          {"id": 2, "challengeType": "Career", "branchParent": 0, "branches": [3]},
                          {"id": 3, "challengeType": "Career", "branchParent": 2}]})");
    const DateTime during = MakeDateTime(2025, 12, 6), after = MakeDateTime(2025, 12, 9);

    // Branches come first, then standard rows, then repeatable ones, each in table order. Id 2
    // appears twice because a branch and a standard row share it; the list does not merge them.
    EXPECT_THAT(IdsOf(table.GetAvailableTradeChallenges(during)), ElementsAre(0, 2, 3, 128, 2, 1));
    EXPECT_THAT(IdsOf(table.GetAvailableTradeChallenges(during, ChallengeType::LimitedTime)), ElementsAre(128));
    EXPECT_THAT(table.GetAvailableTradeChallenges(after, ChallengeType::LimitedTime), IsEmpty());

    const auto &parent = table.branchEntries[1], &child = table.branchEntries[2];
    // Of the two rows with id 2 the branch is found. Comparing addresses tells them apart, which
    // comparing ids could not.
    EXPECT_EQ(table.GetTradeChallenge(2), &parent);
    EXPECT_THAT(table.GetSubChallenges(2), ElementsAre(&child));
    EXPECT_EQ(table.GetBranchParent(child), &parent);
    // A branchParent of 0 means no parent, although a branch with id 0 exists in this table.
    EXPECT_EQ(table.GetBranchParent(parent), nullptr);
}

}
