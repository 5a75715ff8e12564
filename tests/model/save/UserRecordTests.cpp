/*
 * Checks the rules that single user records follow by themselves, without a whole save around
 * them. Records are filled by hand or read from a short JSON text through `Stored`, and then asked
 * at the points where an answer changes. The time is passed in, counted from one fixed noon, so no
 * result depends on the clock. Design data is likewise handed over as an argument where a rule
 * needs it.
 */
#include "foundation/json/Serialise.h"
#include "model/design/DesignData.h"
#include "model/save/SaveRecords.h"

#include <gtest/gtest.h>

using namespace model;
using namespace std::chrono_literals;

namespace
{

// Noon, so that the calendar day ends exactly twelve hours later; the login test relies on it.
const DateTime kNow = MakeDateTime(2026, 3, 2, 12);

// Reads with the `KVOSerializationStrategy` rules, not with the ones `Deserialise` uses when none
// are given.
template <class T>
T Stored(std::string_view json)
{
    return Deserialise<T>(json, JsonRules::KVOSerializationStrategy);
}

TEST(Currency, GoesByATwoLetterCodeOnTheBackend)
{
    EXPECT_EQ(GetCurrencyKey(Currency::SeasonalCurrency), "SE");
    EXPECT_EQ(FindCurrency("ET"), Currency::EventStoreToken);
    // An unknown key is an ordinary case and gives no currency, whereas asking for the key of
    // `Count` is a programming error and throws.
    EXPECT_FALSE(FindCurrency(kRealMoneyKey));
    EXPECT_THROW(GetCurrencyKey(Currency::Count), std::logic_error);
}

TEST(PlayerUserData, FansGoByTheBetterOfLeagueAndCup)
{
    // The target is 4. Three league places of 20 still give `Good`, while four of 19 give `Low`; a
    // single 18 among them is enough for `Good` again. Four places of 3 give `High`, but not if
    // one of them is a 4. The last rows keep the poor league and vary the cup, and the better
    // verdict counts: {5, 0} lifts it to `High`.
    const struct
    {
        std::vector<int> league, cup;
        FanApproval expected;
    } cases[] = {
        {{20, 20, 20}, {4}, FanApproval::Good},    {{3, 3, 3, 3}, {4}, FanApproval::High},
        {{3, 3, 3, 4}, {4}, FanApproval::Good},    {{18, 19, 19, 19}, {4}, FanApproval::Good},
        {{19, 19, 19, 19}, {4}, FanApproval::Low}, {{19, 19, 19, 19}, {7, 3}, FanApproval::Good},
        {{19, 19, 19, 19}, {}, FanApproval::Good}, {{19, 19, 19, 19}, {5, 0}, FanApproval::High},
    };
    for (const auto& c : cases)
    {
        PlayerUserData player;
        player.leagueTargetPosition = 4;
        player.leaguePositions = c.league;
        player.cupPositions = c.cup;
        // `c` refers into the array, so the difference is the index of the case, shown when it
        // fails.
        EXPECT_EQ(player.GetFanApproval(), c.expected) << &c - cases;
    }
}

TEST(PlayerUserData, CountersAreStoredByNumber)
{
    // The text has 3 for the weekly group and 26 for quick match wins. Renumbering either enum
    // would make stored counters turn up under another meaning.
    auto player = Stored<PlayerUserData>(R"({"playerStats":{"statsDictionary":{"3":{"stats":{"26":7}}}}})");
    EXPECT_EQ(player.GetStat(StatType::WeeklyStats, PlayerStatsEnum::QuickMatchWins), 7);
    EXPECT_EQ(player.GetStat(StatType::DailyStats, PlayerStatsEnum::QuickMatchWins), 0);
    EXPECT_FALSE(player.playerStats.GetStats(StatType::ChallengerStats));

    // `AddStat` stores the value it is given: the 7 read above becomes 2, not 9. The daily group
    // can be written to although the text did not contain it.
    player.playerStats.GetStats(StatType::WeeklyStats)->AddStat(PlayerStatsEnum::QuickMatchWins, 2);
    player.playerStats.GetStats(StatType::DailyStats)->AddStat(PlayerStatsEnum::TradeChallengesCompleted, 1);
    EXPECT_EQ(Serialise(player.playerStats), R"({"statsDictionary":{"3":{"stats":{"26":2}},"4":{"stats":{"44":1}}}})");
}

TEST(PlayerUserData, IsNewForADayButLogsInByTheCalendar)
{
    PlayerUserData player;
    // Being new lasts a full 24 hours from creation, while the login goes by date: eleven hours
    // after noon is still the same day, and twelve hours after is midnight and the next one.
    player.createdDateTimeUTC = player.lastLoginUTC = ToTicks(kNow);
    EXPECT_TRUE(player.IsNewPlayer(kNow + 23h));
    EXPECT_FALSE(player.IsNewPlayer(kNow + 24h));
    EXPECT_TRUE(player.HasLoggedInToday(kNow + 11h));
    EXPECT_FALSE(player.HasLoggedInToday(kNow + 12h));
}

TEST(FreeRewardUserData, CountsTheCalendarAndTheStoresAdverts)
{
    FreeRewardUserData rewards;
    // The calendar counts from 0, so a counter of 2 means three rewards reached, and with two
    // claimed one is left. A counter of -1 has not even reached day 0.
    rewards.dailyLoginCounter = 2;
    rewards.claimedDailyLogin = {0, 1};
    EXPECT_EQ(rewards.GetUnclaimedFreeLoginRewardsAvailable(), 1);
    rewards.dailyLoginCounter = -1;
    EXPECT_FALSE(rewards.HasUnclaimFreeLoginReward());
    EXPECT_TRUE(rewards.CanClaimDailyAdPlayerReward(kNow));

    rewards.dailyStoreAdsWatched = 3;
    // The two limits differ at the refresh time itself. The store adverts are still used up at
    // that moment and count from 0 a millisecond later, while the player advert can already be
    // claimed.
    rewards.dailyStoreAdRefreshTimeUTC = rewards.dailyStorePlayerAdRefreshTimeUTC = ToUnixMilliseconds(kNow);
    EXPECT_FALSE(rewards.CanClaimDailyAdWatch(kNow, 3));
    EXPECT_EQ(rewards.GetDailyAdsWatched(kNow + 1ms), 0);
    EXPECT_FALSE(rewards.CanClaimDailyAdPlayerReward(kNow - 1ms));
    EXPECT_TRUE(rewards.CanClaimDailyAdPlayerReward(kNow));
}

TEST(QuickMatchUserData, AnAdvertPaysWhileTheAllowanceLastsOrIsDueToRefill)
{
    QuickMatchUserData record;
    // A new record has no adverts left, but its refresh time does not lie ahead, so the allowance
    // counts as due. Moving that time a minute ahead blocks the advert until then.
    EXPECT_TRUE(record.CanWatchPlayAdvert(kNow));

    record.adWatchesRefreshTimeUTCMS = ToUnixMilliseconds(kNow + 1min);
    EXPECT_FALSE(record.CanWatchPlayAdvert(kNow));
    EXPECT_EQ(record.GetWatchPlayAdvertTimeCooldownDuration(kNow), 1min);
    EXPECT_TRUE(record.CanWatchPlayAdvert(kNow + 1min));
    // With an advert left the refresh time does not matter.
    record.adWatches = 1;
    EXPECT_TRUE(record.CanWatchPlayAdvert(kNow));
}

TEST(MissionUserData, TheChallengerMissionFollowsTheClaimedStarter)
{
    MissionUserData missions;
    NewcomerStarterMission& starter = missions.starterMission;
    EXPECT_FALSE(starter.completed() || starter.branchesCompleted() || starter.claimed());

    // Two of the three starter missions and the one daily mission are open, which makes 3. The
    // five challenger missions do not count yet, and completed weekly ones add nothing.
    starter.missionIDs = {1, 2, 3};
    starter.completedIDs = {2};
    missions.challengerMission.missionIDs = {11, 12, 13, 14, 15};
    missions.dailyMission.activeMissionIDs = {21};
    missions.weeklyMission.completedIDs = {31, 32};
    EXPECT_EQ(missions.GetIncompleteMissionCount(), 3);

    // Claiming all branches does not claim the starter itself, so the challenger missions still
    // wait and only the daily one is open.
    starter.completedIDs = starter.claimedIDs = starter.missionIDs;
    EXPECT_TRUE(starter.completed() && starter.branchesCompleted() && !starter.claimed());
    EXPECT_EQ(missions.GetIncompleteMissionCount(), 1);

    // The starter's own number among the claimed ones is what ends it. The five challenger
    // missions now count, which gives 6 with the daily one, and `branchesCompleted` turns false
    // again.
    starter.claimedIDs.push_back(starter.missionID);
    EXPECT_TRUE(!starter.branchesCompleted() && starter.claimed());
    EXPECT_EQ(missions.GetIncompleteMissionCount(), 6);
}

TEST(MissionUserData, ClimbsTheWeeklyLadderOfTheCareerTier)
{
    DesignData design;
    // Tier 10 has one step, at 1 win; tier 9 has two, at 3 and 6 wins.
    design.weeklyQuickMatchRewards = {{10, {{1, {}}}}, {9, {{3, {}}, {6, {}}}}};
    const auto progress = [&](int tier, int wins) {
        const auto step = MissionUserData::GetCurrentProgress(design, tier, wins);
        return std::pair(step.index, step.entry ? step.entry->wins : 0);
    };
    // Reaching a goal moves on to the next step, so 3 wins already aim at 6. After the last step
    // the index is 2, one past the end, while the entry stays the last one. A tier without a
    // ladder gives -1 and no entry.
    EXPECT_EQ(progress(9, 2), std::pair(0, 3));
    EXPECT_EQ(progress(9, 3), std::pair(1, 6));
    EXPECT_EQ(progress(9, 6), std::pair(2, 6));
    EXPECT_EQ(progress(1, 0), std::pair(-1, 0));

    MissionUserData missions;
    EXPECT_FALSE(missions.GetCurrentReward(design, 9).entry);
    // The stored number is an index into the tier's steps: 1 is the second step of tier 9, but
    // tier 10 has just one step and so gives no entry.
    missions.weeklyQuickMatchReward = 1;
    EXPECT_EQ(missions.GetCurrentReward(design, 9).entry->wins, 6);
    EXPECT_FALSE(missions.GetCurrentReward(design, 10).entry);
}

TEST(MatchPreparation, EachLevelIsAFifthOfTheBar)
{
    // A level starts at its lower limit, so 0.2 is already `Poor`. A full bar would begin a sixth
    // level and is held at the highest.
    EXPECT_EQ(GetPreparationLevel(0.19f), PreparationLevel::Critical);
    EXPECT_EQ(GetPreparationLevel(0.2f), PreparationLevel::Poor);
    EXPECT_EQ(GetPreparationLevel(0.79f), PreparationLevel::Good);
    EXPECT_EQ(GetPreparationLevel(1), PreparationLevel::Superb);
}

TEST(TrainingUserData, FollowsAJobToItsEnd)
{
    const DesignData design;
    auto training =
        Stored<TrainingUserData>(R"({"trainingJobs":[{},{"playerID":"a","length":"Long","timeToCompleteInHours":8}]})");
    EXPECT_FALSE(training.IsCricketerTraining(""));
    // A copy, so the times set below do not reach the record.
    TrainingJob job = *training.FindJob("a");
    // Eight hours are 28800 seconds, and 5760 is a fifth of them.
    EXPECT_EQ(job.GetAdReductionTime(), 5760);
    EXPECT_EQ(job.GetSession(design)->focusGained, 3);
    EXPECT_EQ(job.State(kNow), TrainingState::None);

    job.timeStarted = ToTicks(kNow);
    job.timeCompleted = ToTicks(kNow + 8h);
    // The end time itself still belongs to the training; the job counts as completed only after
    // it.
    EXPECT_EQ(job.State(kNow + 8h), TrainingState::InProgress);
    EXPECT_EQ(job.State(kNow + 9h), TrainingState::Completed);
}

TEST(PackUserData, IsUpgradedUntilEveryOldPackHasAnEntry)
{
    auto record =
        Stored<PackUserData>(R"({"packs":[{"key":"gold","amount":2},{"key":"silver","amount":1}],"packEntries":null})");
    // Two gold and one silver make three packs, but there is no list of entries yet. Until there
    // is, the unopened packs are counted by kind, which gives 2.
    EXPECT_TRUE(record.NeedsUpgrade());
    EXPECT_EQ(record.GetUnopenedPacks(), 2);

    // Makes a list of two blank entries, one short of the three packs, so the upgrade is still
    // due.
    record.packEntries.emplace(2);
    EXPECT_TRUE(record.NeedsUpgrade());
    record.packEntries.emplace(3);
    EXPECT_FALSE(record.NeedsUpgrade());
    EXPECT_EQ(record.GetUnopenedPacks(), 3);
    EXPECT_FALSE(Stored<PackUserData>("{}").NeedsUpgrade());
}

TEST(StoreUserData, WithoutAListOfSeenBundlesNoneIsNew)
{
    EXPECT_TRUE(Stored<StoreUserData>("{}").IsNewBundle("starter"));
    EXPECT_FALSE(Stored<StoreUserData>(R"({"bundlesSeen":["starter"]})").IsNewBundle("starter"));
    // A list given as null is not the same as one left out. Without the member the list is empty
    // and every bundle is new; with null there is no list to compare with, and none is.
    EXPECT_FALSE(Stored<StoreUserData>(R"({"bundlesSeen":null})").IsNewBundle("starter"));
}

TEST(AuctionUserData, FindsACardsListingAndTheFirstActiveEnd)
{
    const auto auctions = Stored<AuctionUserData>(R"({
        "listingPlayers": [{"uid": "a", "endTimeUTC": 30}, {"uid": "b", "endTimeUTC": 20}],
        "soldPlayers": [{"id": "listing", "uid": "c", "endTimeUTC": 10}]})");
    EXPECT_EQ(auctions.GetItem("b").state, AuctionState::Active);
    EXPECT_EQ(auctions.GetItem("c").state, AuctionState::Sold);
    // Items are found by the card's `uid`, so the listing's own `id` leads nowhere.
    EXPECT_EQ(auctions.GetItem("listing").state, AuctionState::Invalid);
    // The sold card ended earlier, at 10, but only active listings count, and 20 is the earlier of
    // those two.
    EXPECT_EQ(auctions.GetEarliestEnd(), FromTicks(20));
}

