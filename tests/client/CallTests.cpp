/*
 * Checks how calls to the backend are queued, limited, retried and reported. Server functions wait
 * in a queue that the fixture's pump drains every frame, while client calls such as GetTime bypass
 * it. The road scripts failures by name and records when each call went out, so the tests can
 * compare the gaps between attempts with the dialogs and the words in `heard`. The account is
 * logged in beforehand, and the calls of that login are cleared from the record.
 */
#include "client/ClientTest.h"
#include "client/calls/PlayfabUtilities.h"

using namespace client;
using namespace testing;
using contract::BackendError;
using NetworkErrorMode = Dialogs::NetworkErrorMode;

namespace
{

struct Calls : ClientTest
{
    Calls() { LogIn(); }

    // Notes a failure by the name of its code and ties a hold on the loading dialog to the call.
    // The dialog can therefore hide only after the call has let go of its options.
    CallOptions Watched()
    {
        return {.onError = [this](const BackendError& error) { heard.push_back(EnumName(error.code)); },
                .hold = HoldLoadingDialog()};
    }

    void SetCountry()
    {
        Execute<AzureFunction::UpdateCountryTag>({{}, "Country_58"}, owner, Note("country"), Watched());
    }

    void GetTime() { Call<ClientCall::GetTime>({}, owner, Note("time"), Watched()); }

