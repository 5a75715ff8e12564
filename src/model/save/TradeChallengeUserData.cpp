/*
 * Tracks which cards the player has placed in the slots of a trade challenge, and which challenges
 * were claimed. Slots are keyed by index and hold a card's uid; an empty uid marks a slot whose
 * card has gone.
 */
#include "model/save/TradeChallengeUserData.h"

#include "platform/core/Guid.h"

#include <algorithm>

namespace model
{

TradeChallengeProgress TradeChallengeProgress::Start(int challengeID)
{
    return {NewGuid(), challengeID, {}};
}

void TradeChallengeProgress::SetPlayerAtIndex(int index, const std::string& cardUID)
{
    if (cardUID.empty())
        tradingPlayers.erase(index);
    else
        tradingPlayers[index] = std::string(cardUID);
}

std::string TradeChallengeProgress::ValidateAndGetPlayerAtIndex(int index, const CardTest& isInSquad)
{
    const auto slot = tradingPlayers.find(index);
    if (slot == tradingPlayers.end())
        return {};
    // The slot is emptied but not erased, so it still counts in IsDirty until Validate or
    // SetPlayerAtIndex removes it.
    if (!isInSquad(slot->second))
        slot->second.clear();
    return slot->second;
}

bool TradeChallengeProgress::HasPlayer(std::string_view cardUID) const
{
    return std::ranges::any_of(tradingPlayers, [&](const auto& slot) { return slot.second == cardUID; });
}

bool TradeChallengeProgress::IsDirty(const TradeChallengeProgress& other) const
{
    // Slots compare as pairs of index and uid in any order: 0:a, 1:b equals 1:b, 0:a, but not 0:b,
    // 1:a. The GUID from Start is not compared.
    return challengeID != other.challengeID || !std::ranges::is_permutation(tradingPlayers, other.tradingPlayers);
}

void TradeChallengeProgress::Validate(const CardTest& isInUseElsewhere)
{
    OrderedMap<int, std::string> kept;
    for (const auto& [index, cardUID] : tradingPlayers)
        if (!cardUID.empty() && !isInUseElsewhere(cardUID))
            kept[index] = cardUID;
    tradingPlayers = std::move(kept);
}

bool TradeChallengeUserData::ClaimedChallenge(int challengeID) const
{
    const auto claims = claimedChallengeIDs.find(challengeID);
    // A stored count of 0 means not claimed.
    return claims != claimedChallengeIDs.end() && claims->second > 0;
}

const TradeChallengeProgress* TradeChallengeUserData::FindProgress(int challengeID) const
{
    const auto found = challengesInProgress.find(challengeID);
    return found != challengesInProgress.end() ? &found->second : nullptr;
}

bool TradeChallengeUserData::HasSeenUpsell(std::string_view upsellID) const
{
    return std::ranges::count(upsellsSeen, upsellID) > 0;
}

}
