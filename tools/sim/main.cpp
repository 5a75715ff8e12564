// Plays seeded league matches between two sides that the computer runs, without the game around them.

#include "engine/match/SimData.h"
#include "foundation/text/Localisation.h"
#include "options/Numbers.h"
#include "platform/core/Log.h"
#include "sim/Scorecard.h"
#include "sim/Sides.h"
#include "sim/Summary.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace
{

using namespace sim;

// The exit code for a command line that does not parse. Other failures, a rating out of range
// among them, end with EXIT_FAILURE.
constexpr int kUsageError = 2;

// The values here are the defaults, which the help text shows. Parsing writes into these fields by
// reference, so the object must outlive it.
struct Options
{
    int32_t seed = 1;
    int matches = 1;
    float rating = 60;
    std::optional<std::string> sidesFile;
    std::optional<std::string> fileToWrite;
    bool trace = false;
    bool json = false;
};

void DescribeOptions(CLI::App& app, Options& options)
{
    // Has to come first, as only options added afterwards take over these defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("--seed", options.seed, "The first match's seed; each further match takes the next")
        ->type_name("N")
        ->check(numbers::kWholeNumber);
    // At least one match is required because the progress bar and the summary both divide by the
    // number of matches.
    app.add_option("--matches", options.matches, "One prints its scorecard, more print a summary")
        ->type_name("K")
        ->check(numbers::kWholeNumber)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    // Kept so that --sides can exclude it: sides from a file leave a rating nothing to decide.
    auto* rating = app.add_option("--rating", options.rating, "The mean overall of both sides, from 1 to 100")
                       ->type_name("R")
                       ->check(numbers::kDecimal);
    app.add_option("--sides", options.sidesFile, "Play with the sides in this file")
        ->type_name("FILE")
        ->excludes(rating);
    app.add_option("--write-sides", options.fileToWrite, "Write the two sides to this file")->type_name("FILE");
    app.add_flag("--trace", options.trace, "A line a ball, with the two words of the match generator");
    app.add_flag("--json", options.json, "Print the summary as JSON, and any trace to standard error");
}

/// Redraws itself on standard error whenever it has grown.
class ProgressBar
{
public:
    explicit ProgressBar(int total) : mTotal(total) {}

    void Show(int done)
    {
        // Multiplied in 64 bits, as 40 * done would overflow an int beyond 53,687,091 matches.
        const int filled = static_cast<int>(int64_t{kWidth} * done / mTotal);
        // Draws only when the bar's length changes: with 1000 matches, every 25th. The last match
        // always fills the 40th place, so the closing line break is never skipped.
        if (std::exchange(mFilled, filled) != filled)
            fmt::print(stderr, "\r[{:<{}}] {}/{}{}", std::string(filled, '#'), kWidth, done, mTotal,
                       done == mTotal ? "\n" : "");
    }

private:
    static constexpr int kWidth = 40;

    int mTotal;
    int mFilled = -1;
};

Sides ChooseSides(const Options& options)
{
    if (options.sidesFile)
        return Sides::Read(*options.sidesFile);
    // Put as a negation so that a NaN, which fails every comparison, would be refused too.
    if (!(options.rating >= 1 && options.rating <= 100))
        throw std::invalid_argument("--rating must be from 1 to 100");
    return Sides::Pick(options.rating);
}

void Run(const Options& options)
{
    Localisation::LoadData();
    const Sides sides = ChooseSides(options);
    // Building both teams first means that an invalid side ends the run before a file is written
    // or a match played.
    const model::Team home = sides.BuildHome();
    const model::Team away = sides.BuildAway();
    if (options.fileToWrite)
        sides.Write(*options.fileToWrite);

    const bool isSeries = options.matches > 1;
    ProgressBar progress(options.matches);
    Summary summary;
    for (int played = 0; played < options.matches; ++played)
    {
        // Added in 64 bits to avoid signed overflow. After 2147483647 the seeds carry on from
        // -2147483648.
        const auto seed = static_cast<int32_t>(int64_t{options.seed} + played);
        const auto start = std::chrono::steady_clock::now();
        engine::SimData match({.matchMode = model::MatchMode::Live, .seed = seed}, home, away);
        // Made before the match is played, so that it is there for the first ball. Being declared
        // after the match, it is also destroyed before it.
        const engine::MatchTrace trace(match);
        match.CompleteMatch();
        // The clock is read before Add starts, so the cost covers setting up and playing the match
        // but neither adding it up nor printing.
        summary.Add(match, trace, std::chrono::steady_clock::now() - start);

        // With --json the trace goes to standard error, which leaves standard output a single JSON
        // document.
        if (options.trace)
            PrintTrace(options.json ? stderr : stdout, seed, trace);
        if (!isSeries && !options.json)
            PrintScorecard(match);
        if (isSeries && !options.json && !options.trace)
            progress.Show(played + 1);
    }

    if (options.json)
        summary.PrintJson();
    else if (isSeries)
        summary.Print();
}

/// The game's warnings would only repeat the reason that a refusal gives.
void PrintIfFailure(const LogEntry& entry)
{
    if (entry.IsFailure())
        fmt::print(stderr, "{}\n", entry.condition);
}

int Fail(std::string reason, int exitCode)
{
    // An error text may span several lines; joined into one, each refusal stays a single line.
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "zembrolt-sim: {}\n", reason);
    return exitCode;
}

}

int main(int argc, char** argv)
{
    CLI::App app("Plays seeded twenty-over matches between two sides that the computer runs.", "zembrolt-sim");
    // Set before anything is loaded or built, so that the filter holds for the whole run.
    Logger::SetSink(PrintIfFailure);
    Options options;
    DescribeOptions(app, options);
    try
    {
        app.parse(argc, argv);
        Run(options);
        return EXIT_SUCCESS;
    }
    catch (const CLI::Success& helpRequest)
    {
        // CLI11 reports a request for help by throwing. Success derives from ParseError, so it
        // must be caught first, or help would end as a usage error.
        return app.exit(helpRequest);
    }
    catch (const CLI::ParseError& error)
    {
        return Fail(error.what(), kUsageError);
    }
    catch (const std::exception& error)
    {
        return Fail(error.what(), EXIT_FAILURE);
    }
}
