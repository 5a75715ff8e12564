/*
 * Follows trade challenges from the cards placed in them to the verdict whether they are complete.
 * Cards are added to the squad, placed by ID in the saved progress of one challenge, and then
 * measured through names that begin with PTC_. Those names have an answer only while a challenge
 * is set as the current one in the text variables. The later tests add what else decides: the time
 * window from the title data, claimed branches, the user's tier, and the texts shown for each
 * requirement.
 */
#include "foundation/text/Localisation.h"
#include "model/criteria/CriteriaClub.h"
#include "model/criteria/SpecialStringsDatabase.h"
#include "model/criteria/TextVariables.h"
#include "model/criteria/TradeChallengeEntry.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/design/TitleDataSource.h"
#include "model/design/TradeChallengeDesignData.h"
#include "model/save/TradeChallengeUserData.h"

using namespace model;
using namespace testing;
using namespace std::chrono_literals;

namespace
{

struct TradeChallenge : CriteriaClub
{
    StandardTradeChallengeEntry entry;
    // The base class is built first, so the save exists when this runs. The reference holds only
    // as long as the save keeps this same record object, so a test must not replace it.
    TradeChallengeUserData& record = *(save.tradeChallengeUserData = std::make_shared<TradeChallengeUserData>());

    // The ID ties the entry to its progress: Place files the cards under it, and the time window
    // test names it in the title data.
    TradeChallenge() { entry.id = 9001; }

    void Place(const std::string& uid)
    {
        // The first placement creates the progress. The index is the current number of cards, so
        // each call fills the next slot.
        TradeChallengeProgress& progress = record.challengesInProgress[entry.id];
        progress.SetPlayerAtIndex(static_cast<int>(progress.tradingPlayers.size()), uid);
    }

    std::string AddRated(int rating)
    {
        // A row does not hold the rating shown to the user, so a card is built from each candidate
        // to ask for it.
        return AddCard([&](const Row& row) { return Cricketer(row).GetOverallForUI() == rating; });
    }

    std::string AddFrom(Country country)
    {
        return AddCard([&](const Row& row) { return Cricketer(row).visualData().country == country; });
    }

    std::string Measure(const std::string& name)
    {
        // Sets the current challenge for this one read and restores the former value on return, so
        // nothing leaks into later reads.
        const ScopedVariable current(context.variables.currentChallenge,
                                     static_cast<const TradeChallengeEntry*>(&entry));
        return Read("PTC_" + name);
    }
};

}

TEST_F(TradeChallenge, TheMeanRatingRoundsHalvesToEvenAndCountsALostCardAsZero)
{
    // No cards give 0 and no division by zero.
    EXPECT_EQ(Measure("AvgOVR"), "0");
    Place(AddRated(72));
    Place(AddRated(73));
    // 72 and 73 average 72.5, a tie that goes to the even 72. Rounding halves up would give 73.
    EXPECT_EQ(Measure("AvgOVR"), "72");

    // No card of the squad has this ID. It still takes a place, so 145 is divided by 3 and 48.33
    // becomes 48.
    Place("sold-meanwhile");
    EXPECT_EQ(Measure("PlayerCount"), "3");
    EXPECT_EQ(Measure("AvgOVR"), "48");
}

TEST_F(TradeChallenge, PlacedCardsAreCountedByTheirAttributes)
{
    Place(
        AddCard([](const Row& row) { return row.position == Position::Batter && row.fieldingZone == FieldingZone::A; },
                Variant::Supernatural));
    Place(AddCard(
        [](const Row& row) { return row.position == Position::Bowler && row.fieldingZone == FieldingZone::B; }));
    Place(
        AddCard([](const Row& row) { return row.position == Position::Bowler && row.fieldingZone == FieldingZone::B; },
                Variant::Snowbowl));

    // Zone A counts as Expert and zone B as Skilled. The Supernatural card makes up the Halloween
    // count and the Snowbowl card the Winter one, while the second card has no special variant and
    // adds to neither.
    const std::pair<const char*, const char*> counts[] = {
        {"Batters", "1"},         {"Bowlers", "2"}, {"WicketKeepers", "0"},      {"Expert", "1"},
        {"Skilled", "2"},         {"Limited", "0"}, {"Halloween25Players", "1"}, {"Winter25Players", "1"},
        {"Summer25Players", "0"},
    };
    for (const auto& [name, count] : counts)
        EXPECT_EQ(Measure(name), count) << name;
}

