#pragma once

#include "foundation/json/Record.h"
#include "model/cards/CricketVocabulary.h"
#include "model/team/TacticTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model
{

/// The option chosen for one tactic.
struct Tactic
{
    static constexpr int kOptionCount = 3;
    static constexpr int kMiddleOption = 1;

    /// The number of a `TacticsEnum`. An item stored as null reads as none, which is not valid.
    int tacticEnum = -1;
    int selectedTacticIndex = 0;

    RECORD(Tactic, tacticEnum, selectedTacticIndex);

    bool IsValid() const;
    bool operator==(const Tactic&) const = default;
};

/// A named set of choices for the four tactics of batting or of bowling, in the order of `TacticsEnum`.
struct TacticSaveSlot
{
    static constexpr int kItemCount = 4;

    std::vector<Tactic> tacticItems;
    std::string tacticName;
    std::string tacticDescription;

    RECORD(TacticSaveSlot, tacticItems, tacticName, tacticDescription);

    /// Every tactic of the side at its middle option.
    static TacticSaveSlot CreateDefault(PlayerOrder side);

    bool IsValid() const;
    /// Compares the choices, not the name or the description.
    bool EqualsData(const TacticSaveSlot& other) const { return tacticItems == other.tacticItems; }
};

/// The saved sets of one side of the game, and which of them is in use.
struct PlayerOrderTacticDataContainer
{
    std::vector<TacticSaveSlot> tacticSaveSlots;
    PlayerOrder playerOrder = PlayerOrder::Batting;
    int selectedSaveSlotIndex = 0;

    RECORD(PlayerOrderTacticDataContainer, tacticSaveSlots, playerOrder, selectedSaveSlotIndex);

    bool IsValid() const;
    bool EqualsData(const PlayerOrderTacticDataContainer& other) const;

protected:
    // Both throw `std::out_of_range` unless the side is valid.
    template <class Option>
    Option GetOption(size_t position) const
    {
        return Option(tacticSaveSlots.at(selectedSaveSlotIndex).tacticItems.at(position).selectedTacticIndex);
    }

    void SetOption(size_t position, int option)
    {
        tacticSaveSlots.at(selectedSaveSlotIndex).tacticItems.at(position).selectedTacticIndex = option;
    }
};

struct BattingTactics : PlayerOrderTacticDataContainer
{
    DERIVED_RECORD(BattingTactics, PlayerOrderTacticDataContainer);

    AggressionTactic GetTeamBattingMentality() const { return GetOption<AggressionTactic>(0); }
    AggressionTactic GetRunAggression() const { return GetOption<AggressionTactic>(1); }
    SidePreferenceTactic GetShotPreference() const { return GetOption<SidePreferenceTactic>(2); }
    BatterStanceTactic GetBatterStance() const { return GetOption<BatterStanceTactic>(3); }
    void SetTeamBattingMentality(AggressionTactic tactic) { SetOption(0, ToIndex(tactic)); }
};

struct BowlingTactics : PlayerOrderTacticDataContainer
{
    DERIVED_RECORD(BowlingTactics, PlayerOrderTacticDataContainer);

    AggressionTactic GetTeamBowlingMentality() const { return GetOption<AggressionTactic>(0); }
    WicketKeeperTactic GetWicketKeeper() const { return GetOption<WicketKeeperTactic>(1); }
    SidePreferenceTactic GetBowlSidePreference() const { return GetOption<SidePreferenceTactic>(2); }
    BowlLengthTactic GetBowlLength() const { return GetOption<BowlLengthTactic>(3); }
    void SetTeamBowlingMentality(AggressionTactic tactic) { SetOption(0, ToIndex(tactic)); }
};

/// A club's batting and bowling tactics. A copy shares nothing with its source, so screens and matches edit copies.
struct TacticsUserData
{
    /// For each side.
    static constexpr int MAX_SAVE_SLOTS = 4;

    std::optional<BattingTactics> battingTacticData;
    std::optional<BowlingTactics> bowlingTacticData;

    RECORD(TacticsUserData, battingTacticData, bowlingTacticData);

    /// One unnamed slot a side, with every tactic at its middle option.
    static TacticsUserData CreateDefault();
    /// Puts an empty record, which is not valid, where there is none.
    static void Validate(std::shared_ptr<TacticsUserData>& record);

    bool IsValid() const;
    bool EqualsData(const TacticsUserData& other) const;

    /// The batting side for `Batting`, else the bowling side; null when the record lacks it.
    const PlayerOrderTacticDataContainer* GetTacticsDataByContext(PlayerOrder context) const;
    PlayerOrderTacticDataContainer* GetTacticsDataByContext(PlayerOrder context);
    /// The selected slot, or the last when the selection lies beyond it. Throws when the side has no slots.
    const TacticSaveSlot& GetActiveTacticSlot(PlayerOrder context) const;
    /// The mean of the two mentalities, the running and the keeper's stand, from 0 to 2.
    int GetAverageAggression() const;
};

}
