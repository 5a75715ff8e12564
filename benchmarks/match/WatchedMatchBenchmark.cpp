// match_benchmarks: a quick match watched in the game's own window, at normal speed from the first ball to the last,
// as a player sees it. The frames per second come from the window's own signal of each frame shown, the resident
// memory is read at the end of every over, and the heap at its end and every few frames. Each quality level is
// watched in a process of its own, on a career that has just been founded. It needs a display; docs/matches.md says
// how to run it.

#include "app/App.h"
#include "app/AppRunner.h"
#include "backend/EmbeddedBackend.h"
#include "engine/match/SimData.h"
#include "headless/HeadlessGame.h"
#include "headless/MemoryUse.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Platform.h"
#include "platform/device/Device.h"
#include "platform/scene/Graphics3D.h"
#include "platform/scene/Window.h"
#include "presentation/graphics/GraphicsQualityManager.h"
#include "presentation/match/SimManager.h"
#include "presentation/stage/SceneStage.h"
#include "ui/interface/GameCatalogue.h"
#include "ui/interface/GameInterface.h"
#include "ui/interface/StandInOverlays.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <ranges>

namespace
{

using namespace std::chrono_literals;
using Level = presentation::GraphicsQualityManager::Level;
using Stopwatch = std::chrono::steady_clock;

struct Options
{
    int width = 1280;
    int height = 720;
    /// Stops after so many overs; none watches the whole match.
    int overs = 0;
    /// Watched in 3D rather than from above.
    bool in3D = false;
    /// Times getting matches of this kind ready, league or quick, rather than watching one.
    std::string loading;
    /// How many quick matches are started and skipped one after another; a new club has the energy for four.
    int rounds = 3;
    std::string shotFolder;
};

/// Every element of the interface below this one, shown or not.
long ElementsBelow(const scene::Node& node)
{
    long count = 0;
    for (const scene::Node& child : node.children())
        count += 1 + ElementsBelow(child);
    return count;
}

/// Taps the first shown element of that name that takes the press. False when none does.
bool Tap(scene::Window& window, const std::string& name)
{
    for (const scene::Node& each : window.canvas().FindDeep(name).Each())
    {
        if (!each.IsSeen() || !window.canvas().rect().Contains(each.canvasRect().center()))
            continue;
        const scene::Point point = each.canvasRect().center();
        scene::Node pressed;
        const Connection listening =
            window.OnControlPressed.Connect([&pressed](const scene::Node& control) { pressed = control; });
        window.PointerDown(point);
        window.PointerUp(point);
        if (pressed && (pressed.IsWithin(each) || each.IsWithin(pressed)) && pressed.IsInteractable())
            return true;
    }
    return false;
}

/// Ends the run that failed, with a picture of where it stood when a folder for pictures was given.
void Quit(std::string& failure, const std::string& why, const Options& options)
{
    failure = why;
    if (!options.shotFolder.empty())
        scene::Window::instance().SaveScreenshot(options.shotFolder + "/failed.png");
    app::App::instance().ApplicationQuit();
}

struct Result
{
    std::vector<Stopwatch::time_point> frames;
    /// At the end of each over, in kilobytes: what the process holds, and what of the heap is in use.
    std::vector<long> memory;
    std::vector<long> heap;
    /// The most of the heap in use at any frame's end in each over, in kilobytes.
    std::vector<long> highestHeap;
    /// The least, which leaves out what a ball holds only while it is played, such as its recording.
    std::vector<long> lowestHeap;
    /// What reading the heap at a frame's end takes, on average.
    double heapReadMicroseconds = 0;
    /// The longest of the game's frames in the three after each time that the renderer let go of what it kept.
    Stopwatch::duration slowestAfterRelease{};
    /// The interface's elements, counted at the end of each over.
    std::vector<long> elements;
    std::string level;
    int overs = 0;
};

void Report(const Result& result, const Options& options)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < result.frames.size(); ++i)
        gaps.push_back(std::chrono::duration<double>(result.frames[i] - result.frames[i - 1]).count());
    if (gaps.empty() || result.memory.empty())
    {
        fmt::print("{}: no frames were shown\n", result.level);
        return;
    }
    const double seconds = std::chrono::duration<double>(result.frames.back() - result.frames.front()).count();
    std::ranges::sort(gaps);
    const double slowGap = gaps[std::min(gaps.size() - 1, gaps.size() * 95 / 100)];
    const auto megabytes = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; };
    fmt::print("level {}, {}x{}, {}: {} frames in {:.0f} s over {} overs: {:.1f} fps mean, {:.1f} fps at the 5th "
               "percentile, slowest frame {:.0f} ms\n",
               result.level, options.width, options.height, options.in3D ? "in 3D" : "from above", result.frames.size(),
               seconds, result.overs, static_cast<double>(gaps.size()) / seconds, 1 / slowGap, gaps.back() * 1000);
    const std::vector<long>& memory = result.memory;
    fmt::print("level {}: resident memory at the end of over 1 {:.1f} MB, over {} {:.1f} MB, the last over {:.1f} MB\n",
               result.level, megabytes(memory.front()), memory.size() / 2 + 1, megabytes(memory[memory.size() / 2]),
               megabytes(memory.back()));
    const auto row = [](const std::vector<long>& kilobytes) {
        return fmt::join(
            kilobytes | std::views::transform([](long each) { return fmt::format("{:.1f}", each / 1024.0); }), " ");
    };
    fmt::print("level {}: MB resident at each over's end: {}\n", result.level, row(memory));
    fmt::print("level {}: MB of the heap in use at each over's end: {}\n", result.level, row(result.heap));
    fmt::print("level {}: MB of the heap in use at most in each over: {}\n", result.level, row(result.highestHeap));
    fmt::print("level {}: MB of the heap in use at least in each over: {}\n", result.level, row(result.lowestHeap));
    fmt::print("level {}: reading the heap took {:.0f} us; the slowest of the frames after the renderer let go of "
               "what it kept took {:.0f} ms\n",
               result.level, result.heapReadMicroseconds,
               std::chrono::duration<double, std::milli>(result.slowestAfterRelease).count());
    fmt::print("level {}: elements of the interface at each over's end: {}\n", result.level,
               fmt::join(result.elements, " "));
}

