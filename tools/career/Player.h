#pragma once

#include "career/Ledger.h"
#include "headless/HeadlessGame.h"

#include <map>

namespace career
{

struct PlayOptions
{
    int days = 7;
    int32_t seed = 1;
    double faultRate = 0;
    /// Days spent away before playing on, with the game closed.
    int awayDays = 0;
};

/// One point of the curve of a career: where it stood at the end of a day.
struct DayMark
{
    int day = 0;
    int tier = 0;
    float sideRating = 0;
    int league = 0;
    int money = 0;
};

/// What a run did and saw.
struct RunReport
{
    int daysPlayed = 0;
    /// Counted over the whole career, this run's days included.
    int totalDays = 0;
    std::map<std::string, int> counts;
    std::vector<DayMark> curve;
    /// Broken rules, errors in the log and calls that never completed.
    std::vector<std::string> problems;
    /// How long, in real seconds, the return after `awayDays` took to resolve what was missed.
    std::optional<double> returnSeconds;
    /// The longest frame of that return, in real seconds.
    double longestReturnFrame = 0;
    /// Where the game stood in that frame.
    std::string longestReturnFrameAt;
    double playSeconds = 0;
    std::vector<LedgerLine> ledger;
};

/// Plays a career on through the game's own managers, as a player would from the screens, on a virtual clock that is
/// kept in the data folder, so that a run goes on from wherever the last one stopped.
RunReport Play(const std::filesystem::path& dataFolder, const PlayOptions& options,
               const std::function<void(int done, int total)>& onDay);

}
