#pragma once

#include "foundation/util/Enum.h"
#include "platform/scene/Elements.h"

namespace model
{
struct EOSMissionDatabaseEntry;
}

namespace ui
{

/// One stage on the ladder of a season's series: done, the one being played for, or still locked behind the one
/// before.
class UISeasonEndRewardInfoWidget : public scene::Behaviour
{
public:
    NESTED_ENUM(State, Incomplete, Current, Complete);
    using Behaviour::Behaviour;

    /// `index` counts from 0.
    void Setup(const model::EOSMissionDatabaseEntry& stage, State state, int index);

    State state() const { return mState; }

private:
    scene::Many<scene::Node> m_IncompleteObjects{this, "m_IncompleteObjects"};
    scene::Many<scene::Node> m_CurrentObjects{this, "m_CurrentObjects"};
    scene::Many<scene::Node> m_CompleteObjects{this, "m_CompleteObjects"};
    scene::Label m_RankText{this, "m_RankText"};
    scene::Label m_DescriptionText{this, "m_DescriptionText"};
    scene::Label m_CurrencyIconTexts{this, "m_CurrencyIconTexts"};
    scene::Label m_ProgressText{this, "m_ProgressText"};
    scene::Label m_GoalText{this, "m_GoalText"};
    scene::Label m_RewardTexts{this, "m_RewardTexts"};
    scene::Label m_UnlockPreviousText{this, "m_UnlockPreviousText"};
    scene::Slider m_ProgressSlider{this, "m_ProgressSlider"};
    scene::Label m_SliderProgressText{this, "m_SliderProgressText"};
    State mState = State::Incomplete;
};

}
