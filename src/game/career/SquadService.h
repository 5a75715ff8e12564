#pragma once

#include "game/BaseGameManager.h"
#include "model/team/PlayerSwap.h"
#include "model/team/SquadUserData.h"

namespace model
{
class SquadManager;
}

namespace game
{

/// Sends the user's changes to the squad, and keeps the team's `SquadManager` in step with the backend.
///
/// Any result with a squad record rebuilds the squad: at once when only the line-up has changed, and after a download
/// of the card collections when cards have come or gone. A completion here runs after that rebuild, and never for a
/// call that failed.
class SquadService final : public BaseGameManager
{
public:
    using Action = std::function<void()>;

    explicit SquadService(Game& game);

    void OnStart() override;

    /// For after `Game::Apply`: runs the callback once the squad shows every record that has arrived.
    void WhenRebuilt(Action callback);
    /// Downloads the card collections and rebuilds. One that is asked for during another follows it.
    void GetCricketerBucket(Action callback);

    /// Sells cards at their quick-sale value.
    void ReleasePlayers(const std::vector<std::string>& uids, Action callback);
    void SelectCaptain(const std::string& uid, Action callback);
    void ChangeFormation(int formationIndex, const model::CricketerList& eleven, Action callback);
    /// Sends the swaps that have been made locally. False, without the callback, when there are none.
    bool ExecuteDirtySwaps(Action callback);
    /// An empty order stays as it is.
    void RequestSetPlayerOrder(std::vector<std::string> battingOrder, std::vector<std::string> bowlingOrder,
                               std::vector<model::PlayerSwap> fieldingSwaps, Action callback);
    void RequestSetSquadPreferences(const model::SquadUserPreferences& preferences, Action callback);
    /// Chooses a layout, and saves who stands where in each of the layouts given.
    void RequestSetFieldingSetup(model::Playstyle playstyle, int layoutID, std::vector<model::FieldingUserData> orders,
                                 Action callback);

private:
    model::SquadManager& squad() const;
    void OnSquadRecord(const model::SquadUserData* former);
    void DownloadCollections();
    void OnCollections(const std::vector<std::string>& keys, const model::UserDataEntries& entries);
    /// Gives the callbacks that waited for this download, and starts the next.
    std::vector<Action> EndDownload();
    void OnElevenChanged(Action callback);
    void RevertChanges(const Action& callback);
    /// The handler of a result whose records are all that matters.
    auto ApplyThen(Action callback);

    bool mRefreshingBucket = false;
    /// The collections in hand are older than the squad record, or there are none yet.
    bool mAreCardsStale = true;
    std::vector<Action> mAwaitingThisDownload;
    std::vector<Action> mAwaitingNextDownload;
};

}