TEST(NewsDataEntry, FallsBackToEnglishForAnIncompleteTranslation)
{
    NewsDataEntry article;
    // The German entry lacks its text and so counts as missing. As long as there is no English
    // entry either, there is nothing to return.
    article.localisedData = {{"French", "Titre", "Texte", ""}, {"German", "Titel", "", ""}};
    EXPECT_FALSE(article.GetLocalisedData("German"));

    article.localisedData.push_back({"English", "Title", "Text", ""});
    EXPECT_EQ(article.GetLocalisedData("German")->title, "Title");
    EXPECT_EQ(article.GetLocalisedData("French")->title, "Titre");
}

TEST(TradeChallengeProgress, DropsCardsThatCanNoLongerBeHandedIn)
{
    auto progress = TradeChallengeProgress::Start(7);
    for (const auto& [slot, card] : {std::pair(2, "sold"), {0, "reserve"}, {1, "starter"}})
        progress.SetPlayerAtIndex(slot, card);

    const TradeChallengeProgress saved = progress.Copy();
    // `IsDirty` compares the contents with the saved copy, so putting the same card back makes the
    // progress unchanged again.
    progress.SetPlayerAtIndex(0, "");
    EXPECT_TRUE(progress.IsDirty(saved));
    progress.SetPlayerAtIndex(0, "reserve");
    EXPECT_FALSE(progress.IsDirty(saved));

    // A card that fails the check is not returned, yet the number of slots stays at three.
    EXPECT_EQ(progress.ValidateAndGetPlayerAtIndex(2, [](const std::string& card) { return card != "sold"; }), "");
    EXPECT_EQ(progress.tradingPlayers.size(), 3u);
    // This check works the other way round from the one above: it picks the cards to drop, so
    // "starter" goes and "reserve" stays. Slot 2 goes as well, its card having failed before.
    progress.Validate([](const std::string& card) { return card == "starter"; });
    EXPECT_EQ(Serialise(progress.tradingPlayers), R"({"0":"reserve"})");
}

}
