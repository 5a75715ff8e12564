#pragma once

#include "model/cards/CricketVocabulary.h"

#include <memory>
#include <string>
#include <vector>

namespace model
{

class Cricketer;

/// Cards are shared with the screens and matches that show them, which may outlast a rebuild of the squad.
using CricketerPtr = std::shared_ptr<Cricketer>;
using CricketerList = std::vector<CricketerPtr>;

CricketerList WithPosition(const CricketerList& cricketers, Position position);
/// Without the cards that are in an auction.
CricketerList AvailableOf(const CricketerList& cricketers);
/// By the overall as shown, then by focus, then by fitness.
CricketerList BestFirst(const CricketerList& cricketers);
/// A null entry gives an empty uid.
std::vector<std::string> UidsOf(const CricketerList& cricketers);
/// Copies of the same player in the same edition.
bool IsSameCard(const Cricketer& a, const Cricketer& b);

}
