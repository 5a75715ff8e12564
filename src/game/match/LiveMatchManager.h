#pragma once

#include "game/BaseGameManager.h"
#include "game/match/MatchSchedule.h"
#include "game/match/MatchSimAppNotifications.h"

namespace game
{

/// Keeps the user's league match running against the clock, and notes when it has finished unseen.
class LiveMatchManager final : public BaseGameManager
{
public:
    explicit LiveMatchManager(Game& game);

    bool AreOnStartDependenciesReady() const override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAlwaysUpdate() override { matchSchedule.OnAlwaysUpdate(); }

    /// The league record has changed. See `MatchSchedule::BuildSimData`.
    void ReCalculateMatches(std::function<void()> onComplete, bool checkLeagueReady);
    /// For when the game is paused or closed.
    void TrySaveLiveMatch();

    /// A league match is being played, watched or not.
    bool HasLiveMatch() const;
    bool HasCompleteMatch() const { return completeLiveMatch.has_value(); }
    /// `DateTime{}` when the user has no fixture left, or no season is running.
    DateTime GetNextMatchStartTimeLocal() const;
    bool IsNextMatchToday() const;

    MatchSchedule matchSchedule{mGame};
    MatchSimAppNotifications matchSimAppNotifications;
    /// A match that has finished on this device, and whose result the player has not seen.
    std::optional<model::MatchData> completeLiveMatch;
    /// That match is to be replayed when the front end is next reached.
    bool replayLastMatch = false;

private:
    void OnScheduleRebuilt();
};

}
