/*
 * Plays a career day by day on a virtual clock, with the real game and its backend running without
 * a window, and reports what went wrong. A session launches the game, visits the screens of a day,
 * plays the league's matches as they begin and then waits or stays away until the next morning.
 * Nearly all actions pass through one path: a request runs inside a step, the step settles the
 * game and answers error dialogs, and the wallet is then checked against the ledger. The clock's
 * time is written to the data folder, so that the next run goes on from there.
 */
#include "career/Player.h"

#include "backend/Server.h"
#include "backend/store/Store.h"
#include "career/Verify.h"
#include "client/Client.h"
#include "engine/match/SimData.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Random.h"
#include "game/career/CareerXPManager.h"
#include "game/career/LeagueManager.h"
#include "game/career/MissionManager.h"
#include "game/career/QuickMatchManager.h"
#include "game/career/SquadService.h"
#include "game/career/TrainingManager.h"
#include "game/economy/AuctionManager.h"
#include "game/economy/FinancesManager.h"
#include "game/economy/FreeRewardManager.h"
#include "game/economy/MarketplaceManager.h"
#include "game/economy/PackManager.h"
#include "game/economy/StoreManager.h"
#include "game/economy/StoreProduct.h"
#include "game/economy/TradeChallengeManager.h"
#include "game/match/LiveMatchManager.h"
#include "game/match/MatchManager.h"
#include "game/states/GameState.h"
#include "game/states/GameStateManager.h"
#include "game/states/MatchHost.h"
#include "model/cards/Cricketer.h"
#include "model/cards/PlayerDatabase.h"
#include "model/databases/Databases.h"
#include "model/design/DesignData.h"
#include "model/save/CareerXPUserData.h"
#include "model/save/FreeRewardUserData.h"
#include "model/save/TrainingUserData.h"
#include "model/team/SquadUserData.h"
#include "model/team/Team.h"

#include <fmt/format.h>

#include <mutex>

namespace career
{

using namespace std::chrono_literals;
using namespace model;
using game::Screen;

namespace
{

/// Where the virtual clock stands, so that the next run goes on from there.
struct CareerClock
{
    // In ticks, as ToTicks gives them.
    int64_t now = 0;
    // Counts over all runs on the same folder, days of absence included.
    int days = 0;

    // The reader of the file looks for these same two names, so renaming a field makes existing
    // clock files count as damaged.
    RECORD(CareerClock, now, days);
};

// Lies in the data folder next to the game's own files, so a copied folder takes its time along.
constexpr std::string_view kClockFile = "career-clock.json";
/// The morning of a Monday.
const DateTime kFirstMorning = MakeDateTime(2026, 3, 2, 9);
// A day of play runs from nine in the morning to nine the next, not from midnight.
constexpr TimeSpan kMorning = 9h;
/// How long a call may take, in virtual time, before it counts as one that never completes.
constexpr TimeSpan kCallLimit = 10min;
/// A request that has left nothing under way for this many frames without calling back was refused.
constexpr int kIdleFramesForRefusal = 20;

/// Keeps the failures that are written to the log, from any thread, as problems of the run.
class LogWatch
{
public:
    explicit LogWatch(std::vector<std::string>& problems) : mProblems(problems)
    {
        // The sink holds a pointer to this object, so it must stay where it is for as long as the
        // sink is set. The former sink is kept and put back by the destructor.
        mFormer = Logger::SetSink([this](const LogEntry& entry) {
            // Failures marked as handled are expected ones and are left out of the problems.
            if (!entry.IsFailure() || entry.condition.find("[handled]") != std::string::npos)
                return;
            const std::scoped_lock lock(mMutex);
            mProblems.push_back("logged: " + entry.condition);
        });
    }
    ~LogWatch() { Logger::SetSink(std::move(mFormer)); }

private:
    std::vector<std::string>& mProblems;
    std::mutex mMutex;
    Logger::Sink mFormer;
};

/// One launch of the game on the data folder, and the day-by-day play of a career in it.
class Session
{
public:
    // Keeps references to the clock, the options and the report, so these must outlive the
    // session. The fault generator mixes the seed with the low 31 bits of the start time: the same
    // start repeats the same draws, while a run that goes on from a later time gets others.
    Session(VirtualClock& clock, const std::filesystem::path& folder, const PlayOptions& options, RunReport& report)
        : mClock(clock), mFolder(folder), mOptions(options), mReport(report),
          mFaultDraws(options.seed ^ static_cast<int32_t>(clock.UtcNow().time_since_epoch().count() & 0x7fffffff))
    {}

    // Does its work when the play was broken off by an exception. After Quit the run is already
    // empty and nothing is shut down twice.
    ~Session()
    {
        if (mRun)
        {
            app::App::ApplicationQuit();
            mRun.reset();
        }
    }

    // Brings the game up to the home screen and opens the ledger. An exception that Recover cannot
    // deal with leaves this method and ends the run.
    void Launch()
    {
        headless::LaunchOptions launch;
        launch.backend.seed = mOptions.seed;
        // The backend gets a thread of its own only for a run with an absence, whose return is
        // timed with it at work.
        launch.backend.runInline = mOptions.awayDays == 0;
        mRun.emplace(mClock, mFolder, launch);
        // Set before the game starts, so calls made during the launch are counted and can fail
        // too. The hook uses members of this session, which owns the run that calls it.
        mRun->backend.faults = [this](const std::string& name) {
            ++mCalls[name];
            return DrawFault();
        };
        try
        {
            mRun->PlayToHomeScreen();
        }
        catch (const std::exception&)
        {
            Recover();
        }
        // The ledger starts when the home screen is reached, so whatever the launch itself granted
        // is part of the opening balances. Until then CheckWallet does nothing.
        mLedger.emplace(Wallet());
    }

