#pragma once

#include "model/competitions/LeagueUserData.h"

namespace model
{

constexpr DateTime kSampleSeasonStart = kUnixEpoch + std::chrono::days(20'500) + std::chrono::hours(18);

/// A fixture with a result, in which the home side batted first and both sides used their twenty overs.
MatchData Played(std::string home, int homeRuns, std::string away, int awayRuns, int round = 0);

/// "club0", "club1" and so on.
std::string Club(int number);

/// A season in which ten clubs have met once, at a round a day, and the lower number has always won.
/// It is as the backend stores it, with short team keys.
LeagueUserData FinishedLeague();

/// The play-offs of four clubs with consecutive numbers, after the given number of fixtures. The higher number always
/// wins, which turns the league's order upside down.
KnockoutData Playoffs(int firstClub, int fixturesPlayed);

}
