#pragma once

#include "game/BaseGameManager.h"
#include "model/team/TacticsUserData.h"

namespace contract
{
struct UserTacticsUpdateResult;
}

namespace game
{

/// Saves the user's sets of batting and bowling tactics. Screens edit a copy of the record and hand it back whole, or
/// ask for the active set to change.
class TacticsManager final : public BaseGameManager
{
public:
    static constexpr int MAX_SAVE_SLOTS = model::TacticsUserData::MAX_SAVE_SLOTS;

    using BaseGameManager::BaseGameManager;

    void OnStart() override;

    /// Throws when the user has no record. It lasts until the next result.
    const model::TacticsUserData& data() const;
    /// Null when the record lacks the side.
    const model::PlayerOrderTacticDataContainer* GetTacticsDataByContext(model::PlayerOrder context) const;
    /// Throws when the side has no slots.
    const model::TacticSaveSlot& GetActiveTacticSlot(model::PlayerOrder context) const;
    int GetAverageAggression() const { return data().GetAverageAggression(); }

    void UpdateTacticsData(const model::TacticsUserData& edited, std::function<void()> onCompletion = {});
    /// Makes the slot the side's active set in the record at once, so that what comes next already plays with it, and
    /// sends the whole record. A slot that the side lacks changes nothing.
    void SelectActiveSlot(model::PlayerOrder context, int slotIndex);
    /// Adds a slot, makes it the active one and opens it for editing. Does nothing for a side that is full.
    void OnNewTacticClicked(model::PlayerOrder context, std::string tacticName,
                            std::function<void()> onCompletion = {});

private:
    void OnTacticsUpdatedResponse(const std::shared_ptr<contract::UserTacticsUpdateResult>& result);
};

}
