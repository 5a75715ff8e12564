#pragma once

#include "model/design/MatchMode.h"

#include <memory>
#include <string>

// The user's side as the backend had it when each match began. A match is posted when it ends, and by then the side
// may have changed: a starter sold, a session collected, another match played. The replay of the post is judged by
// the side of then as well as by the side of now.

namespace contract
{
struct MatchReplayData;
}

namespace model
{
struct MatchData;
}

namespace backend
{

class Career;
class Handlers;

/// Keeps the side as it stands as the one that the fixture began with, in place of any kept for an earlier fixture of
/// that kind. The replay data holds no orders.
void KeepSideAtStart(Career& career, const model::MatchData& fixture, model::MatchMode mode);

/// The side that the fixture began with, or null where none was kept: the match began before the backend kept sides.
std::shared_ptr<const contract::MatchReplayData> SideAtStartOf(Career& career, const model::MatchData& fixture,
                                                               model::MatchMode mode);

/// A card is leaving the squad. The client builds its side when it builds the match, which may be after the side was
/// kept: a league match when the client is next at home after the fixture's time, a quick match again after a restart.
/// So a card that joined the side since may have played, and while the match is still to be posted its kept side holds
/// every card that leaves, as it was when it left.
void KeepLeavingCard(Career& career, const std::string& uid);

/// A league match begins at its fixture's time, and nothing runs between calls: the first call after that time keeps
/// the side, before it changes anything.
void KeepSidesAtLeagueMatchStarts(Handlers& handlers);

}
