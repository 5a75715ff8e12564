#pragma once

#include "model/design/DesignDataRows.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIPack.h"
#include "ui/widgets/UIQuickMatchRewardEntry.h"

namespace ui
{

/// The week's quick-match ladder of the player's tier, the time to its reset, and the reward that waits.
class UIQuickMatchRewardsDialogBox : public UIDialogBox
{
public:
    using UIDialogBox::UIDialogBox;

    void OnStart() override;
    void Show() override;
    void RefreshTimer(DateTime reset);
    void OnClaimReward();
    void OnShowRewardButton();

    /// Each item's pack, as often as its amount says, in order.
    static std::vector<std::string> PackList(const model::WeeklyQuickMatchRewardEntry& step);

private:
    void SetState(int state);

    scene::Label latestRank{this, "latestRank"};
    scene::Label remainingTime{this, "remainingTime"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<scene::Node> canClaimContainers{this, "canClaimContainers"};
    GridList<UIQuickMatchRewardEntry> rewardList{this, "rewardList"};
    scene::Node showIfHasRewardContainer{this, "showIfHasRewardContainer"};
    scene::Node hideIfHasRewardContainer{this, "hideIfHasRewardContainer"};
    scene::Button claimButton{this, "claimButton"};
    scene::One<UIQuickMatchRewardEntry> claimReward{this, "claimReward"};
    scene::Button showRewardButton{this, "showRewardButton"};
    RoutineHandle mTimer;
    int mState = 0;
};

}
