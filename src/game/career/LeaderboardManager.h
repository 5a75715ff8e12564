#pragma once

#include "game/BaseGameManager.h"
#include "game/career/LeaderboardTables.h"

#include <set>

namespace game
{

/// Reads the four leaderboards, and has the backend put the user's own rows right when they disagree with the
/// records. Whoever changes a ranked value marks its board, and a refresh reads only the marked ones.
class LeaderboardManager final : public BaseGameManager
{
public:
    using LeaderboardType = game::LeaderboardType;
    using ResultHandler = std::function<void(bool success)>;

    explicit LeaderboardManager(Game& game);
    /// Ready at once: the reads go on in the background.
    void OnStart() override;

    /// The backend's name of the statistic. Empty for a value that is no board.
    static std::string_view GetLeaderboardName(LeaderboardType type);

    void AddRefreshLeaderboardType(std::initializer_list<LeaderboardType> types) { mRefreshTypes.insert(types); }
    /// Joins a refresh that is under way. The callback always runs, and a board that could not be read stays marked.
    void RefreshLeaderboards(ResultHandler callback = {});
    void ForceRefreshLeaderboards();

    // Each is null until it has been read. The next read replaces it.
    const LeaderboardTables::Rows* GetLeaderboard(LeaderboardType type) const { return tables.GetLeaderboard(type); }
    const LeaderboardTableEntry* GetPlayerLeaderboardEntry(LeaderboardType type) const;
    /// Reads the board first if it has to: when the user has no row on it yet, or it is marked. The callback is given
    /// null when that brings no row.
    void GetPlayerLeaderboardEntryAsync(LeaderboardType type,
                                        std::function<void(const LeaderboardTableEntry*)> callback);

    LeaderboardTables tables;

private:
    struct Refresh
    {
        int boardsBeingRead = 0;
        bool hasFailed = false;
        bool hasAskedForUpdate = false;
    };

    void MarkAllBoards();
    void ReadMarkedBoards();
    void ReadTopRows(LeaderboardType type);
    void ReadOwnRow(LeaderboardType type);
    void OnBoardRead();
    void OnReadFailed(LeaderboardType type);
    bool NeedsUpdate() const;
    void UpdateLeaderboards();
    void OnRefreshComplete(bool success);

    std::set<LeaderboardType> mRefreshTypes;
    /// The refresh that is under way.
    std::optional<Refresh> mRefresh;
    Signal<bool> mResultHandler;
};

}
