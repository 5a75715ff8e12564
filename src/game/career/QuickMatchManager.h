#pragma once

#include "game/BaseGameManager.h"
#include "model/save/QuickMatchUserData.h"

#include <utility>

namespace contract
{
struct QuickMatchOpponentResult;
}

namespace game
{

/// The lobby of quick matches: it has the backend draw an opponent, and pays for the match with energy or an advert.
/// Playing and posting it are the match manager's.
class QuickMatchManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    using OpponentHandler =
        std::function<void(const contract::QuickMatchOpponentResult&, const std::shared_ptr<model::Team>& opponent)>;

    /// What the lobby has to ask the backend for before it can show an opponent.
    enum class OpponentNeed
    {
        None,
        /// The pending fixture's, whose club is not loaded.
        Same,
        New,
    };

    using BaseGameManager::BaseGameManager;

    void OnStart() override;

    /// Null while there is none.
    const model::QuickmatchData* pendingFixture() const;

    OpponentNeed NeedsToRequestOpponent() const;
    /// When the backend's answer offers nobody, the handler hears of it with a null opponent.
    void RequestOpponent(bool findNewOpponent, bool skipCurrentOpponent, OpponentHandler onOpponent);
    /// The one being skipped, the next in the league, and those of past quick matches: ten at most.
    std::vector<std::string> GetOpponentIdsToIgnore(bool skipCurrentOpponent) const;
    /// Starts the wait until the next skip. `RequestOpponent` then makes the swap.
    void SkipOpponent(Action onComplete);

    /// Pays with energy, and says whether the match may begin.
    void TryStartQuickMatch(const model::QuickmatchData& fixture, std::function<void(bool)> onComplete);

    bool CanWatchPlayAdvert() const;
    TimeSpan GetWatchPlayAdvertTimeCooldownDuration() const;
    /// An advert has paid for the pending fixture.
    void OnPlayAdWatched(Action onComplete = {});

    /// The weekly reward step that the quick-match screen shows now: whether it has risen since the screen last
    /// showed one in this game. The first showing of a game never counts as a rise.
    bool NoteRewardStepShown(int step)
    {
        const int former = std::exchange(mRewardStepShown, step);
        return former != -1 && former < step;
    }

    /// The club that was offered last; null before the first.
    std::shared_ptr<model::Team> nextOpponentTeam;

private:
    void OnRequestOpponentResult(const contract::QuickMatchOpponentResult& result, const OpponentHandler& onOpponent);

    /// -1 until the screen first shows a step.
    int mRewardStepShown = -1;
};

}