TEST_F(TradeChallenge, IsCompleteOnlyWhileEveryRequirementHolds)
{
    // The card joins the squad here but is placed only later, so the first counts show the
    // challenge without it.
    const std::string keeper =
        AddCard([](const Row& row) { return row.position == Position::WicketKeeper; }, Variant::TOTS);
    entry.criteriaData = {.countryData = {{Country::WestIndies, 2}},
                          .specificPlayerData = {{team.GetPlayer(keeper)->databaseId, Variant::TOTS}},
                          .playerCount = 3,
                          .criteria = "PTC_TOTSPlayers>=1&&PTC_AvgOVR>=40"};
    // One country, one specific player, the number of cards and the two conditions joined by &&
    // make five.
    EXPECT_EQ(entry.criteriaData.GetTotalExpressionCount(), 5);
    EXPECT_EQ(entry.GetCompletedSubLogicExpressionCount(context), 0);

    // Barbados and Guyana both count towards the West Indies. With these two placed, the country
    // and the average are met, while the number of cards, the TOTS card and the specific player
    // are not.
    Place(AddFrom(Country::Barbados));
    Place(AddFrom(Country::Guyana));
    EXPECT_EQ(entry.GetCompletedSubLogicExpressionCount(context), 2);
    EXPECT_FALSE(entry.EvaluateSubLogicExpression(0, context));
    EXPECT_FALSE(entry.EvaluateChallenge(context));

    // This single card settles the three requirements still open.
    Place(keeper);
    EXPECT_EQ(entry.GetSubLogicProgress(0, context), 1);
    EXPECT_EQ(entry.GetCompletedSubLogicExpressionCount(context), 5);
    EXPECT_TRUE(entry.EvaluateChallenge(context));
    EXPECT_EQ(Read("PTC_PlayerCount"), "nothing") << "the challenge is not left to the tests after it";

    // Each change breaks one requirement of a challenge that is otherwise complete. A count of 2
    // fails with three cards placed, so the number must match exactly. An empty criteria text also
    // means not complete.
    const std::function<void(TradeChallengeEntry&)> spoilers[] = {
        [](auto& other) { other.criteriaData.playerCount = 2; },
        [](auto& other) { other.criteriaData.countryData[0].requirement = 4; },
        [](auto& other) { other.criteriaData.specificPlayerData[0].variant = Variant::Base; },
        [](auto& other) { other.criteriaData.criteria = "PTC_AvgOVR>=99"; },
        [](auto& other) { other.criteriaData.criteria = ""; },
        [](auto& other) { other.requiresChallenges = {1}; },
        [](auto& other) { other.tierRequirements = {1}; },
    };
    for (const auto& spoil : spoilers)
    {
        // A fresh copy for each change, so that one does not hide the next. The number printed on
        // failure is the position in the list above.
        StandardTradeChallengeEntry spoilt = entry;
        spoil(spoilt);
        EXPECT_FALSE(spoilt.EvaluateChallenge(context)) << &spoil - spoilers;
    }
}

TEST_F(TradeChallenge, TheTitleDataOpensAndEndsIt)
{
    // A copy, because the context's clock is moved on further down.
    const DateTime now = context.now;
    // Holds even without cards, so from here on only the time decides.
    entry.criteriaData.criteria = "PTC_AvgOVR>=0";
    EXPECT_FALSE(entry.HasTimeWindow());
    EXPECT_TRUE(entry.WithinTimeRange(now));

    TradeChallengeDesignData design;
    design.challengeEvents.assign(1, {});
    TradeChallengeEvent& event = design.challengeEvents[0];
    event.startDateUTC = ToTicks(now - 24h);
    event.endDateUTC = ToTicks(now + 3h);
    // The offset is counted from the end of the event: 3 hours ahead minus 2 leaves the challenge
    // open for 1 more hour.
    event.tradeChallenges = {{.challengeID = entry.id, .endTimeHoursOffset = -2}};
    TitleDataSource source;
    source.SetData(design);
    const ScopedTitleDataSource scope(source);

    EXPECT_FALSE(entry.WithinTimeRange(now - 25h));
    EXPECT_TRUE(entry.WithinTimeRange(now));
    EXPECT_TRUE(entry.EvaluateChallenge(context));
    // Now past the challenge's own end, though the event itself still has an hour to run.
    context.now += 2h;
    EXPECT_FALSE(entry.Available(context.now));
    EXPECT_FALSE(entry.EvaluateChallenge(context));
}

