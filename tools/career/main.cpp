// Plays a career headless through the game's managers on a virtual clock, or checks one that is stored.

#include "career/Player.h"
#include "career/Verify.h"
#include "foundation/json/Json.h"
#include "options/Numbers.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace
{

using namespace career;

// Exit code for a command line that cannot be used, kept apart from EXIT_FAILURE, which means that
// the run or the check went wrong.
constexpr int kUsageError = 2;

struct Options
{
    std::string dataDir;
    PlayOptions play;
    bool verify = false;
    bool json = false;
};

// Ties the command line to the fields of options, which must outlive the parse, as CLI11 writes
// through the references.
void DescribeOptions(CLI::App& app, Options& options)
{
    // Set before any option is added, since options take these defaults on when they are created;
    // the help then shows the values that PlayOptions starts with.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataDir, "The career's folder; a run goes on from what it holds")
        ->type_name("DIR")
        ->required();
    // Zero days is allowed. The range's empty description keeps it out of the help, where the type
    // name would otherwise carry it.
    app.add_option("--days", options.play.days, "Days to play")
        ->type_name("N")
        ->check(numbers::kWholeNumber)
        ->check(CLI::Range(0, 100'000).description(""));
    app.add_option("--seed", options.play.seed, "Fixes the backend's draws and the player's choices")
        ->type_name("S")
        ->check(numbers::kWholeNumber);
    app.add_option("--fault-rate", options.play.faultRate, "The share of calls that are lost or fail")
        ->type_name("P")
        ->check(numbers::kDecimal)
        ->check(CLI::Range(0.0, 0.9).description(""));
    app.add_option("--away", options.play.awayDays, "Days away, with the game closed, before playing on")
        ->type_name("D")
        ->check(numbers::kWholeNumber)
        ->check(CLI::Range(0, 365).description(""));
    // With this flag the play options are still parsed and checked, but Run does not use them.
    app.add_flag("--verify", options.verify, "Only check the stored career");
    app.add_flag("--json", options.json, "Print the summary as JSON");
}

/// Redraws itself on standard error whenever it has grown.
class ProgressBar
{
public:
    void Show(int done, int total)
    {
        // Day 3 of 7 fills 40 * 3 / 7 = 17 places. The product is taken in 64 bits so that it
        // cannot overflow, and a total of zero shows a full bar instead of dividing by it.
        const int filled = total > 0 ? static_cast<int>(int64_t{kWidth} * done / total) : kWidth;
        // The carriage return draws over the last bar, and the line is ended only when the last
        // day is done.
        fmt::print(stderr, "\r[{:<{}}] day {}/{}{}", std::string(filled, '#'), kWidth, done, total,
                   done == total ? "\n" : "");
    }

private:
    static constexpr int kWidth = 40;
};

Json CurveJson(const RunReport& report)
{
    Json::Array curve;
    for (const DayMark& mark : report.curve)
    {
        curve.emplace_back(Json::Object{{"day", mark.day},
                                        {"tier", mark.tier},
                                        {"side_rating", mark.sideRating},
                                        {"league", mark.league},
                                        {"money", mark.money}});
    }
    return curve;
}

// Gives the four figures of each currency without saying whether they add up; a reader of the JSON
// has to work that out.
Json LedgerJson(const RunReport& report)
{
    Json ledger;
    for (const LedgerLine& line : report.ledger)
        ledger.Set(EnumName(line.currency),
                   Json::Object{
                       {"start", line.start}, {"granted", line.granted}, {"charged", line.charged}, {"end", line.end}});
    return ledger;
}

void PrintSummary(const RunReport& report, const std::vector<std::string>& verified, bool json)
{
    if (json)
    {
        Json summary;
        summary.Set("days_played", report.daysPlayed);
        summary.Set("career_days", report.totalDays);
        summary.Set("seconds", report.playSeconds);
        // The three keys of a return come together or not at all, so a reader must not count on
        // them.
        if (report.returnSeconds)
        {
            summary.Set("return_seconds", *report.returnSeconds);
            summary.Set("longest_return_frame_seconds", report.longestReturnFrame);
            summary.Set("longest_return_frame_at", report.longestReturnFrameAt);
        }
        // Made an object outright, since a run without counts never calls Set on it.
        Json counts = Json::Object{};
        for (const auto& [name, count] : report.counts)
            counts.Set(name, count);
        summary.Set("counts", std::move(counts));
        summary.Set("ledger", LedgerJson(report));
        summary.Set("curve", CurveJson(report));
        Json::Array problems;
        for (const auto* list : {&report.problems, &verified})
            for (const std::string& problem : *list)
                problems.emplace_back(problem);
        summary.Set("problems", std::move(problems));
        fmt::print("{}\n", summary.Dump(2));
        return;
    }

    fmt::print("Played {} days in {:.1f} s; the career is {} days old.\n", report.daysPlayed, report.playSeconds,
               report.totalDays);
    if (report.returnSeconds)
        fmt::print("The return resolved what was missed in {:.2f} s; its longest frame took {:.3f} s, at {}.\n",
                   *report.returnSeconds, report.longestReturnFrame, report.longestReturnFrameAt);
    for (const auto& [name, count] : report.counts)
        fmt::print("  {:<36} {:>6}\n", name, count);
    fmt::print("Balances: start + granted - charged = end\n");
    // Start 100, granted 50 and charged 30 must end at 120; any other end is marked. Run applies
    // the same test to the exit code, so keep the two alike.
    for (const LedgerLine& line : report.ledger)
        fmt::print("  {:<16} {:>9} + {:>9} - {:>9} = {:>9}{}\n", EnumName(line.currency), line.start, line.granted,
                   line.charged, line.end, line.start + line.granted - line.charged == line.end ? "" : "  WRONG");
    fmt::print("day  tier  side  league\n");
    for (const DayMark& mark : report.curve)
        fmt::print("{:>3}  {:>4}  {:>4.1f}  {:>6}\n", mark.day, mark.tier, mark.sideRating, mark.league);
    for (const auto* list : {&report.problems, &verified})
        for (const std::string& problem : *list)
            fmt::print("PROBLEM: {}\n", problem);
}

// Takes the reason by value to flatten its line breaks, so that a failure is one line on standard
// error, and hands the code back for main to return.
int Fail(std::string reason, int exitCode)
{
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "zembrolt-career: {}\n", reason);
    return exitCode;
}

int Run(const Options& options)
{
    if (options.verify)
    {
        const std::vector<std::string> problems = Verify(options.dataDir);
        if (options.json)
        {
            Json::Array list;
            for (const std::string& problem : problems)
                list.emplace_back(problem);
            Json summary;
            summary.Set("problems", std::move(list));
            fmt::print("{}\n", summary.Dump(2));
        }
        else
            for (const std::string& problem : problems)
                fmt::print("PROBLEM: {}\n", problem);
        return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    ProgressBar progress;
    // The bar goes to standard error, and not at all with JSON, so it does not mix with the
    // summary on standard output.
    const RunReport report = Play(options.dataDir, options.play, [&](int done, int total) {
        if (!options.json)
            progress.Show(done, total);
    });
    // Checked after Play has returned, so this reads what the run left in the folder, not what it
    // held in memory.
    const std::vector<std::string> verified = Verify(options.dataDir);
    PrintSummary(report, verified, options.json);
    // A ledger that does not add up fails the run even when no problem is listed.
    bool isBalanced = true;
    for (const LedgerLine& line : report.ledger)
        isBalanced &= line.start + line.granted - line.charged == line.end;
    return report.problems.empty() && verified.empty() && isBalanced ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    CLI::App app("Plays a career without a window, or checks the one that a folder holds.", "zembrolt-career");
    Options options;
    DescribeOptions(app, options);
    try
    {
        app.parse(argc, argv);
        return Run(options);
    }
    catch (const CLI::Success& helpRequest)
    {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first, or a request
        // for help would end as a usage error.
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
