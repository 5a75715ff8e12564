/*
 * Times the backend's answers to the game's calls, with requests handed straight to a Server in
 * this process that keeps its files in a temporary folder. RequestFor puts a call into the form
 * that the server takes, and a Session logs in, founds a career and stamps later requests with its
 * ticket. The server runs on a virtual clock that the benchmarks advance, so days pass at once
 * while real time measures the work. Setup that should not count is done before the loop or with
 * the timer paused.
 */
#include "backend/Server.h"
#include "backend/bots/Bots.h"
#include "backend/career/Career.h"
#include "contract/ClientCalls.h"
#include "contract/ExecuteFunction.h"
#include "contract/ServerFunctions.h"
#include "engine/match/FixtureSetup.h"
#include "engine/match/SimData.h"
#include "engine/match/statistics/MatchHistory.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/TitleDataCatalogue.h"
#include "model/save/SaveData.h"
#include "model/team/Team.h"
#include "platform/core/Guid.h"

#include <benchmark/benchmark.h>

using namespace backend;
using namespace contract;
using namespace model;

namespace
{

// Decides only the label of CallsThatPlayNoMatch; going over it does not fail the run.
constexpr double kLimitMilliseconds = 20;

// The type of the name picks the form at compile time. A ClientCall goes out under its own name
// with the record as its body, while a server function is wrapped in an ExecuteFunction call that
// carries the function's name and the record.
template <auto Name>
BackendRequest RequestFor(const RequestOf<Name>& request = {})
{
    const Json record = Wire<Name>::WriteRequest(request);
    if constexpr (std::is_same_v<decltype(Name), ClientCall>)
        return {EnumName(Name), record.Dump()};
    else
        return {std::string(kExecuteFunction), Serialise(ExecuteFunctionRequest{EnumName(Name), {}, record})};
}

std::vector<std::string> SaveKeys()
{
    std::vector<std::string> keys;
    for (const SaveData::Entry& entry : SaveData::Entries())
        keys.emplace_back(entry.name);
    return keys;
}

BackendRequest Login()
{
    const LoginParameters wanted{TitleDataCatalogue::GetAllTitleDataKeys(), SaveKeys(), true, ProfileConstraints()};
    return RequestFor<ClientCall::LoginWithCustomID>({{true, wanted}, "", "device"});
}

/// The calls of a launch, and those that read the most.
std::vector<BackendRequest> Calls()
{
    return {
        Login(),
        RequestFor<ClientCall::GetUserInventory>(),
        RequestFor<ClientCall::GetUserReadOnlyData>({"", {CricketerCollection::KeyOf(0)}}),
        RequestFor<ClientCall::GetUserReadOnlyData>({Bots::All().front().id, SaveKeys()}),
        RequestFor<ClientCall::GetLeaderboard>({"OVR", 0, 100, {.ShowDisplayName = true, .ShowTags = true}}),
        RequestFor<ClientCall::GetLeaderboardAroundPlayer>({"QUICKMATCH_WINS", "", 1}),
        RequestFor<AzureFunction::OnNewDayLogin>(),
        RequestFor<AzureFunction::UpdateGameStateUserData>({{}, GameStateType::FrontendState}),
        RequestFor<AzureFunction::RequestUpdateClubDetails>({{}, "Harbour Heat", "Sam", Country::India, 3}),
    };
}

/// A player with a new career, on a real file.
class Session
{
public:
    // The server is built from the clock and the folder, which exist by then because they are
    // declared before it. The login comes first, since the setup call needs its ticket.
    explicit Session(Circumstances circumstances = {}) : mServer(std::in_place, mFolder, clock, circumstances)
    {
        Send(Login());
        Send(RequestFor<AzureFunction::RequestNewGameUserDataSetup>());
    }

    ~Session()
    {
        // Members outlive this body, so without the reset the server would still be open on the
        // folder while its files are deleted.
        mServer.reset();
        std::filesystem::remove_all(mFolder.root());
    }

    /// Reads a login's answer, as the game does, since later logins end earlier sessions.
    std::string Send(BackendRequest request)
    {
        // The request is a copy, so one that was built beforehand can be sent many times, each
        // time with the current ticket.
        request.sessionTicket = mLogin.SessionTicket;
        // Throws when the answer is not a string, so a call that failed this way stops the run
        // rather than being timed as a quick success.
        std::string answer = std::get<std::string>(mServer->Handle(request));
        if (request.operation == EnumName(ClientCall::LoginWithCustomID))
            mLogin = Deserialise<LoginResult>(answer);
        return answer;
    }

    void AddCards(int64_t count)
    {
        // Goes through the base players in order and starts again at the end, so a large count
        // gives duplicates: with 500 players, card 500 would be players[0] again. A count of 0
        // adds nothing.
        mServer->WithCareer(mLogin.PlayFabId, [count](Career& career) {
            const auto& players = Databases::instance().playerDatabase().basePlayers;
            for (int64_t card = 0; card < count; ++card)
                career.cards().Add(players[card % players.size()]);
        });
    }