TEST_F(TradeChallenge, AParentNeedsItsBranchesClaimedAndLocksItsChildren)
{
    const auto& rows = Databases::instance().tradeChallengeDatabase().branchEntries;
    // Looks for a parent whose tier the user has not reached, since the end of the test needs that
    // lock still closed.
    const auto parent = std::ranges::find_if(rows, [&](const auto& row) {
        return row.IsParent() && !row.MeetsTierRequirement(context) && row.requiresChallenges.empty();
    });
    ASSERT_NE(parent, rows.end());

    // Checked before each claim, so the parent must stay incomplete until the very last branch is
    // claimed.
    for (const int branch : parent->branches)
    {
        EXPECT_FALSE(parent->EvaluateChallenge(context));
        record.claimedChallengeIDs[branch] = 1;
    }
    EXPECT_TRUE(parent->EvaluateChallenge(context)) << "its own lock plays no part";

    BranchedTradeChallengeEntry child;
    // Without a parent a child stays locked, and with one it waits for the parent's tier.
    EXPECT_FALSE(child.Unlocked(context));
    child.branchParent = parent->id;
    EXPECT_FALSE(child.Unlocked(context));
    // Climbs one tier at a time. The limit of 100 ends the loop if no tier is ever enough.
    while (!parent->MeetsTierRequirement(context))
        ASSERT_LT(++save.careerXPUserData->tierID, 100);
    EXPECT_TRUE(child.Unlocked(context));
}

TEST_F(TradeChallenge, DescribesItsSubGoalsToTheScreens)
{
    InstallPlaceholderResolver();
    Localisation::LoadData();
    // A reference into the entry, so the describing calls below read the entry's own data.
    const auto& logic =
        entry.criteriaData = {.countryData = {{Country::India, 1}},
                              .criteria = "PTC_GoldPlayers>=3&&PTC_AvgOVR>=75&&PTC_OffBreak>=1&&Number>0"};

    EXPECT_EQ(logic.GetCriteriaSubLogicExpressionString(0), "Card quality: Gold");
    EXPECT_EQ(logic.GetCriteriaSubLogicExpressionString(1), "Average rating: 75");
    // A condition that is not about the placed cards is shown as written and has Criteria::Count
    // as its type. Index 4 is past the last of the four conditions and gives an empty text.
    EXPECT_EQ(logic.GetCriteriaSubLogicExpressionString(3), "Number>0");
    EXPECT_EQ(logic.GetCriteriaSubLogicExpressionString(4), "");
    EXPECT_EQ(logic.GetCriteriaType(3), Criteria::Count);
    EXPECT_EQ(logic.GetOVRRequirement(), 75);
    EXPECT_THAT(logic.GetCriteriaSubTypes(), ElementsAre(TradeFilterKind::CardQuality, TradeFilterKind::Nationality));

    // Number reads this value. Progress does not go below zero, so -3 is reported as 0.
    context.variables.intValue1 = -3;
    EXPECT_EQ(entry.GetSubLogicProgress(3, context), 0);

    entry.titleID = "KVO_C_Loc_2105";
    // The number is that of the first condition, 3 gold players, and not the 75 of the rating.
    // When the criteria compare two names and hold no number, the title falls back to a general
    // word.
    EXPECT_EQ(entry.GetTitle(), "Average rating: 3");
    entry.criteriaData.criteria = "PTC_Batters>PTC_Bowlers";
    EXPECT_EQ(entry.GetTitle(), "Challenge");
    Localisation::Unload();
}
