#pragma once

#include "model/databases/career/CareerXPDatabase.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"

namespace model
{
struct CareerXPUserData;
}

namespace ui
{

/// One career tier: its XP target, its reward, and how far the player has come.
class UITierRewardEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using ClaimAction = std::function<void(int tierID)>;

    void Setup(const model::CareerXPDatabaseEntry& entry, ClaimAction onClaim);
    void RefreshState();

    /// Below the player's tier full, above it empty, and on it the share of its target; full where the tier has no
    /// target, as the last has none.
    static float Progress(int tierID, const model::CareerXPUserData& record);
    int tierID() const { return mTierIndex; }

private:
    void OnCreate() override;

    scene::Label tier{this, "tier"};
    scene::Label tierNum{this, "tierNum"};
    scene::Label xp{this, "xp"};
    scene::Label targetXP{this, "targetXP"};
    scene::Label reward{this, "reward"};
    scene::Button claimButton{this, "claimButton"};
    scene::Node currentXPContainer{this, "currentXPContainer"};
    scene::Node rewardContainer{this, "rewardContainer"};
    scene::Many<scene::Node> rewardAmountContainers{this, "rewardAmountContainers"};
    scene::Many<scene::Image> icon{this, "icon"};
    scene::Slider progressFill{this, "progressFill"};
    scene::Many<scene::Node> completedContainers{this, "completedContainers"};
    scene::Many<scene::Node> claimContainers{this, "claimContainers"};
    scene::Many<scene::Node> lockedContainers{this, "lockedContainers"};
    int mTierIndex = 0;
    const model::CareerXPDatabaseEntry* mTierEntry = nullptr;
    ClaimAction mOnClaim;
};

/// Every career tier, scrolled to the player's, with the rewards of the tiers reached to claim.
class UITierRewardsDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Show() override;
    void OnShowRewards();
    void OnClaim(int tierID);

private:
    GridList<UITierRewardEntry> rewardGrid{this, "rewardGrid"};
    scene::Button showRewardsButton{this, "showRewardsButton"};
    scene::ScrollView scrollRect{this, "scrollRect"};
};

}