    void PlayDay(int day)
    {
        // Nine o'clock of the current day. When the clock is already past it, the day starts at
        // once.
        const DateTime morning = StartOfDay(mClock.UtcNow()) + kMorning;
        if (mClock.UtcNow() < morning)
            Wait(morning - mClock.UtcNow());

        GoHome();
        // Each visit to a screen ends back on the home screen, where the league's match is shown.
        for (const auto& visit :
             {&Session::EnsureLeague, &Session::ClaimRewards, &Session::Train, &Session::PlayQuickMatches,
              &Session::OpenAndBuyPacks, &Session::Trade, &Session::PickBestSide})
        {
            (this->*visit)();
            GoHome();
        }
        // Comes after the visits, because it waits for the matches' starting times and so moves
        // the clock on through the day.
        PlayLeagueRounds();
        Mark(day);
        // Nothing looks back at earlier days' screens, and a long career would keep every one of them.
        mRun->ui.ForgetHistory();

        // On to the next morning: some nights with the game open, others closed.
        const DateTime next = StartOfDay(mClock.UtcNow()) + 24h + kMorning;
        // About one night in five is spent with the game closed. At 20:00 the span to the next
        // morning is 13 hours, either way.
        if (mDraws.NextDouble() < 0.2)
            AwayFor(next - mClock.UtcNow());
        else
            Wait(next - mClock.UtcNow());
    }

    /// Closes the game for so long, and times its return until the career is on the home screen with nothing under
    /// way, and the longest frame on the way. The backend works on its own thread meanwhile, as it does in the game.
    void ReturnAfter(TimeSpan absence)
    {
        // Both figures are taken before the absence, since the return itself changes them.
        const int resolvesBefore = mCalls["ResolveLeagueMatches"];
        const int playedBefore = PlayedFixtures();
        device::ApplicationEvents& window = device::Device::instance().application;
        window.Focused(false);
        window.Paused(true);
        // Moves the time in one jump without running a frame, so the game meets the whole absence
        // when its window comes back.
        mClock.Advance(absence);

        using Clock = std::chrono::steady_clock;
        // Real time, not the virtual clock: what is measured is how long the machine works on the
        // return.
        const auto start = Clock::now();
        Clock::duration longestFrame{};
        window.Paused(false);
        window.Focused(true);
        // An active game is tested first, because the state manager is reached through it. Being
        // on a proper screen is not enough: the client must also be idle and the loading dialog
        // gone.
        const auto isBack = [&] {
            const Screen screen = mRun->ui.currentScreen();
            return game::Game::isActive() && mRun->ui.isReady() && game().gameStateManager.currentState() &&
                   screen != Screen::TitleScreen && screen != Screen::LoadingScreen && screen != Screen::None &&
                   mRun->app().client.IsIdle() && !mRun->app().client.loadingDialog.IsHeld();
        };
        for (int frame = 0; !isBack(); ++frame)
        {
            // Ends a return that would never finish, with the state, the screen and the open
            // errors in the message.
            if (frame > 20'000)
                throw std::runtime_error(
                    fmt::format("the game did not come back from the absence: {} on {}, errors [{}]",
                                game::Game::isActive() ? EnumName(game().gameStateManager.GetState()) : "no game",
                                EnumName(mRun->ui.currentScreen()), fmt::join(mRun->ui.errors, "; ")));
            // Lets the backend finish what it has before the frame runs, so its answers are there
            // to be handled. This wait is part of the whole return but not of a frame's time,
            // which is taken around RunFrame alone.
            mRun->backend.WaitUntilIdle();
            mClock.Advance(headless::HeadlessGame::kFrame);
            const auto frameStart = Clock::now();
            mRun->platform.loop.RunFrame();
            if (const auto took = Clock::now() - frameStart; took > longestFrame)
            {
                longestFrame = took;
                mReport.longestReturnFrameAt =
                    fmt::format("frame {}, {} on {}", frame, game::Game::isActive() ? EnumName(StateNow()) : "no game",
                                EnumName(mRun->ui.currentScreen()));
            }
        }
        // Taken before the final settling, which therefore does not count as part of the return.
        mReport.returnSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        mReport.longestReturnFrame = std::chrono::duration<double>(longestFrame).count();
        // The calls are counted from the launch on, so the earlier count is taken off to leave
        // those of the return.
        mReport.counts["resolutions asked for on the return"] += mCalls["ResolveLeagueMatches"] - resolvesBefore;
        mReport.counts["fixtures played before the return"] = playedBefore;
        mReport.counts["fixtures played after the return"] = PlayedFixtures();
        Settle("the return");
    }

    // False when the launch failed before the opening balances were read. Ask this before calling
    // ledger(), which needs one to exist.
    bool hasLedger() const { return mLedger.has_value(); }
    const Ledger& ledger() const { return *mLedger; }

    /// The process ends, as closing the window would.
    void Quit()
    {
        // Settles directly and not through the session's own Settle, so a failure here is not
        // recovered from but goes up to Play as the end of the run.
        mRun->Settle();
        CheckWallet("the end");
        app::App::ApplicationQuit();
        mRun.reset();
    }

    game::Game& game() const { return mRun->game(); }
    headless::HeadlessGame& run() { return *mRun; }

private:
    // Faults and time

    backend::Fault DrawFault()
    {
        // A rate of zero returns before anything is drawn. A rate of 0.1 makes about one call in
        // ten fail, with the three kinds of fault equally likely.
        if (mOptions.faultRate <= 0 || mFaultDraws.NextDouble() >= mOptions.faultRate)
            return {};
        ++mReport.counts["faults"];
        switch (mFaultDraws.Next(3))
        {
        case 0:
            return backend::Fault::LoseRequest();
        case 1:
            return backend::Fault::LoseAnswer();
        default:
            return backend::Fault::Fail(contract::BackendErrorCode::ServiceUnavailable);
        }
    }

    // Rounds down to midnight: 15:30 on a day gives 00:00 of the same day.
    static DateTime StartOfDay(DateTime moment) { return std::chrono::floor<std::chrono::days>(moment); }

    /// The game stays open meanwhile, at a frame a minute, which is what a player who leaves it on would see.
    void Wait(TimeSpan span)
    {
        // A span of 90 seconds becomes a frame of a minute and one of 30 seconds. A span of zero
        // or less runs no frame, but the game is still settled.
        while (span > TimeSpan::zero())
        {
            const TimeSpan step = std::min<TimeSpan>(span, 1min);
            mRun->RunFrames(1, step);
            span -= step;
        }
        Settle("waiting");
    }

    void AwayFor(TimeSpan span)
    {
        ++mReport.counts["nights away"];
        // Goes through Step, so that whatever the absence changed is settled and checked like any
        // other action.
        Step("away", [&] { mRun->GoAwayFor(span); });
    }

    // Lets the work under way finish, answers what dialogs it left and checks the wallet last,
    // when the balances have come to rest.
    void Settle(const std::string& step)
    {
        try
        {
            mRun->Settle();
        }
        catch (const std::exception& error)
        {
            // With a dialog open, the exception is taken as its consequence: Recover counts and
            // answers the dialog. Without one there is nothing to explain the failure, so it
            // becomes a problem of the run.
            if (mRun->ui.errors.empty())
                mReport.problems.push_back(fmt::format("{}: {}", step, error.what()));
            Recover();
        }
        // Settling can also end without an exception and still leave a dialog. After a recovery
        // above the list is empty again, unless the reload raised another.
        if (!mRun->ui.errors.empty())
            Recover();
        CheckWallet(step);
    }

    /// The player answers an error dialog, which reloads the game. A call that fails before the interface is up
    /// shows one, and the reload is how the game goes on from it.
    void Recover()
    {
        // A new dialog during the reload leads to the next attempt, up to five in all. A failure
        // without a dialog has nothing to answer and is thrown at once.
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            if (!mRun->ui.errors.empty())
            {
                // Counted before the list is cleared, as several dialogs may be answered by one
                // reload.
                mReport.counts["error dialogs answered"] += static_cast<int>(mRun->ui.errors.size());
                mRun->ui.errors.clear();
                mRun->app().ReloadGame(true);
            }
            try
            {
                mRun->PlayToHomeScreen();
                return;
            }
            catch (const std::exception& error)
            {
                if (mRun->ui.errors.empty())
                    throw std::runtime_error(fmt::format("the game did not come back: {}", error.what()));
            }
        }
        throw std::runtime_error("the game did not come back after five reloads");
    }

