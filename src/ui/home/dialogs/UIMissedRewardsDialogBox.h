#pragma once

#include "game/ports/DialogRequests.h"
#include "model/cards/RewardItemData.h"
#include "ui/controls/GridList.h"
#include "ui/framework/UIDialogBox.h"
#include "ui/widgets/UIRewardItem.h"

namespace model
{
struct UserPackEntry;
}

namespace ui
{

/// A reminder of the packs that were earned and never opened, with the way to the store's inventory where they are.
class UIMissedRewardsDialogBox : public UIDialogBox
{
public:
    using Requests = std::tuple<game::MissedRewards>;
    using UIDialogBox::UIDialogBox;

    void OnRequest(const game::MissedRewards&) { Show(); }

    void OnStart() override;
    void Show() override;
    /// On the home screen the start-up dialogs go on.
    void Hide() override;

    /// One reward a kind of pack, counted, in the order in which the kinds first appear.
    static std::vector<model::RewardItemData> GroupPacks(const std::vector<model::UserPackEntry>& packs);

private:
    GridList<UIRewardItem> mGridList{this, "mGridList"};
    scene::Button mConfirmButton{this, "mConfirmButton"};
};

}
