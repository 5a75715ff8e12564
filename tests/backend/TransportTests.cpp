/*
 * Exercises the way a request reaches the server and its answer comes back. EmbeddedBackend takes
 * a request with a callback and delivers the answer while the platform runs its frames, so those
 * tests send, run frames and then look at the callbacks and the store. The Server tests call
 * Handle directly or through TestBackend, and compare snapshots to show that a failed request
 * leaves the career as it was.
 */
#include "backend/EmbeddedBackend.h"
#include "backend/TestBackend.h"
#include "backend/career/Account.h"

#include <gmock/gmock.h>

#include <thread>

using namespace backend;
using namespace contract;
using namespace std::chrono_literals;

namespace
{

BackendRequest LoginOf(const std::string& device)
{
    // CreateAccount is set, so the first login of a device makes its account and later ones find
    // it.
    return {"LoginWithCustomID", Serialise(LoginWithCustomIDRequest{{.CreateAccount = true}, "", device})};
}

BackendErrorCode CodeOf(const BackendAnswer& answer)
{
    // An answer holds either a body or a BackendError, so whatever is not an error counts as
    // Success.
    const auto* error = std::get_if<BackendError>(&answer);
    return error ? error->code : BackendErrorCode::Success;
}

}

TEST(EmbeddedBackend, AnswersInOrderOnTheMainThreadOnALaterFrame)
{
    // Both modes must look alike to the caller in order, thread and frame.
    for (const bool runInline : {true, false})
    {
        TestPlatform platform;
        EmbeddedBackend backend(Platform::instance(), {.runInline = runInline});
        std::vector<bool> newlyCreated;
        for (int call = 0; call < 3; ++call)
            backend.Send(LoginOf("device"), [&, mainThread = std::this_thread::get_id()](const BackendAnswer& answer) {
                // The thread's id is captured when the callback is made, at the time of Send, so
                // this compares the answering thread with the sending one.
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                newlyCreated.push_back(Deserialise<LoginResult>(std::get<std::string>(answer)).NewlyCreated);
            });

        // Idle means that the calls have been handled, not answered: all three stay pending until
        // frames run.
        backend.WaitUntilIdle();
        EXPECT_EQ(backend.pendingCalls(), 3);
        platform.RunFrames();
        // Only the first login to be handled can create the account, so true in front shows that
        // the calls kept their order.
        EXPECT_THAT(newlyCreated, testing::ElementsAre(true, false, false));
        EXPECT_EQ(backend.pendingCalls(), 0);
    }
}

TEST(EmbeddedBackend, OnQuittingFinishesTheCallsAndDropsTheAnswers)
{
    TestPlatform platform;
    platform->settings.Set("LOCALE", "en_NZ.UTF-8");
    std::optional<EmbeddedBackend> backend(std::in_place, Platform::instance());
    for (int device = 0; device < 20; ++device)
        backend->Send(LoginOf(std::to_string(device)), [](const BackendAnswer&) { ADD_FAILURE(); });
    // `emplace` destroys the old backend before it builds the new one, so this is a quit right
    // after twenty sends, followed by a new start.
    backend.emplace(Platform::instance());
    // Frames run after the restart to give a leftover answer the chance to arrive, which would
    // fail the test in its callback.
    platform.RunFrames();

    const auto accounts = backend->server().store().Accounts();
    ASSERT_EQ(accounts.size(), 20u);
    // The account's country comes from the region in the LOCALE setting, so en_NZ gives NZ.
    // Reading it from the new backend also shows that it was stored.
    backend->server().WithCareer(
        accounts.back(), [](Career& career) { EXPECT_EQ(career.Read<Account>().location, model::CountryCode::NZ); });
}

TEST(EmbeddedBackend, AFaultLosesFailsOrDelaysACall)
{
    using enum BackendErrorCode;
    const struct
    {
        Fault fault;
        BackendErrorCode code;
        // How many accounts the store holds afterwards. It tells the two lost calls apart: both
        // give ConnectionError, but a lost request made no account, while a lost answer left one
        // behind.
        size_t accounts;
    } cases[] = {
        {Fault::LoseRequest(), ConnectionError, 0},
        {Fault::LoseAnswer(), ConnectionError, 1},
        {Fault::Fail(OverLimit), OverLimit, 0},
        {Fault::Delay(2s), Success, 1},
    };
    for (const auto& c : cases)
    {
        TestPlatform platform;
        EmbeddedBackend backend(Platform::instance(), {.runInline = true});
        // The hook is asked by operation name; a default Fault leaves the call alone.
        backend.faults = [&](const std::string& name) { return name == "LoginWithCustomID" ? c.fault : Fault(); };
        std::optional<BackendErrorCode> code;
        backend.Send(LoginOf("device"), [&](const BackendAnswer& answer) { code = CodeOf(answer); });

        ASSERT_TRUE(platform.RunUntil([&] { return code.has_value(); }));
        EXPECT_EQ(code, c.code);
        // Time is measured on the platform's clock. The delayed answer must come within 0.05
        // seconds of its 2 seconds, and a fault without a delay must answer practically at once.
        EXPECT_NEAR(TotalSeconds(platform.clock.RealTime()), TotalSeconds(c.fault.delay), 0.05);
        EXPECT_EQ(backend.server().store().Accounts().size(), c.accounts);
    }
}

