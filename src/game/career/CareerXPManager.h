#pragma once

#include "game/BaseGameManager.h"

namespace game
{

/// The player's place on the career road. The backend works out XP and levels; this shows the gains and claims the
/// levels' rewards.
class CareerXPManager final : public BaseGameManager
{
public:
    explicit CareerXPManager(Game& game);
    void OnStart() override;

    /// A career without a record stands at the start of the road.
    const model::CareerXPUserData& careerXPUserData() const;
    /// The tier that the player sees, and the key of every table by tier. Nothing for a level that has no row.
    std::optional<int> GetCurrentTier() const;
    bool IsMaxLevel() const;

    void RequestClaimTierRewards(int levelID, std::function<void()> callback = {});

    /// The record may have changed. The XP widgets outlive the game, and follow this of each game that is made.
    Signal<> OnXPUpdate;

private:
    void OnRecordReplaced(const model::CareerXPUserData& former) const;
};

}