    std::vector<std::string> SentNames() const
    {
        std::vector<std::string> names;
        for (const auto& call : road.sent)
            names.push_back(call.name);
        return names;
    }
};

TEST_F(Calls, TenGoOutInFifteenSecondsNormalBeforeLowAndHighAtOnce)
{
    road.Answer("UpdateTutorialData", "{}");
    road.Answer("OnStartQuickMatch", "{}");
    // Queued first but of low priority, so all ten normal calls must overtake it.
    Execute<AzureFunction::UpdateTutorialData>();
    for (int i = 0; i < 10; ++i)
        SetCountry();
    machine.RunFrames(5);
    EXPECT_THAT(SentNames(), AllOf(SizeIs(10), Each("UpdateCountryTag")));
    EXPECT_THAT(machine.log.Texts(LogType::Warning),
                ElementsAre("PlayFab Limit Hit: 21 in the last 15 seconds", HasSubstr("UpdateCountryTag_"),
                            "PlayFab Limit Hit: 11 in the last 15 seconds", _));

    // Sent inside Execute, with no frame run in between and although the ten places are already
    // taken.
    Execute<AzureFunction::OnStartQuickMatch>();
    EXPECT_EQ(road.sent.back().name, "OnStartQuickMatch");
    Settle();
    EXPECT_EQ(road.sent.back().name, "UpdateTutorialData");
    // The held call has to wait until the first ones fall out of the 15 second window.
    EXPECT_NEAR(road.sent.back().seconds - road.sent.front().seconds, 15, 0.05);
}

TEST_F(Calls, OnlyATopLevelErrorMessageOrAnExecutionErrorFailsAFunction)
{
    // A nested name that reads "ErrorMessage" is plain data, so that call succeeds. At the top
    // level a message that names a known code wins over the number: 1001 gives AccountNotFound
    // with free text, but WrongPrice with that message. Without a number, unknown text becomes
    // ServiceUnavailable.
    const struct
    {
        const char* answer;
        const char* outcome;
    } cases[] = {
        {R"({"FunctionResult":{"teamUserData":{"name":"ErrorMessage"}}})", "ErrorMessage"},
        {R"({"FunctionResult":{"Error":1001,"ErrorMessage":"No such club"}})", "AccountNotFound"},
        {R"({"FunctionResult":{"Error":1001,"ErrorMessage":"WrongPrice"}})", "WrongPrice"},
        {R"({"FunctionResult":{"ErrorMessage":"Anything"}})", "ServiceUnavailable"},
        {R"({"FunctionResult":{"teamUserData":{}},"Error":{"Error":"FunctionFailed"}})", "InvalidRequest"},
        {R"({"FunctionResult":{"teamUserData":{"managerPronoun":"Nonsense"}}})", "InvalidRequest"},
        {R"({"FunctionResult":null})", "InvalidRequest"},
        {R"({"FunctionResult":{"team)", "ServiceUnavailable"},
    };
    dialogs.isInterfaceUp = false;
    for (const auto& c : cases)
    {
        heard.clear();
        road.Answer("RequestUpdateClubDetails", c.answer);
        Execute<AzureFunction::RequestUpdateClubDetails>(
            {}, owner, [&](const auto& result) { heard.push_back(result.teamUserData->name); }, Watched());
        Settle();
        EXPECT_THAT(heard, ElementsAre(c.outcome)) << c.answer;
        EXPECT_FALSE(dialogs.isLoadingShown) << c.answer;
    }
}

TEST_F(Calls, APassingFailureIsResentQuietlyAndThenBehindTheDialog)
{
    road.Fail("UpdateCountryTag", Code::ConnectionError, 7);
    SetCountry();
    RunSeconds(2);
    EXPECT_FALSE(dialogs.networkError);
    RunSeconds(2);
    EXPECT_EQ(dialogs.networkError, NetworkErrorMode::NoInternetRetryAction);
    EXPECT_TRUE(dialogs.isLoadingShown);

    Settle();
    // Seven failures and one success make eight sends, at 0, 3, 3, 6, 9, 12, 17 and 22 seconds.
    // The first resend is quiet. When it fails too, the dialog opens and another attempt follows
    // at once, hence the gap of 0.
    EXPECT_THAT(road.Gaps("UpdateCountryTag"), ElementsAre(3, 0, 3, 3, 3, 5, 5));
    EXPECT_THAT(heard, ElementsAre("country"));
    EXPECT_FALSE(dialogs.networkError);
    EXPECT_FALSE(dialogs.isLoadingShown);
}

TEST_F(Calls, EveryCallBehindTheDialogIsSeenThroughAndTheLastHidesIt)
{
    road.Fail("UpdateCountryTag", Code::ConnectionError, 4);
    road.Fail("GetTime", Code::ConnectionError, 3);
    SetCountry();
    GetTime();
    // Time gets through on its fourth send, at 6 seconds, and the country on its fifth, at 9. In
    // between, the dialog has to stay up for the call that is still failing.
    ASSERT_TRUE(machine.RunUntil([&] { return !heard.empty(); }));
    EXPECT_TRUE(dialogs.networkError);
    EXPECT_TRUE(dialogs.isLoadingShown);

    Settle();
    EXPECT_THAT(heard, ElementsAre("time", "country"));
    EXPECT_FALSE(dialogs.networkError);
}

TEST_F(Calls, ARetryWithoutAnAnswerIsRepeatedAndTheCallerHearsOnce)
{
    road.Fail("GetTime", Code::ConnectionError, 2);
    // The two scripted failures never reach the backend, so the delay falls on the third send, at
    // 3 seconds. After 300 seconds without an answer a fourth goes out and is answered. The late
    // answer arrives at about 313, within the 330 seconds run, and must not be heard.
    backend.faults = [isFirst = true](const std::string&) mutable {
        return backend::Fault::Delay(std::chrono::seconds(std::exchange(isFirst, false) ? 310 : 0));
    };
    GetTime();
    RunSeconds(330);
    EXPECT_THAT(road.Gaps("GetTime"), ElementsAre(3, 0, 300));
    EXPECT_THAT(heard, ElementsAre("time"));
}

TEST_F(Calls, ARefusalEndsTheRetryingAndEachKindOfCallHasItsOwnPassingCodes)
{
    // The same code is a passing failure for a server function, which is sent again, but final for
    // a client call. GetTime therefore reports first, and the function only when WrongPrice ends
    // its retries.
    road.Fail("UpdateCountryTag", Code::InvalidAPIEndpoint, 2);
    road.Fail("UpdateCountryTag", Code::WrongPrice);
    road.Fail("GetTime", Code::InvalidAPIEndpoint);
    SetCountry();
    GetTime();
    Settle();
    EXPECT_THAT(heard, ElementsAre("InvalidAPIEndpoint", "WrongPrice"));
    EXPECT_FALSE(dialogs.networkError);
    EXPECT_FALSE(dialogs.isLoadingShown);
}

TEST_F(Calls, WithoutAHandlerThePlayerSeesTheErrorAndAnOutageStaysOnScreen)
{
    Execute<AzureFunction::UpdateCountryTag>({{}, "Country_Atlantis"});
    Settle();
    ASSERT_THAT(dialogs.backendErrors, SizeIs(1));

    road.Fail("GetTime", Code::ConnectionError, 3);
    GetTime();
    RunSeconds(4);
    // This call has no error handler and fails while GetTime is being retried behind the dialog.
    // The dialog changes to its quit mode and stays, even though GetTime then succeeds.
    road.Fail("UpdateUserTitleDisplayName", Code::ServiceUnavailable);
    PlayfabUtilities::UpdateDisplayName("Harbour Herons", Note("named"));
    Settle();
    EXPECT_THAT(heard, ElementsAre("time"));
    EXPECT_EQ(dialogs.networkError, NetworkErrorMode::QuitApp);
}

TEST_F(Calls, NeitherHandlerOutlivesItsOwner)
{
    road.Fail("GetTime", Code::WrongPrice);
    GetTime();
    SetCountry();
    owner.Renew();
    Settle();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(dialogs.isLoadingShown);
}

TEST_F(Calls, AReloadDropsResultsAndResendsButNotErrorsAndSendsWhatWaits)
{
    // Three calls are caught by the reload: one that failed two frames earlier, one about to fail
    // and one about to succeed. A single error is heard, no resend follows, and the good result is
    // only logged as ignored.
    road.Fail("GetTime", Code::ConnectionError);
    GetTime();
    machine.RunFrames(2);
    road.Fail("UpdateCountryTag", Code::ConnectionError);
    SetCountry();
    SetCountry();
    machine.RunFrames(1);

    client->BeginReload();
    RunSeconds(5);
    EXPECT_THAT(heard, ElementsAre("ConnectionError"));
    EXPECT_TRUE(machine.log.Contains("Ignoring callback as the game reloaded."));

    // Past the limit, in the pump's order, and without a word to the callers.
    road.sent.clear();
    Execute<AzureFunction::UpdateTutorialData>();
    for (int i = 0; i < 12; ++i)
        SetCountry();
    // Clearing sends the queue instead of dropping it: 12 + 1 = 13 calls within a second, three
    // more than the limit lets through.
    client->ClearRequests();
    RunSeconds(1);
    std::vector<std::string> waiting(12, "UpdateCountryTag");
    waiting.push_back("UpdateTutorialData");
    EXPECT_EQ(SentNames(), waiting);
    EXPECT_THAT(heard, ElementsAre("ConnectionError"));
    EXPECT_FALSE(dialogs.isLoadingShown);
}

TEST_F(Calls, AnswersForAFormerClientReachNobodyThoughTheClockStoodStill)
{
    GetTime();
    SetCountry();
    // Pumped by hand so that the function is sent before its client is destroyed, without a frame
    // that could deliver an answer.
    client->functions.ProcessQueuedCloudScriptRequests();
    MakeClient();
    machine.RunFrames(3, TimeSpan{});
    EXPECT_THAT(heard, IsEmpty());

    // The control: three frames of zero length are enough for an answer to arrive, so the silence
    // above is not just a lack of time.
    GetTime();
    machine.RunFrames(3, TimeSpan{});
    EXPECT_THAT(heard, ElementsAre("time"));
}

TEST_F(Calls, AHoldFromBeforeAResetCannotHideALaterLoadingDialog)
{
    // The reset voids this hold. Releasing it later must not count against the fresh one, which
    // stays in force to the end of the scope.
    DialogHold stale = HoldLoadingDialog();
    client->loadingDialog.ResetAndHide();
    EXPECT_FALSE(dialogs.isLoadingShown);

    const DialogHold fresh = HoldLoadingDialog();
    stale.Release();
    EXPECT_TRUE(dialogs.isLoadingShown);
}

}
