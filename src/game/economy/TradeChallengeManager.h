#pragma once

#include "game/BaseGameManager.h"
#include "model/cards/RewardItemData.h"
#include "model/databases/store/TradeChallengesDatabase.h"
#include "model/market/TransferMarketSearchFilter.h"
#include "model/save/TradeChallengeUserData.h"
#include "model/team/CricketerList.h"

#include <variant>

namespace game
{

/// The trade challenges, in which reserves are handed in for a reward: which are on offer, which cards the player has
/// placed in each, and the claims.
class TradeChallengeManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    using Progress = model::TradeChallengeProgress;
    /// The country of a `Nationality` requirement, or the database id of a `SpecificPlayer`.
    using FilterParameter = std::variant<std::monostate, model::Country, int>;

    static constexpr int MAX_CLAIM_ATTEMPTS = 2;

    using BaseGameManager::BaseGameManager;

    void OnStart() override;
    void OnUpdate() override { UpdateChallengeTime(); }

    model::TradeChallengeUserData& data() const { return *save().tradeChallengeUserData; }

    // What is on offer

    model::TradeChallengesDatabase::Entries GetTradeChallengeEntries(model::ChallengeType type) const;
    std::vector<const model::BranchedTradeChallengeEntry*> GetSubBranchEntries(int parentId) const;
    /// For the badges; `Count` takes in every type. With `onlyAvailable`, daily, weekly and limited-time challenges
    /// count even when they have been claimed.
    int GetVisibleChallengeCount(model::ChallengeType type, bool onlyAvailable = false) const;
    /// A daily or weekly challenge only within its day or week, and a repeatable one never.
    bool IsChallengeClaimed(int id) const;
    std::optional<model::RewardItemData> GetReward(int id) const;

    // The placed cards. A progress is part of the user's record, so edits count at once. It lasts only until the record
    // is next replaced: keep the challenge's id and ask again.

    /// Starts the challenge if it has not been started.
    Progress& GetTradeChallengeProgress(int challengeId);
    Progress& CreateNewChallengeProgress(int challengeId);
    /// Frees the slots whose card has since gone into the eleven, an auction or training.
    void Validate(Progress& progress) const;
    /// The uid in a slot; empty when there is none, or the card has left the squad.
    std::string ValidateAndGetPlayerAtIndex(Progress& progress, int index) const;
    bool IsCricketerInAnyChallenge(std::string_view uid) const;

    // Choosing reserves

    /// Leaves the prices as they are.
    void ClearFilter();
    /// Narrows `Filter` to the cards that serve one requirement of a challenge.
    void SetFilterCriteria(model::Criteria criteria, int challengeId, bool reset, FilterParameter parameter = {});
    /// The reserves that are free to be placed. They are kept in `FilteredCricketers`.
    const model::CricketerList& FilterReserveCricketers(bool unsellablesOnly, bool doFilter);
    /// Fills the empty slots with the weakest cards that reach the challenge's mean rating. Sends nothing.
    Progress& AutoFillRepeatableChallenge(const model::TradeChallengeEntry& entry);

    // Calls

    void UpdateChallengeProgress(const Progress& progress, Action onCompletion = {});
    /// Hands the placed cards in and reveals the reward. The completion runs only after a success.
    void ClaimChallengeReward(const model::TradeChallengeEntry& entry, Action onCompletion);
    void RequestRefreshChallenges();
    /// Asks for the new day's challenges, and returns true, when the day has turned.
    bool UpdateChallengeTime();

    // The dialog that advertises an event, once

    bool TryShowNextUpsale();
    bool HasSeenUpsell(std::string_view upsellID) const { return data().HasSeenUpsell(upsellID); }
    void OnUpsellSeen(const std::string& upsellID);

    /// The game's one search filter. The market's screens use it too.
    model::TransferMarketSearchFilter Filter;
    model::CricketerList FilteredCricketers;

private:
    bool IsCounted(const model::TradeChallengeEntry& entry, bool onlyAvailable) const;
    bool IsInAuctionOrTraining(const std::string& uid) const;
    void OnClaimFailed(const model::TradeChallengeEntry& entry, Action onCompletion);
    void RevealReward(int challengeId, const std::string& newPlayerID);

    int mChallengeClaimAttempts = 0;
    DateTime mNextDailyRefresh;
};

}
