/*
 * Pins down the JSON that client and backend exchange, and the tables that list the calls between
 * them. The `SERVER_FUNCTIONS` and `CLIENT_CALLS` macros expand a checker once per call, so a new
 * call is covered as soon as it is listed. Other tests take single calls to fix the exact text of
 * a request, what is refused, and how absent records are told from empty ones. The last two cover
 * finding functions by name and choosing which error codes are retried.
 */
#include "contract/BackendError.h"
#include "contract/ClientCalls.h"
#include "contract/ServerFunctions.h"

#include <gmock/gmock.h>

using namespace contract;

namespace
{

/// What one side writes, the other reads back, and an empty object is a record of defaults.
template <auto Call>
void ExpectRecordsCrossTheWire()
{
    // The macros expand all calls of a table on one source line, so only this trace tells which
    // call failed.
    SCOPED_TRACE(EnumName(Call));
    // Reading an empty object fills in the defaults and writing them gives the full text. That
    // text, parsed, read and written again, must come out unchanged. Comparing dumps needs no
    // equality on the records.
    const Json request = Wire<Call>::WriteRequest(Wire<Call>::ReadRequest(Json::Object{}));
    EXPECT_EQ(Wire<Call>::WriteRequest(Wire<Call>::ReadRequest(Json::Parse(request.Dump()))).Dump(), request.Dump());

    // The dereference relies on an empty object giving a record; a null result gives none, as a
    // later test shows.
    const Json result = Wire<Call>::WriteResult(*Wire<Call>::ReadResult(Json::Object{}));
    EXPECT_EQ(Wire<Call>::WriteResult(*Wire<Call>::ReadResult(Json::Parse(result.Dump()))).Dump(), result.Dump());
}

}

TEST(Contract, TheRecordsOfEveryCallCrossTheWire)
{
// The call is a template argument and so must be known at compile time, which is why a macro goes
// through the table and not a loop. The variadic part swallows the columns that are not needed.
#define CHECK_FUNCTION(Function, ...) ExpectRecordsCrossTheWire<AzureFunction::Function>();
    SERVER_FUNCTIONS(CHECK_FUNCTION)
#define CHECK_CALL(Call, ...) ExpectRecordsCrossTheWire<ClientCall::Call>();
    CLIENT_CALLS(CHECK_CALL)

    EXPECT_EQ(CalledFunctions().size(), 86);
    // These totals are written out by hand, so adding or dropping a call means changing them here
    // too.
    EXPECT_EQ(UsedClientCalls().size(), 23);
}

