#pragma once

#include "game/BaseGameManager.h"
#include "game/match/MatchReconnectManager.h"
#include "game/match/PostMatchChain.h"
#include "game/match/SimSaveFileManager.h"
#include "game/states/MatchHost.h"
#include "model/competitions/MatchHistoryEntry.h"
#include "platform/core/Routine.h"

namespace contract
{
struct OnMatchEndResult;
struct RequestOnMatchEnd;
}

namespace game
{

enum class SkipMatchMode
{
    Full,
    /// To the first ball of the second innings.
    Midway,
};

/// Plays a match on in the background, to a moment or else to its end. Every ball gets its line of commentary.
void PlayWithCommentary(engine::SimData& match, std::optional<DateTime> until);

/// The life of a match outside the engine: it is created or resumed, gone to, saved, skipped and posted. None of it
/// needs a window:
///
///     matchManager.TryPrepareSimDataForRun(*match);
///     match->CompleteMatch();
///     matchManager.OnMatchEnd(match, onPosted);
///
/// Every completion may be empty, unless it is handed a match.
class MatchManager final : public BaseGameManager, public MatchHost
{
public:
    using Action = std::function<void()>;
    using BaseGameManager::BaseGameManager;

    void OnStart() override;

    // Creating. The user's club is always the match's first side.

    /// Answers at once, unless the opponent's club has to be fetched.
    void CreateSimDataAsync(const MatchRequest& request, SimDataHandler onCreated);
    /// Null when there is no file that can be used. Without a start time the saved one holds.
    SimDataPtr TryLoadSimDataFromSaveFile(model::MatchMode mode, std::optional<DateTime> startTime, int64_t matchID,
                                          bool simulate);
    /// The fixture was begun on this device, orders were given in it, and its file can be played on. Nobody else has
    /// those orders.
    bool HasOrdersInSaveFile(const model::MatchData& fixture, model::MatchMode mode);
    /// The same match with the same orders, back before the toss.
    static SimDataPtr CreateReplay(const engine::SimData& source, const model::MatchData& fixture);

    // Going to a match, by way of the match-loading screen

    /// By the match's mode.
    void LoadMatch(const SimDataPtr& match);
    // Both are false, and do nothing, when the live schedule does not hold the fixture.
    bool GoToLiveMatch(const model::MatchData& fixture);
    bool GoToMatchReplay(const model::MatchData& fixture);
    void GoToQuickMatch(std::shared_ptr<model::Team> opponent, const model::MatchData& fixture);

    // Running

    /// Call it before a match is shown or skipped. One that has not begun begins now, and a ball that was left on show
    /// is put behind it. Then the match is saved.
    void TryPrepareSimDataForRun(engine::SimData& match);
    static bool CanSkipMatch(const engine::SimData& match, SkipMatchMode mode);
    /// Plays the match on unseen, a slice in each frame, for at least a second.
    void SkipMatch_Start(SimDataPtr match, SkipMatchMode mode, bool showLoadingDialog, Action preRun,
                         Action onComplete);
    /// The playback stands still meanwhile.
    bool isSkippingMatch() const { return mIsSkippingMatch; }

    // Save files

    /// Saves a match that has begun and has not been posted, unless it is a replay. A failure is only logged.
    void TrySaveMatch(const engine::SimData& match, bool force = true);
    /// Saves the match at once, past the cooldown, when play has given it an order since it held `given` of them. A
    /// match that is killed goes on from its file, and orders are few and can come a ball apart.
    void SaveNewOrders(const engine::SimData& match, size_t given);
    /// The match that is being shown and the live one, for when the game is paused or closed.
    void SaveRunningMatches();
    /// Deletes every save file but those of the matches whose results the backend has yet to take.
    void RemoveSpentSaveFiles();

    // Posting. The save file is kept until the backend has answered, and the completion runs only then.

    void OnMatchEnd(const SimDataPtr& leagueMatch, Action onComplete);
    void OnQuickMatchEnd(const SimDataPtr& match, Action onComplete);
    /// Takes in what one or more league matches have changed. Completes once the live schedule has been rebuilt.
    void ParseOnMatchEndResult(const contract::OnMatchEndResult& result, Action onComplete);
    /// Null until the current match's post has been answered.
    const contract::OnMatchEndResult* lastMatchEndResult() const { return mLastMatchEndResult.get(); }

    // The match that is shown

    // Each is null while there is none.
    model::Team* GetHomeTeam() const { return mTeams[0].get(); }
    model::Team* GetAwayTeam() const { return mTeams[1].get(); }
    model::Team* GetOpponent(const model::Team& team) const;
    /// Throws while there is none.
    model::Team& GetPlayerTeam() const;
    void ResetTeams() { mTeams = {}; }
    /// The account of the game's current match as it stands, or null. It is good until the next call.
    const model::MatchHistoryEntry* GetCurrentMatchHistoryData();

    // For the game states

    void CreateQuickMatch(std::shared_ptr<model::Team> opponent, const model::MatchData& fixture,
                          SimDataHandler onCreated) override;
    void SetTeams(const SimDataPtr& match) override;
    void ContinueStart() override { SetFinished(false); }
    void StartMatch(MatchType type) override;
    void SetMatchFinished() override { SetFinished(true); }
    bool isMatchFinished() const override { return mIsFinished; }
    bool hasMatchEndResult() const override { return mLastMatchEndResult != nullptr; }
    void OnMatchEnd() override;

    MatchReconnectManager reconnectManager{mGame};
    PostMatchChain postMatchChain{mGame};
    SimSaveFileManager saveFileManager;

private:
    /// The user's side of a saved match under the club's name as it is now.
    void NameAsTheClubIsNow(model::Team& side) const;
    void SetFinished(bool isFinished);
    SimDataPtr CreateAgainst(model::Team& opponent, const MatchRequest& request) const;
    void GoToCareerMatch(const SimDataPtr& match, model::MatchData fixture);
    void OpenQuickMatch();
    Routine SkipMatch(SimDataPtr match, SkipMatchMode mode, bool showLoadingDialog, Action preRun, Action onComplete);

    bool IsPlayoffFixture(const model::MatchData& fixture) const;
    contract::RequestOnMatchEnd BeginPost(const SimDataPtr& match);
    void EndPost(int64_t matchID, const contract::OnMatchEndResult& result);
    void ApplyRewards(const contract::OnMatchEndResult& result);
    Action ThenCheckAchievements(Action onComplete, const model::MatchHistoryEntry& entry);
    void PostMatchAchievementsCheck(const model::MatchHistoryEntry& entry);

    /// The shown match's copies of the clubs, which keep that match alive.
    std::array<std::shared_ptr<model::Team>, 2> mTeams;
    bool mIsFinished = false;
    bool mIsSkippingMatch = false;
    model::MatchHistoryEntry mCurrentData;
    std::shared_ptr<const contract::OnMatchEndResult> mLastMatchEndResult;
    /// The matches that have been posted, and not answered.
    std::set<int64_t> mUnansweredMatchIDs;
    RoutineOwner mRoutines;
};

}
