#pragma once

#include "model/team/CricketerHistoryUserData.h"
#include "model/team/PlayerSwap.h"
#include "model/team/SquadUserData.h"

#include <unordered_map>

namespace model
{

class Team;
struct FieldingSetupDatabaseEntry;
struct FormationData;
struct TransferMarketSearchFilter;

/// The squad of one team. It turns the team's records into cards, sorts them into starters, reserves and orders, keeps
/// the swaps that the backend has yet to hear of, and judges the line-up. It makes no calls of its own.
///
/// A rebuild makes new cards, so whoever holds an old one holds a detached copy.
class SquadManager
{
public:
    struct FitnessCounts
    {
        int fit = 0, normal = 0, tired = 0, exhausted = 0;
    };

    /// Different players, not copies.
    struct PositionCounts
    {
        int wicket = 0, allRounder = 0, batter = 0, bowler = 0;
    };

    struct LineupChange
    {
        CricketerPtr leaving;
        CricketerPtr entering;
    };

    /// The uids of the cards that the squad screen has yet to show. A rebuild keeps them.
    std::vector<std::string> newPlayers;

    explicit SquadManager(Team& team) : mTeam(team) {}
    SquadManager(const SquadManager&) = delete;
    SquadManager& operator=(const SquadManager&) = delete;

    // Building

    /// Validates a record from the backend and makes it the team's; false when there is none. Rebuild afterwards.
    bool SetSquadRecord(std::shared_ptr<SquadUserData> record);
    /// The cards that rebuilds use from now on. While there are none they use the squad record's `players`.
    void SetCollections(const std::vector<CricketerCollection>& collections);
    /// Makes every list anew and forgets the pending swaps.
    void GenerateCricketers();
    /// Back to no cards, collections or marks.
    void Clear();
    void RefreshFitness();
    void RefreshFocus();

    // Lists

    /// Every card, with the starters other than the first at the end.
    const CricketerList& cricketers() const { return mCricketers; }
    /// All-rounders, bowlers, batters and then the keeper; a card swapped in since the last rebuild comes last.
    const CricketerList& starters() const { return mStarters; }
    const CricketerList& reservePlayers() const { return mReservePlayers; }
    /// An entry of either order is null where the record names a card that the squad lacks.
    const CricketerList& battingOrder() const { return mBattingOrder; }
    /// One entry for each over.
    const CricketerList& bowlingOrder() const { return mBowlingOrder; }
    /// Empty for a value that is no order.
    const CricketerList& GetPlayerOrder(PlayerOrder order) const;

    CricketerList GetStarters(Position position) const;
    CricketerList GetReserves(Position position) const;
    CricketerList GetPlayers(Position position) const;
    /// Best first.
    CricketerList GetPlayersOrdered(Position position) const;
    /// The starters without the keeper and the opening bowler.
    CricketerList GetFielders() const;
    /// Those of the cards that pass the filter, price aside. Sets the filter's `playerExistsByName`.
    static CricketerList GetFilteredReserves(TransferMarketSearchFilter& filter, const CricketerList& cricketers);

    // Look-ups

    /// Null for an empty uid, and with a warning for an unknown one.
    CricketerPtr GetCricketer(const std::string& uid) const;
    bool HasCricketer(int databaseId) const;
    bool IsPlayerInStarters(std::string_view uid) const;
    bool IsPlayerInStarters(const Cricketer* player) const;
    /// Over the maximum: a squad exactly at it may still take a pack.
    bool IsSquadFull() const;
    int GetStartingElevenRating() const;
    float GetStartingElevenRatingRaw() const;
    FitnessCounts GetPlayerFitnessCount() const;
    int GetUnfitPlayerCount() const;
    /// The reserves, less the auction listings of the user's team. May be negative.
    int GetSellablePlayerCount() const;
    /// Empty for a card without a career.
    CricketerStatContainer GetCricketerHistory(std::string_view uid) const;

    void AddNewPlayerStatus(const std::string& uid);
    bool RemoveNewPlayerStatus(const std::string& uid);
    bool IsNewPlayer(const std::string& uid) const;
    void ClearAllNewPlayers() { newPlayers.clear(); }

