#pragma once

#include "model/competitions/MatchData.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "platform/core/Lifetime.h"

#include <functional>

namespace game
{

class Game;

/// The scores of a played fixture, for the screens that look back on it. They are there once both clubs have loaded.
class MatchSummary
{
public:
    explicit MatchSummary(const Game& game) : mGame(game) {}

    /// Drops the summary before it. The completion may be empty.
    void Build(const model::MatchData& played, std::function<void()> onComplete = {});

    const model::MatchData& fixture() const { return mFixture; }
    const model::MatchHistoryEntry& history() const { return mHistory; }

private:
    void Fill();

    const Game& mGame;
    model::MatchData mFixture;
    model::MatchHistoryEntry mHistory;
    int mTeamsAwaited = 0;
    Lifetime mRequests;
};

}
