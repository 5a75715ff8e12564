/*
 * Builds, checks and compares a club's saved tactics and finds the slot in use. Validity runs
 * downwards: the record needs both sides, each side a selected slot that exists, and that slot
 * four valid items. `GetActiveTacticSlot` is more lenient than `IsValid`, for it pulls a selection
 * that is out of range back to an existing slot.
 */
#include "model/team/TacticsUserData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace model
{
namespace
{

template <class Side>
bool SidesMatch(const std::optional<Side>& a, const std::optional<Side>& b)
{
    // Two missing sides match; a missing side never matches one that is present.
    return a && b ? a->EqualsData(*b) : !a && !b;
}

}

bool Tactic::IsValid() const
{
    // The match engine indexes its tables by the option.
    return tacticEnum >= 0 && selectedTacticIndex >= 0 && selectedTacticIndex < kOptionCount;
}

TacticSaveSlot TacticSaveSlot::CreateDefault(PlayerOrder side)
{
    // Relies on `TacticsEnum` listing the four batting tactics and then the four bowling ones:
    // batting gets 0 to 3, bowling 4 to 7.
    const int first =
        ToIndex(side == PlayerOrder::Batting ? TacticsEnum::TeamBattingMentality : TacticsEnum::TeamBowlingMentality);
    TacticSaveSlot slot;
    for (int position = 0; position < kItemCount; ++position)
        slot.tacticItems.push_back({first + position, Tactic::kMiddleOption});
    return slot;
}

bool TacticSaveSlot::IsValid() const
{
    return tacticItems.size() == kItemCount && std::ranges::all_of(tacticItems, &Tactic::IsValid);
}

bool PlayerOrderTacticDataContainer::IsValid() const
{
    // The range is checked before the slot is read. The other slots are not looked at, so a side
    // can be valid while an unused slot is not.
    return selectedSaveSlotIndex >= 0 && selectedSaveSlotIndex < std::ssize(tacticSaveSlots) &&
           tacticSaveSlots[selectedSaveSlotIndex].IsValid();
}

bool PlayerOrderTacticDataContainer::EqualsData(const PlayerOrderTacticDataContainer& other) const
{
    // The slots must agree in number and order; their names and descriptions don't count.
    return playerOrder == other.playerOrder && selectedSaveSlotIndex == other.selectedSaveSlotIndex &&
           std::ranges::equal(tacticSaveSlots, other.tacticSaveSlots, &TacticSaveSlot::EqualsData);
}

TacticsUserData TacticsUserData::CreateDefault()
{
    TacticsUserData record;
    record.battingTacticData.emplace().tacticSaveSlots = {TacticSaveSlot::CreateDefault(PlayerOrder::Batting)};
    record.bowlingTacticData.emplace().tacticSaveSlots = {TacticSaveSlot::CreateDefault(PlayerOrder::Bowling)};
    return record;
}

void TacticsUserData::Validate(std::shared_ptr<TacticsUserData>& record)
{
    if (!record)
        record = std::make_shared<TacticsUserData>();
}

bool TacticsUserData::IsValid() const
{
    return battingTacticData && battingTacticData->IsValid() && bowlingTacticData && bowlingTacticData->IsValid();
}

bool TacticsUserData::EqualsData(const TacticsUserData& other) const
{
    return SidesMatch(battingTacticData, other.battingTacticData) &&
           SidesMatch(bowlingTacticData, other.bowlingTacticData);
}

const PlayerOrderTacticDataContainer* TacticsUserData::GetTacticsDataByContext(PlayerOrder context) const
{
    if (context == PlayerOrder::Batting)
        return battingTacticData ? &*battingTacticData : nullptr;
    return bowlingTacticData ? &*bowlingTacticData : nullptr;
}

PlayerOrderTacticDataContainer* TacticsUserData::GetTacticsDataByContext(PlayerOrder context)
{
    // `std::as_const` picks the const overload; without it this method would call itself without
    // end. Casting const away is allowed because this object isn't const.
    return const_cast<PlayerOrderTacticDataContainer*>(std::as_const(*this).GetTacticsDataByContext(context));
}

const TacticSaveSlot& TacticsUserData::GetActiveTacticSlot(PlayerOrder context) const
{
    const PlayerOrderTacticDataContainer* side = GetTacticsDataByContext(context);
    if (!side || side->tacticSaveSlots.empty())
        throw std::runtime_error("Error! User's Tactics data does not exist!");

    // The check above keeps `last` from being -1, for which `std::clamp` is undefined. With three
    // slots, a selection of 5 gives slot 2 and one of -1 gives slot 0.
    const int last = static_cast<int>(side->tacticSaveSlots.size()) - 1;
    return side->tacticSaveSlots[std::clamp(side->selectedSaveSlotIndex, 0, last)];
}

int TacticsUserData::GetAverageAggression() const
{
    float sum = 0;
    for (const PlayerOrder side : {PlayerOrder::Batting, PlayerOrder::Bowling})
        for (const size_t position : {0, 1})
            sum += static_cast<float>(GetActiveTacticSlot(side).tacticItems.at(position).selectedTacticIndex);
    // In the default rounding mode, `std::lrint` takes halves to the even number: a sum of 2 gives
    // 0.5 and so 0, a sum of 6 gives 1.5 and so 2.
    return static_cast<int>(std::lrint(sum * 0.25f));
}

}
