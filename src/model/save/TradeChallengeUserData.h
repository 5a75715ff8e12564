#pragma once

#include "foundation/json/Record.h"
#include "foundation/util/OrderedMap.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace model
{

/// The cards that the player has placed in one trade challenge.
struct TradeChallengeProgress
{
    /// A question about the card with a given uid.
    using CardTest = std::function<bool(const std::string& cardUID)>;

    std::string uid;
    int challengeID = 0;
    /// The card's uid for each filled slot.
    OrderedMap<int, std::string> tradingPlayers;
    bool SentAutoFillAnalytic = false;

    RECORD(TradeChallengeProgress, uid, challengeID, tradingPlayers, SentAutoFillAnalytic);

    /// An attempt at a challenge, with a new uid and no cards.
    static TradeChallengeProgress Start(int challengeID);
    /// The same attempt and cards, for editing or for comparing with later. It has reported nothing yet.
    TradeChallengeProgress Copy() const { return {uid, challengeID, tradingPlayers}; }

    /// An empty uid frees the slot.
    void SetPlayerAtIndex(int index, const std::string& cardUID);
    /// The slot's card, or nothing. A card that has left the squad is blanked, though its slot stays filled.
    std::string ValidateAndGetPlayerAtIndex(int index, const CardTest& isInSquad);
    bool HasPlayer(std::string_view cardUID) const;
    void ClearTradingPlayers() { tradingPlayers.clear(); }

    /// Whether the other record is for another challenge or has other cards in its slots.
    bool IsDirty(const TradeChallengeProgress& other) const;
    /// Frees the blanked slots, and those whose card is in the eleven, in an auction or in training.
    void Validate(const CardTest& isInUseElsewhere);
};

/// The trade challenges that the player has been set, has started and has claimed.
struct TradeChallengeUserData
{
    /// How often each challenge has been claimed.
    std::map<int, int> claimedChallengeIDs;
    std::vector<int> activeDailyChallengeIDs;
    std::vector<int> claimedDailyChallengeIDs;
    std::vector<int> activeWeeklyChallengeIDs;
    std::vector<int> claimedWeeklyChallengeIDs;
    std::map<int, TradeChallengeProgress> challengesInProgress;
    std::vector<std::string> upsellsSeen;

    RECORD(TradeChallengeUserData, claimedChallengeIDs, activeDailyChallengeIDs, claimedDailyChallengeIDs,
           activeWeeklyChallengeIDs, claimedWeeklyChallengeIDs, challengesInProgress, upsellsSeen);

    /// Whether the challenge has ever been claimed.
    bool ClaimedChallenge(int challengeID) const;
    /// Null for a challenge that has not been started.
    const TradeChallengeProgress* FindProgress(int challengeID) const;
    bool HasSeenUpsell(std::string_view upsellID) const;
};

}
