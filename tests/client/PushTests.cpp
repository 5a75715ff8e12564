#include "client/ClientTest.h"
#include "client/push/PushNotificationBase.h"

using namespace client;
using namespace testing;

namespace
{

constexpr const char* kRegistration = "AndroidDevicePushNotificationRegistration";

struct Push : ClientTest
{
    Push()
    {
        app->firebaseManager.OnStart();
        LogIn();
    }

    PushNotificationManager& push() { return client->pushNotificationManager; }

    void Receive(const std::string& id, const std::string& type, const std::string& target)
    {
        // The payload is JSON text inside the message's data, put together without escaping. A
        // target of a single quote mark therefore yields text that cannot be parsed, which one
        // test relies on.
        const std::string payload = R"({"targetPlayfabID":")" + target + R"(","description":")" + id + R"("})";
        phone->messaging.OnMessageReceived({id, {{"type", type}, {"result", payload}}});
    }
};

TEST_F(Push, TheTokenIsRegisteredOnceWithOneSecondTry)
{
    road.Fail(kRegistration, Code::InvalidRequest);
    app->notifications.OnStart();
    app->notifications.OnStart();
    RunSeconds(1);
    // The failed call and its one repeat; the second OnStart() adds none.
    EXPECT_THAT(road.Calls(kRegistration), SizeIs(2));
    EXPECT_THAT(road.Calls("SetFirebaseToken"), SizeIs(1));
    EXPECT_TRUE(account().IsSetupForPushNotifications());

    push().RegisterForPushNotifications(Note("done"));
    EXPECT_THAT(heard, ElementsAre("done"));

    phone->messaging.OnTokenReceived("StubToken");
    // More failures than should be used up: the count goes from 2 to 4, and a further try would
    // make it 5.
    road.Fail(kRegistration, Code::InvalidRequest, 3);
    phone->messaging.OnTokenReceived("renewed");
    Settle();
    EXPECT_THAT(road.Calls(kRegistration), SizeIs(4));
    EXPECT_THAT(road.Calls("SetFirebaseToken"), SizeIs(3));
    EXPECT_THAT(dialogs.backendErrors, IsEmpty());
}

TEST_F(Push, AFailedTokenRequestIsRepeatedAfterAWaitAndOnlyAFewTimes)
{
    phone->messaging.failsTokenRequests = true;
    push().RegisterForPushNotifications(Note("done"));
    RunSeconds(1);
    EXPECT_EQ(phone->messaging.tokenRequests, 1);
    RunSeconds(300);
    // The first request and four repeats. The callback is still called, once, although no token
    // ever came.
    EXPECT_EQ(phone->messaging.tokenRequests, 5);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Push, OnlyKnownMessagesForThisPlayerAreKeptOnceAGameIsActive)
{
    push().OnStart();
    const std::string me = account().clientPlayfabID;
    Receive("reminder", "UpdateReminder", me);
    Receive("reminder", "UpdateReminder", me);
    Receive("ticket", "ZendeskTicketUpdate", me);
    Receive("another player's", "UpdateReminder", "SOMEBODY");
    Receive("unreadable", "UpdateReminder", "\"");
    for (const char* type : {"Test", "MatchInvite", "Nonsense"})
        Receive(type, type, me);
    RunSeconds(1);
    EXPECT_THAT(push().notifications(), IsEmpty());

    // Messages that arrived earlier were held back, not lost. Of the eight, the repeated reminder
    // counts once, and those for another player, with a broken payload or of the last three types
    // are left out.
    application.isGameActive = true;
    RunSeconds(1);
    EXPECT_THAT(push().notifications(), ElementsAre(Pointee(Field(&PushNotificationBase::description, "reminder")),
                                                    Pointee(Field(&PushNotificationBase::description, "ticket"))));
    EXPECT_TRUE(machine.log.Contains("Push Notification not handled for type: Nonsense"));
}

}
