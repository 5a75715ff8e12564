#pragma once

#include "contract/functions/SharedResults.h"
#include "model/design/FreeRewardDesignData.h"
#include "platform/core/Routine.h"
#include "ui/controls/GridList.h"
#include "ui/controls/UIBase.h"
#include "ui/framework/navigation/UIFinancesButton.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIRewardItem.h"

namespace ui
{

class StoreScreen;

/// One step of the day's advert track: still ahead, earned by the next advert, or claimed.
class UIStoreAdRewardTierWidget : public scene::Behaviour
{
public:
    enum class State
    {
        None,
        Current,
        Claimed,
    };

    using Behaviour::Behaviour;

    void Setup(State state, const model::DailyStoreAdRewardData& reward);
    State state() const { return m_CurrentState; }

private:
    scene::Many<scene::Node> m_StateObjects{this, "m_StateObjects"};
    scene::One<UIRewardItem> m_Reward_Widget{this, "m_Reward_Widget"};
    State m_CurrentState = State::None;
    model::DailyStoreAdRewardData m_Reward;
};

/// The rewards of the day's adverts, a tier for each advert watched, with the time until the track starts again.
class UIStoreAdRewardsWidget : public scene::Behaviour
{
public:
    using State = UIStoreAdRewardTierWidget::State;
    using Behaviour::Behaviour;

    void Setup();
    void RefreshData();
    void RefreshTimer(DateTime resetTime);

private:
    void OnAdvertWatched(bool wasWatched);

    scene::Node m_AvailableState{this, "m_AvailableState"};
    scene::Node m_LockedState{this, "m_LockedState"};
    scene::Many<UIStoreAdRewardTierWidget> m_Tiers{this, "m_Tiers"};
    scene::One<UIFinancesButton> m_AdButton{this, "m_AdButton"};
    scene::Node m_TimerContainer{this, "m_TimerContainer"};
    scene::Label m_TimerText{this, "m_TimerText"};
    RoutineHandle mCountdown;
    std::vector<model::DailyStoreAdRewardData> m_RewardData;
};

/// A free card for an advert, once in a while.
class UStoreAdPlayerRewardWidget : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup() { RefreshData(); }
    void RefreshData();
    void TrySetCooldownTimer();

private:
    void OnAdvertWatched(bool wasWatched);

    scene::Node m_AvailableState{this, "m_AvailableState"};
    scene::Node m_ClaimedState{this, "m_ClaimedState"};
    scene::One<UIPack> m_Pack{this, "m_Pack"};
    scene::One<UIFinancesButton> m_AdButton{this, "m_AdButton"};
    scene::Label m_TimerText{this, "m_TimerText"};
    RoutineHandle mCountdown;
};

/// The player's unopened packs of one kind, and the button that opens one.
class UIPlayerClaimablePackEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup(const model::PackDatabaseEntry& pack, int quantity, std::function<void()> onAllClaimed);
    void UpdateText();
    void OnClaimButtonClicked();
    void OnPackOpened(const std::shared_ptr<const contract::OpenPackResult>& result);

    int quantity() const { return m_Quantity; }
    const std::string& packID() const { return m_PackData ? m_PackData->id : kNoPack; }

private:
    static inline const std::string kNoPack;

    void OnEnable() override;
    void OnDisable() override { mClaimBinding.Renew(); }

    scene::Label m_PacksRemainingText{this, "m_PacksRemainingText"};
    scene::Label m_PacksRemaininMultiplierText{this, "m_PacksRemaininMultiplierText"};
    scene::Button m_ClaimButton{this, "m_ClaimButton"};
    scene::One<UIPack> m_PackWidget{this, "m_PackWidget"};
    const model::PackDatabaseEntry* m_PackData = nullptr;
    int m_Quantity = 0;
    std::function<void()> m_OnAllClaimed;
    Lifetime mClaimBinding;
    bool mIsOpening = false;
};

/// The player's unopened packs, a row for each kind in the order in which they were won.
class UIPlayerPackInventoryWidget : public UIBase
{
public:
    using UIBase::UIBase;

    void Setup(StoreScreen& screen);
    void SetupScreen();
    /// Whether the player has unopened packs.
    bool SetupData();

    /// The kinds of pack in the record, each with its count, in the order of their first pack.
    static std::vector<std::pair<std::string, int>> GroupPacks(const std::vector<model::UserPackEntry>& packs);

private:
    GridList<UIPlayerClaimablePackEntry> m_PackList{this, "m_PackList"};
    StoreScreen* m_Screen = nullptr;
};

/// The pack that every new club is given once, in the store.
class UIPlayerPackTutorialEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;

    void Setup();
    void OnClaimButton();
    void OnTutorialPackResult(const std::shared_ptr<contract::OpenPackResult>& result);
    bool isOpening() const { return mOpeningPack; }

private:
    scene::Button claimButton{this, "claimButton"};
    scene::One<UIPack> packData{this, "packData"};
    Lifetime mClaimBinding;
    bool mOpeningPack = false;
};

}