/// A player who taps through what home shows to the quick match, and then watches it. Runs at the end of each
/// frame of the game's own loop.
class Viewer
{
public:
    Viewer(ui::GameInterface& interface, std::optional<int> level, const Options& options)
        : mInterface(interface), mLevel(level), mOptions(options), mStarted(Stopwatch::now())
    {
        mFrames = FrameLoop::instance().endOfFrame.Connect([this] { OnFrame(); });
        // Room for the frames of a whole match at 60 frames a second and for the readings of its overs, kept from the
        // start so that the record does not grow the heap that it reads.
        result.frames.reserve(1 << 16);
        for (std::vector<long>* readings :
             {&result.memory, &result.heap, &result.highestHeap, &result.lowestHeap, &result.elements})
            readings->reserve(64);
    }

    Result result;
    std::string failure;

private:
    enum class Phase
    {
        ToMatch,
        Intro,
        /// To 3D, when asked for.
        Turning,
        Watching,
        Done,
    };

    void OnFrame()
    {
        const auto now = Stopwatch::now();
        if (mPhase == Phase::Done)
            return;
        if (mPhase != Phase::Watching && now - mStarted > 3min)
            return Fail(fmt::format("the match was not reached within three minutes; the screen is {}",
                                    EnumName(mInterface.currentScreen())));
        if (mPhase == Phase::Watching)
            return Watch();
        // Looking for what to tap walks the whole interface, so it is done twice a second and never while watching.
        if (now < mNextLook)
            return;
        mNextLook = now + 500ms;
        scene::Window& window = scene::Window::instance();
        auto& quality = presentation::GraphicsQualityManager::instance();
        if (mPhase == Phase::ToMatch)
        {
            if (!quality.isReady() || mInterface.currentScreen() == game::Screen::None ||
                (mInterface.manager() && mInterface.manager()->isChangingScreen()))
                return;
            if (mLevel && quality.currentQuality() != static_cast<Level>(*mLevel))
                quality.ApplyQuality(static_cast<Level>(*mLevel), false);
            if (mInterface.currentScreen() == game::Screen::MatchScreen)
                mPhase = Phase::Intro;
            else if (mInterface.currentScreen() == game::Screen::QuickMatchScreen)
                Tap(window, "playButton");
            else
                // The daily reward, the coach's words, the league's join and then the quick match.
                for (const char* name : {"claimButton", "closeButton", "continueButton", "joinLeagueButton",
                                         "leagueStartButton", "quickmatchButton"})
                    if (Tap(window, name))
                        break;
            return;
        }
        if (mPhase == Phase::Intro)
        {
            if (!Tap(window, "introContinueButton"))
                return;
            const int picked = static_cast<int>(quality.currentQuality());
            result.level = mLevel ? std::to_string(picked) : fmt::format("{} (the game's own)", picked);
            mPhase = Phase::Turning;
        }
        // The toss fades before the match panel's view button can be pressed.
        if (mOptions.in3D && !Tap(window, "viewButton"))
            return;
        mRecorder.emplace();
        // Only what lets go from here on is timed: the loading's, and the turn to 3D, are no frames after it.
        mReleases = window.drawingCacheReleases();
        mPhase = Phase::Watching;
    }

