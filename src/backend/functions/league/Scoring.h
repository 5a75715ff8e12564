#pragma once

#include "contract/functions/MatchRecords.h"

// What a finished match does to the career. In a match's entry the user's club is always the home side.

namespace model
{
struct CareerXPDatabaseEntry;
}

namespace backend
{

class Career;

/// Throws a `CallError` unless the entry is of a match of the user's, with figures that a match can have.
const model::MatchHistoryEntry& RequireSoundEntry(Career& career, const contract::RequestOnMatchEnd& request);
/// Whether the entry is the account of this fixture of the user's.
bool IsEntryOf(const model::MatchHistoryEntry& entry, const model::MatchData& fixture);
/// The entry as the fixture's result, whichever way round the fixture has the two clubs.
model::MatchHistory FixtureResult(const model::MatchData& fixture, const model::MatchHistoryEntry& entry);

/// Pays for a league or play-off match, counts it, adds it to the cards' careers and tires those who played.
void ScoreLeagueMatch(Career& career, const model::MatchHistoryEntry& entry, DateTime endedAt);
/// Pays for a quick match and counts it. It tires nobody, and a tie is the user's.
void ScoreQuickMatch(Career& career, const model::MatchHistoryEntry& entry);

/// The row of the career road that the player is on.
const model::CareerXPDatabaseEntry& CurrentLevel(Career& career);
/// The records that every kind of match changes, as they are now.
contract::OnMatchEndResult RewardsOfMatch(Career& career);

}
