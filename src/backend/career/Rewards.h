#pragma once

#include "model/cards/RewardItemData.h"
#include "model/save/PackUserData.h"

namespace backend
{

class Career;

/// Gives the player a reward of any kind, and returns the cards among it. Packs stay unopened. A player who is named
/// by his id alone comes in the given edition. A reward that names nothing known throws `std::invalid_argument`.
std::vector<model::PackResultEntry> Grant(Career& career, const model::RewardItemData& reward,
                                          model::RewardSource source, model::Variant edition = model::Variant::Base);

/// The key of a reward's pack, with the unsellable suffix where the reward asks for it.
std::string PackKeyOf(const model::RewardItemData& reward);
/// The key may end in the unsellable suffix.
void GrantPacks(Career& career, const std::string& packKey, int count, model::RewardSource source);

/// Moves along the career road. Each level reached becomes ready to claim.
void GrantXP(Career& career, int amount);

}
