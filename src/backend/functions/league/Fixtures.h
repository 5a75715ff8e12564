#pragma once

#include "model/competitions/KnockoutData.h"
#include "model/competitions/LeagueData.h"

#include <span>

// Who plays whom, and when. The backend's fixtures name their sides by account, so its records need no parsing.

namespace backend
{

class Career;

/// Never one that this account has had, even in an erased career: the id names the match's save file.
int64_t NewFixtureID(Career& career);

/// When the league's match is played on the day, in a zone, that a moment falls in.
DateTime MatchTimeOnDayOf(DateTime moment, TimeSpan zoneOffset);

/// Every club meets every other once in each leg, at a round a day from `firstRound`.
model::LeagueData DrawLeague(Career& career, std::vector<std::string> clubs, int legs, DateTime firstRound);

/// The bracket of four clubs, given in the order of their placings. The top two have a second chance.
model::KnockoutData DrawPlayoffs(Career& career, std::span<const std::string> clubs, DateTime firstRound);
/// Seats the two clubs of a played fixture in the fixtures that they go on to.
void AdvanceClubs(model::KnockoutData& bracket, size_t slot, const std::string& winner);

}
