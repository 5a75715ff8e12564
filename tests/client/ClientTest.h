#pragma once

#include "backend/EmbeddedBackend.h"
#include "client/Client.h"
#include "client/RecordingPorts.h"
#include "client/calls/Calls.h"
#include "services/TestServices.h"

/// The road to the embedded backend. It notes every call, and answers in the backend's place where a test says so.
class WatchedRoad : public contract::BackendTransport
{
public:
    struct Sent
    {
        /// A server function's is without the version's postfix.
        std::string name;
        /// A server function's is out of its envelope.
        Json request;
        double seconds = 0;
    };

    explicit WatchedRoad(contract::BackendTransport& backend) : mBackend(backend) {}

    void Send(contract::BackendRequest request, AnswerHandler onAnswer) override
    {
        Sent call{request.operation, Json::Parse(request.body), TotalSeconds(FrameLoop::instance().clock().RealTime())};
        if (call.name == contract::kExecuteFunction)
        {
            call.name = EnumName(contract::ParseFunctionName(call.request["FunctionName"].AsString()).value());
            call.request = Json(call.request["FunctionParameter"]);
        }
        sent.push_back(call);

        std::deque<contract::BackendAnswer>& answers = mScript[call.name];
        if (answers.empty())
            return mBackend.Send(std::move(request), std::move(onAnswer));
        FrameLoop::instance().mainThread()->Post(std::bind_front(onAnswer, answers.front()));
        answers.pop_front();
    }

    void Answer(const std::string& name, contract::BackendAnswer answer, int times = 1)
    {
        mScript[name].insert(mScript[name].end(), times, answer);
    }

    void Fail(const std::string& name, contract::BackendErrorCode code, int times = 1)
    {
        Answer(name, contract::BackendError{.code = code}, times);
    }

    std::vector<Sent> Calls(std::string_view name) const
    {
        std::vector<Sent> calls = sent;
        std::erase_if(calls, [&](const Sent& call) { return call.name != name; });
        return calls;
    }

    /// The whole seconds from each call of that name to the next.
    std::vector<int> Gaps(std::string_view name) const
    {
        const std::vector<Sent> calls = Calls(name);
        std::vector<int> gaps;
        for (size_t i = 1; i < calls.size(); ++i)
            gaps.push_back(static_cast<int>(std::lround(calls[i].seconds - calls[i - 1].seconds)));
        return gaps;
    }

    std::vector<Sent> sent;

private:
    contract::BackendTransport& mBackend;
    std::map<std::string, std::deque<contract::BackendAnswer>> mScript;
};

/// A client on the embedded backend, driven every frame as the application drives it.
struct ClientTest : TestServices
{
    using Code = contract::BackendErrorCode;

    ClientTest()
    {
        MakeClient();
        pump = machine->loop.update.Connect([this] {
            client->saveDataManager.OnUpdate();
            client->userDataManager.OnUpdate();
            client->functions.ProcessQueuedCloudScriptRequests();
        });
    }

    void MakeClient()
    {
        client.reset();
        client.emplace(processClient, *app, application, dialogs);
    }

    /// Runs until no call waits or is under way.
    void Settle()
    {
        ASSERT_TRUE(machine.RunUntil([&] { return client->IsIdle(); }, std::chrono::minutes(10)));
    }

    void RunSeconds(int seconds) { machine.RunFor(std::chrono::seconds(seconds), std::chrono::milliseconds(50)); }

    void LogIn()
    {
        account().Login();
        Settle();
        ASSERT_TRUE(account().IsLoggedIn());
        road.sent.clear();
    }

    /// Ends as a later start of the game does: logged in, with the career's records.
    void StartCareer()
    {
        LogIn();
        client->clientVersionManager.UpdateClientVersion({});
        client::Execute<client::AzureFunction::RequestNewGameUserDataSetup>();
        Settle();
        MakeClient();
        LogIn();
    }

    client::PlayfabAccountManager& account() { return client->playfabAccountManager; }
    client::UserDataManager& userData() { return client->userDataManager; }

    /// An action that adds its word to `heard`.
    client::Action Note(std::string word)
    {
        return [this, word] { heard.push_back(word); };
    }

    backend::EmbeddedBackend backend{Platform::instance(), {.runInline = true, .seed = 1}};
    WatchedRoad road{backend};
    client::ProcessClient processClient{road};
    RecordingHost application;
    RecordingDialogs dialogs;
    std::vector<std::string> heard;
    Lifetime owner;
    std::optional<client::Client> client;
    Connection pump;
};