    // Runs one action of the player so that its failure does not end the run: the exception is
    // reported or answered, the game is brought back and play goes on. Code after a step must
    // therefore look for itself whether the action worked.
    void Step(const std::string& name, const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const std::exception& error)
        {
            if (mRun->ui.errors.empty())
                mReport.problems.push_back(fmt::format("{}: {}", name, error.what()));
            Recover();
        }
        Settle(name);
    }

    /// Starts a request and runs frames until its completion. False for one that was refused, which leaves nothing
    /// under way and never completes; a request still under way at the limit is a problem.
    bool Request(const std::string& name, const std::function<void(std::function<void()>)>& start)
    {
        bool isDone = false;
        bool isStarted = false;
        Step(name, [&] {
            start([&isDone] { isDone = true; });
            isStarted = true;
            // In virtual time, which moves with the frames run below, so the limit does not depend
            // on the speed of the machine.
            const DateTime limit = mClock.UtcNow() + kCallLimit;
            int idleFrames = 0;
            while (!isDone && idleFrames < kIdleFramesForRefusal)
            {
                // Leaves the action and not Request: the step still settles, and the result is
                // false.
                if (mClock.UtcNow() > limit)
                {
                    mReport.problems.push_back(fmt::format("{} never completed", name));
                    return;
                }
                mRun->RunFrames();
                const bool isIdle =
                    mRun->app().client.IsIdle() && mRun->ui.isReady() && !mRun->app().client.loadingDialog.IsHeld();
                // Only idle frames in a row count. One busy frame starts the count again, so a
                // slow request is not taken for a refused one.
                idleFrames = isIdle ? idleFrames + 1 : 0;
            }
        });
        // Whatever did not call back is counted under the refused name, which includes a request
        // that ran into the limit or threw.
        ++mReport.counts[isDone ? name : name + " refused"];
        // A request whose start threw does not count as a success, even if its callback had run by
        // then.
        return isStarted && isDone;
    }

    // Read from the backend's store and not from the game, which is what lets CheckWallet compare
    // the two.
    WalletSnapshot Wallet() { return ReadWallet(mRun->backend.server().store(), mRun->app().GetPlayerID()); }

