/*
 * Tests how clubs are loaded, cached and refreshed for the player, for bots and for accounts that
 * no longer exist. Requests go through the team cache, which answers at once from what it or the
 * game holds and otherwise queues a read of the backend. The tests script the failures of that
 * read, let simulated time run, and then compare the teams received with the calls made. Profiles
 * and cricketer history are asked of the team loader directly.
 */
#include "client/ClientTest.h"
#include "client/calls/PlayfabUtilities.h"
#include "model/competitions/LeagueUserData.h"
#include "model/design/BotDesignData.h"
#include "model/team/Team.h"

using namespace client;
using namespace model;
using namespace testing;

namespace
{

constexpr const char* kRead = "GetUserReadOnlyData";

struct Clubs : ClientTest
{
    Clubs()
    {
        StartCareer();
        application.isGameActive = true;
        application.playerTeam = own;
        // Needs the career from StartCareer(), as it fills the blank `own` from the account's id
        // and save data.
        client->teamLoader.OnStart(*own, account().clientPlayfabID, userData().saveData());
    }

    static std::string Bot(size_t index) { return BotDesignData::instance()->botIds.at(index); }
    TeamCacheManager& cache() { return client->teamCacheManager; }

    // Records answers in the order they arrive, null included, so the tests can index `teams` by
    // arrival.
    void Request(const std::string& id, bool overrideLeagueTeamData = false)
    {
        cache().RequestTeam(
            id, owner, [this](const TeamPtr& team) { teams.push_back(team); }, overrideLeagueTeamData);
    }

