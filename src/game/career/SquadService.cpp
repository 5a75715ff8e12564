/*
 * Sends squad changes to the backend and rebuilds the local squad from the records that come back.
 * A new squad record reaches OnSquadRecord, which either regenerates the cricketers from the
 * collections in hand or downloads those collections again. One download runs at a time:
 * mRefreshingBucket marks it, and two queues keep apart the callbacks it will serve and those that
 * need the one after it. Results go through Apply first and WhenRebuilt second, so that a
 * completion sees the rebuilt squad.
 */
#include "game/career/SquadService.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "client/calls/PlayfabUtilities.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Debug.h"
#include "game/career/LeaderboardManager.h"
#include "game/ports/Dialogs.h"
#include "model/team/Team.h"

#include <fmt/format.h>

namespace game
{

using namespace contract;
using namespace model;
using client::HoldLoadingDialog;

SquadService::SquadService(Game& game) : BaseGameManager(game)
{
    Watch<SquadUserData>([this](const SquadUserData* former) { OnSquadRecord(former); });
}

void SquadService::OnStart()
{
    BaseGameManager::OnStart();
    SetReady();
}

SquadManager& SquadService::squad() const
{
    return team().squadManager;
}

// Keeping in step

void SquadService::OnSquadRecord(const SquadUserData* former)
{
    // The squad takes the record before either branch, because a rebuild from the old one would
    // show the former line-up.
    squad().SetSquadRecord(save().squadUserData);
    // The first record has no former one and counts as a change of cards. Later, a new captain
    // alone leaves the players equal and needs no download, while a card gained or sold does.
    const bool haveCardsChanged = !former || former->players != save().squadUserData->players;
    // Cards that are stale with no download running mean that the last one failed or none was
    // made, so any squad record serves as a retry. During a download the line-up is still
    // regenerated at once from the older cards.
    if (haveCardsChanged || (mAreCardsStale && !mRefreshingBucket))
        GetCricketerBucket({});
    else
        squad().GenerateCricketers();
}

void SquadService::WhenRebuilt(Action callback)
{
    // A waiting next download means that a newer record has arrived since the running one read its
    // keys. Say download 1 is running when a record with a new card comes in: that queues download
    // 2, and a callback given now waits for download 2.
    if (!mRefreshingBucket)
        client::RunIfSet(callback);
    else
        (mAwaitingNextDownload.empty() ? mAwaitingThisDownload : mAwaitingNextDownload).push_back(std::move(callback));
}

void SquadService::GetCricketerBucket(Action callback)
{
    // An empty callback is queued as well, since EndDownload starts another download only when
    // this queue has an entry. Skipping empty ones would lose the request that OnSquadRecord makes
    // during a download.
    mAwaitingNextDownload.push_back(std::move(callback));
    if (!mRefreshingBucket)
        DownloadCollections();
}

void SquadService::DownloadCollections()
{
    // The cards stay stale until an answer arrives, so a failure leaves the mark that makes
    // OnSquadRecord try again.
    mRefreshingBucket = mAreCardsStale = true;
    mAwaitingThisDownload = std::exchange(mAwaitingNextDownload, {});

    // Needs a squad record. Keys are read when the download starts, not when it was asked for, so
    // a queued one uses the newest record.
    const std::vector<std::string> keys = save().squadUserData->GetCollectionKeys();
    Debug::LogFormat("<color=yellow>[{}] GetCricketerBucket [{}]</color>", team().playfabID, fmt::join(keys, ", "));

    client::UserDataManager::Read read;
    read.request.PlayFabId = team().playfabID;
    read.request.Keys = keys;
    read.onResult = [this, keys](const UserDataEntries& entries) { OnCollections(keys, entries); };
    // The callbacks that EndDownload returns are dropped here, so those waiting for a failed
    // download never run. Those queued for the next one are still served.
    read.options.onError = [this](const BackendError& error) {
        EndDownload();
        client::PlayfabUtilities::OnErrorCallback(error);
    };
    client::Client::instance().userDataManager.GetUserData(mLifetime, std::move(read));
}

void SquadService::OnCollections(const std::vector<std::string>& keys, const UserDataEntries& entries)
{
    // Must precede EndDownload, which may start the next download and mark the cards stale again.
    // Clearing the mark afterwards would hide that.
    mAreCardsStale = false;
    const std::vector<Action> callbacks = EndDownload();

    std::vector<CricketerCollection> collections;
    // A key that the answer lacks is passed over, and the squad is built from the rest.
    for (const std::string& key : keys)
        if (const auto entry = entries.find(key); entry != entries.end())
            collections.push_back(Deserialise<CricketerCollection>(entry->second));
    squad().SetCollections(collections);
    squad().GenerateCricketers();

    for (const Action& callback : callbacks)
        client::RunIfSet(callback);
}

std::vector<SquadService::Action> SquadService::EndDownload()
{
    mRefreshingBucket = false;
    // Taken out before the next download starts, because DownloadCollections overwrites this
    // queue.
    std::vector<Action> callbacks = std::exchange(mAwaitingThisDownload, {});
    if (!mAwaitingNextDownload.empty())
        DownloadCollections();
    return callbacks;
}

// Changes

auto SquadService::ApplyThen(Action callback)
{
    // Generic, so that one handler fits every result type. As its return type is deduced, this
    // definition has to stay above the methods that use it.
    return [this, callback]<class Result>(const std::shared_ptr<Result>& result) {
        mGame.Apply(result);
        WhenRebuilt(callback);
    };
}

void SquadService::ReleasePlayers(const std::vector<std::string>& uids, Action callback)
{
    // Runs only after the release has been applied, so a failed call leaves the new-player marks
    // in place.
    const auto onReleased = [this, uids, callback] {
        for (const std::string& uid : uids)
            squad().RemoveNewPlayerStatus(uid);
        client::RunIfSet(callback);
    };
    client::Execute<AzureFunction::RequestReleasePlayers>({{}, uids}, mLifetime, ApplyThen(onReleased));
}

void SquadService::SelectCaptain(const std::string& uid, Action callback)
{
    client::Execute<AzureFunction::RequestSelectCaptain>({{}, uid}, mLifetime, ApplyThen(callback),
                                                         {.hold = HoldLoadingDialog()});
}

void SquadService::ChangeFormation(int formationIndex, const CricketerList& eleven, Action callback)
{
    // Swapped locally first, because the swaps and orders in the request are read back from the
    // squad.
    squad().SwapToEleven(eleven);
    const RequestChangeFormation request{
        {}, formationIndex, squad().GetPlayerSwaps(), squad().localBattingOrder(), squad().localBowlingOrder()};

    // The backend refuses by answering with the record as it was.
    const auto onResult = [this, formationIndex, callback](const std::shared_ptr<SquadUserData>& record) {
        // Asking for formation 3 and getting a record that still says 2 is a refusal. The local
        // swaps are then undone and the record is not applied.
        if (!record || record->formationID != formationIndex)
            return RevertChanges(callback);
        mGame.Apply(record);
        OnElevenChanged(callback);
    };
    client::Execute<AzureFunction::RequestChangeFormation>(request, mLifetime, onResult, {.hold = HoldLoadingDialog()});
}

bool SquadService::ExecuteDirtySwaps(Action callback)
{
    Debug::Log("ExecuteDirtySwaps");
    if (!squad().HasLocalSwapChanges())
        return false;

    const RequestSwapPlayer request{
        {}, squad().GetPlayerSwaps(), squad().localBattingOrder(), squad().localBowlingOrder()};
    const auto onResult = [this, callback](const std::shared_ptr<SwapPlayerResult>& result) {
        mGame.Apply(result);
        // An answer without a squad record counts as a refusal, even though its other records have
        // been applied.
        if (result && result->squadUserData)
            OnElevenChanged(callback);
        else
            RevertChanges(callback);
    };
    client::Execute<AzureFunction::RequestSwapPlayer>(request, mLifetime, onResult);
    return true;
}

void SquadService::OnElevenChanged(Action callback)
{
    mGame.leaderboardManager.AddRefreshLeaderboardType({LeaderboardType::OVR});
    WhenRebuilt(std::move(callback));
}

void SquadService::RevertChanges(const Action& callback)
{
    squad().RevertChanges();
    mGame.dialogs.ShowBlock("Something went wrong", "The changes you made could not be saved. Please try again later.");
    // The callback runs after a refusal too, so it tells the caller that the exchange is over, not
    // that the change was saved.
    client::RunIfSet(callback);
}

void SquadService::RequestSetPlayerOrder(std::vector<std::string> battingOrder, std::vector<std::string> bowlingOrder,
                                         std::vector<model::PlayerSwap> fieldingSwaps, Action callback)
{
    client::Execute<AzureFunction::RequestSetPlayerOrder>(
        {{}, std::move(battingOrder), std::move(bowlingOrder), std::move(fieldingSwaps)}, mLifetime,
        ApplyThen(callback), {.hold = HoldLoadingDialog()});
}

void SquadService::RequestSetSquadPreferences(const SquadUserPreferences& preferences, Action callback)
{
    // No record comes back, and the next toss must go the same way here as on the backend.
    const auto onResult = [this, preferences, callback] {
        // Written straight into the record, without Apply, so OnSquadRecord does not run and the
        // squad is not rebuilt.
        save().squadUserData->preferences = preferences;
        client::RunIfSet(callback);
    };
    client::Execute<AzureFunction::RequestSetSquadPreferences>({{}, preferences}, mLifetime, onResult,
                                                               {.hold = HoldLoadingDialog()});
}

void SquadService::RequestSetFieldingSetup(Playstyle playstyle, int layoutID, std::vector<FieldingUserData> orders,
                                           Action callback)
{
    client::Execute<AzureFunction::RequestSetFieldingSetup>({{}, playstyle, layoutID, std::move(orders)}, mLifetime,
                                                            ApplyThen(callback), {.hold = HoldLoadingDialog()});
}

}
