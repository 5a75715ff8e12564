#pragma once

#include "model/databases/career/CareerXPDatabase.h"
#include "platform/scene/Elements.h"

#include <functional>

namespace model
{
struct CareerXPUserData;
}

namespace ui
{

/// One tier of the career road: its badge, the XP at which it begins, its reward and where the player stands.
class UICareerRoadEntry : public scene::Behaviour
{
public:
    using Behaviour::Behaviour;
    using ClaimAction = std::function<void(int levelID)>;

    /// A level's reward is claimed once, after the level has been reached. A level without a reward is only reached.
    enum class State
    {
        Locked,
        Reached,
        Claimable,
        Claimed,
    };

    static State StateOf(const model::CareerXPDatabaseEntry& level, const model::CareerXPUserData& record);
    /// Below the player's level full, above it empty, and on it the share of its target; full on the last level,
    /// which has none.
    static float Progress(int levelID, const model::CareerXPUserData& record);

    void Setup(const model::CareerXPDatabaseEntry& level, const model::CareerXPUserData& record, ClaimAction onClaim);
    int levelID() const { return mLevelID; }
    State state() const { return mState; }

private:
    void OnCreate() override;

    scene::Label tierLabel{this, "tierLabel"};
    scene::Image tierImage{this, "tierImage"};
    scene::Label startXPLabel{this, "startXPLabel"};
    scene::Slider progressBar{this, "progressBar"};
    scene::Node currentContainer{this, "currentContainer"};
    scene::Label currentXPLabel{this, "currentXPLabel"};
    scene::Node rewardContainer{this, "rewardContainer"};
    scene::Label rewardLabel{this, "rewardLabel"};
    scene::Node noRewardContainer{this, "noRewardContainer"};
    scene::Many<scene::Node> stateContainers{this, "stateContainers"};
    scene::Button claimButton{this, "claimButton"};
    int mLevelID = 0;
    State mState = State::Locked;
    ClaimAction mOnClaim;
};

}