    // Called after each settling. It waits for the ledger, and does nothing while no game is
    // active, for instance in the middle of a reload.
    void CheckWallet(const std::string& step)
    {
        if (!mLedger || !game::Game::isActive())
            return;
        mLedger->Step(Wallet(), step, mReport.problems);

        // What the game shows is what is stored.
        const backend::Balances& stored = Wallet().balances;
        const game::FinancesManager& wallet = game().financesManager;
        for (const auto& [currency, shown] : {std::pair{Currency::Money, wallet.money()},
                                              {Currency::Influence, wallet.influence()},
                                              {Currency::TeaBreak, wallet.teabreak()}})
        {
            const auto holding = stored.holdings.find(currency);
            // A currency that has no holding in the store is expected to be shown as zero.
            const int balance = holding != stored.holdings.end() ? holding->second.balance : 0;
            // A held loading dialog means that the game may not have caught up with the store yet,
            // so the difference is not reported then.
            if (shown != balance && !mRun->app().client.loadingDialog.IsHeld())
                mReport.problems.push_back(fmt::format("{}: the game shows {} {}, and {} is stored", step, shown,
                                                       EnumName(currency), balance));
        }
    }

    // The career

    void GoHome()
    {
        // An open match or season end has to be left first; changing the screen under it would
        // leave its state open.
        LeaveOpenStates();
        if (mRun->ui.currentScreen() != Screen::HomeScreen)
            Step("go home", [&] { mRun->ui.ChangeScreen(Screen::HomeScreen); });
    }

    /// Of the season under way, all clubs' fixtures, league and play-offs.
    int PlayedFixtures() const
    {
        const CareerLeagueData* season = game().leagueManager.season();
        if (!season)
            return 0;
        // Both stages are turned into pointers to their common base so that one loop can count
        // them. A stage that does not exist is null and adds nothing.
        int played = 0;
        for (const CompetitionFormatData* stage :
             {static_cast<const CompetitionFormatData*>(season->leagueData ? &*season->leagueData : nullptr),
              static_cast<const CompetitionFormatData*>(season->playoffData ? &*season->playoffData : nullptr)})
            if (stage)
                played += static_cast<int>(std::ranges::count_if(stage->matchData, &MatchData::IsMatchComplete));
        return played;
    }

    game::GameState::State StateNow() const { return game().gameStateManager.GetState(); }

    /// Sees out what the game opens by itself: the replay of a league match that finished unseen, a quick match that
    /// was broken off, and the end of a season. The player skips to the end, posts what is not posted yet, and
    /// presses continue until the front end is back.
    void LeaveOpenStates()
    {
        using State = game::GameState::State;
        // The limit keeps a state that never closes from holding up the run; the game is then
        // reported as staying in it.
        for (int press = 0; press < 40 && StateNow() != State::FrontendState; ++press)
        {
            // The callback is taken out before it is called, so that one which it sets in turn is
            // kept for the next press.
            if (auto tap = std::exchange(mRun->ui.onTapToContinue, {}))
                tap();
            const auto match = game().currentMatch;
            // A match whose end has already been reached is skipped here, as all that is left for
            // it is to press continue.
            if (match && mRun->ui.currentScreen() == Screen::MatchScreen && !game().HasFinishedMatchOpen())
            {
                // The simulation data must be prepared before the match is completed from it. The
                // other places that finish a match keep the same order.
                game().matchManager.TryPrepareSimDataForRun(*match);
                match->CompleteMatch();
                // The match screen tells the host when its playback has reached the end.
                if (game().matchHost)
                    game().matchHost->SetMatchFinished();
                // Tells whether this match is still to be posted: if its id is that of the next
                // fixture, it is. Otherwise its result is not sent again.
                const auto next = game().leagueManager.GetNextCareerMatchData();
                if (StateNow() == State::QuickMatchState)
                    Request("post a resumed quick match", [&](auto done) {
                        // Continue is pressed as part of the answer, before the request counts as
                        // done, so the state has been told to move on when the next frames run.
                        game().matchManager.OnQuickMatchEnd(match, [this, done] {
                            game().gameStateManager.OnContinueButton();
                            done();
                        });
                    });
                else if (next && next->id == match->matchData.id)
                    Request("post a replayed league match",
                            [&](auto done) { game().matchManager.OnMatchEnd(match, done); });
                ++mReport.counts["matches seen out"];
            }
            // Two seconds in frames of a tenth give the change of state about 20 frames before the
            // loop looks again.
            Step("press continue", [&] {
                game().gameStateManager.OnContinueButton();
                mRun->RunFor(2s, 100ms);
            });
        }
        if (StateNow() != State::FrontendState)
            mReport.problems.push_back("the game stays in " + EnumName(StateNow()));
    }

    const std::string& userID() const { return game().team().playfabID; }
    SquadManager& squad() const { return game().team().squadManager; }

    // Ends a finished season and joins a league when there is none. Both can happen in one visit,
    // since the second check runs after the first request; a new career starts with the second.
    void EnsureLeague()
    {
        const LeagueUserData* record = game().leagueManager.leagueUserData();
        if (record && record->careerLeagueData && record->Progress() == LeagueProgress::LeagueEnd &&
            game().leagueManager.isReadyToEndSeason())
        {
            // Kept as a number, because the record may be another one after the request. It is
            // asked for again below for the same reason.
            const int leagueBefore = record->careerLeagueData->leagueID;
            if (Request("end a season", [&](auto done) { game().leagueManager.OnLeagueEnd(done); }))
            {
                ++mReport.counts["seasons"];
                const auto* after = game().leagueManager.leagueUserData();
                if (after && after->careerLeagueData && after->careerLeagueData->leagueID != leagueBefore)
                    ++mReport.counts["promotions"];
            }
        }
        if (!game().leagueManager.CheckHasLeague())
            Request("join a league", [&](auto done) { game().leagueManager.SetupLeague(done); });
    }

