#pragma once

#include "model/design/MatchMode.h"

#include <memory>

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

/// A league match begins at its fixture's time, and nothing runs between calls: the first call after that time keeps
/// the side, before it changes anything.
void KeepSidesAtLeagueMatchStarts(Handlers& handlers);

}
