#pragma once

#include "game/match/MatchLoadOperation.h"
#include "platform/core/Signal.h"

namespace model
{
struct CareerLeagueData;
}

namespace game
{

class Game;

/// Holds the user's current league match, which runs against the clock whether or not it is watched, and the match
/// before it.
class MatchSchedule
{
public:
    explicit MatchSchedule(Game& game) : mGame(game) {}

    /// Builds both matches anew from the league record. The completion, which may be empty, runs once they are in, or
    /// at once while no season is running. A request during a rebuild joins that rebuild.
    void BuildSimData(std::function<void()> onComplete, bool checkLeagueReady);
    /// Plays the live match on without showing it: to the present, or else to its end. Not while it is being watched.
    void TryUpdateLiveMatch(bool updateToCurrentTime);

    /// Brings in the next match when its time comes, on the home screen.
    void OnUpdate();
    void OnAlwaysUpdate();

    /// Null before the next match's start, unless it has been begun already.
    const SimDataPtr& liveMatch() const { return mLiveMatch; }
    const SimDataPtr& replayMatch() const { return mReplay; }
    /// Whichever of the two is that fixture, or null.
    SimDataPtr TryGetSimData(const model::MatchData& fixture) const;
    bool HasLiveMatchReadyToUpdate() const;

    /// `DateTime{}` when the user has no fixture left, or no season is running.
    DateTime GetNextMatchStartTimeUTC() const;
    /// 0 once that time has passed, and when there is none.
    float GetTimeToLiveMatchInSeconds() const;
    /// The first fixture that has not been played, or else the last; -1 when there is none.
    static int GetLiveMatchDataIndex(const std::vector<model::MatchData>& fixtures);

    /// Both matches have been built anew. The rebuild's completions run after it.
    Signal<> OnRebuilt;
    /// The live match has played itself to its end.
    Signal<const model::MatchData&> OnLiveMatchFinished;

private:
    const model::CareerLeagueData* RunningSeason() const;
    std::vector<MatchLoadOperation::Entry> ChooseMatches(const model::CareerLeagueData& season) const;
    void BuildSimData_OnComplete();

    Game& mGame;
    SimDataPtr mReplay;
    SimDataPtr mLiveMatch;
    std::optional<MatchLoadOperation> mLoadOperation;
    std::vector<std::function<void()>> mPostActions;
    /// When the match starts that the last rebuild was too early for.
    std::optional<DateTime> mLiveMatchDueAt;
};

}