    // Claims whatever is ready. Each request is settled before the next begins, so one refusal
    // does not hold back the rest.
    void ClaimRewards()
    {
        if (const auto record = game().freeRewardManager.freeRewardUserData())
            for (int day = 0; day <= record->dailyLoginCounter; ++day)
                if (std::ranges::count(record->claimedDailyLogin, day) == 0)
                {
                    // Takes the earliest day not yet claimed, and the break below allows one a
                    // visit. With a counter of 3 and days 0 and 1 claimed, it asks for day 2.
                    Request("claim a login reward", [&](auto done) {
                        game().freeRewardManager.RequestDailyLoginReward(day, false, [done](auto&&) { done(); });
                    });
                    break;
                }
        if (game().freeRewardManager.CanClaimDailyAdWatch())
            Request("claim an advert reward", [&](auto done) { game().freeRewardManager.ClaimDailyAdReward(done); });
        if (game().freeRewardManager.CanClaimDailyAdPlayerReward())
            Request("claim the free player",
                    [&](auto done) { game().freeRewardManager.ClaimDailyAdPlayerReward(done); });

        for (const MissionType type :
             {MissionType::Newcomer_Starter, MissionType::Newcomer_Challenger, MissionType::Daily, MissionType::Weekly})
            if (!game().missionManager.GetCompleteMissionCount(type).empty())
                Request("claim missions",
                        [&](auto done) { game().missionManager.ClaimAllMissionsForType(type, done); });

        // A copy, because claiming a tier changes the record whose lists are gone through here.
        const CareerXPUserData record = game().careerXPManager.careerXPUserData();
        for (const int level : record.achieved)
            if (std::ranges::count(record.claimed, level) == 0)
                Request("claim a tier reward",
                        [&](auto done) { game().careerXPManager.RequestClaimTierRewards(level, done); });
    }

    void Train()
    {
        const DateTime now = game().now();
        // Copied, since collecting a job can change the manager's list while it is gone through.
        const std::vector<TrainingJob> jobs = game().trainingManager.data().trainingJobs;
        for (const TrainingJob& job : jobs)
            if (!job.playerID.empty() && job.State(now) == TrainingState::Completed)
                Request("collect training",
                        [&](auto done) { game().trainingManager.CompleteTraining(job.playerID, done); });

        for (int slot = 0; slot < 3; ++slot)
        {
            // Read again for each slot, as starting a job changes it. A slot is free when the list
            // does not reach that far or when it names no player.
            const auto& current = game().trainingManager.data().trainingJobs;
            if (slot < std::ssize(current) && !current[slot].playerID.empty())
                continue;
            // Picks the starter with the lowest focus among those not in training. Of two with the
            // same focus, the first in the side is taken.
            CricketerPtr trainee;
            for (const CricketerPtr& starter : squad().starters())
                if (!game().trainingManager.IsCricketerTraining(starter->uid) &&
                    (!trainee || game().trainingManager.GetFocusData(*starter).focus <
                                     game().trainingManager.GetFocusData(*trainee).focus))
                    trainee = starter;
            // No starter is left for this slot, so there is none for the later slots either.
            if (!trainee)
                return;
            Request("start training", [&](auto done) {
                game().trainingManager.StartTraining(slot, *trainee, TrainingLength::Short, done);
            });
        }
    }

    // At most two a day, with the energy read again before the second because the first may have
    // used the last of it.
    void PlayQuickMatches()
    {
        for (int match = 0; match < 2 && game().financesManager.energy() > 0; ++match)
            PlayQuickMatch();
    }

    // Runs a quick match from finding an opponent to the way home. Each stage checks what the one
    // before left behind, as a failed step returns normally and does not throw.
    void PlayQuickMatch()
    {
        if (game().quickMatchManager.NeedsToRequestOpponent() != game::QuickMatchManager::OpponentNeed::None &&
            !Request("find an opponent", [&](auto done) {
                game().quickMatchManager.RequestOpponent(true, false, [done](auto&&...) { done(); });
            }))
            return;
        if (!game().quickMatchManager.pendingFixture() || !game().quickMatchManager.nextOpponentTeam)
            return;
        // Copied, because paying and going to the match can change the manager's pending fixture.
        const QuickmatchData fixture = *game().quickMatchManager.pendingFixture();
        // The request calls back even when the answer is no, so its own result would not tell
        // whether the match may start.
        bool mayStart = false;
        Request("pay for a quick match", [&](auto done) {
            game().quickMatchManager.TryStartQuickMatch(fixture, [&mayStart, done](bool success) {
                mayStart = success;
                done();
            });
        });
        if (!mayStart)
            return;

        Step("go to a quick match", [&] {
            game().matchManager.GoToQuickMatch(game().quickMatchManager.nextOpponentTeam, fixture);
            // Throwing here makes the step record the problem and bring the game back to the home
            // screen.
            if (!mRun->RunUntil([&] { return mRun->ui.currentScreen() == Screen::MatchScreen && game().currentMatch; }))
                throw std::runtime_error("the quick match did not open");
        });
        // After a failed step the game may be back home without a match, so both are looked at
        // again before the match is played.
        const auto match = game().currentMatch;
        if (!match || mRun->ui.currentScreen() != Screen::MatchScreen)
            return;
        game().matchManager.TryPrepareSimDataForRun(*match);
        match->CompleteMatch();
        if (Request("post a quick match", [&](auto done) {
                game().matchManager.OnQuickMatchEnd(match, [this, done] {
                    game().gameStateManager.OnContinueButton();
                    done();
                });
            }))
            ++mReport.counts["quick matches"];
        // Gives the game time to reach the quick match screen by itself. The result is not needed,
        // as the home screen is called up in either case.
        Step("leave a quick match", [&] {
            (void)mRun->RunUntil([&] { return mRun->ui.currentScreen() == Screen::QuickMatchScreen; });
            mRun->ui.ChangeScreen(Screen::HomeScreen);
        });
    }