    // Local swaps, which show at once and are sent together

    /// Puts a reserve in a starter's place in the eleven and in the saved orders. Edits the squad record.
    void SwapPlayers(const Cricketer& reserve, const Cricketer& starter);
    /// Records the swaps that turn the starters into this eleven. The lists follow with the backend's answer.
    void SwapToEleven(const CricketerList& eleven);
    bool HasLocalSwapChanges() const { return !mLocalSwapOut.empty(); }
    /// Pairs the pending swaps, like with like, and forgets them.
    std::vector<PlayerSwap> GetPlayerSwaps();
    /// The saved orders with the swaps made in them.
    const std::vector<std::string>& localBattingOrder() const { return mLocalBattingOrder; }
    const std::vector<std::string>& localBowlingOrder() const { return mLocalBowlingOrder; }
    /// Puts the squad record back as the backend last sent it, and rebuilds.
    void RevertChanges();

    // Judging the line-up. Cards in an auction are not available.

    PositionCounts GetAvailablePlayerCount() const;
    /// The formation whose automatic eleven rates highest; nothing when none can be filled.
    std::optional<FormationData> GetBestFormation() const;
    bool HasFormationUpgrade() const;
    /// The swaps that give one position its best players.
    std::vector<LineupChange> GetBestLineup(Position position, const FormationData& formation) const;
    bool CanUpgradeSquad() const;
    bool CanUpgradeSquad(Position position) const;
    bool IsPlayerASquadUpgrade(const Cricketer* player) const;
    /// Whether another copy of this reserve starts.
    bool HasDuplicateInStarters(const Cricketer* player) const;
    /// No starter is exhausted.
    bool CanPlayMatch() const;

    /// The automatic order of the starters, for twenty overs.
    CricketerList AutoOrder(PlayerOrder order) const;
    bool PlayerOrderUpgradeAvailable(PlayerOrder order) const;

    // Judging the two chosen fields

    int GetPlayersOutOfPosition() const;
    int GetPlayersOutOfPosition(Playstyle playstyle) const;
    /// Where the fielders of the chosen layout stand, as the club may have moved them.
    std::vector<FieldData> GetActivePlaces(Playstyle playstyle) const;
    /// A percentage.
    int GetCohesion() const;
    int GetCohesion(Playstyle playstyle) const;
    /// Whether the same fielders would fit better in another order.
    bool GetHasCohesionUpgrade(Playstyle playstyle) const;
    /// From 0 to two thirds. The guardplay field counts for its fourteen overs, the powerplay field for its six.
    float GetFieldingAggressionClamped() const;
    /// The number of an `AggressionTactic`.
    int GetAvgFieldingAggression() const;

private:
    /// A squad record that swaps have edited, and what it held before them.
    struct EditedRecord
    {
        std::shared_ptr<SquadUserData> record;
        SquadUserData untouched;
    };

    /// An empty record stands in for a missing one.
    const SquadUserData& record() const;
    SquadUserData& EditRecord();

    void ClearLists();
    void AddPlayerToSquad(CricketerPtr player);
    void RemoveFromSquadList(const CricketerPtr& player);
    void BuildOrders();
    void AddSwapPlayerLocalChange(const CricketerPtr& swapIn, const CricketerPtr& swapOut);
    /// The layout that is chosen for a play style, or null.
    const FieldingSetupDatabaseEntry* GetActiveLayout(Playstyle playstyle) const;
    /// The cards in the saved order of the chosen field, null for one that has left.
    CricketerList GetSavedFielders(Playstyle playstyle) const;

    Team& mTeam;
    std::vector<CricketerUserData> mCricketerUserData;
    CricketerList mCricketers;
    std::unordered_map<std::string, CricketerPtr> mCricketersDictionary;
    CricketerList mStarters;
    CricketerList mReservePlayers;
    CricketerList mBattingOrder;
    CricketerList mBowlingOrder;
    CricketerList mLocalSwapOut;
    CricketerList mLocalSwapIn;
    std::vector<std::string> mLocalBattingOrder;
    std::vector<std::string> mLocalBowlingOrder;
    std::optional<EditedRecord> mEdited;
};

}