    void Watch()
    {
        const presentation::SimManager* playback = presentation::SimManager::instance();
        const engine::SimData* match = playback ? playback->simData() : nullptr;
        const bool isOver = !match || match->state() == engine::MatchState::Finished;
        const int over = match ? match->currentInningIndex() * 1000 + match->currentOverIndex() : -1;
        if (match && !mOver)
            mOver = over;
        // Every few frames the heap is read for the most and the least that each over holds, and not only at its end:
        // the game has its renderer let go of what it kept as each over's first ball is bowled, and each ball holds
        // its recording while it is played.
        if (++mFramesWatched % kFramesAReading == 0)
        {
            const auto reading = Stopwatch::now();
            const long heap = HeapKilobytes();
            mHeapReadTime += Stopwatch::now() - reading;
            ++mHeapReads;
            mHighestHeap = std::max(mHighestHeap, heap);
            mLowestHeap = std::min(mLowestHeap, heap);
        }
        // The frames after the renderer let go of what it kept, which makes its pipelines again.
        const auto now = Stopwatch::now();
        const int releases = scene::Window::instance().drawingCacheReleases();
        if (releases != mReleases)
        {
            mReleases = releases;
            mFramesSinceRelease = 0;
        }
        if (mFramesSinceRelease++ < 3 && mLastFrame != Stopwatch::time_point{})
            result.slowestAfterRelease = std::max(result.slowestAfterRelease, now - mLastFrame);
        if (mOver && (over != *mOver || isOver))
        {
            mOver = over;
            // The recorder's own list is emptied into the room kept for it before each reading.
            TakeFrames();
            result.memory.push_back(ResidentKilobytes());
            result.heap.push_back(HeapKilobytes());
            result.highestHeap.push_back(std::max(mHighestHeap, result.heap.back()));
            result.lowestHeap.push_back(std::min(mLowestHeap, result.heap.back()));
            mHighestHeap = 0;
            mLowestHeap = std::numeric_limits<long>::max();
            result.elements.push_back(ElementsBelow(scene::Window::instance().canvas()));
            ++result.overs;
            if (!mOptions.shotFolder.empty())
                scene::Window::instance().SaveScreenshot(fmt::format("{}/level-{}-{}-over-{:02}.png",
                                                                     mOptions.shotFolder, result.level.substr(0, 1),
                                                                     mOptions.in3D ? "3d" : "top", result.overs));
        }
        // A frame is timed from here, so that the readings and a picture at an over's end are not counted in the next.
        mLastFrame = Stopwatch::now();
        if (isOver || (mOptions.overs > 0 && result.overs >= mOptions.overs))
        {
            TakeFrames();
            result.heapReadMicroseconds =
                std::chrono::duration<double, std::micro>(mHeapReadTime).count() / std::max(mHeapReads, 1L);
            mRecorder.reset();
            mPhase = Phase::Done;
            app::App::instance().ApplicationQuit();
        }
    }