TEST(Server, ABadRequestGetsItsErrorAndChangesNothing)
{
    TestBackend backend;
    const auto before = backend.Snapshot();
    const std::string& ticket = backend.sessionTicket;
    // Leaving `caller` empty is no error in itself; only the case that names someone else expects
    // NotAuthorised.
    const auto function = [](const std::string& name, const std::string& parameter, const std::string& caller = "") {
        return Serialise(ExecuteFunctionRequest{name, {caller}, Json::Parse(parameter)});
    };

    using enum BackendErrorCode;
    // Each request is an operation, a body and a session ticket. The cases go from who is asking,
    // through what is asked for, to what the body holds. The two logins at the end carry no ticket
    // and are judged by their credential: without one the answer is InvalidCredential, and with
    // one that no account holds it is AccountNotFound.
    const std::pair<BackendRequest, BackendErrorCode> cases[] = {
        {{"GetUserInventory", "{}", ""}, NotAuthenticated},
        {{"ExecuteFunction", function("ClearPlayerUserData", "{}"), "guessed"}, NotAuthenticated},
        {{"ExecuteFunction", function("ClearPlayerUserData", "{}", "someone else"), ticket}, NotAuthorised},
        {{"Nonsense", "{}", ticket}, UnknownOperation},
        {{"AddUserVirtualCurrency", "{}", ticket}, UnknownOperation},
        {{"ExecuteFunction", function("Nonsense", "{}"), ticket}, UnknownOperation},
        {{"ExecuteFunction", function("ModifyFinances_2025.5.0", "{}"), ticket}, UnknownOperation},
        {{"ExecuteFunction", "{\"FunctionName\":", ticket}, InvalidRequest},
        {{"ExecuteFunction", function("ClearPlayerUserData", "[]"), ticket}, InvalidRequest},
        {{"ExecuteFunction", function("RequestPurchaseKit", R"({"selectedKitID":"x"})"), ticket}, InvalidRequest},
        {{"ExecuteFunction", function("UpdateGameStateUserData", R"({"previousGameState":99})"), ticket},
         InvalidRequest},
        {{"ExecuteFunction", function("UpdateTutorialData", "{}"), ticket}, InvalidRequest},
        {{"ExecuteFunction", function("SetClientVersion", "{}"), ticket}, InvalidRequest},
        {{"ExecuteFunction", function("UpdateCountryTag", R"({"countryTag":"VIP_True"})"), ticket}, InvalidRequest},
        {{"GetLeaderboard", R"({"StatisticName":"XP","StartPosition":-1,"MaxResultsCount":5})", ticket},
         InvalidRequest},
        {{"LoginWithApple", R"({"CreateAccount":true})", ""}, InvalidCredential},
        {{"LoginWithApple", R"({"IdentityToken":"unknown"})", ""}, AccountNotFound},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(CodeOf(backend.server->Handle(request)), code) << request.body;
    EXPECT_EQ(backend.Snapshot(), before);
    // The career's snapshot would not show an extra account, such as one made by the refused login
    // that sets CreateAccount.
    EXPECT_EQ(backend.server->store().Accounts().size(), 1u);
}

TEST(Server, AFunctionThatBreaksDownIsUndoneAndSaysSo)
{
    TestBackend backend;
    // The handler deletes a record before it throws, so there is a real write to undo; with the
    // throw alone, an unchanged snapshot would prove little.
    backend.server->handlers().On(CareerEvent::Changed, [](Career& career) {
        career.world().store.DeleteEntry(career.id(), "SquadUserData");
        throw std::logic_error("a broken rule");
    });
    const auto before = backend.Snapshot();

    EXPECT_THAT([&] { backend.Call<AzureFunction::OnNewDayLogin>(); },
                testing::ThrowsMessage<TestBackend::Failure>(testing::HasSubstr("a broken rule")));

    // Handle returns the error as a value, where Call throws a Failure. The rename also shows that
    // a client operation is undone in the same way as a function.
    const auto rename =
        backend.server->Handle({"UpdateUserTitleDisplayName", R"({"DisplayName":"Herons"})", backend.sessionTicket});
    EXPECT_THAT(std::get<BackendError>(rename).message, testing::HasSubstr("a broken rule"));
    // Sending the same request again would meet the same broken handler, so the code must not
    // invite a retry.
    EXPECT_FALSE(IsErrorCodeSafeToRetry(CodeOf(rename)));
    EXPECT_EQ(backend.Snapshot(), before);
}
