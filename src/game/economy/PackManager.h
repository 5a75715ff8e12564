#pragma once

#include "contract/functions/SharedResults.h"
#include "game/BaseGameManager.h"

namespace game
{

/// The player's unopened packs, and the buying and opening of packs. The backend draws the cards.
class PackManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;
    /// What a reveal shows. Null when no pack was opened.
    using OpenedPack = std::shared_ptr<const contract::OpenPackResult>;
    /// Runs once the squad holds the new cards, and also after a refusal. It does not run for a call that failed.
    using PackCallback = std::function<void(const OpenedPack&)>;

    static constexpr std::string_view SHOW_UNCLAIMED_PACKS = "QXM_SHOW_UNCLAIMED_PACKS";
    static constexpr std::chrono::hours kReminderInterval{12};

    explicit PackManager(Game& game);

    void OnStart() override;

    const std::shared_ptr<model::PackUserData>& userData() const { return save().packUserData; }
    std::vector<model::UserPackEntry> GetAvailablePacks() const;
    int GetUnopenedPacks() const;

    // Each holds the loading dialog until its callback runs.
    /// Buys one of the store's packs, which opens at once.
    void PurchasePack(const std::string& storeItemID, const std::string& packID, PackCallback callback);
    /// Opens one of the player's packs of that kind. An id that the database lacks does nothing at all.
    void OpenPacks(const std::string& packID, PackCallback callback);

    /// Shows an advert, and then claims the last pack's bonus player. The completion is given the new card's uid.
    void ClaimPackAdReward(std::function<void(const std::string&)> onCompletion, Action onFail);

    /// Applies a result that is an opened pack.
    void ParseOpenPackResult(const contract::OpenPackResult& result, PackCallback callback);
    /// The same for a pack inside another result, which has been applied already.
    void OnPackApplied(const std::optional<contract::OpenPackResult>& result, PackCallback callback);

    /// Reminds the player of unopened packs, at most once in twelve hours. False when it shows nothing.
    bool TryToShowUnclaimedPackDialog();

private:
    void CheckPackDataUpgrade(const std::shared_ptr<model::PackUserData>& record);
    void ClaimPackAdPlayer(std::function<void(const std::string&)> onCompletion, Action onFail);
};

}
