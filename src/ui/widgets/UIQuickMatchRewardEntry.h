#pragma once

#include "foundation/util/Enum.h"
#include "model/design/DesignDataRows.h"
#include "platform/core/Signal.h"
#include "ui/controls/GridList.h"
#include "ui/widgets/UIPack.h"

namespace ui
{

/// One step of the week's quick-match ladder: the wins it needs and the packs it pays.
class UIQuickMatchRewardEntry : public scene::Behaviour
{
public:
    NESTED_ENUM(State, Locked, InProgress, Completed, Claim);
    using Behaviour::Behaviour;

    /// A negative index updates only whether a reward waits.
    void Setup(int index, const model::WeeklyQuickMatchRewardEntry* step);
    void SetState(State state);
    State state() const { return mState; }

    /// Raised by the claim button with the step's index.
    Signal<int> OnClaim;
    bool onlyShowTextOnLastPack = false;

private:
    void OnCreate() override;

    scene::Label rank{this, "rank"};
    scene::Label previousRank{this, "previousRank"};
    GridList<UIPack> packGrid{this, "packGrid"};
    scene::Button claimButton{this, "claimButton"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Many<scene::Label> current{this, "current"};
    scene::Many<scene::Label> target{this, "target"};
    scene::Many<scene::Slider> progressFill{this, "progressFill"};
    scene::Node hasRewardContiainer{this, "hasRewardContiainer"};
    scene::Node noRewardContiainer{this, "noRewardContiainer"};
    int mIndex = -1;
    const model::WeeklyQuickMatchRewardEntry* mEntry = nullptr;
    State mState = State::Locked;
};

}
