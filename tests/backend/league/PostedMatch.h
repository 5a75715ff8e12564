#pragma once

#include "backend/TestBackend.h"

namespace backend
{

/// What the client would post of a fixture that ended with these runs.
inline contract::RequestOnMatchEnd PostOf(TestBackend& backend, const model::MatchData& fixture, int ownRuns,
                                          int opponentRuns)
{
    const auto entry = std::make_shared<model::MatchHistoryEntry>(model::MatchHistoryEntry{
        .seed = fixture.GetSeed(),
        .homeTeamPlayfabID = backend.playerID,
        .awayTeamPlayfabID = fixture.GetOpponentID(backend.playerID),
        .homeBatFirst = true,
        .homeOvers = 20,
        .homeRuns = ownRuns,
        .homeNetRunRate = static_cast<float>(ownRuns - opponentRuns) / 20,
        .awayOvers = 18.5f,
        .awayRuns = opponentRuns,
        .awayNetRunRate = static_cast<float>(opponentRuns - ownRuns) / 20,
        .homeWickets = 4,
        .awayWickets = 10,
    });
    return {{}, fixture.r, entry->GetResult(backend.playerID), false, false, entry};
}

}
