#pragma once

#include "contract/functions/SharedResults.h"
#include "model/cards/RewardItemData.h"

namespace backend
{

class Career;

// A function that opens something does so with one of the first three, and answers with `OpeningOfThisCall`.

/// Draws a pack that has been paid for or earned, and gives the player its cards. The key may end in the unsellable
/// suffix. Throws `std::invalid_argument` for an unknown one.
void OpenPack(Career& career, const std::string& packKey, model::RewardSource source);

/// Grants a reward so that it can be revealed at once: the first of its packs is opened, and cards count as a pack.
void GrantAndReveal(Career& career, const model::RewardItemData& reward, model::RewardSource source,
                    model::Variant edition = model::Variant::Base);

/// Adds the bonus player that is on offer to the pack that was opened last.
void AddBonusPlayer(Career& career);

/// What this call has opened, or its first copy when it is a resend.
std::optional<contract::OpenPackResult> OpeningOfThisCall(Career& career);

/// The value of `generatedAdPlayerID` while no bonus player is on offer.
constexpr int kNoBonusPlayer = -1;

}