    void OpenAndBuyPacks()
    {
        // The list is asked for again after each pack, since opening one changes it. Ten is the
        // limit for a visit, and a refused request ends the loop so that the same pack is not
        // tried again.
        for (int opened = 0; opened < 10; ++opened)
        {
            const auto available = game().packManager.GetAvailablePacks();
            if (available.empty())
                break;
            if (!Request("open a pack", [&](auto done) {
                    game().packManager.OpenPacks(available.front().packID, [done](auto&&) { done(); });
                }))
                break;
        }

        // The dearest pack that leaves half the money.
        std::shared_ptr<game::StoreProduct> choice;
        // Leaves out purchases with real money and packs without a price. With 1000 in hand the
        // most that may be spent is 500, and of two packs at the same price the first is taken.
        for (const auto& product : game().storeManager.storeItems())
            if (product->IsPackPurchase() && !product->IsIAP() && product->GetMoneyCost() > 0 &&
                !product->GetPacks().empty() && product->GetMoneyCost() * 2 <= game().financesManager.money() &&
                (!choice || product->GetMoneyCost() > choice->GetMoneyCost()))
                choice = product;
        if (choice)
            Request("buy a pack", [&](auto done) {
                game().packManager.PurchasePack(choice->id(), choice->GetPacks().front().id,
                                                [done](auto&&) { done(); });
            });
    }

    /// A reserve that may go: not the last of its position, unsellable, training, listed or placed in a challenge.
    CricketerPtr SpareReserve() const
    {
        // The lowest overall rating wins, and the first of equals is kept. Null when no reserve
        // may go, so callers test the result.
        CricketerPtr weakest;
        for (const CricketerPtr& card : squad().reservePlayers())
        {
            // An Invalid state means that the card has no item at auction; any other state rules
            // it out.
            if (card->Unsellable() || game().trainingManager.IsCricketerTraining(card->uid) ||
                game().auctionManager.GetItem(card->uid).state != AuctionState::Invalid ||
                game().tradeChallengeManager.IsCricketerInAnyChallenge(card->uid))
                continue;
            if (!weakest || card->GetOverallForUI() < weakest->GetOverallForUI())
                weakest = card;
        }
        return weakest;
    }

    void Trade()
    {
        // Collect what has sold or expired, and list a spare card.
        for (const TransferMarketItem& listing : game().auctionManager.items())
            if (listing.ownerID == userID())
                if (const auto own = game().auctionManager.GetItem(listing.id);
                    own.state == AuctionState::Sold || own.state == AuctionState::Expired)
                    Request("collect an auction", [&](auto done) {
                        // A failed claim does not call back, and is then counted as refused.
                        game().auctionManager.RequestClaimAuctionReward(own.item->id, OnSuccess(done));
                    });
        // A collection reloads the squad, which empties and refills its lists: go through a copy.
        const CricketerList reserves = squad().reservePlayers();
        for (const auto state : {AuctionState::Sold, AuctionState::Expired})
            for (const CricketerPtr& card : reserves)
                if (const auto own = game().auctionManager.GetItem(card->uid); own.state == state && own.item)
                {
                    const std::string id = own.item->id;
                    if (Request(
                            "collect an auction",
                            [&](auto done) { game().auctionManager.RequestClaimAuctionReward(id, OnSuccess(done)); }) &&
                        state == AuctionState::Sold)
                        ++mReport.counts["cards sold"];
                }
        // Lists a card only while more than 12 reserves remain, so that selling does not empty the
        // bench.
        if (std::ssize(squad().reservePlayers()) > 12)
            if (const CricketerPtr spare = SpareReserve())
            {
                const int price = game().marketplaceManager.GenerateMarketplacePlayerData(*spare).cost;
                Request("list a card", [&](auto done) {
                    // The price is at least 1, even if the generated cost is zero.
                    game().auctionManager.RequestAuctionPlayer(*spare, std::max(price, 1), OnSuccess(done));
                });
            }

        // Buy the first listing that improves the side and leaves half the money: at auction one day, at a fixed
        // price the next.
        Request("search the market", [&](auto done) {
            game().auctionManager.RequestSearchPlayers(game().tradeChallengeManager.Filter, OnSuccess(done));
        });
        // Comes after the search has settled, so that the filter works on what the search brought
        // in.
        game().marketplaceManager.FilterPlayers(game().tradeChallengeManager.Filter);
        // Drawn once a visit and held for the whole loop, so listings of the other kind are passed
        // over.
        const bool wantsAuction = mDraws.Next(2) == 0;
        for (const TransferMarketItem& listing : game().marketplaceManager.GetPlayers())
        {
            if (listing.isPlayerListed != wantsAuction)
                continue;
            const PlayerDatabaseEntry* player =
                Databases::instance().playerDatabase().FindPlayerData(listing.playerID, listing.variant);
            // Skips an unknown card, one on cooldown, the club's own listing and one that costs
            // more than half the money: with 5000 in hand, 2500 is the most.
            if (!player || listing.onCooldown || listing.ownerID == userID() ||
                listing.cost * 2 > game().financesManager.money())
                continue;
            // The listing only names the card, so one is built from the database entry for the
            // squad to judge.
            const Cricketer card(*player);
            if (!squad().IsPlayerASquadUpgrade(&card))
                continue;
            const bool isAuction = listing.isPlayerListed;
            if (Request(isAuction ? "buy at auction" : "buy on the market", [&](auto done) {
                    if (isAuction)
                        game().auctionManager.RequestBidOnPlayer(listing, OnSuccess(done));
                    else
                        game().marketplaceManager.RequestPurchasePlayer(listing, OnSuccess(done));
                }))
                ++mReport.counts["cards bought"];
            // One attempt a visit, whether it was bought or refused.
            break;
        }

        // Hand spare cards in for the first repeatable challenge that they fill.
        if (std::ssize(squad().reservePlayers()) > 8)
            for (const TradeChallengeEntry* entry :
                 game().tradeChallengeManager.GetTradeChallengeEntries(ChallengeType::Repeatable))
            {
                const int id = entry->id;
                const auto& filled = game().tradeChallengeManager.AutoFillRepeatableChallenge(*entry);
                // The automatic fill may find fewer cards than the challenge asks for; the next
                // challenge is then tried.
                if (std::ssize(filled.tradingPlayers) < entry->criteriaData.playerCount)
                    continue;
                // A copy, because `filled` refers to the manager's data, and the request is about
                // to change that progress.
                const TradeChallengeProgress progress = filled;
                Request("place cards in a trade",
                        [&](auto done) { game().tradeChallengeManager.UpdateChallengeProgress(progress, done); });
                // The cards have to be placed by the request before this one, since the claim is
                // made on the stored progress.
                if (Request("complete a trade",
                            [&](auto done) { game().tradeChallengeManager.ClaimChallengeReward(*entry, done); }))
                    ++mReport.counts["trades"];
                (void)id;
                // One challenge a visit, as the cards handed in have changed the reserves.
                break;
            }
    }

