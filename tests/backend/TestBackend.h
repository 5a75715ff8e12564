#pragma once

#include "backend/Server.h"
#include "backend/career/Career.h"
#include "contract/ClientCalls.h"
#include "contract/ExecuteFunction.h"
#include "contract/ServerFunctions.h"
#include "support/TestPlatform.h"

namespace backend
{

/// A backend on a virtual clock and an empty folder, with one player logged in. Calls go through JSON, as the game's
/// do, and answer at once:
///
///     const auto result = backend.Call<AzureFunction::RequestPurchaseKit>({{}, kitID, true});
class TestBackend
{
public:
    /// A call was answered with an error.
    struct Failure : std::runtime_error
    {
        Failure(contract::BackendErrorCode errorCode, const std::string& text) : runtime_error(text), code(errorCode) {}

        contract::BackendErrorCode code;
    };

    enum class Start
    {
        LoggedOut,
        LoggedIn,
        WithCareer,
    };

    explicit TestBackend(Start start = Start::WithCareer, Circumstances circumstances = {.seed = 1})
        : mCircumstances(circumstances)
    {
        Restart();
        if (start != Start::LoggedOut)
            LogIn();
        if (start == Start::WithCareer)
            Call<contract::AzureFunction::RequestNewGameUserDataSetup>();
    }

    /// Throws `Failure`.
    template <auto Name>
    contract::ResultOf<Name> Call(const contract::RequestOf<Name>& request = {})
    {
        return *contract::Wire<Name>::ReadResult(Send(Name, contract::Wire<Name>::WriteRequest(request)));
    }

    /// `Success` for a call that is answered.
    template <auto Name>
    contract::BackendErrorCode ErrorOf(const contract::RequestOf<Name>& request = {})
    {
        try
        {
            Call<Name>(request);
            return contract::BackendErrorCode::Success;
        }
        catch (const Failure& failure)
        {
            return failure.code;
        }
    }

    /// The answer to a request written by hand, as a forged one would be: `Success` when it is taken.
    template <auto Name>
    contract::BackendErrorCode ErrorOfJson(const Json& request)
    {
        try
        {
            Send(Name, request);
            return contract::BackendErrorCode::Success;
        }
        catch (const Failure& failure)
        {
            return failure.code;
        }
    }

    /// Arranges or inspects the player's career. What the action edits is stored, and what it returns is returned.
    template <class Action>
    auto With(Action action)
    {
        using Result = std::invoke_result_t<Action, Career&>;
        if constexpr (std::is_void_v<Result>)
            server->WithCareer(playerID, action);
        else
        {
            std::optional<Result> result;
            server->WithCareer(playerID, [&](Career& career) { result.emplace(action(career)); });
            return std::move(*result);
        }
    }

    template <class T>
    T Read()
    {
        return With([](Career& career) { return career.Read<T>(); });
    }

    int Balance(model::Currency currency)
    {
        return With([&](Career& career) { return career.wallet().Balance(currency); });
    }

    void Give(model::Currency currency, int amount)
    {
        With([&](Career& career) { career.wallet().Grant(currency, amount); });
    }

    int Stat(model::PlayerStatsEnum counter, model::StatType period = model::StatType::AllTimeStats)
    {
        return With([&](Career& career) { return career.stats().Get(counter, period); });
    }

    /// All that is stored of the player, for showing that a call changed nothing.
    std::map<std::string, std::string> Snapshot() { return server->store().ReadEntries(playerID); }

    /// Later calls are this device's player's.
    contract::LoginResult LogIn(const std::string& device = "device", const contract::LoginParameters& wanted = {})
    {
        const auto login = Call<contract::ClientCall::LoginWithCustomID>({{true, wanted}, "", device});
        playerID = login.PlayFabId;
        sessionTicket = login.SessionTicket;
        return login;
    }

    /// A new process on the same folder.
    void Restart() { server.emplace(folder, clock, mCircumstances); }

    DateTime now() const { return clock.UtcNow(); }

    LogCapture log;
    TemporaryFolder folder;
    /// Starts at noon on Monday, 2 March 2026.
    VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};
    std::optional<Server> server;
    std::string playerID;
    std::string sessionTicket;

private:
    Json Exchange(std::string operation, const Json& body)
    {
        const contract::BackendAnswer answer = server->Handle({std::move(operation), body.Dump(), sessionTicket});
        if (const auto* error = std::get_if<contract::BackendError>(&answer))
            throw Failure(error->code, error->ToString());
        return Json::Parse(std::get<std::string>(answer));
    }

    Json Send(contract::ClientCall call, const Json& request) { return Exchange(EnumName(call), request); }

    Json Send(contract::AzureFunction function, const Json& request)
    {
        const Json envelope = ToJson(contract::ExecuteFunctionRequest{EnumName(function), {playerID}, request});
        const Json answer = Exchange(std::string(contract::kExecuteFunction), envelope);
        if (!answer["Error"].IsNull())
            throw Failure(contract::BackendErrorCode::UnkownError, answer["Error"].Dump());
        return answer["FunctionResult"];
    }

    Circumstances mCircumstances;
};

}
