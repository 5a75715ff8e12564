#pragma once

#include "foundation/util/Vector.h"
#include "game/economy/PackManager.h"
#include "model/save/FreeRewardUserData.h"

namespace game
{

/// The rewards that cost nothing: the login calendar, and the store's reward tiers and free player for adverts. The
/// screens show the adverts; a claim here follows one that has been watched, and holds the loading dialog.
class FreeRewardManager final : public BaseGameManager
{
public:
    using Action = std::function<void()>;

    explicit FreeRewardManager(Game& game);

    void OnStart() override;

    const std::shared_ptr<model::FreeRewardUserData>& freeRewardUserData() const { return save().freeRewardUserData; }

    // The login calendar

    bool HasUnclaimFreeLoginReward() const { return Record().HasUnclaimFreeLoginReward(); }
    int GetUnclaimedFreeLoginRewardsAvailable() const { return Record().GetUnclaimedFreeLoginRewardsAvailable(); }
    /// False when it shows nothing.
    bool TryToShowLoginRewardDialog();
    /// Claims a day's free reward, or the one for an advert. Ignored while another such claim is out. The particles of
    /// a gain start at the position.
    void RequestDailyLoginReward(int day, bool watchAd, PackManager::PackCallback callback,
                                 std::optional<Vector2> rewardPosition = {});

    // The store's tiers. A pack among them goes to the reveal screen.

    int GetDailyAdsWatched() const { return Record().GetDailyAdsWatched(mGame.now()); }
    bool CanClaimDailyAdWatch() const;
    void ClaimDailyAdReward(Action callback);
    /// For when the tiers' refresh time has passed.
    void RefreshDailyRewardAd(Action callback);

    // The store's free player, who also goes to the reveal screen

    bool CanClaimDailyAdPlayerReward() const { return Record().CanClaimDailyAdPlayerReward(mGame.now()); }
    TimeSpan GetAdPlayerRewardCooldownDuration() const
    {
        return Record().GetAdPlayerRewardCooldownDuration(mGame.now());
    }
    void ClaimDailyAdPlayerReward(Action callback);

private:
    /// Before the record has arrived, one without a calendar.
    const model::FreeRewardUserData& Record() const;
    void RequestFreeRewardUserData();
    void Reveal(const std::string& packID, const std::optional<contract::OpenPackResult>& result);

    bool mRequestingDailyLoginReward = false;
};

}
