#pragma once

#include "model/competitions/CareerLeagueData.h"

// Who has won in the play-offs. A tie goes to the club that stands higher in the table, so the bracket alone cannot
// tell.

namespace model
{

/// Of a fixture that has been played.
std::string GetPlayoffWinner(const CareerLeagueData& season, const MatchData& fixture, std::string_view playerID);
bool HasWonPlayoffs(const CareerLeagueData& season, std::string_view playerID);

}