    // Turns a plain completion into a handler that passes on success alone. After a failure
    // nothing is called, and Request sees a refusal once enough idle frames have gone by.
    static game::AuctionManager::ResultHandler OnSuccess(std::function<void()> done)
    {
        return [done = std::move(done)](bool success) {
            if (success)
                done();
        };
    }

    void PickBestSide()
    {
        const auto squadRecord = game().save().squadUserData;
        const auto& formations = DesignData::instance()->formations;
        // The stored id is used as an index into the formations, so a value outside their range,
        // negative ones included, ends the visit.
        if (!squadRecord || squadRecord->formationID < 0 || squadRecord->formationID >= std::ssize(formations))
            return;
        const FormationData formation = formations[squadRecord->formationID];
        // Goes position by position and makes the swaps in the local squad. A change that lacks
        // one of its two players is not a swap and is left out.
        for (const Position position :
             {Position::WicketKeeper, Position::Batter, Position::Bowler, Position::AllRounder})
            for (const auto& change : squad().GetBestLineup(position, formation))
                if (change.entering && change.leaving)
                    squad().SwapPlayers(*change.entering, *change.leaving);
        // The swaps are local up to here, and this sends them in one request. With nothing
        // changed, no request is made.
        if (squad().HasLocalSwapChanges())
            Request("pick the best side", [&](auto done) {
                // When it returns false nothing was started that would call back, so the
                // completion is called here. Otherwise the request would count as refused.
                if (!game().squadService.ExecuteDirtySwaps(done))
                    done();
            });
    }

    /// Plays the league's and the play-offs' matches of the day as each begins.
    void PlayLeagueRounds()
    {
        // Fixed before the waiting begins, so that a match that runs past midnight does not
        // stretch the day.
        const DateTime endOfDay = StartOfDay(mClock.UtcNow()) + 24h;
        // No more than three matches a day.
        for (int round = 0; round < 3; ++round)
        {
            if (!game().leagueManager.season() || !game().leagueManager.GetNextCareerMatchData())
                return;
            const DateTime start = game().leagueManager.season()->GetNextMatchStartTimeUTC(userID());
            if (start >= endOfDay)
                return;
            // One second past the start, so that the match has begun by the next look.
            if (start > game().now())
                Wait(start - game().now() + 1s);
            // Runs at a frame a minute until the match is live or already complete. If neither
            // comes about, the day's rounds end here.
            if (!mRun->RunUntil(
                    [&] {
                        return game().liveMatchManager.HasLiveMatch() || game().liveMatchManager.HasCompleteMatch();
                    },
                    1min))
                return;
            // One that finished unseen is replayed from its start, as the front end would.
            const auto match =
                game().liveMatchManager.HasLiveMatch()
                    ? game().liveMatchManager.matchSchedule.liveMatch()
                    : game().liveMatchManager.matchSchedule.TryGetSimData(*game().liveMatchManager.completeLiveMatch);
            // A complete match may have no simulation data to replay, and there is nothing to play
            // then.
            if (!match)
                return;
            // Read before the result is posted, as posting the last league match may move the
            // season into the play-offs and the count would go to the wrong name.
            const bool isPlayoff = game().leagueManager.isInPlayoffs();
            game().matchManager.TryPrepareSimDataForRun(*match);
            match->CompleteMatch();
            if (Request(isPlayoff ? "post a play-off match" : "post a league match",
                        [&](auto done) { game().matchManager.OnMatchEnd(match, done); }))
                ++mReport.counts[isPlayoff ? "play-off matches" : "league matches"];
        }
    }

