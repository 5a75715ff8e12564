/*
 * Each refresh turns the set of marked boards into calls, two in a row for a board: its top rows,
 * then the user's own row. A counter in mRefresh falls as boards finish, and the last one decides
 * what follows. If nothing failed but the user's rows disagree with the save, the backend is asked
 * once to update them, and the four boards are read again within the same refresh. Callers that
 * arrive meanwhile are joined to it, and their callbacks run together at its end. Marks come from
 * watches on the user's records, from callers and from failed reads.
 */
#include "game/career/LeaderboardManager.h"

#include "client/Client.h"
#include "client/calls/Calls.h"
#include "foundation/json/Serialise.h"
#include "foundation/util/Collections.h"
#include "foundation/util/Debug.h"
#include "game/Game.h"
#include "model/save/SaveData.h"

namespace game
{

using namespace contract;
using namespace model;
using enum LeaderboardType;

namespace
{

// Indexed by LeaderboardType, so the order must follow the enumerators: ChampionshipWins has index
// 2 and finds CHAMPIONSHIP_WINS. Count has index 4, past the end, and gets an empty name.
constexpr std::string_view kStatisticNames[] = {"OVR", "XP", "CHAMPIONSHIP_WINS", "QUICKMATCH_WINS"};
constexpr int kTopRows = 100;
constexpr ProfileConstraints kProfileConstraints{.ShowDisplayName = true,
                                                 .ShowAvatarUrl = true,
                                                 .ShowCreated = true,
                                                 .ShowLastLogin = true,
                                                 .ShowLocations = true,
                                                 .ShowTags = true};

const std::string& UserID()
{
    return client::Client::instance().playfabAccountManager.clientPlayfabID;
}

}

LeaderboardManager::LeaderboardManager(Game& game) : BaseGameManager(game)
{
    // A ranked value changes with its record, whichever call brought it: a mission's XP as well as a match's. Its board
    // is read again before the user's row is next shown.
    const auto markWhenChanged = [this](LeaderboardType type, auto valueOf) {
        // The type of the former record's pointer tells which record to fetch from the save, so
        // one lambda serves the four watches.
        return [this, type, valueOf](const auto* former) {
            using Record = std::remove_cvref_t<decltype(*former)>;
            const auto& arrived = save().template Field<Record>();
            // With no former or no arrived record there is nothing to compare, and the board is
            // marked to be sure.
            if (!former || !arrived || valueOf(*former) != valueOf(*arrived))
                AddRefreshLeaderboardType({type});
        };
    };
    Watch<CareerXPUserData>(markWhenChanged(XP, [](const CareerXPUserData& road) { return road.totalXP; }));
    // The whole squad is compared in its serialised form, so a change to any serialised part marks
    // the board, whether or not it moves the ranked value.
    Watch<SquadUserData>(markWhenChanged(OVR, [](const SquadUserData& squad) { return Serialise(squad); }));
    Watch<LeagueUserData>(
        markWhenChanged(ChampionshipWins, [](const LeagueUserData& league) { return league.championshipWins; }));
    // This is the same weekly statistic that NeedsUpdate() holds against the board's row.
    Watch<PlayerUserData>(markWhenChanged(QuickmatchWins, [](const PlayerUserData& player) {
        return player.GetStat(StatType::WeeklyStats, PlayerStatsEnum::QuickMatchWins);
    }));
}

void LeaderboardManager::OnStart()
{
    BaseGameManager::OnStart();
    ForceRefreshLeaderboards();
    SetReady();
}

std::string_view LeaderboardManager::GetLeaderboardName(LeaderboardType type)
{
    return IsInListScope(kStatisticNames, ToIndex(type)) ? kStatisticNames[ToIndex(type)] : "";
}

const LeaderboardTableEntry* LeaderboardManager::GetPlayerLeaderboardEntry(LeaderboardType type) const
{
    return tables.GetPlayerLeaderboardEntry(type);
}

void LeaderboardManager::GetPlayerLeaderboardEntryAsync(LeaderboardType type,
                                                        std::function<void(const LeaderboardTableEntry*)> callback)
{
    if (const LeaderboardTableEntry* own = GetPlayerLeaderboardEntry(type); own && !mRefreshTypes.contains(type))
        return callback(own);
    // Without a refresh to join, the mark makes sure that the one started below has this board to
    // read. Otherwise a user with no row on an unmarked board would get an answer without any
    // read.
    if (!mRefresh)
        AddRefreshLeaderboardType({type});
    RefreshLeaderboards([=, this](bool) { callback(GetPlayerLeaderboardEntry(type)); });
}

void LeaderboardManager::MarkAllBoards()
{
    AddRefreshLeaderboardType({OVR, XP, ChampionshipWins, QuickmatchWins});
}

void LeaderboardManager::ForceRefreshLeaderboards()
{
    MarkAllBoards();
    RefreshLeaderboards();
}

void LeaderboardManager::RefreshLeaderboards(ResultHandler callback)
{
    // Connected before the early returns below, so that the handler is raised by the refresh under
    // way, or at once with true when no board is marked.
    if (callback)
        mResultHandler.Connect(mLifetime, std::move(callback));
    if (mRefresh)
        return;
    if (mRefreshTypes.empty())
        return mResultHandler.RaiseAndClear(true);
    // This must exist before the reads begin, as they keep their count and flags in it.
    mRefresh = Refresh();
    ReadMarkedBoards();
}

void LeaderboardManager::ReadMarkedBoards()
{
    // The marks go now, so that a board that is marked during the reads is still marked after them.
    mRefresh->boardsBeingRead = static_cast<int>(mRefreshTypes.size());
    for (const LeaderboardType type : std::exchange(mRefreshTypes, {}))
        ReadTopRows(type);
}

void LeaderboardManager::ReadTopRows(LeaderboardType type)
{
    // The own row is asked for after the top rows are stored, because
    // UpdatePlayerLeaderboardEntry() takes the user's position from them.
    const auto onResult = [this, type](const GetLeaderboardResult& result) {
        tables.UpdateLeaderboard(type, result.Leaderboard, UserID());
        ReadOwnRow(type);
    };
    client::Call<ClientCall::GetLeaderboard>({std::string(GetLeaderboardName(type)), 0, kTopRows, kProfileConstraints},
                                             mLifetime, onResult,
                                             {.onError = [this, type](const BackendError&) { OnReadFailed(type); }});
}

void LeaderboardManager::ReadOwnRow(LeaderboardType type)
{
    const auto onResult = [this, type](const GetLeaderboardResult& result) {
        tables.UpdatePlayerLeaderboardEntry(type, result.Leaderboard, UserID());
        OnBoardRead();
    };
    // One row is asked for, centred on the user, as the tables accept no longer answer.
    client::Call<ClientCall::GetLeaderboardAroundPlayer>(
        {std::string(GetLeaderboardName(type)), UserID(), 1, kProfileConstraints}, mLifetime, onResult,
        {.onError = [this, type](const BackendError&) { OnReadFailed(type); }});
}

void LeaderboardManager::OnReadFailed(LeaderboardType type)
{
    // A failed board still counts as finished, or the refresh would never end. Failed top rows
    // skip the own row, so a board is counted down once whichever of its two calls fails.
    mRefresh->hasFailed = true;
    AddRefreshLeaderboardType({type});
    OnBoardRead();
}

void LeaderboardManager::OnBoardRead()
{
    if (--mRefresh->boardsBeingRead > 0)
        return;
    // The flag keeps a refresh from asking again and again when the rows still disagree after the
    // update. It then ends as a success, since the reads themselves worked.
    if (!mRefresh->hasFailed && !mRefresh->hasAskedForUpdate && NeedsUpdate())
        UpdateLeaderboards();
    else
        OnRefreshComplete(!mRefresh->hasFailed);
}

bool LeaderboardManager::NeedsUpdate() const
{
    // A missing row counts as 0, so a user without wins needs no row on the two boards of wins.
    const auto ownValue = [this](LeaderboardType type) {
        const LeaderboardTableEntry* own = GetPlayerLeaderboardEntry(type);
        return own ? own->StatValue : 0;
    };
    const auto& league = save().leagueUserData;
    const auto& player = save().playerUserData;
    const int championships = league ? league->championshipWins : 0;
    const int wins = player ? player->GetStat(StatType::WeeklyStats, PlayerStatsEnum::QuickMatchWins) : 0;
    // OVR and XP are checked for a row, not for its value. Wins are compared: 3 championships in
    // the save against 2 on the board ask for an update.
    return !GetPlayerLeaderboardEntry(OVR) || !GetPlayerLeaderboardEntry(XP) ||
           ownValue(ChampionshipWins) != championships || ownValue(QuickmatchWins) != wins;
}

void LeaderboardManager::UpdateLeaderboards()
{
    mRefresh->hasAskedForUpdate = true;
    const auto onUpdated = [this] {
        // The second round of reads runs in the same mRefresh, whose count ReadMarkedBoards() sets
        // anew.
        MarkAllBoards();
        ReadMarkedBoards();
    };
    client::Execute<AzureFunction::UpdateLeaderboards>(
        {}, mLifetime, onUpdated, {.onError = [this](const BackendError&) { OnRefreshComplete(false); }});
}

void LeaderboardManager::OnRefreshComplete(bool success)
{
    Debug::Log("OnRefreshComplete");
    // Reset before the handlers run, so that one which asks for another refresh starts it instead
    // of joining the one that has ended.
    mRefresh.reset();
    mResultHandler.RaiseAndClear(success);
}

}