    void TakeFrames()
    {
        const std::vector<Stopwatch::time_point> frames = mRecorder->TakeFrames();
        result.frames.insert(result.frames.end(), frames.begin(), frames.end());
    }

    void Fail(const std::string& why)
    {
        mPhase = Phase::Done;
        Quit(failure, why, mOptions);
    }

    ui::GameInterface& mInterface;
    const std::optional<int> mLevel;
    const Options& mOptions;
    const Stopwatch::time_point mStarted;
    Stopwatch::time_point mNextLook{};
    Phase mPhase = Phase::ToMatch;
    std::optional<int> mOver;
    /// The heap is read every few frames: each reading takes 0.1 to 0.3 ms.
    static constexpr long kFramesAReading = 4;
    long mFramesWatched = 0;
    int mReleases = 0;
    int mFramesSinceRelease = 3;
    Stopwatch::time_point mLastFrame{};
    long mHighestHeap = 0;
    long mLowestHeap = std::numeric_limits<long>::max();
    Stopwatch::duration mHeapReadTime{};
    long mHeapReads = 0;
    std::optional<scene::FrameRecorder> mRecorder;
    Connection mFrames;
};

/// A player who starts a match and skips it as soon as it is ready: the league's live fixture from its card on home,
/// or quick matches one after another. Times each match's loading from the tap that starts it to the first frame in
/// which the match screen shows the match, and for a quick match on to the toss that waits for the player; then each
/// quick match's skip, from the tap to its result. Runs at the end of each frame of the game's own loop, after the
/// window has drawn the frame before.
class LoadingTimer
{
public:
    struct Timing
    {
        std::string kind;
        double screenSeconds = 0;
        double tossSeconds = 0;
        double skipSeconds = 0;
    };

    LoadingTimer(ui::GameInterface& interface, const Options& options)
        : mInterface(interface), mOptions(options), mStarted(Stopwatch::now())
    {
        mFrames = FrameLoop::instance().endOfFrame.Connect([this] { OnFrame(); });
    }

    std::vector<Timing> timings;
    std::string failure;

private:
    enum class Phase
    {
        ToStart,
        Loading,
        Toss,
        Skipping,
        Leaving,
        Done,
    };

    bool IsShown(const char* name) const
    {
        for (const scene::Node& each : scene::Window::instance().canvas().FindDeep(name).Each())
            if (each.IsSeen())
                return true;
        return false;
    }

    bool IsSettled() const
    {
        return mInterface.currentScreen() != game::Screen::None &&
               !(mInterface.manager() && mInterface.manager()->isChangingScreen());
    }

