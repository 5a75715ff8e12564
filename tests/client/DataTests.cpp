/*
 * Covers the data the client keeps: the server's time, the online state, title data blocks and the
 * player's records. Each test moves the machine's clock, scripts an answer or feeds in raw
 * entries, then compares what the managers hand out with what was sent, logged or reloaded. The
 * managers are reached partly through static calls such as TimeManager::UTCNow, so a test depends
 * on the client that is current at that moment. Order matters in many expectations, because
 * callbacks must find the new data already in place.
 */
#include "client/ClientTest.h"
#include "model/design/GlobalDataBlocks.h"
#include "model/design/TitleDataCatalogue.h"

using namespace client;
using namespace model;
using namespace std::chrono_literals;
using namespace testing;

namespace
{

struct ServerTime : ClientTest
{
    void Synchronise()
    {
        client->time.Setup();
        ASSERT_TRUE(machine.RunUntil([&] { return client->time.isReady(); }));
    }

    void MoveDeviceClock(TimeSpan span) { machine.clock.SetUtcNow(machine.clock.UtcNow() + span); }
};

TEST_F(ServerTime, FollowsTheServersClock)
{
    EXPECT_EQ(TimeManager::UTCNow(), machine.clock.UtcNow());
    client->time.OnReady.Connect(owner, Note("ready"));
    road.Answer("GetTime", R"({"Time":")" + FormatIso8601(machine.clock.UtcNow() + 2h) + R"("})");
    Synchronise();
    // Ten minutes pass so that the two hour difference is shown to run on with the clock, not to
    // be a fixed time.
    RunSeconds(600);

    const DateTime device = machine.clock.UtcNow();
    machine.clock.SetZoneOffset(1h);
    EXPECT_EQ(TimeManager::UTCNow(), device + 2h);
    EXPECT_EQ(TimeManager::ServerTimeToLocalUTC(device + 2h), device);
    // Only the zone's hour is added here. The two hours between server and device stay in, unlike
    // in ServerTimeToLocalUTC above.
    EXPECT_EQ(TimeManager::ServerTimeToLocal(device), device + 1h);
    EXPECT_THAT(application.reloads, IsEmpty());

    Synchronise();
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(ServerTime, SettingTheDevicesClockReloadsOnceUnlessTheCheckIsOff)
{
    Synchronise();
    MoveDeviceClock(-299s);
    // Called for its side effect: reading the time is what compares the clocks. A shift of 299
    // seconds is tolerated, and 3 more, 302 in all, cause the reload.
    TimeManager::UTCNow();
    EXPECT_THAT(application.reloads, IsEmpty());
    MoveDeviceClock(-3s);
    TimeManager::UTCNow();
    EXPECT_THAT(application.reloads, ElementsAre(false));

    // The next boot reads the time before it has asked the server, and must not reload again.
    MakeClient();
    TimeManager::UTCNow();

    Synchronise();
    // A toggle block with no entries switches the check off, so even a jump of 24 hours adds no
    // second reload.
    client->titleDataManager.ParseUserData(
        {{TitleDataCatalogue::GetDataKey(TitleBlock::FeatureToggleDesignData), R"({"featureToggle":{}})"}});
    MoveDeviceClock(24h);
    TimeManager::UTCNow();
    EXPECT_THAT(application.reloads, SizeIs(1));
}

TEST_F(ServerTime, IsAskedForEverMoreSlowlyAndTheFourthFailureIsShown)
{
    road.Fail("GetTime", Code::NotAuthorised, 4);
    Synchronise();
    // Four failures are followed by a success on the fifth call. The wait grows by a second each
    // time, 10 seconds in all, and only one of the failures reaches the player.
    EXPECT_THAT(road.Gaps("GetTime"), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(dialogs.backendErrors, SizeIs(1));
}

using OnlineState = ClientTest;

TEST_F(OnlineState, GoesByTheMajorityOfThreeSamplesAndByTheNewerOfTwo)
{
    // Before any sample the state is online. One sample decides alone, and of two the newer wins,
    // so false then true gives true. From the third on, the last three vote: true, true, false is
    // online, then true, false, false is offline, and false, false, true stays offline.
    const struct
    {
        bool sample;
        bool isOnline;
    } steps[] = {{false, false}, {true, true}, {true, true}, {false, true}, {false, false}, {true, false}};

    NetworkManager network;
    network.OnStart();
    EXPECT_TRUE(network.isOnline());
    for (const auto& step : steps)
    {
        phone->system.isOnline = step.sample;
        machine.RunFrames(1, 5s);
        network.OnUpdate();
        EXPECT_EQ(network.isOnline(), step.isOnline) << &step - steps;
    }
}

using TitleDataRefresh = ClientTest;

TEST_F(TitleDataRefresh, ReplacesTheOneBlockBeforeItCompletes)
{
    client->titleDataManager.RequestSpecificData<MarketplaceGlobalData>(owner, Note("before the login"));
    EXPECT_THAT(road.sent, IsEmpty());

    LogIn();
    // Kept to compare by pointer at the end: refreshing one block must leave the others as the
    // same objects.
    const auto times = TimeGlobalData::instance();
    const int64_t firstRotation = MarketplaceGlobalData::instance()->nextRotationUTC;
    // One second past the rotation, so the backend has a later one to give. The callback reads the
    // block itself, which shows that it was replaced before the completion ran.
    machine.clock.SetUtcNow(FromTicks(firstRotation) + 1s);
    int64_t nextRotation = 0;
    client->titleDataManager.RequestSpecificData<MarketplaceGlobalData>(
        owner, [&] { nextRotation = MarketplaceGlobalData::instance()->nextRotationUTC; });
    Settle();
    EXPECT_GT(nextRotation, firstRotation);
    EXPECT_EQ(TimeGlobalData::instance(), times);
}

using UserData = ClientTest;

TEST_F(UserData, AStoredRecordReachesTheSaveAndTheCacheAndNullChangesNothing)
{
    StartCareer();
    EXPECT_THAT(UserDataManager::GetSaveDataKeys(), SizeIs(27));
    const auto& save = *userData().saveData();
    EXPECT_EQ(userData().GetData<SquadUserData>()->captainID, save.squadUserData->captainID);

    const auto club = std::make_shared<TeamUserData>();
    EXPECT_TRUE(Store(club));
    EXPECT_FALSE(Store<TeamUserData>(nullptr));
    // These compare pointers: the save and the cache share the very object that was stored, and
    // the null store in between has replaced neither.
    EXPECT_EQ(save.teamUserData, club);
    EXPECT_EQ(userData().GetData<TeamUserData>(), club);
}

TEST_F(UserData, AnUnreadableRecordIsAnErrorOnlyWhenItIsThePlayersOwn)
{
    // One broken record beside a good one: the good one must still be read. The static GetData
    // returns nothing without logging, while ParseUserData, which takes the entries as the
    // player's own, logs an error.
    const UserDataEntries entries{{"TutorialPlayerData", "[1"}, {"TutorialPackUserData", R"({"claimedPack":true})"}};
    EXPECT_FALSE(UserDataManager::GetData<TutorialPlayerData>(entries));
    EXPECT_THAT(machine.log.Errors(), IsEmpty());

    userData().ParseUserData(entries);
    EXPECT_TRUE(userData().GetData<TutorialPackUserData>()->claimedPack);
    EXPECT_FALSE(userData().GetData<TutorialPlayerData>());
    EXPECT_THAT(machine.log.Errors(), ElementsAre("Failed to parse: TutorialPlayerData Generating new UserData"));
    machine.log.Clear();
}

TEST_F(UserData, ReadsGoOutOneAtATimeWhateverBecomesOfEach)
{
    LogIn();
    const auto read = [&](const Lifetime& reader, client::Action onResult) {
        userData().GetUserData(reader, {.onResult = [onResult](const auto&) { onResult(); },
                                        .options = {.onError = [&](const auto&) { heard.push_back("failed"); }}});
    };
    road.Fail("GetUserReadOnlyData", Code::NotAuthorised);
    read(owner, Note("first"));
    read(Lifetime(), Note("second"));
    read(owner, [] { throw std::runtime_error("[handled] third"); });
    read(owner, Note("fourth"));
    // The other three wait their turn. A refusal, a reader whose lifetime has already ended and a
    // handler that throws must each let the next read go out, or "fourth" would never be heard.
    EXPECT_THAT(road.sent, SizeIs(1));
    Settle();
    EXPECT_THAT(heard, ElementsAre("failed", "fourth"));
}

TEST_F(UserData, ARechargeThatFallsDueDuringALoadKeepsItsCompletion)
{
    StartCareer();
    client->time.Setup();
    Settle();
    application.isGameActive = true;
    userData().OnInventoryRefreshed.Connect(owner, Note("balances"));

    // The road gives this answer itself, so the delays below do not apply to it. Its recharge time
    // is long past, so a second inventory call follows, which the backend answers after 1 second.
    // The user data takes 2, so both refreshes come before "loaded". The answer names no time for
    // fans, hence "none".
    road.Answer("GetUserInventory",
                R"({"VirtualCurrencyRechargeTimes":{"EN":{"RechargeTime":"2020-01-01T00:00:00Z"}}})");
    backend.faults = [](const std::string& name) {
        return backend::Fault::Delay(name == "GetUserInventory" ? 1s : 2s);
    };
    userData().LoadUserData(Note("loaded"));
    userData().GetVirtualCurrencyRechargeTime(Currency::Energy, owner,
                                              [&](auto time) { heard.push_back(time ? "energy" : "none"); });
    userData().GetVirtualCurrencyRechargeTime(Currency::Fans, owner,
                                              [&](auto time) { heard.push_back(time ? "fans" : "none"); });
    RunSeconds(5);
    EXPECT_THAT(heard, ElementsAre("energy", "none", "balances", "balances", "loaded"));
    EXPECT_THAT(road.Calls("GetUserInventory"), SizeIs(2));
    // The scripted answer held no balances, so this one must come from the second call.
    EXPECT_GT(userData().GetVirtualCurrency(Currency::Energy), 0);
}

TEST_F(UserData, AResetErasesACareerAndAsksNothingOfAnAccountWithoutOne)
{
    StartCareer();
    userData().ResetPlayerUserData(Note("erased"));
    // The save is gone as soon as the reset is asked for. Once it completes there is a save again,
    // with the version record but no squad.
    EXPECT_FALSE(userData().saveData());
    Settle();
    EXPECT_THAT(heard, ElementsAre("erased"));
    EXPECT_FALSE(userData().saveData()->squadUserData);
    EXPECT_TRUE(userData().saveData()->versionData);
    EXPECT_TRUE(client->clientVersionManager.requiresNewGame());

    // There is no career left to erase, so the callback runs inside the call and nothing is sent.
    userData().ResetPlayerUserData(Note("at once"));
    EXPECT_THAT(heard, ElementsAre("erased", "at once"));
    EXPECT_TRUE(client->IsIdle());
}

}
