#pragma once

#include "model/competitions/CareerLeagueData.h"

// Which round the backend has to be asked to resolve. A round is the player's to play for a day from its start. Only
// the latest one that is overdue is named, and the backend resolves all up to it.

namespace game
{

std::optional<int> FindOverdueRound(const model::LeagueData& league, std::string_view userID, DateTime now);
/// Never the user's own final, which waits for as long as it takes.
std::optional<int> FindOverdueRound(const model::KnockoutData& bracket, std::string_view userID, DateTime now);

}