TEST(Contract, OnlyTheQuickMatchStartJumpsTheQueueAndSixteenFunctionsStayOutOfTheEventLog)
{
    std::vector<std::string> high, low, unlogged;
// `Priority` is pasted behind `CallPriority::`, so the table must hold a bare enumerator name
// there. A function that is neither high nor low joins neither list.
#define SORT_FUNCTION(Function, Request, Result, Priority, IsEvent)                                                    \
    if (CallPriority::Priority == CallPriority::High)                                                                  \
        high.push_back(#Function);                                                                                     \
    if (CallPriority::Priority == CallPriority::Low)                                                                   \
        low.push_back(#Function);                                                                                      \
    if (!(IsEvent))                                                                                                    \
        unlogged.push_back(#Function);
    SERVER_FUNCTIONS(SORT_FUNCTION)
#undef SORT_FUNCTION

    EXPECT_THAT(high, testing::ElementsAre("OnStartQuickMatch"));
    // Unordered, so that moving a row within the table does not fail the test.
    EXPECT_THAT(low, testing::UnorderedElementsAre("RequestUpdateStoreUpsellData", "UpdateTutorialData",
                                                   "RequestUpdateTradeChallengeUpsellData"));
    EXPECT_THAT(unlogged,
                testing::UnorderedElementsAre(
                    "RequestSwapPlayer", "RequestSetupCareerLeague", "SetInitialLeagueData", "OnLeagueEnd",
                    "OnMatchEnd", "OnQuickMatchEnd", "OnStartQuickMatch", "RevealMatchResults", "ClearQuickMatchData",
                    "GetDailyAdReward", "ClaimDailyAdPlayerReward", "ResetDailyAdReward", "UpdateGameStateUserData",
                    "RequestUserTacticsUpdate", "RequestNewTacticSlot", "RequestMatchPrepMarkCategoryCompleted"));
}

TEST(Contract, ARequestCarriesTheDataVersionAndNamesItsEnumerations)
{
    // The version is not set here, yet it is expected in the text below: it comes with the
    // record's defaults.
    const RequestStartTraining request{.slotIndex = 1, .playerID = "card", .length = model::TrainingLength::Long};

    EXPECT_EQ(Wire<AzureFunction::RequestStartTraining>::WriteRequest(request).Dump(),
              R"({"version":")" + model::DataVersion() + R"(","slotIndex":1,"playerID":"card","length":"Long"})");
}

TEST(Contract, AMalformedRequestIsRefusedAndNotTakenForOneOfDefaults)
{
    // The first three are valid JSON but no objects; the last two are objects with a member of the
    // wrong type and an unknown enumerator name.
    for (const char* text : {"null", "[]", "7", R"({"slotIndex":"first"})", R"({"length":"Endless"})"})
        EXPECT_THROW(Wire<AzureFunction::RequestStartTraining>::ReadRequest(Json::Parse(text)), JsonError) << text;
}

TEST(Contract, AResultHoldsOnlyTheRecordsThatWereSent)
{
    using Bid = Wire<AzureFunction::RequestBidPlayer>;
    // Three cases side by side: `squadUserData` is null and `missionUserData` is left out, and
    // both read as absent, while the empty object of `playerUserData` reads as a record that is
    // present.
    const auto result = Bid::ReadResult(
        Json::Parse(R"({"success":true,"financeResult":{"moneyAmount":70},"squadUserData":null,"playerUserData":{}})"));

    ASSERT_TRUE(result && result->financeResult);
    EXPECT_TRUE(result->success);
    EXPECT_EQ(result->financeResult->moneyAmount, 70);
    EXPECT_TRUE(result->playerUserData);
    EXPECT_FALSE(result->squadUserData);
    EXPECT_FALSE(result->missionUserData);
    EXPECT_FALSE(Bid::ReadResult(Json()));

    // A result names an enumeration's member or gives its number.
    using Open = Wire<AzureFunction::RequestOpenPack>;
    for (const char* source : {"2", R"("2")", R"("DailyLoginReward")"})
        EXPECT_EQ(Open::ReadResult(Json::Parse(R"({"packResult":{"source":)" + std::string(source) + "}}"))
                      ->packResult->source,
                  model::RewardSource::DailyLoginReward)
            << source;
}

TEST(Contract, EveryFunctionIsFoundByItsNameWithOrWithoutAPostfix)
{
    for (const AzureFunction function : EnumValues<AzureFunction>())
        for (const char* postfix : {"", "_2025.5.0"})
            EXPECT_EQ(ParseFunctionName(EnumName(function) + postfix), function) << EnumName(function) << postfix;
    // Matching is exact: another case, a number, a bare underscore or a word in place of the
    // version finds nothing.
    for (const char* name : {"", "_", "GDPR", "RequestOpenPack_Twice", "requestopenpack", "30"})
        EXPECT_EQ(ParseFunctionName(name), std::nullopt) << name;
}

TEST(BackendError, ServerFunctionsAreRetriedInMoreCasesThanClientCalls)
{
    std::vector<int> forClientCalls, forFunctionsOnly;
    for (int number = 0; number < 2000; ++number)
    {
        const BackendErrorCode code{number};
        if (IsErrorCodeSafeToRetry(code))
            forClientCalls.push_back(number);
        // Collects the codes on which the two rules disagree. 1131, for one, is not in the first
        // list, so it is `ErrorCodeToRetry` that accepts it.
        if (ErrorCodeToRetry(code) != IsErrorCodeSafeToRetry(code))
            forFunctionsOnly.push_back(number);
    }
    EXPECT_THAT(forClientCalls,
                testing::ElementsAre(2, 500, 1123, 1127, 1133, 1199, 1206, 1214, 1287, 1342, 1470, 1473));
    EXPECT_THAT(forFunctionsOnly, testing::ElementsAre(1131, 1350, 1352));
}
