#pragma once

#include "foundation/util/Vector.h"
#include "game/ports/DialogRequests.h"
#include "model/design/FreeRewardDesignData.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UITeamData.h"

namespace contract
{
struct OpenPackResult;
}

namespace model
{
struct FreeRewardUserData;
}

namespace ui
{

/// The rewards of one slot of a day: up to three, each shown by the picture of its kind and its amount.
class UIDailyLoginRewardData : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using Action = std::function<void()>;

    static constexpr int kMaxRewards = 3;

    /// A slot that cannot be collected yet takes no action.
    void Setup(const std::vector<model::DailyLoginRewardData>& rewards, Action onCollect);
    /// "x1" for packs, "+1.5k" with the currency's icon for currencies, nothing for a single card.
    static std::string RewardText(const model::DailyLoginRewardData& reward);

private:
    void OnCreate() override;

    scene::Many<scene::Node> rewardViews{this, "rewardView"};
    scene::Many<UIPack> packs{this, "pack"};
    scene::Many<scene::Label> itemRewardLabels{this, "itemRewardLabels"};
    scene::One<UITeamEmblemWidget> m_TeamEmblem{this, "m_TeamEmblem"};
    scene::Button collectButton{this, "collectButton"};
    Action mOnCollect;
};

/// One slot of a day: its free reward, or the one for watching an advert.
class UIDailyLoginRewardEntry : public scene::Behaviour
{
public:
    NESTED_ENUM(State, Free, WatchAd);
    using Behaviour::Behaviour;
    using DayAction = std::function<void(int day)>;

    void Setup(const std::vector<model::DailyLoginRewardData>& rewards, State state, int day, bool collectable,
               bool collected, DayAction onCollect);
    void SetState(State state) { mState = state; }
    /// Where the granted money starts its flight.
    Vector2 GetRewardTransform() const;

private:
    scene::One<UIDailyLoginRewardData> rewardData{this, "rewardData"};
    scene::Node collectedState{this, "collectedState"};
    scene::Node readyToCollect{this, "readyToCollect"};
    scene::Node normalContainers{this, "normalContainers"};
    State mState = State::Free;
    int mDayIndex = 0;
};

/// One day of the calendar, with its two slots.
class UIDailyLoginRewardDayEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using DayAction = UIDailyLoginRewardEntry::DayAction;

    void Setup(const model::DailyLoginRewardEntry& entry, int day, const model::FreeRewardUserData& record,
               DayAction onCollect, DayAction onWatchAd);
    Vector2 GetRewardTransform(bool isAdvert) const;

private:
    scene::Node onContainer{this, "onContainer"};
    scene::Node offContainer{this, "offContainer"};
    scene::Node currentDayContainer{this, "currentDayContainer"};
    scene::One<UIDailyLoginRewardEntry> freeRewardEntry{this, "freeRewardEntry"};
    scene::One<UIDailyLoginRewardEntry> watchAdRewardEntry{this, "watchAdRewardEntry"};
    scene::Label dayLabels{this, "dayLabels"};
};

/// The calendar of daily login rewards. The player claims each reached day's free reward, and may watch an advert for
/// a second one, day by day. It cannot be closed while a reached free reward waits.
class UIDailyLoginRewardDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::DailyLoginReward>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::DailyLoginReward&) { ShowFromTrigger(); }

    void OnStart() override;
    void Show() override;
    void Hide() override;
    /// Not while a reached day's free reward waits.
    bool ClosesOnBackKey() const override { return !mWaits; }

    /// Opened by the home screen's start-up chain, which goes on when it closes.
    void ShowFromTrigger();
    /// The lowest reached day whose free reward is not claimed.
    void OnClaimButton();
    void OnClaimButton(int day);
    void OnWatchAdButton(int day);

    /// The first reached day, from 0, whose free reward waits; none when all are claimed.
    static std::optional<int> FirstUnclaimedDay(const model::FreeRewardUserData& record);

private:
    void Refresh();
    void OnClaimed(int day, const std::shared_ptr<const contract::OpenPackResult>& pack);
    const model::FreeRewardUserData& Record() const;

    scene::Many<UIDailyLoginRewardDayEntry> dayEntries{this, "dayEntries"};
    scene::Many<scene::Node> noVipActiveContainer{this, "noVipActiveContainer"};
    scene::Button claimButton{this, "claimButton"};
    std::vector<model::DailyLoginRewardEntry> mRewardData;
    bool m_ClaimInProgress = false;
    bool m_FromTrigger = false;
    bool mWaits = false;
};

}
