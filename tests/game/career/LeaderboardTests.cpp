/*
 * Checks how LeaderboardTables ranks rows and, in a running game, how LeaderboardManager decides
 * which boards to read again. Boards are marked first, then a refresh is started and settled, and
 * its success lands in answers. The calls list shows what was sent, and the faults hook makes a
 * named call fail.
 */
#include "backend/Server.h"
#include "backend/career/Career.h"
#include "backend/career/Rewards.h"
#include "foundation/util/Collections.h"
#include "game/GameTest.h"
#include "game/career/LeaderboardManager.h"
#include "model/competitions/LeagueUserData.h"
#include "model/team/Team.h"

namespace game
{
namespace
{

using namespace testing;
using backend::Fault;
using enum LeaderboardType;

TEST(LeaderboardTables, TheUserStandsAheadOfEqualsAndClubsWithoutAScoreAreDropped)
{
    LeaderboardTables tables;
    // Rows are ranked by value, then with the user first among equals: "me" stands before b and c,
    // which also have 5. The incoming positions 10 to 14 are replaced by 0 to 3, and d goes
    // because its value is 0.
    tables.UpdateLeaderboard(
        XP, {{"me", "", 5, 13}, {"a", "", 9, 10}, {"c", "", 5, 12}, {"b", "", 5, 11}, {"d", "", 0, 14}}, "me");
    const auto& rows = *tables.GetLeaderboard(XP);
    EXPECT_THAT(Select(rows, &LeaderboardTableEntry::PlayFabId), ElementsAre("a", "me", "b", "c"));
    EXPECT_THAT(Select(rows, &LeaderboardTableEntry::Position), ElementsAre(0, 1, 2, 3));

    // An answer without the user, or with a second row beside his, yields no own entry.
    tables.UpdatePlayerLeaderboardEntry(XP, {{"a", "", 9, 10}}, "me");
    tables.UpdatePlayerLeaderboardEntry(XP, {{"me", "", 5, 13}, {"d", "", 0, 14}}, "me");
    EXPECT_EQ(tables.GetPlayerLeaderboardEntry(XP), nullptr);
    // The own entry takes its place from the ranked table, so it shows 1 and not the incoming 13.
    tables.UpdatePlayerLeaderboardEntry(XP, {{"me", "", 5, 13}}, "me");
    EXPECT_EQ(tables.GetPlayerLeaderboardEntry(XP)->Position, 1);
}

class LeaderboardTest : public GameTest
{
protected:
    LeaderboardManager& boards() { return game().leaderboardManager; }

    void Refresh()
    {
        boards().RefreshLeaderboards([this](bool success) { answers.push_back(success); });
    }

    void Fail(std::string call)
    {
        // The name is captured by value because the hook outlives this function. It fails each
        // call of that name until faults is replaced.
        faults = [=](const std::string& name) {
            return name == call ? Fault::Fail(contract::BackendErrorCode::InvalidRequest) : Fault();
        };
    }

    std::vector<bool> answers;
};

TEST_F(LeaderboardTest, TheStartReadsEveryBoardAndARefreshOnlyTheMarkedOnes)
{
    for (const LeaderboardType type : {OVR, XP, ChampionshipWins, QuickmatchWins})
        EXPECT_TRUE(boards().GetPlayerLeaderboardEntry(type)) << EnumName(type);
    ASSERT_THAT(boards().GetLeaderboard(OVR), Pointee(SizeIs(100)));
    EXPECT_TRUE(app().FindLeaderboardProfile(boards().GetLeaderboard(OVR)->front().PlayFabId));

    // With nothing marked the answer is there before a frame has run.
    Refresh();
    EXPECT_THAT(answers, ElementsAre(true));
    boards().AddRefreshLeaderboardType({XP});
    Refresh();
    // OVR is marked while the XP refresh is under way. The third refresh is answered along with
    // the running one, so a single pair of calls is sent, and the OVR mark waits for the refresh
    // after that.
    boards().AddRefreshLeaderboardType({OVR});
    Refresh();
    run->Settle();
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_THAT(calls, ElementsAre("GetLeaderboard", "GetLeaderboardAroundPlayer"));

    Refresh();
    run->Settle();
    EXPECT_EQ(CallsOf("GetLeaderboard"), 2) << "A board that was marked during a refresh is read by the next";
}

TEST_F(LeaderboardTest, ARankedValueThatArrivesByAnyCallIsReadAgainBeforeTheRowIsShown)
{
    const auto shownRow = [&](LeaderboardType type) {
        // The result -1 stands both for an absent row and for an answer that never came.
        std::optional<int> value;
        boards().GetPlayerLeaderboardEntryAsync(
            type, [&](const LeaderboardTableEntry* own) { value = own ? own->StatValue : -1; });
        EXPECT_TRUE(run->RunUntil([&] { return value.has_value(); }));
        return value.value_or(-1);
    };
    ASSERT_EQ(shownRow(XP), game().save().careerXPUserData->totalXP);

    // XP that a call other than a match's brings, as a mission's claim does.
    model::CareerXPUserData gained;
    run->backend.server().WithCareer(game().team().playfabID, [&](backend::Career& career) {
        backend::GrantXP(career, 30);
        gained = career.Read<model::CareerXPUserData>();
    });
    game().Apply(std::make_shared<model::CareerXPUserData>(gained));
    EXPECT_EQ(shownRow(XP), gained.totalXP);
    EXPECT_GE(gained.totalXP, 30);
    EXPECT_EQ(CallsOf("GetLeaderboardAroundPlayer"), 1) << "only the board whose value changed is read";
    calls.clear();
    EXPECT_EQ(shownRow(XP), gained.totalXP);
    EXPECT_THAT(calls, IsEmpty()) << "a row that is up to date is shown as it is";
}

TEST_F(LeaderboardTest, ARowThatStaysWrongIsUpdatedAndReadAgainOnce)
{
    // Just the game's copy changes, so the row that the server sends back disagrees with it. The
    // marked board is read once, then one update is followed by reads of all four boards, and the
    // lasting difference starts no further round.
    game().save().leagueUserData->championshipWins = 3;
    boards().AddRefreshLeaderboardType({XP});
    Refresh();
    run->Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(CallsOf("UpdateLeaderboards"), 1);
    EXPECT_EQ(CallsOf("GetLeaderboard"), 1 + 4);
}

TEST_F(LeaderboardTest, ARefreshCompletesWhicheverCallFails)
{
    // The wrong value is needed to reach UpdateLeaderboards at all. XP is marked once for three
    // refreshes, so a failed one must leave work for the next, and the rows read earlier must
    // survive.
    game().save().leagueUserData->championshipWins = 3;
    boards().AddRefreshLeaderboardType({XP});
    for (const char* call : {"GetLeaderboard", "GetLeaderboardAroundPlayer", "UpdateLeaderboards"})
    {
        Fail(call);
        Refresh();
        run->Settle();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_THAT(boards().GetLeaderboard(XP), Pointee(Not(IsEmpty())));
}

}
}
