#pragma once

#include "platform/scene/Elements.h"

#include <functional>
#include <optional>

namespace model
{
struct EOSMissionDatabaseEntry;
}

namespace ui
{

/// One series of the season's missions at its current stage: the goal, how far it has come, the stage's reward and
/// how many stages are done. The season end screen lists them, and the notification slider shows a stage just reached.
class UISeasonEndMissionWidget : public scene::Behaviour
{
public:
    using ViewRewards = std::function<void(const model::EOSMissionDatabaseEntry&)>;
    using Behaviour::Behaviour;

    /// The stage or header of that id, with no way to its ladder.
    void Setup(int missionID);
    /// A header shows its series as finished. Without an action there is no way to the ladder.
    void Setup(const model::EOSMissionDatabaseEntry* entry, ViewRewards onViewRewards = {});
    /// The series at the stage that is being played for, or finished once every stage is done.
    void SetupByCurrentStage(const model::EOSMissionDatabaseEntry& header, ViewRewards onViewRewards);

    const model::EOSMissionDatabaseEntry* mission() const { return m_Mission; }
    /// 1 once the shown stage's goal is reached, or the whole series is.
    int state() const { return mState; }

private:
    void OnCreate() override;
    void ShowState(int state);

    scene::Many<scene::Node> m_StateContainers{this, "m_StateContainers"};
    scene::Label m_Title{this, "m_Title"};
    scene::Label m_Description{this, "m_Description"};
    scene::Label m_RewardTexts{this, "m_RewardTexts"};
    scene::Label m_CurrencyIconTexts{this, "m_CurrencyIconTexts"};
    scene::Label m_CurrentProgress{this, "m_CurrentProgress"};
    scene::Label m_TargetProgress{this, "m_TargetProgress"};
    scene::Label m_CurrentMilestone{this, "m_CurrentMilestone"};
    scene::Label m_TotalMilestones{this, "m_TotalMilestones"};
    scene::Image m_Icon{this, "m_Icon"};
    scene::Slider m_ProgressSlider{this, "m_ProgressSlider"};
    scene::Button m_ViewRewardsButton{this, "m_ViewRewardsButton"};

    const model::EOSMissionDatabaseEntry* m_Mission = nullptr;
    ViewRewards mOnViewRewards;
    int mState = 0;
};

/// A stage's progress and target, from the first comparison of its criteria; none where either is no whole number.
/// The progress stops at the target.
struct StageProgress
{
    int current = 0;
    int target = 0;

    static std::optional<StageProgress> Of(const model::EOSMissionDatabaseEntry& stage);
};

}
