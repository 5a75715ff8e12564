#pragma once

#include "model/cards/CricketVocabulary.h"
#include "model/team/CricketerList.h"

/// Proposes batting and bowling orders. A bowling order has one entry for each over, null where nobody can bowl it.
namespace model::PlayerOrders
{

constexpr int kT20Overs = 20;
/// The automatic orders keep to it in every format.
constexpr int kMaxOversPerBowler = 4;

/// For batting, all the players, best batter first. For bowling, a full order from the best bowlers, keepers aside.
CricketerList AutoOrder(PlayerOrder order, const CricketerList& players, int oversPerInning = kT20Overs);

/// Fills the gaps among the first `maxOvers` entries, so that nobody bowls two overs running. The candidates come
/// best first, without those who already hold their four overs.
void AutoFillBowlingOrder(CricketerList candidates, CricketerList& order, int maxOvers);

}
