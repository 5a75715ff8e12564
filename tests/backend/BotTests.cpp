/*
 * Checks the bots from two sides: straight through Bots, and through the client calls that read
 * any account or leaderboard. The team built from a bot's save, the records served under its id
 * and its rows on the boards must agree with one another. The tests that make calls start a
 * backend of their own, so they share no stored state.
 */
#include "backend/TestBackend.h"
#include "backend/bots/Bots.h"
#include "model/competitions/LeagueUserData.h"
#include "model/databases/ProfaneUtility.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"

#include <gtest/gtest.h>

#include <set>

using namespace backend;
using namespace contract;
using namespace model;

TEST(Bots, EachHasItsOwnNameAndASideOfItsRatingAndTheTiersRise)
{
    const LogCapture log;
    std::set<std::string> names;
    float weakerTier = 0;
    for (int tier = 10; tier >= 1; --tier)
    {
        float sum = 0;
        for (const Bot* bot : Bots::OfTier(tier))
        {
            const Team team(bot->id, bot->BuildSave(), true);
            EXPECT_TRUE(team.IsValid() && team.isBot && team.startingEleven().size() == 11) << bot->id;
            EXPECT_NEAR(team.GetOverall(), bot->rating, 0.5) << bot->id;
            EXPECT_EQ(ProfaneUtility::IsAllowableUserName(team.name()), ProfaneUtility::Result::Okay) << team.name();
            names.insert(team.name());
            sum += team.GetOverall();
        }
        // std::exchange hands back the sum of the tier before and keeps this one for the next
        // round; tier 10 is compared with 0. Sums compare strength only as long as the tiers hold
        // equally many bots.
        EXPECT_GT(sum, std::exchange(weakerTier, sum));
    }
    // The set keeps one copy of a repeated name, so a single pair of namesakes would leave 299.
    EXPECT_EQ(names.size(), 300u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(Bots, AreReadLikeAnyOtherAccountAndAlwaysTheSame)
{
    TestBackend backend;
    const Bot& bot = Bots::All()[17];
    const GetUserDataRequest request{bot.id, {"SquadUserData", "TeamUserData", "PlayerUserData"}};

    const auto entries = backend.Call<ClientCall::GetUserReadOnlyData>(request).Data;
    // Three records are asked for and two come back: one that a bot lacks is left out and does not
    // fail the call.
    EXPECT_EQ(entries.size(), 2u);
    backend.clock.Advance(std::chrono::days(3));
    EXPECT_EQ(backend.Call<ClientCall::GetUserReadOnlyData>(request).Data, entries);
    EXPECT_EQ(backend.Call<ClientCall::GetPlayerProfile>({bot.id, {.ShowDisplayName = true}}).Profile->DisplayName,
              Deserialise<TeamUserData>(entries.at("TeamUserData")).name);
    EXPECT_TRUE(IsAccountGone(backend.ErrorOf<ClientCall::GetUserReadOnlyData>({"nobody"})));
    EXPECT_TRUE(IsAccountGone(backend.ErrorOf<ClientCall::GetPlayerProfile>({"nobody"})));
}

TEST(Bots, ShowOnTheirRecordsTheTitlesThatTheBoardRanksThemBy)
{
    TestBackend backend;
    const auto board = backend.Call<ClientCall::GetLeaderboard>({"CHAMPIONSHIP_WINS", 0, 100, {}}).Leaderboard;
    // The count must be above 0, or a record left at its defaults would match the board as well.
    const auto titled =
        std::ranges::find_if(board, [](const auto& row) { return Bots::Find(row.PlayFabId) && row.StatValue > 0; });
    ASSERT_NE(titled, board.end());
    const auto entries = backend.Call<ClientCall::GetUserReadOnlyData>({titled->PlayFabId, {"LeagueUserData"}}).Data;
    ASSERT_TRUE(entries.contains("LeagueUserData"));
    EXPECT_EQ(Deserialise<LeagueUserData>(entries.at("LeagueUserData")).championshipWins, titled->StatValue);
}

TEST(Bots, AreRankedByTheRatingOfTheSideThatTheirProfileShows)
{
    TestBackend backend;
    int bots = 0;
    for (const auto& row : backend.Call<ClientCall::GetLeaderboard>({"OVR", 0, 100, {}}).Leaderboard)
        if (const Bot* bot = Bots::Find(row.PlayFabId))
        {
            // The eleven picked for the bot's rating comes near it, and the figure shown is that of the eleven.
            const Team side(bot->id, bot->BuildSave(), true);
            // The board holds whole numbers, so the overall is scaled before rounding: 71.25
            // stands there as 712500.
            EXPECT_EQ(row.StatValue, std::lround(side.GetOverall() * 10'000)) << bot->id << " rated " << bot->rating;
            ++bots;
        }
    // Without this count, a board with no bots on it would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(bots, 90);
}