    // Adds one point to the career's curve at the end of the day. A tier or a league that does not
    // exist yet is written as 0.
    void Mark(int day)
    {
        const int tier = game().careerXPManager.GetCurrentTier().value_or(0);
        const LeagueUserData* record = game().leagueManager.leagueUserData();
        mReport.curve.push_back({.day = day,
                                 .tier = tier,
                                 .sideRating = game().team().GetOverall(),
                                 .league = record && record->careerLeagueData ? record->careerLeagueData->leagueID : 0,
                                 .money = game().financesManager.money()});
    }

    VirtualClock& mClock;
    std::filesystem::path mFolder;
    const PlayOptions& mOptions;
    RunReport& mReport;
    // Separate from the career's own generator, so a drawn fault does not itself use up a number
    // meant for the player's choices.
    Random mFaultDraws;
    // Seeded from the options, which must stay declared above it: members are initialised in the
    // order of their declaration.
    Random mDraws{mOptions.seed};
    // Empty before the launch and after the end. game() and run() need it to be filled.
    std::optional<headless::HeadlessGame> mRun;
    // Empty until the launch has reached the home screen, which also tells Play whether there are
    // balances to report.
    std::optional<Ledger> mLedger;
    // Counts the backend's calls by name, failed ones included, since the hook counts before it
    // draws a fault.
    std::map<std::string, int> mCalls;
};

CareerClock ReadClock(const Folder& folder)
{
    const auto text = folder.Read(kClockFile);
    // A career that the game made in its window keeps no clock of ours: it lives on the device's, so it goes on from
    // now rather than from a morning before it began.
    if (!text)
        return {ToTicks(folder.Exists(backend::Store::kFileName) ? std::max(kFirstMorning, SystemClock().UtcNow())
                                                                 : kFirstMorning),
                0};
    // Builds the error and leaves the throwing to the caller, so that each place adds its own
    // reason to the same message.
    const auto damaged = [&](std::string_view what) {
        return std::runtime_error(fmt::format("{} is damaged, and the career's clock cannot be read from it: {}",
                                              folder.PathOf(kClockFile).string(), what));
    };
    try
    {
        // A clock that has lost its time, or holds one before the career began, would play on in the year one.
        const Json json = Json::Parse(*text);
        // Both fields are looked for before the conversion, so a missing one is reported and not
        // read as zero.
        if (!json.Find("now") || !json.Find("days"))
            throw damaged("it does not give the time and the days played");
        const auto clock = FromJson<CareerClock>(json);
        if (clock.now < ToTicks(kFirstMorning) || clock.days < 0)
            throw damaged("its time is before the career's first morning, or its days are fewer than none");
        return clock;
    }
    catch (const JsonError& error)
    {
        // Catches broken JSON. The errors thrown inside the block are of another type and pass
        // through with their own message.
        throw damaged(error.what());
    }
}

}

// Plays the days asked for and returns the report, also when the play broke off. Problems in the
// course of play are collected in the report and not thrown.
RunReport Play(const std::filesystem::path& dataFolder, const PlayOptions& options,
               const std::function<void(int, int)>& onDay)
{
    std::filesystem::create_directories(dataFolder);
    const Folder folder(dataFolder);
    // Outside the try block, so a damaged clock file throws to the caller before the game is
    // launched or the file is written again.
    CareerClock saved = ReadClock(folder);
    VirtualClock clock(FromTicks(saved.now));

    // Declared before the watch and the session, which both hold references into it and are
    // destroyed before it.
    RunReport report;
    const LogWatch watch(report.problems);
    const auto started = std::chrono::steady_clock::now();
    {
        Session session(clock, dataFolder, options, report);
        try
        {
            session.Launch();
            if (options.awayDays > 0)
            {
                // The absence comes before the days of play, and its days count towards the
                // career's total.
                session.ReturnAfter(options.awayDays * 24h);
                saved.days += options.awayDays;
            }
            for (int day = 0; day < options.days; ++day)
            {
                // Passes the day of the whole career, so the curve goes on where the last run
                // stopped.
                session.PlayDay(saved.days);
                ++saved.days;
                ++report.daysPlayed;
                // Written after each day, so if the process is killed the next run goes on from
                // the last full day.
                saved.now = ToTicks(clock.UtcNow());
                folder.Write(kClockFile, Serialise(saved));
                if (onDay)
                    onDay(day + 1, options.days);
            }
            session.Quit();
        }
        catch (const std::exception& error)
        {
            // Play stops here, but the ledger and the clock below are still dealt with.
            report.problems.push_back(fmt::format("the run stopped: {}", error.what()));
        }
        // Read while the session exists, as it owns the ledger.
        if (session.hasLedger())
        {
            report.ledger = session.ledger().Lines();
            if (const int unchecked = session.ledger().uncheckedSteps())
                report.counts["steps whose books were not compared"] = unchecked;
        }
        // Written once more for the time that passed after the last full day. A day that broke off
        // moves the clock but is not counted in the days.
        saved.now = ToTicks(clock.UtcNow());
        folder.Write(kClockFile, Serialise(saved));
    }
    report.totalDays = saved.days;
    report.playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

}
