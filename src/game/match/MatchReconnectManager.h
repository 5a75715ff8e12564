#pragma once

#include "game/match/MatchRequest.h"
#include "platform/core/Lifetime.h"

namespace game
{

class Game;

/// Deals, as the game starts, with a quick match that was paid for and never posted: it is resumed from its save file,
/// or else cleared on the backend.
class MatchReconnectManager
{
public:
    static constexpr std::string_view reconnectAttemptKey = "MatchReconnectAttempts";
    /// A match that keeps bringing the game down is given up after this many resumes.
    static constexpr int maxReconnectAttempts = 3;

    explicit MatchReconnectManager(Game& game) : mGame(game) {}

    /// Completes at once, unless the backend has to clear the match.
    void CheckReconnect(std::function<void()> onComplete);

    bool HasMatchToLoad() const { return mReconnectData != nullptr; }
    /// Goes to that match, if there is one.
    void LoadMatch();
    void ResetAttempts();

private:
    bool TryResume(int64_t matchID);
    void StartClearData(const model::MatchData& fixture, bool refund, std::function<void()> onComplete);

    Game& mGame;
    SimDataPtr mReconnectData;
    Lifetime mLifetime;
};

}