    const TeamPtr own = std::make_shared<Team>();
    std::vector<TeamPtr> teams;
};

TEST_F(Clubs, ABotIsLoadedOnceForAllWhoAskAndSitsInThePlayersLeague)
{
    own->leagueUserData()->careerLeagueData.emplace().leagueID = 4;
    // This callback asks for another club while the first is being handed out, and is not itself
    // recorded. The second waiter therefore fills teams[0], Bot(1) teams[1] and the later cached
    // answer teams[2].
    cache().RequestTeam(Bot(0), owner, [&](const TeamPtr&) { Request(Bot(1)); });
    Request(Bot(0));
    Settle();
    Request(Bot(0));

    ASSERT_THAT(teams, SizeIs(3));
    EXPECT_EQ(teams[0], teams[2]);
    EXPECT_EQ(teams[1]->playfabID, Bot(1));
    EXPECT_THAT(road.Calls(kRead), SizeIs(2));
    EXPECT_TRUE(teams[0]->isBot);
    EXPECT_THAT(teams[0]->startingEleven(), SizeIs(11));
    EXPECT_EQ(teams[0]->leagueUserData()->careerLeagueData->leagueID, 4);
}

TEST_F(Clubs, ThePlayersOwnAndALeagueMemberNeedNoCall)
{
    application.leagueRecords[Bot(0)] = std::make_shared<SaveData>(own->data->Clone());
    Request("");
    Request(own->playfabID);
    Request(Bot(0));
    // Answered within the calls, with nothing to settle. The league member's team uses the stored
    // record itself, not a copy.
    EXPECT_THAT(teams, ElementsAre(nullptr, own, Pointee(Field(&Team::data, application.leagueRecords[Bot(0)]))));
    EXPECT_FALSE(cache().IsTeamInCache(own->playfabID));
    EXPECT_THAT(road.sent, IsEmpty());

    // With the club out of the cache, the flag alone decides: the league record is passed over and
    // a read goes out.
    cache().RemoveFromCache(Bot(0));
    Request(Bot(0), true);
    EXPECT_THAT(road.Calls(kRead), SizeIs(1));
}

TEST_F(Clubs, AnAccountThatIsGoneKeepsItsIdAndBorrowsABotsClubAndProfile)
{
    const std::string substitute = PlayfabUtilities::GetSubstituteBotID("GONE");
    Request("GONE");
    Request(substitute);
    Settle();
    const TeamPtr gone = cache().GetCachedTeam("GONE");
    EXPECT_TRUE(gone->IsValid());
    EXPECT_EQ(gone->GetCaptainID(), cache().GetCachedTeam(substitute)->GetCaptainID());

    client->teamLoader.GetProfile(gone, Note("profile"));
    Settle();
    EXPECT_EQ(gone->playfabProfile->PlayerId, substitute);

    // Lets the profile grow older than the minute for which it is reused, so the next request has
    // to call the backend.
    RunSeconds(61);
    road.Fail("GetPlayerProfile", Code::AccountDeleted, 5);
    client->teamLoader.GetProfile(gone, Note("profile"));
    Settle();
    EXPECT_THAT(heard, SizeIs(1));
    // This counts both profile requests. Five failures were scripted, so a search that went on
    // from bot to bot would show here as more calls.
    EXPECT_THAT(road.Calls("GetPlayerProfile"), SizeIs(4));
    EXPECT_THAT(dialogs.backendErrors, IsEmpty());
}

TEST_F(Clubs, ALoadThatGivesUpAnswersEveryWaiterWithATeamThatIsNotValid)
{
    dialogs.isInterfaceUp = false;
    const struct
    {
        Code code;
        // The waits expected between reads: eleven waits mean twelve reads, and an empty list
        // means giving up after the first. The parentheses in std::vector(11, 0) make eleven
        // zeros, where braces would make the two elements 11 and 0.
        std::vector<int> gaps;
    } cases[] = {
        {Code::ServiceUnavailable, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {Code::AccountDeleted, std::vector(11, 0)},
        {Code::NotAuthenticated, {}},
        {Code::InvalidRequest, {}},
    };
    for (const auto& c : cases)
    {
        teams.clear();
        road.sent.clear();
        road.Answer(kRead, contract::BackendError{.code = c.code, .httpCode = 503}, std::ssize(c.gaps) + 1);
        // Each case uses an id of its own, so a team left by an earlier case cannot answer. The
        // second request must be answered by the same load.
        Request("CLUB" + EnumName(c.code));
        Request("CLUB" + EnumName(c.code));
        // The longest case waits 1 + 2 + ... + 11 = 66 seconds, well within the limit.
        ASSERT_TRUE(machine.RunUntil([&] { return teams.size() == 2; }, std::chrono::minutes(2))) << EnumName(c.code);
        // Ready means that loading has ended, not that it succeeded; IsValid() tells the two
        // apart.
        EXPECT_TRUE(teams[0]->isReady);
        EXPECT_FALSE(teams[0]->IsValid());
        EXPECT_EQ(road.Gaps(kRead), c.gaps);
    }
}

TEST_F(Clubs, AFailedHistoryRefreshRepeatsThatOneReadAndNeverBringsABot)
{
    dialogs.isInterfaceUp = false;
    const auto squad = own->squadUserData();
    own->data->cricketerHistoryUserData.reset();
    road.Fail(kRead, Code::ServiceUnavailable, 3);
    road.Answer(kRead, R"({"Data":{"CricketerHistoryUserData":"{}"}})");
    road.Fail(kRead, Code::InvalidAccount);
    client->teamLoader.RefreshCricketerStats(own, Note("first"));
    // Long enough for three failures with waits of 1, 2 and 3 seconds and the read that succeeds.
    RunSeconds(10);
    client->teamLoader.RefreshCricketerStats(own, Note("second"));
    RunSeconds(10);

    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_TRUE(userData().saveData()->cricketerHistoryUserData);
    EXPECT_EQ(own->squadUserData(), squad);
    // Four reads for the first refresh and one for the second. An invalid account ends the refresh
    // there, and the callback is still called.
    EXPECT_THAT(road.sent, SizeIs(5));
    for (const auto& call : road.sent)
    {
        EXPECT_EQ(call.request["PlayFabId"].AsString(), own->playfabID);
        EXPECT_EQ(call.request["Keys"].Dump(), R"(["CricketerHistoryUserData"])");
    }
}

TEST_F(Clubs, ClearingTheQueueForgetsWaitingClubsButNotThePlayersOwnReads)
{
    Request("GONE");
    Request(Bot(0));
    Request(Bot(1));
    client->teamLoader.RefreshCricketerStats(own, Note("history"));
    // The first bot's read is under way, and the stand-in for the missing account has joined the queue.
    ASSERT_TRUE(machine.RunUntil([&] { return road.sent.size() == 2; }));
    userData().ClearRequestQueue();
    Settle();
    EXPECT_THAT(teams, ElementsAre(Pointee(Field(&Team::playfabID, Bot(0)))));
    EXPECT_THAT(heard, ElementsAre("history"));

    // Dropped clubs must not stay marked as loading, or these requests would wait for ever.
    Request("GONE");
    Request(Bot(1));
    Settle();
    EXPECT_THAT(teams, SizeIs(3));
}

TEST_F(Clubs, AProfileThatTheGameHoldsServesForAMinute)
{
    const auto listed = std::make_shared<PlayerProfile>(PlayerProfile{.DisplayName = "From the leaderboard"});
    application.leaderboardProfiles[Bot(0)] = listed;
    Request(Bot(0));
    RunSeconds(59);
    // Answered at once from the leaderboard's profile, 59 seconds after the club was asked for.
    client->teamLoader.GetProfile(teams.at(0), Note("held"));
    EXPECT_THAT(heard, ElementsAre("held"));
    EXPECT_EQ(teams[0]->name(), "From the leaderboard");

    RunSeconds(2);
    client->teamLoader.GetProfile(teams[0], Note("fetched"));
    Settle();
    // The leaderboard's profile was made with a display name alone, so an id here proves that a
    // new one was fetched.
    EXPECT_EQ(teams[0]->playfabProfile->PlayerId, Bot(0));
}

}