    /// The quick match on offer, paid for and played as the client plays it, and its post.
    BackendRequest PlayAQuickMatch()
    {
        // The order matters: the offer supplies the fixture, the start call names that fixture,
        // and the match is then played from it. A missing offer throws at value().
        const Json answer = Json::Parse(Send(RequestFor<AzureFunction::RequestQuickMatchOpponent>({{}, {}, true})));
        const auto offer = FromJson<QuickMatchOpponentResult>(answer["FunctionResult"]);
        const auto fixture = std::make_shared<QuickmatchData>(offer.quickMatchUserData->matchData.value());
        Send(RequestFor<AzureFunction::OnStartQuickMatch>({{}, fixture}));

        RequestOnMatchEnd post;
        mServer->WithCareer(mLogin.PlayFabId, [&](Career& career) {
            const std::string opponentID = fixture->GetOpponentID(career.id());
            const Team opponent(opponentID, Bots::Find(opponentID)->BuildSave(), true);
            engine::SimData match(engine::SetupOfUsersFixture(*fixture, MatchMode::Quick, clock.UtcNow()),
                                  *career.BuildTeam(), opponent);
            match.CompleteMatch();
            post.matchHistoryEntry = std::make_shared<MatchHistoryEntry>(engine::BuildMatchHistoryEntry(match));
        });
        // Returned unsent, so that the caller can time the post apart from the match that it
        // reports.
        return RequestFor<AzureFunction::OnQuickMatchEnd>(post);
    }

    int QuickMatchesCounted()
    {
        int counted = 0;
        mServer->WithCareer(mLogin.PlayFabId,
                            [&](Career& career) { counted = career.Read<QuickMatchUserData>().totalMatches; });
        return counted;
    }

    // Stays above the server, which is given it: members are built in this order and destroyed in
    // reverse, so the clock outlives its user.
    VirtualClock clock{MakeDateTime(2026, 3, 2, 12)};

private:
    // The new Guid gives each session a folder of its own, so no career is carried over from one
    // to the next.
    Folder mFolder{std::filesystem::temp_directory_path() / ("zembrolt-" + NewGuid())};
    std::optional<Server> mServer;
    LoginResult mLogin;
};

/// Ten minutes pass between calls, so days, weeks and rotations turn during the run.
void CallsThatPlayNoMatch(benchmark::State& state)
{
    Session session;
    session.AddCards(state.range());
    const std::vector<BackendRequest> calls = Calls();
    std::vector<double> milliseconds;
    // Reads real time, which the session's virtual clock cannot tell.
    const SystemClock stopwatch;
    for (auto _ : state)
    {
        session.clock.Advance(std::chrono::minutes(10));
        const TimeSpan start = stopwatch.RealTime();
        // The number of samples so far picks the call, so the nine take turns: sample 9 is the
        // login again. The 1800 iterations give each call 200 samples over 12.5 virtual days.
        benchmark::DoNotOptimize(session.Send(calls[milliseconds.size() % calls.size()]));
        milliseconds.push_back(TotalMilliseconds(stopwatch.RealTime() - start));
    }

    std::ranges::sort(milliseconds);
    // With 1800 sorted samples this is index 1782, which leaves 17 slower ones. The index stays in
    // range as long as there is at least one sample.
    const double p99 = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["p99_ms"] = p99;
    state.SetLabel(p99 < kLimitMilliseconds ? "within the limit" : "OVER THE LIMIT");
}

/// The whole league and the play-offs, which are up to 49 matches. The limit is three seconds.
void ReturnAfterAFortnight(benchmark::State& state)
{
    // Each pass founds a career and its league anew with the timer paused, so it has unplayed
    // matches to resolve.
    for (auto _ : state)
    {
        state.PauseTiming();
        Session session;
        session.Send(RequestFor<AzureFunction::RequestSetupCareerLeague>());
        session.clock.Advance(std::chrono::days(14));
        state.ResumeTiming();

        session.Send(RequestFor<AzureFunction::ResolveLeagueMatches>({{}, 8, -1}));
        session.Send(RequestFor<AzureFunction::ResolveLeagueMatches>({{}, -1, 2}));
    }
}

/// The post of a quick match, with and without the replay that checks it, so that the difference is the replay's cost.
void PostAQuickMatch(benchmark::State& state)
{
    const bool replays = state.range() != 0;
    Session session({.replaysPostedMatches = replays});
    for (auto _ : state)
    {
        state.PauseTiming();
        session.clock.Advance(std::chrono::hours(1));
        const BackendRequest post = session.PlayAQuickMatch();
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.Send(post));
    }
    // Every post is honest, so every one is paid.
    state.counters["paid"] = session.QuickMatchesCounted();
    state.SetLabel(replays ? "played again" : "taken as posted");
}

// Times the whole life of a Session, from opening the server to removing its folder.
void FirstLoginAndNewCareer(benchmark::State& state)
{
    for (auto _ : state)
        const Session session;
}

// Each pass adds the first base player once more, so the collection grows by 100 cards over the
// run.
void AddACard(benchmark::State& state)
{
    Session session;
    session.AddCards(state.range());
    for (auto _ : state)
        session.AddCards(1);
}

}

BENCHMARK(CallsThatPlayNoMatch)->Arg(0)->Arg(2000)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(PostAQuickMatch)->Arg(1)->Arg(0)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstLoginAndNewCareer)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(AddACard)->Arg(2000)->Iterations(100)->Unit(benchmark::kMillisecond);
// Reports by the wall clock and counts the CPU time of the whole process, so work on other threads
// is included.
BENCHMARK(ReturnAfterAFortnight)->Iterations(5)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