    void OnFrame()
    {
        const auto now = Stopwatch::now();
        if (mPhase == Phase::Done)
            return;
        if (now - mStarted > 5min)
            return Fail(fmt::format("the matches were not played within five minutes; the screen is {}",
                                    EnumName(mInterface.currentScreen())));
        scene::Window& window = scene::Window::instance();
        // While timing, what is waited for is looked for in every frame; otherwise twice a second.
        if (mPhase == Phase::Loading)
        {
            const double since = std::chrono::duration<double>(now - mTapped).count();
            if (mTiming.screenSeconds == 0 && mInterface.currentScreen() == game::Screen::MatchScreen && IsSettled() &&
                IsShown("teamScore"))
                mTiming.screenSeconds = since;
            // The league's match is live, on the clock: it has no toss and is not skipped.
            if (mTiming.screenSeconds > 0 && IsLeague())
            {
                timings.push_back(mTiming);
                return Finish();
            }
            if (mTiming.screenSeconds > 0 && IsShown("introContinueButton"))
            {
                mTiming.tossSeconds = since;
                mPhase = Phase::Toss;
                mNextLook = now + 500ms;
            }
            return;
        }
        if (mPhase == Phase::Skipping)
        {
            if (IsShown("resultContinue"))
            {
                mTiming.skipSeconds = std::chrono::duration<double>(now - mTapped).count();
                timings.push_back(mTiming);
                if (static_cast<int>(timings.size()) >= mOptions.rounds)
                    return Finish();
                mPhase = Phase::Leaving;
                mNextLook = now + 500ms;
            }
            return;
        }
        if (now < mNextLook)
            return;
        mNextLook = now + 500ms;
        if (!presentation::GraphicsQualityManager::instance().isReady() || !IsSettled())
            return;
        const game::Screen screen = mInterface.currentScreen();
        if (mPhase == Phase::ToStart)
        {
            // The daily reward, the coach's words, the league's join, and then the match.
            for (const char* name :
                 {"claimButton", "closeButton", "continueButton", "joinLeagueButton", "leagueStartButton"})
                if (Tap(window, name))
                    return;
            if (screen == game::Screen::QuickMatchScreen && !IsLeague())
                Start(window, "playButton");
            else if (screen == game::Screen::HomeScreen && IsLeague())
                Start(window, "playButton");
            else if (screen == game::Screen::HomeScreen)
                Tap(window, "quickmatchButton");
            return;
        }
        if (mPhase == Phase::Toss)
        {
            // The toss, then the match panel's skip to the end once it can be pressed.
            if (Tap(window, "introContinueButton") || !IsShown("skipMatch"))
                return;
            mTapped = Stopwatch::now();
            if (Tap(window, "skipMatch"))
                mPhase = Phase::Skipping;
            return;
        }
        if (mPhase == Phase::Leaving)
        {
            if (screen == game::Screen::QuickMatchScreen || screen == game::Screen::HomeScreen)
                mPhase = Phase::ToStart;
            else
                for (const char* name : {"resultContinue", "matchCompleteContinue", "continueButton", "closeButton"})
                    if (Tap(window, name))
                        break;
        }
    }

    bool IsLeague() const { return mOptions.loading == "league"; }

    void Start(scene::Window& window, const char* button)
    {
        mTapped = Stopwatch::now();
        if (!Tap(window, button))
            return;
        mTiming = {.kind = mOptions.loading};
        mPhase = Phase::Loading;
    }

    void Finish()
    {
        mPhase = Phase::Done;
        app::App::instance().ApplicationQuit();
    }

    void Fail(const std::string& why)
    {
        mPhase = Phase::Done;
        Quit(failure, why, mOptions);
    }

    ui::GameInterface& mInterface;
    const Options& mOptions;
    const Stopwatch::time_point mStarted;
    Stopwatch::time_point mNextLook{};
    Stopwatch::time_point mTapped{};
    Phase mPhase = Phase::ToStart;
    Timing mTiming;
    Connection mFrames;
};

/// Founds a club and plays it to home without a window, an hour ago, so that the window opens on home.
void FoundCareer(const std::filesystem::path& folder)
{
    VirtualClock clock(SystemClock().UtcNow() - 1h);
    headless::HeadlessGame run(clock, folder);
    run.PlayToHomeScreen();
    run.Settle();
}

int WatchOnce(std::optional<int> level, const Options& options)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zembrolt-match-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        std::cerr << "match_benchmarks: could not make a data folder\n";
        return 2;
    }
    const std::filesystem::path folder = pattern;
    Result result;
    std::vector<LoadingTimer::Timing> timings;
    std::string failure;
    try
    {
        FoundCareer(folder);
        SystemClock clock;
        Platform platform(clock, folder, Settings::FromEnvironment());
        device::LocalDevice device;
        backend::BackendOptions backendOptions;
        backendOptions.isPaid = std::bind_front(&device::LocalPurchasingService::IsPaid, &device.purchasing);
        backend::EmbeddedBackend backend(platform, std::move(backendOptions));
        scene::Window window({.mode = scene::Window::Mode::Live, .width = options.width, .height = options.height});
        presentation::SceneStage stage;
        ui::GameInterface interface(ui::GameCatalogue());
        stage.isFrontDoorShown = [&interface] { return interface.currentScreen() != game::Screen::None; };
        ui::StandInOverlays::Open(device.ads, device.purchasing);
        app::AppRunner runner(backend, {interface, interface, stage, interface});
        if (options.loading.empty())
        {
            Viewer viewer(interface, level, options);
            window.Run();
            result = std::move(viewer.result);
            failure = viewer.failure;
        }
        else
        {
            LoadingTimer timer(interface, options);
            window.Run();
            timings = std::move(timer.timings);
            failure = timer.failure;
        }
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    std::filesystem::remove_all(folder);
    if (!failure.empty())
    {
        std::cerr << fmt::format("match_benchmarks, level {}: {}\n", level ? std::to_string(*level) : "game", failure);
        return 1;
    }
    if (options.loading.empty())
        Report(result, options);
    for (const LoadingTimer::Timing& each : timings)
        fmt::print("{} match, {}x{}: shown in {:.2f} s{}\n", each.kind, options.width, options.height,
                   each.screenSeconds,
                   each.kind == "league" ? ""
                                         : fmt::format(", the toss in {:.2f} s, skipped in {:.2f} s", each.tossSeconds,
                                                       each.skipSeconds));
    return 0;
}

}

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> levels{"game", "0", "4"};
    std::string size = "1280x720";
    CLI::App cli("Watches a quick match in the game's window at normal speed and reports its frames per second and "
                 "its memory, for each quality level.",
                 "match_benchmarks");
    cli.add_option("--levels", levels, "Quality levels from 0 to 4, and game for the one that the game picks by itself")
        ->delimiter(',')
        ->capture_default_str();
    cli.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    cli.add_option("--overs", options.overs, "Stop after so many overs; 0 watches the whole match")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--3d", options.in3D, "Watch in 3D rather than from above");
    cli.add_option("--loading", options.loading,
                   "Time getting matches of this kind ready, and skipping quick matches, rather than watching one")
        ->check(CLI::IsMember({"league", "quick"}));
    cli.add_option("--rounds", options.rounds,
                   "How many quick matches --loading starts and skips one after another, at most the 4 that a new "
                   "club has the energy for")
        ->check(CLI::Range(1, 4))
        ->capture_default_str();
    cli.add_option("--shots", options.shotFolder, "Save a picture at the end of every over here")->type_name("DIR");
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        return cli.exit(error);
    }
    char separator = 0, rest = 0;
    if (std::sscanf(size.c_str(), "%d%c%d%c", &options.width, &separator, &options.height, &rest) != 3 ||
        separator != 'x' || options.width < 640 || options.height < 360)
    {
        std::cerr << "match_benchmarks: give --size as WxH, at least 640x360\n";
        return 2;
    }
    if (!scene::Window::HasDisplay())
    {
        std::cerr << "match_benchmarks: there is no display; run it under xvfb-run\n";
        return 2;
    }

    std::vector<std::optional<int>> wanted;
    for (const std::string& level : levels)
    {
        if (level == "game")
            wanted.emplace_back();
        else if (level.size() == 1 && level[0] >= '0' && level[0] <= '4')
            wanted.emplace_back(level[0] - '0');
        else
        {
            std::cerr << "match_benchmarks: a level is 0 to 4, or game\n";
            return 2;
        }
    }
    // The toolkit can be started once a process, so each level is watched in a child of its own. A single level is
    // watched in this process, so that a memory profiler run over the benchmark sees the match.
    if (wanted.size() == 1)
        return WatchOnce(wanted.front(), options);
    int failures = 0;
    for (const std::optional<int>& level : wanted)
    {
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0)
            return 2;
        if (child == 0)
        {
            const int code = WatchOnce(level, options);
            std::fflush(nullptr);
            _exit(code);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
